/*
 * Carries out a slots machine's setup steps by reading its workbook. ReadConfigs fills
 * machineConfigs, from which InitEngine sizes the grid and CacheReelItems makes the symbols.
 * AddMatchTypes and SetReelSpinGroup look those symbols up by key, and AddPayLines checks its
 * lines against the grid. So the config has to be read first, and the engine and the symbols must
 * exist before the steps that use them.
 */
#pragma once

#include <fmt/format.h>

#include "framework/Util.h"
#include "slots/machine/ReelItemParser.h"
#include "slots/machine/SlotsMachine.h"
#include "slots/machine/Workbook.h"
#include "tables/TableRecords.h"

namespace tindlewick {

/// A machine set up from its workbook, `SlotLevelConfig_` and its id: the vertical sheet "MachineConfig" ("Reels",
/// "ReeItems", "DefaultReelGroup", "BetList") and the sheets "LineWinConfigs", "SlotsPayLine" and "ReelItemsConfig".
/// It pays lines. A missing sheet leaves its part out; an inconsistent one throws, naming the sheet and the row.
template <class RI>
class BaseSlotsMachine : public SlotsMachine<RI> {
 public:
  using SlotsMachine<RI>::SlotsMachine;

  virtual std::string ConfigPrefix() const { return "SlotLevelConfig_"; }
  virtual std::string configFile() const { return ConfigPrefix() + this->Id(); }
  /// For a symbol that ReelItemType does not name; a machine of custom symbols makes them here.
  virtual std::shared_ptr<const ReelItem> GetCustomReelItem(const std::string& itemKey) const {
    // A null result makes CacheReelItems leave the symbol out, so this warning is the only sign of
    // it until a sheet uses the key and Require fails.
    Util::LogWarning("GetCustomReelItem:" + itemKey);
    return nullptr;
  }

 protected:
  using Book = SlotsWorkbook;

  void ReadConfigs() override { this->machineConfigs = Book::Config(configFile()); }

  void InitEngine() override {
    const std::vector<int> reels = Book::ConfigValue(configFile(), this->machineConfigs, "Reels", [&](const auto* dic) {
      return ExcelReaderExtention::GetMultiple<std::vector<int>>(dic, "Reels");
    });
    auto grid = std::make_unique<SlotsEngine<RI>>(reels);
    for (int reel = 0; reel < std::ssize(reels); ++reel) {
      // Each cell gets a MatchItem of its own: reels of {3, 4, 3} make ten cells, with rows
      // counted from 0.
      for (int row = 0; row < reels[reel]; ++row) grid->SetItem(reel, row, std::make_shared<MatchItem<RI>>());
    }
    this->engine = std::move(grid);
  }

  /// Of each entry only the part before "|" counts, so these symbols keep the default masks.
  void CacheReelItems() override {
    const std::vector<std::string> keys = Book::ReelItemKeys(configFile(), this->machineConfigs);
    for (const std::string& key : keys) {
      // The cast also gives null for a symbol that is not an RI; like an unknown custom symbol, it
      // is passed over rather than reported here.
      const auto item = std::dynamic_pointer_cast<const RI>(
          ParseReelItem(key, [this](const std::string& custom) { return GetCustomReelItem(custom); }));
      if (item && !this->Cache(item)) Book::Fail(configFile(), "MachineConfig", "ReeItems", "repeats " + key);
    }
    SlotsMachine<RI>::CacheReelItems();
  }

  void AddMatchTypes() override {
    std::vector<MatchTypePtr> types;
    std::set<std::string> keys;
    Book::ForEachRow<ExcelReadCode::LineWinConfigs>(configFile(), [&](const auto& row, const Book::Where& where) {
      const Symbol<RI> symbol = Require(row.ItemType, where);
      // One row can make several match types: the pairs (3, 10) and (4, 50) become one type paying
      // 10 for three of the symbol and one paying 50 for four.
      for (const auto& [count, pay] : Book::Pairs(row.Rewards, where)) {
        auto type = std::make_shared<LineMatchType<RI>>(symbol, count, pay);
        // The keys are gathered over the whole sheet, so a repeat is caught in a later row as well
        // as within one.
        if (!keys.insert(type->Key()).second) where.Fail("repeats " + type->Key());
        types.push_back(std::move(type));
      }
    });
    this->engine->AddMatchTypes(types);
  }

  /// A line whose id came before takes that one's place.
  void AddPayLines() override {
    std::vector<PayLinePtr<RI>> lines;
    Book::ForEachRow<ExcelReadCode::SlotsPayLine>(configFile(), [&](const auto& row, const Book::Where& where) {
      // ReelCount is held to the entries present: of five entries, a count of 3 keeps the first
      // three, 9 keeps all five, and a negative count gives an empty line.
      const std::vector<int> line(
          row.Line.begin(), row.Line.begin() + std::clamp<std::ptrdiff_t>(row.ReelCount, 0, std::ssize(row.Line)));
      for (int reel = 0; reel < std::ssize(line); ++reel) {
        // A line may name only cells that InitEngine made. On a reel of three rows, row 3 fails,
        // since the rows are 0 to 2.
        if (!this->engine->GetItem(reel, line[reel]))
          where.Fail(fmt::format("reel {} has no row {}", reel, line[reel]));
      }
      lines.push_back(std::make_shared<SlotsPayLine<RI>>(row.Id, line));
    });
    // Handed over once the whole sheet is read, so a failing row leaves the engine without any of
    // these lines.
    this->engine->AddPayLines(lines);
  }

  void SetReelSpinGroup() override {
    const auto& reels = this->engine->Reels();
    std::set<std::string> groups;
    Book::ForEachRow<ExcelReadCode::ReelItemsConfig>(configFile(), [&](const auto& row, const Book::Where& where) {
      if (!groups.insert(row.Group).second) where.Fail("repeats the group " + row.Group);
      // Details beyond the last reel are ignored, and a reel beyond the last detail gets no group
      // from this row.
      for (int reel = 0; reel < std::min(std::ssize(row.Details), std::ssize(reels)); ++reel) {
        SpinGroup<RI> group;
        for (const auto& [key, weight] : Book::Weights(row.Details[reel], where))
          group.push_back({Require(key, where), weight});
        reels[reel]->AddSpinGroup(row.Group, std::move(group), false);
      }
    });
    const std::string defaultGroup = Book::ConfigValue(
        configFile(), this->machineConfigs, "DefaultReelGroup",
        [](const auto* dic) { return ExcelReaderExtention::GetSample<std::string>(dic, "DefaultReelGroup"); });
    // Comes after the sheet is read, because the groups to choose from are added there.
    for (const ReelPtr<RI>& reel : reels) reel->SwapSpinGroup(defaultGroup);
  }

  void AddMachter() override { this->engine->AddMatcher(std::make_shared<LineMatcher<RI>>()); }

  std::shared_ptr<const ReelItem> ParseReelItem(const std::string& typeId,
                                                const ReelItemParser::MakeCustom& custom) const {
    return ReelItemParser::Parse(typeId, custom);
  }

 private:
  // Fail throws, so callers get a symbol that is not null. The key must be one that CacheReelItems
  // has already stored.
  Symbol<RI> Require(const std::string& key, const Book::Where& where) const {
    Symbol<RI> symbol = this->GetReelItem(key);
    if (!symbol) where.Fail("names no symbol of ReeItems: " + key);
    return symbol;
  }
};

}  // namespace tindlewick
