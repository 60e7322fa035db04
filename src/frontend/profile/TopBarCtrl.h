#pragma once

#include "engine/ui/Slider.h"
#include "frontend/profile/PlayerHeadPicCtrl.h"
#include "helpers/messages/HandlerTable.h"

namespace tindlewick {

/// Which button a top bar shows: none, the settings or home.
BOOST_DEFINE_ENUM_CLASS(TopBarType, Node, SetType, BackType)

/// The bar with the player's wealth, picture and level. A template may leave out any of its parts. Of several bars only
/// the newest follows the changes.
class TopBarCtrl : public Component {
 public:
  /// The newest bar, or null.
  static TopBarCtrl* I();
  static HandlerTable<TopBarCtrl> Handlers();

  /// Lets `setObj` set fields, then fills the bar.
  void InitUI(const Delegate<void(TopBarCtrl&)>& setObj = {});
  void UpdateWealthText();
  void UpdateLevelInfo();
  void InitShowType();
  void OnHomeClick() { OnClickHome(); }

  Handle<Node> DiamonIcon, CoinIcon, PowerIcon;
  Handle<Text> DiammonText, CoinText, PowerText;
  Handle<Slider> LevelSlider;
  Handle<PlayerHeadPicCtrl> HeadPicCtrl;
  Handle<Button> SetButton, HomeButton;
  TopBarType BarType = TopBarType::SetType;
  Action OnClickHome;
  Delegate<float()> LevelProgressGeter;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnCoinCountChange(std::int64_t before);
  void OnDiamonCountChange(std::int64_t before);
  void OnPowerDataChange(int before);
  void OnHeadPicChange();
  void CountUp(Text* label, std::int64_t from, std::int64_t to) const;

  TEMPLATE_FIELDS(TopBarCtrl, Component, DiamonIcon, CoinIcon, PowerIcon, DiammonText, CoinText, PowerText, LevelSlider,
                  HeadPicCtrl, SetButton, HomeButton, BarType)
};

}  // namespace tindlewick
