/*
 * Keeps a bar's coins, diamonds, power, level and picture in step with the player's data. OnCreate
 * registers the bar for messages and as the current instance; InitUI takes the caller's fields and
 * fills the whole bar; after that, change messages update single parts. A bar that is not the
 * current instance ignores the messages it gets. OnDestroy undoes both registrations.
 */
#include "frontend/profile/TopBarCtrl.h"

#include "data/player/PlayerData.h"
#include "data/player/PlayerGD.h"
#include "framework/MessageManger.h"
#include "framework/definitions/ProjectMessage.h"
#include "framework/extensions/NumberExtention.h"
#include "framework/singletons/SingleInstanceManager.h"
#include "frontend/overlay/TipUIManagerCtrl.h"
#include "widgets/text/UICommonFunction.h"

namespace tindlewick {
namespace {

constexpr float kCountSeconds = 0.5f;

std::string Grouped(std::int64_t number) { return NumberExtention::ToMoneyStr(number); }

}  // namespace

TopBarCtrl* TopBarCtrl::I() { return SingleInstanceManager::I().GetInstance<TopBarCtrl>(); }

HandlerTable<TopBarCtrl> TopBarCtrl::Handlers() {
  return {
      {&TopBarCtrl::OnCoinCountChange, ProjectMessage::CoinCountChange},
      {&TopBarCtrl::OnHeadPicChange, ProjectMessage::HeadPicChange},
      {&TopBarCtrl::OnDiamonCountChange, ProjectMessage::DiamonCountChange},
      {&TopBarCtrl::OnPowerDataChange, ProjectMessage::PowerDataChange},
  };
}

void TopBarCtrl::OnCreate() {
  MessageManger::I().AddEvent(this);
  SingleInstanceManager::I().AddInstance(this);
}

void TopBarCtrl::OnDestroy() {
  MessageManger::I().RemoveEvent(this);
  SingleInstanceManager::I().DestroyInstance(this);
}

void TopBarCtrl::InitUI(const Delegate<void(TopBarCtrl&)>& setObj) {
  // Runs first because the steps below read what it may set, such as BarType, HeadPicCtrl or
  // LevelProgressGeter.
  setObj(*this);
  UpdateWealthText();
  UpdateLevelInfo();
  InitShowType();
  if (HeadPicCtrl) HeadPicCtrl->ClickHeadPicShowInfo();
  if (HomeButton) HomeButton->onClick.Add(this, &TopBarCtrl::OnHomeClick);
}

void TopBarCtrl::UpdateWealthText() {
  const PlayerGD& wealth = PlayerGD::r();
  if (DiammonText) DiammonText->text = Grouped(wealth.DiamonCount);
  if (CoinText) CoinText->text = Grouped(wealth.CoinCount);
  if (PowerText) PowerText->text = std::to_string(wealth.GetPowerCount());
}

void TopBarCtrl::UpdateLevelInfo() {
  const PlayerData& player = PlayerData::r();
  if (HeadPicCtrl)
    HeadPicCtrl->InitAndLevel(player.GameId, player.HeadPic, "Lv." + std::to_string(PlayerGD::r().PlayerLevel));
  // A slider without a LevelProgressGeter keeps its value.
  if (LevelSlider && LevelProgressGeter) LevelSlider->SetValue(LevelProgressGeter());
}

void TopBarCtrl::InitShowType() {
  // With TopBarType::Node neither comparison matches, so both buttons are hidden.
  if (SetButton) SetButton->GetNode()->SetActive(BarType == TopBarType::SetType);
  if (HomeButton) HomeButton->GetNode()->SetActive(BarType == TopBarType::BackType);
}

// The message carries the old amount and the new one is read from PlayerGD, so the sender must
// change the data before it sends.
void TopBarCtrl::OnCoinCountChange(std::int64_t before) { CountUp(CoinText, before, PlayerGD::r().CoinCount); }

void TopBarCtrl::OnDiamonCountChange(std::int64_t before) { CountUp(DiammonText, before, PlayerGD::r().DiamonCount); }

void TopBarCtrl::OnPowerDataChange(int before) { CountUp(PowerText, before, PlayerGD::r().GetPowerCount()); }

void TopBarCtrl::OnHeadPicChange() {
  if (I() == this && HeadPicCtrl) HeadPicCtrl->InitHeadPic(PlayerData::r().HeadPic);
}

void TopBarCtrl::CountUp(Text* label, std::int64_t from, std::int64_t to) const {
  if (I() != this || !label) return;
  // Going from 1000 to 1250 gives "+250"; a fall gets no prefix, since the difference is already
  // negative. The text is built now, so showRise needs neither amount later.
  const auto showRise = [label, rise = (to > from ? "+" : "") + Grouped(to - from)] {
    TipUIManagerCtrl::I().ShowFlyText(label->GetNode()->WorldPosition(), rise);
  };
  UICommonFunction::LerpNumberText(label, from, to, kCountSeconds, Grouped, {label, showRise});
}

}  // namespace tindlewick
