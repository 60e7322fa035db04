#pragma once

#include "engine/ui/PagingView.h"
#include "frontend/common/UIBinding.h"

namespace tindlewick {

class VPLevelMapUICtrl_Base : public UIBinding {
 protected:
  struct PagePointPart_IC {
    /// The template of a page's dot, the parent of the dots, and the marker that moves to the current one.
    Handle<Node> pointBack, pointList, point;
  };

  void FindObjs() override;
  void InitUIEvent() override;

  virtual void OnSetButtonClick() {}
  virtual void OnWatchAdClick() {}
  virtual void OnBuyClick() {}
  virtual void OnFBConnetClick() {}
  virtual void OnAdEarnBtnClick() {}
  virtual void OnMultiHandClick() {}
  virtual void OnSingleHandClick() {}
  virtual void OnNextPageClick() {}
  virtual void OnLastPageClick() {}

  Handle<Button> setButton, watchAd, buy, fBConnet, adEarnBtn, multiHand, singleHand, nextPage, lastPage;
  Handle<Text> cashCount;
  Handle<Image> headPicImage;
  Handle<Node> content, headPicBox, levelItem, levelGroup, handCountSelect, pagePointPart;
  Handle<PagingView> singleHandLevelList, multiHandLevelList;
  PagePointPart_IC pagePartIc;
};

}  // namespace tindlewick
