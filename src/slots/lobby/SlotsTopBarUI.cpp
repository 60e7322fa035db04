/*
 * Connects the slots top bar to the shared TopBarCtrl and looks after the badge and the jackpot
 * itself. OnCreate publishes the instance, then OnStart lends the counters and the set button,
 * records the jackpot's colour and fills in the badge. The set button is passed on to the shared
 * bar's OnClickHome, while both buy buttons open the charge list.
 */
#include "slots/lobby/SlotsTopBarUI.h"

#include <algorithm>

#include "data/player/PlayerGD.h"
#include "framework/extensions/NumberExtention.h"
#include "frontend/popups/ListChargeUICtrl.h"
#include "frontend/profile/TopBarCtrl.h"

namespace tindlewick {
namespace {

// Multiplied into a colour, this halves red, green and blue and leaves alpha as it is.
constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void SlotsTopBarCtrl_Base::FindObjs() {
  Bind(_levelProgress, "PlayerLevel/LevelProgress");
  Bind(_playerLevelText, "PlayerLevel/PlayerLevelText");
  Bind(_coinCount, "Coin/CoinCount");
  Bind(_coinIcon, "Coin/CoinIcon");
  Bind(_diamonCount, "Diamond/DiamonCount");
  Bind(_diamonAdd, "Diamond/DiamonAdd");
  Bind(_diamonIcon, "Diamond/DiamonIcon");
  Bind(_set, "Set");
  Bind(_buyCoin, "BuyCoin");
  Bind(_bank, "Bank");
  Bind(_vipLevel, "Vip/VipLevel");
  Bind(_vipLevelSpirtes, "Vip/VipLevelSpirtes");
  Bind(_jackPart, "JackPart");
  Bind(_nowJackpotCount, "JackPart/NowJackpotCount");
  Bind(_buyCoin2, "JackPart/BuyCoin2");
}

void SlotsTopBarCtrl_Base::InitUIEvent() {
  _levelProgress->onValueChanged.Add(this, &SlotsTopBarCtrl_Base::OnLevelProgressValueChanged);
  _diamonAdd->onClick.Add(this, &SlotsTopBarCtrl_Base::OnDiamonAddClick);
  _set->onClick.Add(this, &SlotsTopBarCtrl_Base::OnSetClick);
  _buyCoin->onClick.Add(this, &SlotsTopBarCtrl_Base::OnBuyCoinClick);
  _bank->onClick.Add(this, &SlotsTopBarCtrl_Base::OnBankClick);
  _buyCoin2->onClick.Add(this, &SlotsTopBarCtrl_Base::OnBuyCoin2Click);
}

void SlotsTopBarUI::OnCreate() {
  // Set before the base's OnCreate, so whatever that runs can already reach this bar through I().
  instance_ = this;
  SlotsTopBarCtrl_Base::OnCreate();
}

void SlotsTopBarUI::OnStart() {
  // Without a shared bar the lending is skipped, and the jackpot colour and the badge are still
  // set up.
  if (TopBarCtrl* const bar = TopBarCtrl::I()) {
    bar->InitUI({this, [this](TopBarCtrl& shared) {
                   shared.DiamonIcon = _diamonIcon;
                   shared.DiammonText = _diamonCount;
                   shared.CoinIcon = _coinIcon;
                   shared.CoinText = _coinCount;
                   shared.SetButton = _set;
                 }});
  }
  jackpotTextColor = _nowJackpotCount->color;
  InitUI();
}

void SlotsTopBarUI::InitUI() {
  const int badges = _vipLevelSpirtes->ChildCount();
  // With no badges the clamp below would get an upper bound of -1, under its lower one, which is
  // undefined.
  if (badges == 0) return;
  // With five badges, level 7 takes child 4 and a negative level takes child 0.
  const Node* const badge = _vipLevelSpirtes->Child(std::clamp(PlayerGD::r().VipLevel, 0, badges - 1));
  const auto* picture = badge->Get<Image>();
  if (!picture || !picture->sprite) return;
  _vipLevel->sprite = picture->sprite;
  _vipLevel->GetNode()->SetSize(picture->sprite->size);
}

void SlotsTopBarUI::OnSetClick() {
  if (TopBarCtrl* const bar = TopBarCtrl::I()) bar->OnClickHome();
}

void SlotsTopBarUI::OnBuyCoinClick() { ListChargeUICtrl::Show(); }

void SlotsTopBarUI::SetShowJackPot() {
  _jackPart->SetActive(true);
  _buyCoin->GetNode()->SetActive(false);
}

void SlotsTopBarUI::SetJackpotCount(std::int64_t count) { _nowJackpotCount->text = NumberExtention::ToMoneyStr(count); }

void SlotsTopBarUI::SetJackPotIsActive(bool isActive) {
  // Both states start from the recorded colour, not the current one, so dimming twice does not
  // darken the text further.
  _nowJackpotCount->color = isActive ? jackpotTextColor : jackpotTextColor * kDimmed;
}

}  // namespace tindlewick
