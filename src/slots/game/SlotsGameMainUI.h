#pragma once

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/extensions/NumberExtention.h"
#include "framework/screens/UIManager.h"
#include "frontend/profile/TopBarCtrl.h"
#include "slots/game/SlotsCF.h"
#include "slots/game/SlotsGameMain.h"
#include "slots/spinners/SlotReelSpinner.h"
#include "widgets/animation/AnimationExtent.h"

namespace tindlewick {

/// The display part of a slot machine screen, made by the screen's component with the controller. It keeps the screen
/// in step with the controller's events: the reels' cells, the bet and win amounts, the bet buttons, the win lines and
/// the win clips of the cells.
///
/// Set-up: SetObjs, InitUI, AddInitSpinner, InitReelSpinners, InitWinLineEffects (which needs the cells) and
/// InitTopbar; Destroy when the screen goes.
template <class UI, class GM, class RI>
class SlotsGameMainUI : public Trackable {
 public:
  using ShowItem = std::function<void(const Symbol<RI>& item, Node* cell)>;

  static HandlerTable<SlotsGameMainUI> Handlers() {
    using enum SGMEvent;
    return {
        {&SlotsGameMainUI::OnSpinStart, SpinStart, SmallSpinStart},
        {&SlotsGameMainUI::OnSpinFinish, SpinFinish, SmallSpinFinish},
        {&SlotsGameMainUI::UpdateUIEvent, BetChange, WinCountChange, SpinStart, SpinFinish, UserSpinTaskFinish,
         AutoSpinGroupSuspend, SmallSpinFinish, SpinTypeChange},
    };
  }

  /// The live screen part; the concrete screen sets it.
  static inline UI* I = nullptr;

  virtual ~SlotsGameMainUI() { Destroy(); }

  virtual void Destroy() {
    if (std::exchange(isListening_, false)) MessageManger::I().RemoveEvent(this);
  }

  virtual void InitUI() {
    Wire(BetAddButton, &SlotsGameMainUI::OnBetAddClick);
    Wire(BetReduceButton, &SlotsGameMainUI::OnBetReduceClick);
    Wire(MaxBetButton, &SlotsGameMainUI::OnMaxBetClick);
    Wire(StopAutoButton, &SlotsGameMainUI::OnStopAutoClick);
  }
  virtual void OnStopAutoClick() { gameMain->UpdateSpinType(SlotSpinType::User, 0); }
  virtual void OnBetAddClick() { DoAddBetAdd(); }
  virtual void OnBetReduceClick() { DoReduceBetAdd(); }
  virtual void OnMaxBetClick() { DoMaxBet(); }
  virtual void SetBetButtonState(Button* button, bool isOk) {
    if (button) button->interactable = isOk;
  }

  /// A spinner for each reel, each with its visible cells recorded by row.
  virtual void InitReelSpinners() {
    if (ReelSpinners.empty()) return;
    const auto& reels = Engine().Reels();
    SpinerReelItems.assign(reels.size(), {});
    for (int i = 0; i < std::min(std::ssize(ReelSpinners), std::ssize(reels)); ++i) {
      const int rows = reels[i]->Count;
      SpinerReelItems[i].resize(static_cast<std::size_t>(rows));
      InitReelSpinner(ReelSpinners[i], i, rows);
      for (int row = 0; row < rows; ++row) SpinerReelItems[i][row] = ReelSpinners[i]->GetItem(row);
    }
  }
  virtual void InitReelSpinner(SlotReelSpinner* spinner, int index, int rowCount) {
    if (!spinner) return;
    const Handle<SlotReelSpinner> reel = spinner;
    spinner->Init(index, rowCount,
                  {this,
                   [this, reel](Node* cell, int dataIndex, int posIndex) {
                     if (reel) OnSpinerItemUpdate(reel, cell, dataIndex, posIndex);
                   }},
                  index < std::ssize(ReelItemPrefabs) ? ReelItemPrefabs[index].Get() : nullptr, spinner->GetNode());
    spinner->CreateItems(0);
  }
  /// A cell in a result row shows the engine's symbol there; any other shows a random one of the reel's strip.
  virtual void OnSpinerItemUpdate(SlotReelSpinner* spinner, Node* cell, int, int posIndex) {
    const Reel<RI>& reel = *Engine().Reels().at(spinner->Index());
    if (posIndex < 0 || posIndex >= reel.Count) return ShowSpinnerItem(reel.RandomGetItem(), cell);
    auto& cells = SpinerReelItems.at(spinner->Index());
    if (posIndex < std::ssize(cells)) cells[posIndex] = cell;
    const Cell<RI> item = reel.GetCell(posIndex);
    ShowSpinnerItem(item ? item->Id : nullptr, cell);
  }
  virtual void ShowSpinnerItem(const Symbol<RI>& item, Node* cell) {
    if (ShowReelItem) ShowReelItem(item, cell);
  }
  virtual void ForeachSpinnerItem(const std::function<void(int reel, int row, Node* cell)>& action) const {
    if (!action) return;
    for (int reel = 0; reel < std::ssize(SpinerReelItems); ++reel) {
      for (int row = 0; row < std::ssize(SpinerReelItems[reel]); ++row) action(reel, row, SpinerReelItems[reel][row]);
    }
  }
  /// Null outside the recorded cells.
  virtual Node* GetSpinnerItem(int reel, int row) const {
    if (reel < 0 || reel >= std::ssize(SpinerReelItems)) return nullptr;
    const auto& cells = SpinerReelItems[reel];
    return row >= 0 && row < std::ssize(cells) ? cells[row].Get() : nullptr;
  }

