/*
 * Runs the lobby: builds the machine tiles of both modes, keeps mode, hand count and page in step
 * with the player's stored choices, and opens the table for a tapped tile. The mode decides which
 * list nowSelectSnap refers to, and page setup, dots and arrows all work through that handle. A
 * page change or a swap of mode updates nowPage first and then redraws marker and arrows from it.
 * The choice of machine reaches the table through static fields of VPGameMainBase, and the
 * tutorial's last step here opens a machine by the same path as a tap.
 */
#include "frontend/lobby/VPLevelMapUICtrl.h"

#include "data/player/PlayerData.h"
#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "engine/Engine.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/definitions/ProjectMessage.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITypeDefine.h"
#include "framework/sound/SoundType.h"
#include "frontend/common/Rewards.h"
#include "frontend/common/StoredChoices.h"
#include "frontend/guide/TouristGuideManager.h"
#include "frontend/lobby/LevelMapCommonLogic.h"
#include "frontend/overlay/TipUIManagerCtrl.h"
#include "frontend/popups/GameSetUICtrl.h"
#include "frontend/popups/ListChargeUICtrl.h"
#include "frontend/table/VPGameMainBase.h"
#include "net/account/LoginManager.h"
#include "poker/PokerCF.h"
#include "rulebook/paytables/Paytables.h"
#include "services/ads/AdsSuperManager.h"
#include "services/common/PCF.h"
#include "widgets/animation/AnimationExtent.h"

