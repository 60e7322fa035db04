/*
 * Ties the lobby's widgets to fields by their paths in the node tree, and routes the click of each
 * button to a virtual method. The paths are the agreement with the layout, so a node that is
 * renamed or moved there must be changed here too. FindObjs has to run before InitUIEvent, which
 * uses the bound buttons. The handlers do nothing by default, and a derived class overrides those
 * it needs.
 */
#include "frontend/lobby/VPLevelMapUICtrl_Base.h"

namespace tindlewick {

void VPLevelMapUICtrl_Base::FindObjs() {
  Bind(content, "Content");
  Bind(setButton, "Content/Baner/SetButton");
  Bind(watchAd, "Content/Baner/WatchAd");
  Bind(cashCount, "Content/Baner/CashPart/CashCount");
  Bind(buy, "Content/Baner/CashPart/Buy");
  Bind(headPicBox, "Content/Baner/HeadPicBox");
  Bind(headPicImage, "Content/Baner/HeadPicBox/HeadPicImage");
  Bind(fBConnet, "Content/Baner/FBConnet");
  Bind(adEarnBtn, "Content/Baner/AdEarnBtn");
  Bind(multiHand, "Content/LevelContent/SwapButton/MultiHand");
  Bind(singleHand, "Content/LevelContent/SwapButton/SingleHand");
  Bind(levelItem, "Content/LevelContent/LevelItem");
  Bind(levelGroup, "Content/LevelContent/LevelGroup");
  Bind(singleHandLevelList, "Content/LevelContent/SingleHandLevelList");
  Bind(multiHandLevelList, "Content/LevelContent/MultiHandLevelList");
  Bind(nextPage, "Content/LevelContent/NextPage");
  Bind(lastPage, "Content/LevelContent/LastPage");
  Bind(handCountSelect, "Content/LevelContent/Pages/HandCountSelect");
  Bind(pagePointPart, "Content/LevelContent/Pages/PagePointPart");
  // Searched for below pagePointPart, which must therefore be bound first.
  pagePartIc = {pagePointPart->Require("PointBack"), pagePointPart->Require("PointList"),
                pagePointPart->Require("Point")};
}

void VPLevelMapUICtrl_Base::InitUIEvent() {
  using Self = VPLevelMapUICtrl_Base;
  // A pointer to a virtual method calls the override, so a derived class must not add its handlers
  // a second time.
  setButton->onClick.Add(this, &Self::OnSetButtonClick);
  watchAd->onClick.Add(this, &Self::OnWatchAdClick);
  buy->onClick.Add(this, &Self::OnBuyClick);
  fBConnet->onClick.Add(this, &Self::OnFBConnetClick);
  adEarnBtn->onClick.Add(this, &Self::OnAdEarnBtnClick);
  multiHand->onClick.Add(this, &Self::OnMultiHandClick);
  singleHand->onClick.Add(this, &Self::OnSingleHandClick);
  nextPage->onClick.Add(this, &Self::OnNextPageClick);
  lastPage->onClick.Add(this, &Self::OnLastPageClick);
}

}  // namespace tindlewick
