/*
 * Gathers the shared helpers of the poker screens: paytable lookup, sprite loading, money text,
 * sync data and sound. The registry is built once and then only read, and sync data is fully
 * parsed and checked before the player's record is touched.
 */
#include "poker/PokerCF.h"

#include <fmt/format.h>

#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "framework/extensions/NumberExtention.h"
#include "framework/resources/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "helpers/JsonHelper.h"
#include "rulebook/cards/Card.h"
#include "rulebook/paytables/Paytables.h"

namespace tindlewick::PokerCF {
namespace {

constexpr int kCentsPerDollar = 100;

std::vector<RegistryEntry> BuildRegistry() {
  std::vector<RegistryEntry> registry;
  for (const std::string_view name : Paytables::ClassNames()) {
    registry.push_back({std::string(name), Paytables::Create(name)});
  }
  // A lookup of this key gives null, just as an unknown key does, so callers of `FindPaytable`
  // cannot tell the two apart by the result.
  registry.push_back({"Other", nullptr});
  return registry;
}

/// The server may spell the members in any letter case.
PokerSyncData ReadSyncData(std::string_view text) {
  const Json received = JsonHelper::DecodeJosn(text);
  if (!received.is_object()) throw JsonError("the sync data is not an object");
  // Starting from a default object means that a member the server leaves out keeps its default and
  // an unknown one is ignored; "coincount" fills `CoinCount`.
  Json members = JsonHelper::ToValue(PokerSyncData());
  for (const auto& given : received.items()) {
    for (const auto& member : members.items()) {
      if (StringHelper::ToLower(member.key()) == StringHelper::ToLower(given.key())) member.value() = given.value();
    }
  }
  const auto data = JsonHelper::FromValue<PokerSyncData>(members);
  if (!PlayerGD::IsBalanceInRange(data.CoinCount)) throw JsonError("the sync data has a negative balance");
  return data;
}

void Play(std::string_view name, bool isLoop, bool isStop) {
  if (!name.empty()) SoundManager::I().PlaySound(fmt::format("VideoPoker/Sound/{}", name), isLoop, isStop);
}

}  // namespace

const std::vector<RegistryEntry>& Paytables() {
  // Built on the first call and kept, so references and iterators into it stay valid.
  static const std::vector<RegistryEntry> registry = BuildRegistry();
  return registry;
}

std::shared_ptr<const Paytable> FindPaytable(std::string_view key) {
  const auto entry = std::ranges::find(Paytables(), key, &RegistryEntry::A);
  return entry == Paytables().end() ? nullptr : entry->B;
}

float FlipInterval() {
  const int index = PlayerGOD::r().FlipSpeedIndex;
  return FlipInttervals[index >= 0 && index < std::ssize(FlipInttervals) ? index : 0];
}

Sprite LoadPokerBack(int index) {
  return ResourceManager::I().LoadMulitSprite(VPAtlasPath, "PokerBackground", std::to_string(index));
}

Sprite LoadPokerFace(int poker) {
  // The last digit is split off to form the sprite's name: 113 becomes "11_3".
  return ResourceManager::I().LoadMulitSprite(VPAtlasPath, "BigPoker", fmt::format("{}_{}", poker / 10, poker % 10));
}

std::vector<Sprite> CardFaces() {
  std::vector<Sprite> faces;
  for (const Card::Suit suit : GetCardSuites()) {
    for (const Card::Value value : GetCardValues()) {
      // A card without a picture is skipped, so positions in the result need not match positions
      // in the deck.
      if (Sprite face = LoadPokerFace(Card{suit, value}.ToNumber())) faces.push_back(std::move(face));
    }
  }
  return faces;
}

Sprite LoadLevelMapSprite(VPGameModel model, int level) {
  const std::string folder = fmt::format("{}{}/", VPLevelMapSpritePath, model == VPGameModel::Multi ? 1 : 2);
  return ResourceManager::I().LoadAsset<Sprite>(folder, std::to_string(level));
}

std::string GetBetString(std::int64_t number, bool isMoneyString) {
  // The switch to dollars comes at exactly 100: 99 gives "99¢", 100 gives "$1", and 0 gives "0¢".
  return number < kCentsPerDollar ? fmt::format("{}¢", number) : GetDollarString(number, isMoneyString);
}

std::string GetDollarString(std::int64_t number, bool isMoneyString) {
  const std::int64_t dollars = number / kCentsPerDollar;
  std::string text = "$" + (isMoneyString ? NumberExtention::ToMoneyStr(dollars) : std::to_string(dollars));
  // Whole dollars get no fraction. Otherwise two digits are written and one trailing zero is
  // dropped: 150 gives "$1.5", while 105 keeps its inner zero as "$1.05".
  if (const std::int64_t cents = number % kCentsPerDollar; cents != 0) {
    text += fmt::format(".{:02}", cents);
    if (text.back() == '0') text.pop_back();
  }
  return text;
}

std::string EncodeSyncData() {
  const PlayerGD& record = PlayerGD::r();
  // The members are filled by position, so this order must follow the declaration of
  // `PokerSyncData`.
  return JsonHelper::ToJson(PokerSyncData{record.CoinCount, record.VipLevel, record.IsBuyRemoveAd});
}

void DecodeSyncData(std::string_view json) {
  // Reading comes first because it may throw; the record must not be left half updated.
  const PokerSyncData data = ReadSyncData(json);
  PlayerGD& record = PlayerGD::w();
  record.CoinCount = data.CoinCount;
  record.VipLevel = data.VipLevel;
  record.IsBuyRemoveAd = data.IsRemoveAd;
}

void PlaySound(std::string_view name) { Play(name, false, false); }

void PlayMusic(std::string_view name, bool istop) { Play(name, true, istop); }

// Stopping goes through the same path as playing, so the name must match the one that was started.
void StopMusic(std::string_view name) { PlayMusic(name, true); }

}  // namespace tindlewick::PokerCF