namespace tindlewick {
namespace {

constexpr std::array multiHandCounts = {1, 3, 5, 10};
constexpr int kTilesPerPage = 9;
constexpr int kLuckyRoundsPerStart = 10;
constexpr float kMarkerSeconds = 0.3f;

void EnablePageButton(Button& button, bool isEnabled) {
  button.interactable = isEnabled;
  // The arrow's animation runs only while the arrow can be used, so a page at either end doesn't
  // invite a tap that leads nowhere.
  auto* const animation = button.GetNode()->GetInChildren<Animation>();
  isEnabled ? AnimationExtent::OrderPlay(animation) : AnimationExtent::MyStop(animation, true);
}

}  // namespace

HandlerTable<VPLevelMapUICtrl> VPLevelMapUICtrl::Handlers() {
  using namespace ProjectMessage;
  return {
      {&VPLevelMapUICtrl::InitUIText, CoinCountChange, SyncDataFinish_S2C},
      {&VPLevelMapUICtrl::InitHeadPicPart, HeadPicChange, FBLogin, FBLogout},
      {&VPLevelMapUICtrl::OnLoadingShowFinish, LoadingShowFinish},
  };
}

void VPLevelMapUICtrl::OnCreate() {
  VPLevelMapUICtrl_Base::OnCreate();
  singleHandLevelList->onPageChange.Add(this, &VPLevelMapUICtrl::OnPageChange);
  multiHandLevelList->onPageChangeEnd.Add(this, &VPLevelMapUICtrl::OnPageChange);
  MessageManger::I().AddEvent(this);
}

void VPLevelMapUICtrl::OnStart() {
  nowSelectModel = StoredChoices::GameModel();
  std::vector<Sprite> tiles;
  InitLevelItems(*singleHandLevelList, VPGameModel::Single, tiles);
  InitLevelItems(*multiHandLevelList, VPGameModel::Multi, tiles);
  PrepareSheets(std::move(tiles), *GetNode());
  // Sets nowSelectSnap, which InitPageCount reads next; in the other order the handle would still
  // be empty.
  UpdateUIByModel();
  InitPageCount();
  InitMulitHandPart();
  InitUIText();
  InitHeadPicPart();
  Rewards::LoadVideoLater();
}

void VPLevelMapUICtrl::OnUpdate() {
  // The button follows the ad's state in every frame, so without the flag it could come back to
  // life while the video from OnAdEarnBtnClick is still running.
  if (!banUpdateAdearn) adEarnBtn->interactable = AdsSuperManager::I().VideoAdIsLoadOk();
}

void VPLevelMapUICtrl::OnDestroy() { MessageManger::I().RemoveEvent(this); }

void VPLevelMapUICtrl::OnLoadingShowFinish() {
  TipUIManagerCtrl::I().PlayMusic();
  // Only a used-up count is topped up: 3 left stay 3, while 0 becomes 10.
  if (PlayerGOD::r().LucklyTimes <= 0) PlayerGOD::w().LucklyTimes += kLuckyRoundsPerStart;
}

// The machines.

void VPLevelMapUICtrl::InitLevelItems(PagingView& list, VPGameModel model, std::vector<Sprite>& tiles) {
  Node* page = nullptr;
  int level = 0;
  for (const std::string_view key : PokerCF::UsedLevelIds) {
    // The count is tested before it is raised, so it runs from 0 here and from 1 below. The first
    // key opens a page and loads picture 1; the tenth finds 9 % 9 == 0 and opens the second page.
    if (level++ % kTilesPerPage == 0) list.AddPage(page = PCF::CreateObj(levelGroup, list.content, true));
    Button& tile = *PCF::CreateObj(levelItem, page, true)->GetInChildren<Button>();
    tile.GetNode()->Require<Image>()->sprite = PokerCF::LoadLevelMapSprite(model, level);

    const std::shared_ptr<const Paytable> paytable = PokerCF::FindPaytable(key);
    // A key without a paytable still gets its tile, only hidden, so the picture numbers of the
    // keys after it don't shift.
    tile.GetNode()->SetActive(paytable != nullptr);
    if (paytable) tiles.push_back(tile.GetNode()->Require<Image>()->sprite);
    // The handler holds a share of the paytable, which therefore lives at least as long as the
    // tile can be tapped.
    tile.onClick.Add(this, [this, paytable] {
      PokerCF::PlaySound(SoundType::click);
      OnLevelItemClick(paytable);
    });
  }
}

void VPLevelMapUICtrl::PrepareSheets(std::vector<Sprite> sprites, const Node& lobby) {
  // The card faces and the chosen back join the tiles, so that one request covers the lobby and
  // the table after it.
  std::ranges::move(PokerCF::CardFaces(), std::back_inserter(sprites));
  sprites.push_back(PokerCF::LoadPokerBack(StoredChoices::PokerBackIndex()));
  Engine::I().PrepareSheets(sprites, lobby);
}

void VPLevelMapUICtrl::OnLevelItemClick(std::shared_ptr<const Paytable> paytable) {
  // The end of loading reaches the map a frame or more after the loading screen has gone. A map that closed before
  // would leave the whole run without music, greeting and back key.
  if (!paytable || LevelMapCommonLogic::IsShowLoading()) return;
  const bool isSingle = nowSelectModel == VPGameModel::Single;
  // These fields must be set before the table opens, since the map that holds the choice is closed
  // right after. Single mode plays 1 hand, whatever hand count is stored.
  VPGameMainBase::GameModel = nowSelectModel;
  VPGameMainBase::CurrentPaytable = std::move(paytable);
  VPGameMainBase::MultiHands = isSingle ? 1 : StoredChoices::HandCount();
  VPGameMainBase::GameMainAsset = isSingle ? UITypeDefine::SingleVPGameMain : UITypeDefine::MultiVPGameMain;
  UIManager::I().OpenUI(VPGameMainBase::GameMainAsset);
  UIManager::I().Close(UITypeDefine::VPLevelMapUI);
  AdsSuperManager::I().LoadInterAd();
}

// The mode and the hand count.

void VPLevelMapUICtrl::OnClickSwapButton(VPGameModel model) {
  PlayerGOD::w().LastVPGameModel = nowSelectModel = model;
  UpdateUIByModel();
  // Each list keeps its own page, so the number is taken anew from the list now on show: its page
  // 2, counted from 0, becomes 3. Otherwise the marker and the arrows would still describe the
  // other list.
  nowPage = nowSelectSnap->CurrentPage() + 1;
  UpdatePagePoint();
  UpdatePageButton();
}

void VPLevelMapUICtrl::UpdateUIByModel() {
  const bool isSingle = nowSelectModel == VPGameModel::Single;
  nowSelectSnap = isSingle ? singleHandLevelList : multiHandLevelList;
  singleHandLevelList->GetNode()->SetActive(isSingle);
  multiHandLevelList->GetNode()->SetActive(!isSingle);
  PCF::UpdateButton(singleHand->GetNode(), isSingle);
  PCF::UpdateButton(multiHand->GetNode(), !isSingle);
  handCountSelect->SetActive(!isSingle);
}

void VPLevelMapUICtrl::InitMulitHandPart() {
  for (Node* button : handCountSelect->Children()) {
    // The sibling index is copied when the handler is added, and ties the order of the buttons to
    // the order of multiHandCounts.
    button->Require<Button>()->onClick.Add(this, [this, index = button->SiblingIndex()] { OnSelectHandCount(index); });
  }
  UpdateHandCountButton(StoredChoices::HandCount());
}

void VPLevelMapUICtrl::OnSelectHandCount(int index) {
  // The checked access comes first and throws before anything is stored, so the plain one below is
  // in range. Index 2 stores 5 hands.
  PlayerGOD::w().LastSelectHandCount = multiHandCounts.at(index);
  UpdateHandCountButton(multiHandCounts[index]);
}

void VPLevelMapUICtrl::UpdateHandCountButton(int hands) {
  for (Node* button : handCountSelect->Children()) {
    // Compares hand counts rather than indices, so a stored 5 lights the third button. A button
    // beyond the four counts would make at() throw.
    PCF::UpdateButton(button, multiHandCounts.at(button->SiblingIndex()) == hands);
  }
}

// The pages.

void VPLevelMapUICtrl::InitPageCount() {
  // Both lists are built from the same keys and so have equally many pages; one set of dots and
  // one count serve both.
  maxPageCount = nowSelectSnap->PageCount();
  for (int page = 0; page < maxPageCount; ++page) {
    Node* const dot = PCF::CreateObj(pagePartIc.pointBack, pagePartIc.pointList, true);
    // The list is looked up at the tap, not when the dot is made, so the dots steer whichever mode
    // is on show.
    dot->Require<Button>()->onClick.Add(this, [this, page] { nowSelectSnap->GoToPage(page); });
  }
  nowPage = StoredChoices::LevelMapPage(maxPageCount);
  // The lists count pages from 0 and nowPage counts from 1, hence the step down. The jump puts the
  // stored page in place without moving through the others.
  nowSelectSnap->JumpToPage(nowPage - 1);
  UpdatePageButton();
}

void VPLevelMapUICtrl::OnPageChange(int page) {
  // The stored page counts from 1 as well: page 0 of the list is kept as 1.
  PlayerGOD::w().LevelMapLastPage = nowPage = page + 1;
  UpdatePagePoint();
  UpdatePageButton();
}

// The dots have their places only once they have been drawn.
void VPLevelMapUICtrl::UpdatePagePoint() {
  SchudleManger::I().NextFrame({this, [this] {
                                  // The page is read when the call runs, so after several changes
                                  // within one frame the marker heads for the last of them.
                                  const Vec2 dot = pagePartIc.pointList->Child(nowPage - 1)->WorldPosition();
                                  // A move still under way would pull the marker towards the
                                  // previous dot at the same time.
                                  Tweens::Stop(pagePartIc.point);
                                  // The dots and the marker hang under different parents, so the
                                  // dot's world position is converted into the space of
                                  // pagePointPart, where the marker moves.
                                  Tweens::LocalMove(pagePartIc.point, pagePointPart->ToLocal(dot), kMarkerSeconds);
                                }});
}

void VPLevelMapUICtrl::UpdatePageButton() {
  // Of three pages, the first enables only the way forward, the second both arrows and the third
  // only the way back. A single page disables both.
  EnablePageButton(*nextPage, nowPage < maxPageCount);
  EnablePageButton(*lastPage, nowPage > 1);
}

// The banner.

void VPLevelMapUICtrl::InitUIText() { cashCount->text = PokerCF::GetDollarString(PlayerGD::r().CoinCount, true); }

void VPLevelMapUICtrl::InitHeadPicPart() {
  headPicBox->SetActive(false);
  fBConnet->GetNode()->SetActive(false);
}

void VPLevelMapUICtrl::OnSetButtonClick() { GameSetUICtrl::ShowGameSetUI(true); }

void VPLevelMapUICtrl::OnBuyClick() { ListChargeUICtrl::Show(); }

void VPLevelMapUICtrl::OnFBConnetClick() {
  if (PlayerData::r().UserType == PlayerData::kSocialUser) return;
  LoginManager& login = LoginManager::I();
  // Set before the login starts, so that it is in place for whatever the login reports. The empty
  // action means that nothing more happens when the waiting time runs out.
  login.showLoading = [](bool isShow, float witeTime) { TipUIManagerCtrl::I().ShowLoading(isShow, {}, witeTime); };
  login.FBLogin();
}

void VPLevelMapUICtrl::OnAdEarnBtnClick() {
  banUpdateAdearn = true;
  adEarnBtn->interactable = false;
  // The map may have closed while the video ran, so the callback checks its handle before it
  // clears the flag. The next video is requested either way.
  Rewards::PlayVideo({}, [map = Handle(this)] {
    if (map) map->banUpdateAdearn = false;
    AdsSuperManager::I().LoadVideoAD();
  });
}

// The tutorial.

void VPLevelMapUICtrl::CheckGuide() { TouristGuideManager::ToristGuide(GuideIndex::kStartTip, this); }

void VPLevelMapUICtrl::EndGuide(int index) {
  // The default machine opens through the same checks as a tapped tile, and in the mode on show.
  if (index == GuideIndex::kMachinePointer) OnLevelItemClick(PokerCF::FindPaytable(Paytables::kDefault));
  if (index != GuideIndex::kStartTip) return;
  // The pointer's machine must be in view.
  nowSelectSnap->JumpToPage(0);
  TouristGuideManager::ToristGuide(GuideIndex::kMachinePointer, this);
}

}  // namespace tindlewick
