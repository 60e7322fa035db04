/*
 * Builds a paged map of machine tiles from a config table and opens the screen of the tile that is
 * tapped. OnStart loads the rows, counts the pages and has IntiUI create the tiles before it jumps
 * to the stored page. Buttons and swipes both end in DoChangePage, which keeps nowPage, the
 * arrows, the scroll position and the stored page in step. A tap overwrites the shared
 * MultiVPGameMain entry, so its earlier value waits in lentEntry until the opened screen closes.
 */
#include "slots/lobby/SlotsLevelMapUICtrl.h"

#include "data/player/PJSwapValue.h"
#include "data/player/PlayerGOD.h"
#include "engine/animation/Tween.h"
#include "framework/extensions/EngineExtention.h"
#include "framework/resources/ResourceManager.h"
#include "framework/screens/UIManager.h"
#include "services/common/PCF.h"
#include "slots/lobby/SlotsDefine.h"
#include "tables/TableDataMannager.h"
#include "widgets/pointer/GustureCapture.h"

namespace tindlewick {
namespace {

/// The multi-hand screen's own entry, while a machine screen has taken it.
std::optional<GameAsset> lentEntry;

// The exchange empties lentEntry while restoring, so a second close callback finds nothing to put
// back and the next tap saves the entry afresh.
void GiveTheEntryBack(Node*) {
  if (lentEntry) UITypeDefine::MultiVPGameMain = *std::exchange(lentEntry, std::nullopt);
}

}  // namespace

void SlotsLevelMapUICtrl_Base::FindObjs() {
  Bind(_content, "Content");
  Bind(_levelItem, "Content/LevelItem");
  Bind(_pageItem, "Content/PageItem");
  Bind(_gameLevelList, "Content/GameLevelList");
  Bind(_levelContaner, "Content/GameLevelList/Viewport/LevelContaner");
  Bind(_nextPage, "Content/ChangePage/NextPage");
  Bind(_lastPage, "Content/ChangePage/LastPage");
}

void SlotsLevelMapUICtrl_Base::InitUIEvent() {
  _nextPage->onClick.Add(this, &SlotsLevelMapUICtrl_Base::OnNextPageClick);
  _lastPage->onClick.Add(this, &SlotsLevelMapUICtrl_Base::OnLastPageClick);
}

void SlotsLevelMapUICtrl::OnStart() {
  using ExcelReadCode::SlotsLevelConfig;
  const auto* rows = TableDataMannager::I().GetTableRowDatas<SlotsLevelConfig>(kLevelsWorkbook);
  levelConfigs = rows ? *rows : std::vector<SlotsLevelConfig>();
  // Rounds up: 17 rows at eight to a page give (17 + 7) / 8 = 3 pages. An empty table still counts
  // as one page, which keeps the clamp of nowPage in a valid range.
  maxPage = std::max(1, static_cast<int>((levelConfigs.size() + kPageItemCount - 1) / kPageItemCount));
  IntiUI();
  // The poker level map shares the stored page, and may have more pages.
  nowPage = std::clamp(PlayerGOD::r().LevelMapLastPage, 1, maxPage);
  JumpToPage(nowPage, false);
  UpdatePageButton();
  if (auto* swipes = GetNode()->Get<GustureCapture>()) swipes->onGustureEnd.Add(this, &SlotsLevelMapUICtrl::OnGusture);
}

void SlotsLevelMapUICtrl::IntiUI() {
  Node* container = nullptr;
  for (std::size_t i = 0; i < levelConfigs.size(); ++i) {
    const ExcelReadCode::SlotsLevelConfig& row = levelConfigs[i];
    // Rows 0, 8, 16 and so on start a new page, and its container then takes the tiles up to the
    // next multiple of eight.
    if (i % kPageItemCount == 0) container = PCF::CreateObj(_pageItem, _levelContaner, true)->Require("ItemContaner");
    Node* const tile = PCF::CreateObj(_levelItem, container, true);
    const LevelItem_IC item{tile, tile->Require<Image>("Icon"), tile->Require<Text>("MachineId")};
    if (const Sprite picture =
            ResourceManager::I().LoadAsset<Sprite>(SlotsDefine::LevelMapSpritePath, std::to_string(row.Level))) {
      item.icon->sprite = picture;
      item.icon->GetNode()->SetSize(picture->size);
    }
    item.machineId->text = row.MachineId;
    // The handler holds its own copy of the row, so it does not depend on levelConfigs staying
    // unchanged.
    tile->Require<Button>()->onClick.Add(this, [this, row] { OnClickLevelItem(row); });
  }
}

void SlotsLevelMapUICtrl::JumpToPage(int page, bool isAnimaton) {
  // Speed left over from a drag would otherwise carry the list away from the page.
  _gameLevelList->velocity = Vec2(0);
  Node* const pages = _gameLevelList->content;
  // The content moves left by one page width per page: at a width of 1000, page 3 sits at x =
  // -2000.
  const Vec2 target(-_pageItem->Size().x * static_cast<float>(page - 1), 0);
  // A turn still under way would keep writing the position and fight the new target.
  Tweens::Stop(pages);
  if (!isAnimaton) {
    pages->anchoredPosition = target;
    return;
  }
  const Vec2 from = pages->anchoredPosition;
  Tweens::Value(pages, 0, 1, kPageSeconds,
                [pages, from, target](float share) { pages->anchoredPosition = from + (target - from) * share; });
}

void SlotsLevelMapUICtrl::UpdatePageButton() {
  _nextPage->GetNode()->SetActive(nowPage < maxPage);
  _lastPage->GetNode()->SetActive(nowPage > 1);
}

void SlotsLevelMapUICtrl::DoChangePage(int step) {
  const int target = nowPage + step;
  if (target > maxPage || target <= 0) return;
  nowPage = target;
  UpdatePageButton();
  JumpToPage(nowPage, true);
  PlayerGOD::w().LevelMapLastPage = nowPage;
}

// A negative distance turns to the next page; zero or more turns back.
void SlotsLevelMapUICtrl::OnGusture(float distance) { DoChangePage(distance < 0 ? +1 : -1); }

void SlotsLevelMapUICtrl::OnClickLevelItem(const ExcelReadCode::SlotsLevelConfig& row) {
  // Only the first tap saves the entry. After it the entry holds a machine's screen, and saving
  // that would lose the multi-hand one.
  if (!lentEntry) lentEntry = UITypeDefine::MultiVPGameMain;
  // The asset is named by the last part of the path: "A/B/C" gives the asset "C" in "A/B/C".
  // Without a slash both names are the same.
  const std::size_t slash = row.GMPP.find_last_of('/');
  UITypeDefine::MultiVPGameMain.abName = row.GMPP;
  UITypeDefine::MultiVPGameMain.assetName = slash == std::string::npos ? row.GMPP : row.GMPP.substr(slash + 1);
  PJSwapValue::PlayLevel = row.Level;
  PJSwapValue::MachineId = row.MachineId;
  UIManager::I().OpenUI(UITypeDefine::MultiVPGameMain,
                        [](Node* screen) { EngineExtention::AddCloseCallback(screen, GiveTheEntryBack); });
  UIManager::I().Close(UITypeDefine::VPLevelMapUI, true);
  UIManager::I().Close(SlotsDefine::SlotsLevelMapUI, true);
}

}  // namespace tindlewick
