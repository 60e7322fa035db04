#pragma once

#include "engine/ui/Slider.h"
#include "frontend/common/UIBinding.h"

namespace tindlewick {

class SlotsTopBarCtrl_Base : public UIBinding {
 protected:
  void FindObjs() override;
  void InitUIEvent() override;

  virtual void OnLevelProgressValueChanged(float) {}
  virtual void OnDiamonAddClick() {}
  virtual void OnSetClick() {}
  virtual void OnBuyCoinClick() {}
  virtual void OnBankClick() {}
  virtual void OnBuyCoin2Click() {}

  Handle<Slider> _levelProgress;
  Handle<Text> _playerLevelText, _coinCount, _diamonCount, _nowJackpotCount;
  Handle<Node> _coinIcon, _diamonIcon, _vipLevelSpirtes, _jackPart;
  Handle<Button> _diamonAdd, _set, _buyCoin, _bank, _buyCoin2;
  Handle<Image> _vipLevel;
};

/// The slots top bar: it lends its coin and diamond counters to the shared top bar, and adds the VIP badge, a jackpot
/// counter and the ways to the coin shop.
class SlotsTopBarUI : public SlotsTopBarCtrl_Base {
 public:
  /// The newest bar, or null.
  static SlotsTopBarUI* I() { return instance_.Get(); }

  /// The badge of the player's VIP level, or of the nearest level that the bar has a picture for.
  void InitUI();
  /// Shows the jackpot in place of the buy button.
  void SetShowJackPot();
  void SetJackpotCount(std::int64_t count);
  /// Dims the jackpot while it cannot be won.
  void SetJackPotIsActive(bool isActive);
  void LevelDataChange() {}

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnSetClick() override;
  void OnBuyCoinClick() override;
  void OnBankClick() override {}
  void OnBuyCoin2Click() override { OnBuyCoinClick(); }

 private:
  static inline Handle<SlotsTopBarUI> instance_;
  /// As authored.
  Color jackpotTextColor;

  TEMPLATE_FIELDS(SlotsTopBarUI, Component)
};

}  // namespace tindlewick
