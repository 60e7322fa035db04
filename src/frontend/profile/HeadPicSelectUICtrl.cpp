/*
 * Fills the list with the built-in pictures and keeps the mark on the one in use. A tap or a
 * finished upload goes through ChangeOwnHeadPic first and then moves or clears the mark.
 */
#include "frontend/profile/HeadPicSelectUICtrl.h"

#include "data/player/PlayerData.h"
#include "framework/definitions/GameConfig.h"
#include "framework/definitions/ProjectDefine.h"
#include "frontend/profile/PlayerHeadPicCtrl.h"
#include "services/common/PCF.h"

namespace tindlewick {
namespace {

constexpr int kNoneMarked = -1;

}  // namespace

void HeadPicSelectUICtrl::OnStart() {
  for (int index = 0; index < GameConfig::localHeadpicCount; ++index) {
    const Node* const item = PCF::CreateObj(headPicItem, headPicList, true);
    item->Require<Image>("Icon")->sprite = PCF::LoadLocalHeadPic(index + 1);
    item->Require<Button>()->onClick.Add(this, [this, index] { OnSelectHeadPic(index); });
  }
  // Local pictures count from 1, items from 0. A result of 3 marks item 2; 0 or less becomes -1,
  // which marks none.
  UpadteHeadPicsSelectStates(std::max(PCF::GetHeadPicLocalIndex(PlayerData::r().HeadPic), 0) - 1);
}

void HeadPicSelectUICtrl::OnSelectHeadPic(int index) {
  ChangeOwnHeadPic(ProjectDefine::localHeadPic + std::to_string(index + 1));
  UpadteHeadPicsSelectStates(index);
}

// The photo counts even when the popup has been closed meanwhile.
void HeadPicSelectUICtrl::OnUpLoadClick() {
  PCF::LocalCoustomHeadPic([popup = Handle(this)](bool ok, const std::string& headPic) {
    if (!ok) return;
    ChangeOwnHeadPic(headPic);
    if (popup) popup->UpadteHeadPicsSelectStates(kNoneMarked);
  });
}

void HeadPicSelectUICtrl::UpadteHeadPicsSelectStates(int index) const {
  // Matching by sibling index needs the list to hold just the items OnStart made, in that order.
  for (const Node* item : headPicList->Children())
    item->Require("SelectPoint")->SetActive(item->SiblingIndex() == index);
}

}  // namespace tindlewick
