/*
 * Pins down the poker helpers that turn stored values into text, speeds, paytables and pictures,
 * and the card view that shows a card's back or face. Tests that touch pictures, sync data or
 * scene nodes first create a Driver. Player data is shared state, so the sync test depends on its
 * order: rejected input first, then proof that nothing changed, then one accepted input.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "data/stores/AccountDataManager.h"
#include "helpers/Json.h"
#include "poker/PokerCF.h"
#include "poker/views/TexasPukerCtrl.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

TEST(PokerCF, ShowsCentsAsMoney) {
  // Amounts below a dollar, negative ones included, stay in cents. From 100 up the text is in
  // dollars without trailing zeros, so 110 gives $1.1 and not $1.10.
  const std::pair<std::int64_t, const char*> cases[] = {
      {-150, "-150¢"},
      {0, "0¢"},
      {99, "99¢"},
      {100, "$1"},
      {101, "$1.01"},
      {110, "$1.1"},
      {123'456, "$1,234.56"},
      {INT64_MAX, "$92,233,720,368,547,758.07"},
  };
  for (const auto& [cents, text] : cases) EXPECT_EQ(PokerCF::GetBetString(cents, true), text);
  EXPECT_EQ(PokerCF::GetBetString(250'050, false), "$2500.5");
}

TEST(PokerCF, EveryLevelHasAMachineOfItsOwnAndItsPictures) {
  const Driver game;
  EXPECT_EQ(PokerCF::Paytables().size(), 41u);
  // A set of pointers counts distinct objects, so two levels sharing one paytable would leave
  // fewer than 39.
  std::set<std::shared_ptr<const Paytable>> offered;
  for (int level = 1; level <= 39; ++level) {
    const auto paytable = PokerCF::FindPaytable(PokerCF::UsedLevelIds[level - 1]);
    ASSERT_TRUE(paytable) << level;
    offered.insert(paytable);
    EXPECT_TRUE(PokerCF::LoadLevelMapSprite(VPGameModel::Single, level)) << level;
    EXPECT_TRUE(PokerCF::LoadLevelMapSprite(VPGameModel::Multi, level)) << level;
  }
  EXPECT_EQ(offered.size(), 39u);
  // The last id in the list belongs to no paytable, and its lookup gives an empty pointer instead
  // of failing.
  EXPECT_FALSE(PokerCF::FindPaytable(PokerCF::UsedLevelIds.back()));
  EXPECT_FALSE(PokerCF::LoadPokerFace(-1));
}

TEST(PokerCF, AStoredSpeedOutOfRangeIsTheSlowest) {
  for (const auto& [index, seconds] : {std::pair{2, 0.05f}, {3, 0.2f}, {-1, 0.2f}}) {
    PlayerGOD::Unsaved().FlipSpeedIndex = index;
    EXPECT_EQ(PokerCF::FlipInterval(), seconds) << index;
  }
}

TEST(PokerCF, SyncDataIsTakenWholeOrNotAtAll) {
  const Driver game({.prepare = [] { AccountDataManager::Init("gust"); }});
  // The fifth text has a good CoinCount before a bad VipLevel; had the 5 been stored on the way,
  // the 2000 expected below would be gone.
  for (const char* bad : {"", "null", "[]", "{", R"({"CoinCount":5,"VipLevel":"x"})", R"({"CoinCount":-1})"}) {
    EXPECT_THROW(PokerCF::DecodeSyncData(bad), JsonError) << bad;
  }
  EXPECT_EQ(PokerCF::EncodeSyncData(), R"({"CoinCount":2000,"VipLevel":1,"IsRemoveAd":false})");
  EXPECT_EQ(PlayerGD::r().Version, 0);

  // Keys match in any letter case, unknown ones are ignored, and the absent VipLevel falls from 1
  // to 0 instead of keeping its value.
  PokerCF::DecodeSyncData(R"({"coincount":50,"ISREMOVEAD":true,"Other":1})");
  EXPECT_EQ(PokerCF::EncodeSyncData(), R"({"CoinCount":50,"VipLevel":0,"IsRemoveAd":true})");
  EXPECT_EQ(PlayerGD::r().Version, 1);
}

constexpr std::string_view kCard = R"(
    <node>
      <node name="Poker">
        <Animation clips="Clips/PopupOpen"/>
        <node name="Back"><Image/></node>
        <node name="Face"><Image/></node>
      </node>
    </node>)";

struct FacedCard : PokerCtrl {
  Sprite GetPokerSprite(int puker) override { return PokerCF::LoadPokerFace(puker); }
};

TEST(CardView, ShowsAFaceOnlyWhenAskedAndTurnsBothWays) {
  Driver game;
  auto* card = game.Show(kCard)->Add<FacedCard>();
  card->SetPuker(134, false);
  EXPECT_FALSE(card->Face->ShownSprite());
  // ChangeFace swaps only the picture: the card's number stays 134.
  card->ChangeFace(11);
  EXPECT_TRUE(card->Face->ShownSprite());
  EXPECT_EQ(card->PukerNumber, 134);
  card->SetPuker(-1, true);
  EXPECT_FALSE(card->Face->ShownSprite());

  card->SetBackAndFace(true);
  EXPECT_TRUE(card->Back->IsLive());
  EXPECT_FALSE(card->Face->IsLive());

  // The clip grows the card, so it starts small forwards and whole backwards.
  card->ShowBackAndFace(false);
  // No frame is stepped after the call, so ShowBackAndFace itself must put the card in the clip's
  // starting pose.
  EXPECT_LT(card->Poker->scale.x, 1);
  card->ShowBackAndFace(true);
  EXPECT_FLOAT_EQ(card->Poker->scale.x, 1);
}

TEST(CardView, BearsMissingComponentsButNotMissingNodes) {
  Driver game;
  auto* card =
      game.Show(R"(<node><TexasPukerCtrl/><node name="Poker"><node name="Back"/><node name="Face"/></node></node>)")
          ->Require<TexasPukerCtrl>();
  card->SetBackAndFace(true);
  card->ShowBackAndFace(true);
  card->SetPuker(11, true);
  card->ShowLight(true);
  EXPECT_TRUE(card->Poker->Require("Face")->IsActive());
  EXPECT_THROW(card->ShowFace(1), std::logic_error);

  game.ExpectError("Poker/Back");
  game.Show("<node><PokerCtrl/></node>");
  EXPECT_EQ(game.errors.size(), 1u);
}

}  // namespace
}  // namespace tindlewick