  virtual void UpdateUIText() {
    if (TotalBetText) TotalBetText->text = NumberExtention::ToMoneyStr(gameMain->GetTotalBetCount());
    if (LineBetText) LineBetText->text = NumberExtention::ToMoneyStr(gameMain->LineBetCount());
    if (TotalWinText) TotalWinText->text = NumberExtention::ToMoneyStr(gameMain->TotalWinCount);
  }
  /// The bet changes only between the spins of the player's own.
  virtual void UpdateBetButtonState() {
    if (!BetAddButton || !BetReduceButton) return;
    const bool ok = gameMain->GameMainState == SGMState::ReadingSpin && gameMain->SpinType == SlotSpinType::User;
    const bool canRise = ok && gameMain->LineBetIndex < LastBetIndex();
    SetBetButtonState(BetAddButton, canRise);
    SetBetButtonState(BetReduceButton, ok && gameMain->LineBetIndex > 0);
    SetBetButtonState(MaxBetButton, canRise);
  }
  virtual void DoAddBetAdd() {
    if (gameMain->LineBetIndex < LastBetIndex()) gameMain->UpdateLineBetIndex(gameMain->LineBetIndex + 1);
  }
  virtual void DoReduceBetAdd() {
    if (gameMain->LineBetIndex > 0) gameMain->UpdateLineBetIndex(gameMain->LineBetIndex - 1);
  }
  virtual void DoMaxBet() {
    if (gameMain->LineBetIndex < LastBetIndex()) gameMain->UpdateLineBetIndex(LastBetIndex());
  }

  /// For the lines of those ids, or for every line.
  virtual void OprationWinLines(const std::function<void(Polyline&)>& action,
                                const std::optional<std::vector<int>>& ids = std::nullopt) const {
    for (const auto& [id, line] : WinLineEffects) {
      if (line && (!ids || std::ranges::find(*ids, id) != ids->end())) action(*line);
    }
  }
  /// Shows the lines that won; the others stay hidden.
  virtual void SpinFinishShowLine(const SpinResultPtr<RI>& result) {
    if (!result || result->AllMatch.empty()) return;
    std::vector<int> ids;
    for (const MatchResultPtr<RI>& match : result->AllMatch) {
      const auto* onLine = dynamic_cast<const LineMatchResult<RI>*>(match.get());
      if (onLine && onLine->PayLine) ids.push_back(onLine->PayLine->Id());
    }
    OprationWinLines([](Polyline& line) { line.GetNode()->SetActive(true); }, ids);
  }
  /// Plays "Win" on every winning cell.
  virtual void SpinFinishShowIconWinAni(const SpinResultPtr<RI>& result) {
    if (!result) return;
    for (const MatchResultPtr<RI>& match : result->AllMatch) {
      for (const Cell<RI>& cell : match->Items()) {
        if (Node* shown = cell ? GetSpinnerItem(cell->ReelIndex, cell->RowIndex) : nullptr) {
          AnimationExtent::OrderPlay(shown->GetInChildren<Animation>(true), kWinClip);
        }
      }
    }
  }

