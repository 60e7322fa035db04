#include "data/player/PDM.h"

#include "data/DeferredSave.h"
#include "data/WhenStored.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "framework/MessageManger.h"
#include "framework/definitions/ProjectMessage.h"
#include "helpers/MathHelper.h"
#include "helpers/RandomHelper.h"

namespace tindlewick::PDM {
namespace {

constexpr int kNameDigits = 6;

}  // namespace

bool ChangeCoin(std::int64_t count, bool isBroadcaset) {
  if (count == 0) return true;
  const std::int64_t old = PlayerGD::r().CoinCount;
  const std::int64_t balance = MathHelper::SaturatingAdd(old, count);
  if (balance < 0) return false;
  PlayerGD::w().CoinCount = balance;
  if (isBroadcaset) MessageManger::SendMessage(ProjectMessage::CoinCountChange, old);
  return true;
}

void Grant(std::int64_t coins, bool isBroadcaset, Action tell) {
  const std::int64_t old = PlayerGD::r().CoinCount;
  ChangeCoin(coins, false);
  Commit();
  WhenStored([old, isBroadcaset, tell = std::move(tell)] {
    if (isBroadcaset) MessageManger::SendMessage(ProjectMessage::CoinCountChange, old);
    tell();
  });
}

void ChangeDiamon(std::int64_t count, bool isBroadcaset) {
  if (count == 0) return;
  const std::int64_t old = PlayerGD::r().DiamonCount;
  PlayerGD::w().DiamonCount = MathHelper::SaturatingAdd(old, count);
  if (isBroadcaset) MessageManger::SendMessage(ProjectMessage::DiamonCountChange, old);
}

std::string GetPlayerName() {
  std::string& name = PlayerData::Unsaved().Name;
  if (!name.empty()) return name;
  name = "G_";
  for (int digit = 0; digit < kNameDigits; ++digit) name += std::to_string(RandomHelper::Random(1, 10));
  return name;
}

void Save() {
  PlayerData::w();
  PlayerGD::w();
  PlayerGOD::w();
  Engine::I().Stored().Save();
}

void Commit() { DeferredSave::FlushAll(); }

bool IsCommitted() { return !DeferredSave::IsLanding(); }

void Decide(std::int64_t unsettled) {
  if (PlayerGD::r().UnsettledCoins == unsettled) return;
  PlayerGD::w().UnsettledCoins = unsettled;
  if (unsettled != 0) Commit();
}

}  // namespace tindlewick::PDM
