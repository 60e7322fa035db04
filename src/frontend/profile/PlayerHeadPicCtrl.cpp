/*
 * Shows a player's picture, level and name, and lets a tap replace the player's own picture. A
 * picture may arrive late, so each request remembers which player it was for. A replacement goes
 * through ChangeOwnHeadPic, which stores it and sends a message.
 */
#include "frontend/profile/PlayerHeadPicCtrl.h"

#include "data/player/PlayerData.h"
#include "framework/MessageManger.h"
#include "framework/definitions/ProjectMessage.h"
#include "services/common/PCF.h"

namespace tindlewick {

void ChangeOwnHeadPic(const std::string& headPic) {
  PlayerData::w().HeadPic = headPic;
  // Sent after the store, because handlers such as TopBarCtrl's read the new path from PlayerData.
  MessageManger::SendMessage(ProjectMessage::HeadPicChange);
}

void PlayerHeadPicCtrl::Init(std::string playerId, const std::string& headPicPath, std::string name,
                             std::string level) {
  InitAndLevel(std::move(playerId), headPicPath, std::move(level));
  playerName->text = std::move(name);
}

void PlayerHeadPicCtrl::InitAndLevel(std::string playerId, const std::string& headPicPath, std::string level) {
  // Must come before InitHeadPic, which copies gameId to tell late pictures apart.
  gameId = std::move(playerId);
  InitHeadPic(headPicPath);
  playerLevel->text = std::move(level);
}

void PlayerHeadPicCtrl::InitHeadPic(const std::string& headPicPath) {
  if (!headPic) FindObjs();
  const auto show = [this, wantedFor = gameId](const Sprite& picture) {
    if (picture && headPic && gameId == wantedFor) headPic->sprite = picture;
  };
  PCF::LoadHeadPic({this, show}, headPicPath);
}

void PlayerHeadPicCtrl::ClickHeadPicShowInfo() {
  // The flag keeps repeated calls from adding the handler twice.
  if (!std::exchange(isClickHeadPicShowInfo, true)) headPicButton->onClick.Add(ClickHeadPic);
}

void PlayerHeadPicCtrl::RemoveClickHeadPicShowInfo() {
  if (std::exchange(isClickHeadPicShowInfo, false)) headPicButton->onClick.Remove(ClickHeadPic);
}

void PlayerHeadPicCtrl::ClickHeadPic() {
  PCF::CoustomHeadPic([](bool ok, const std::string& headPicPath) {
    if (ok) ChangeOwnHeadPic(headPicPath);
  });
}

}  // namespace tindlewick