  /// The shared top bar shows the settings button, which leads back to the level map.
  virtual void InitTopbar() {
    TopBarCtrl* const bar = TopBarCtrl::I();
    if (!bar) return;
    bar->BarType = TopBarType::SetType;
    bar->InitShowType();
    bar->OnClickHome = [before = bar->OnClickHome] {
      before();
      UIManager::I().Close(UITypeDefine::MultiVPGameMain, true);
      UIManager::I().OpenUI(UITypeDefine::VPLevelMapUI);
    };
  }
  virtual void SetObjs(const std::function<void(UI&)>& setter) {
    if (setter) setter(static_cast<UI&>(*this));
  }
  /// The reel spinners of the container's children, in child order.
  virtual void AddInitSpinner(const Node* container) {
    if (!container) return;
    for (Node* child : container->Children()) {
      if (auto* spinner = child->Get<SlotReelSpinner>()) ReelSpinners.emplace_back(spinner);
    }
  }
  /// One hidden line for each pay line, through the middles of its cells.
  virtual void InitWinLineEffects(const Node* lineTemplate, Node* container, float offset) {
    for (const PayLinePtr<RI>& payLine : Engine().PayLines()) {
      const auto position = [this](int reel, int row) {
        const Node* cell = GetSpinnerItem(reel, row);
        return cell ? cell->WorldPosition() : Vec2(0);
      };
      Polyline* const line = SlotsCF::DrawWinLine<RI>(payLine->Items(), lineTemplate, container, position, offset);
      if (!line) continue;
      line->GetNode()->SetActive(false);
      WinLineEffects.emplace_back(payLine->Id(), line);
    }
  }

  Handle<Component> Host;
  Handle<GM> gameMain;
  std::vector<Handle<SlotReelSpinner>> ReelSpinners;
  /// For each reel, the cell that shows each visible row.
  std::vector<std::vector<Handle<Node>>> SpinerReelItems;
  /// The cell template of each reel.
  std::vector<Handle<Node>> ReelItemPrefabs;
  ShowItem ShowReelItem;
  Handle<Text> LineBetText, TotalBetText, TotalWinText;
  Handle<Button> BetAddButton, BetReduceButton, MaxBetButton, StopAutoButton;
  /// By pay-line id, in the engine's order.
  std::vector<std::pair<int, Handle<Polyline>>> WinLineEffects;

 protected:
  static constexpr std::string_view kWinClip = "Win";

  /// Hides the lines and stops the clips of the last win.
  virtual void OnSpinStart() {
    if (!IsLive()) return;
    OprationWinLines([](Polyline& line) { line.GetNode()->SetActive(false); });
    ForeachSpinnerItem([](int, int, Node* cell) {
      if (cell) AnimationExtent::MyStop(cell->GetInChildren<Animation>(true), kWinClip, true);
    });
  }
  virtual void OnSpinFinish(const SpinResultPtr<RI>& result) {
    if (!IsLive()) return;
    SpinFinishShowLine(result);
    SpinFinishShowIconWinAni(result);
  }
  virtual void UpdateUIEvent() {
    if (!IsLive()) return;
    UpdateUIText();
    UpdateBetButtonState();
  }

  /// False once the screen or its controller has gone: an event that the bus delivers in the frame the screen
  /// closes, before this part is freed, then finds nothing to show.
  bool IsLive() const { return Host && gameMain && gameMain->Machine; }
  /// Throws std::logic_error while the controller has no machine that is set up.
  ISlotsEngine<RI>& Engine() const {
    if (!gameMain || !gameMain->Machine) throw std::logic_error("the slots screen's controller has no machine");
    return EngineOf(*gameMain->Machine);
  }
  int LastBetIndex() const { return gameMain->LineBetList ? static_cast<int>(gameMain->LineBetList->size()) - 1 : -1; }

 private:
  SlotsGameMainUI(GM* controller, Component* host) : Host(host), gameMain(controller) {
    MessageManger::I().AddEvent(this);
  }
  friend UI;

  void Wire(const Handle<Button>& button, void (SlotsGameMainUI::*handler)()) {
    if (button) button->onClick.Add(this, [this, handler] { (this->*handler)(); });
  }

  bool isListening_ = true;
};

}  // namespace tindlewick
