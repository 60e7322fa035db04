#pragma once

#include "frontend/common/UIBinding.h"

namespace tindlewick {

/// Stores the player's new picture and announces it.
void ChangeOwnHeadPic(const std::string& headPic);

class PlayerHeadPicCtrl_Base : public UIBinding {
 public:
  Handle<Button> headPicButton;
  Handle<Text> playerLevel, playerName;

 protected:
  void FindObjs() override {
    Bind(headPicButton, "HeadPicButton");
    Bind(headPic, "HeadPicButton/HeadPic");
    Bind(playerLevel, "PlayerLevel");
    Bind(playerName, "PlayerName");
  }

  Handle<Image> headPic;
};

/// A player's picture, level and name.
class PlayerHeadPicCtrl : public PlayerHeadPicCtrl_Base {
 public:
  void Init(std::string playerId, const std::string& headPicPath, std::string name = {}, std::string level = "1");
  void InitAndLevel(std::string playerId, const std::string& headPicPath, std::string level);
  /// A picture that arrives after the widget has gone on to another player is dropped.
  void InitHeadPic(const std::string& headPicPath);

  /// Lets a tap replace the player's own picture by a photo, or no longer.
  void ClickHeadPicShowInfo();
  void RemoveClickHeadPicShowInfo();
  static void ClickHeadPic();

 private:
  std::string gameId;
  bool isClickHeadPicShowInfo = false;
};

}  // namespace tindlewick
