#pragma once

#include "engine/ui/ScrollView.h"
#include "frontend/common/UIBinding.h"
#include "tables/TableRecords.h"

namespace tindlewick {

class SlotsLevelMapUICtrl_Base : public UIBinding {
 protected:
  struct LevelItem_IC {
    Handle<Node> self;
    Handle<Image> icon;
    Handle<Text> machineId;
  };
  struct PageItem_IC {
    Handle<Node> self, itemContaner;
  };

  void FindObjs() override;
  void InitUIEvent() override;

  virtual void OnNextPageClick() {}
  virtual void OnLastPageClick() {}

  Handle<Node> _content, _levelItem, _pageItem, _levelContaner;
  Handle<ScrollView> _gameLevelList;
  Handle<Button> _nextPage, _lastPage;
};

/// The slots level map: the machines of the table "GameLevelConfigs", eight to a page, turned by the buttons or by a
/// swipe. A tile opens its machine's screen under the multi-hand screen's entry, which is put back when that screen
/// closes.
class SlotsLevelMapUICtrl : public SlotsLevelMapUICtrl_Base {
 public:
  static constexpr int kPageItemCount = 8;
  static constexpr float kPageSeconds = 0.5f;
  /// The workbook of the machines.
  static inline const std::string kLevelsWorkbook = "GameLevelConfigs";

  /// Page from 1.
  void JumpToPage(int page, bool isAnimaton);
  void UpdatePageButton();
  /// Ignored beyond the first or the last page.
  void DoChangePage(int step);
  void OnClickLevelItem(const ExcelReadCode::SlotsLevelConfig& row);

  int MaxPage() const { return maxPage; }
  int NowPage() const { return nowPage; }

 protected:
  void OnStart() override;
  void OnNextPageClick() override { DoChangePage(+1); }
  void OnLastPageClick() override { DoChangePage(-1); }

 private:
  void IntiUI();
  void OnGusture(float distance);

  std::vector<ExcelReadCode::SlotsLevelConfig> levelConfigs;
  int maxPage = 1;
  int nowPage = 1;

  TEMPLATE_FIELDS(SlotsLevelMapUICtrl, Component)
};

}  // namespace tindlewick
