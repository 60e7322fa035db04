#pragma once

#include "data/VPGameModel.h"
#include "frontend/guide/ITouristGuide.h"
#include "frontend/lobby/VPLevelMapUICtrl_Base.h"
#include "helpers/messages/HandlerTable.h"

namespace tindlewick {

struct Paytable;

/// The lobby: pages of machines in a single-hand and a multi-hand list, under a banner with the player's cash. It is
/// built anew at every visit.
class VPLevelMapUICtrl : public VPLevelMapUICtrl_Base, public ITouristGuide {
 public:
  static HandlerTable<VPLevelMapUICtrl> Handlers();

  /// Opens the machine in the mode on show, and closes the map; not before the end of loading has reached it.
  void OnLevelItemClick(std::shared_ptr<const Paytable> paytable);

  /// Offers the tutorial, unless that has been answered.
  void CheckGuide();
  void StartGuide(int) override {}
  void EndGuide(int index) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnSetButtonClick() override;
  void OnWatchAdClick() override { OnBuyClick(); }
  void OnBuyClick() override;
  void OnFBConnetClick() override;
  void OnAdEarnBtnClick() override;
  void OnMultiHandClick() override { OnClickSwapButton(VPGameModel::Multi); }
  void OnSingleHandClick() override { OnClickSwapButton(VPGameModel::Single); }
  void OnNextPageClick() override { nowSelectSnap->GoToPage(nowPage); }
  void OnLastPageClick() override { nowSelectSnap->GoToPage(nowPage - 2); }

 private:
  /// Adds the pictures of the tiles to `tiles`.
  void InitLevelItems(PagingView& list, VPGameModel model, std::vector<Sprite>& tiles);
  /// Has the sheets of the tiles of both modes and of the cards prepared, so that neither a page, a mode nor the
  /// first deal at a table waits for one to be decoded.
  static void PrepareSheets(std::vector<Sprite> sprites, const Node& lobby);
  void InitPageCount();
  void InitMulitHandPart();
  void InitUIText();
  void InitHeadPicPart();
  void OnLoadingShowFinish();

  void OnClickSwapButton(VPGameModel model);
  void UpdateUIByModel();
  void OnPageChange(int page);
  void UpdatePagePoint();
  void UpdatePageButton();
  void OnSelectHandCount(int index);
  void UpdateHandCountButton(int hands);

  /// From 1.
  int nowPage = 1;
  int maxPageCount = 1;
  Handle<PagingView> nowSelectSnap;
  VPGameModel nowSelectModel = VPGameModel::Single;
  /// Keeps the earn button disabled while its video runs.
  bool banUpdateAdearn = false;
};

}  // namespace tindlewick
