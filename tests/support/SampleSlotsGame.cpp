/*
 * Plays a slot machine from bet to payout: the game half takes coins, turns the reels and pays,
 * while the screen half builds the display and passes clicks on. OnStart creates the game first,
 * because the display is sized from the machine's reels and pay lines. A click starts a spin only
 * in state ReadingSpin with type User; the following spins of an automatic or free group come from
 * UserSpinTaskFinish. The balance is read from PlayerGD and changed through PDM.
 */
#include "support/SampleSlotsGame.h"

#include <fmt/format.h>

#include "data/player/PDM.h"
#include "data/player/PlayerGD.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/ui/Image.h"
#include "framework/SchudleManger.h"
#include "frontend/popups/ListChargeUICtrl.h"
#include "support/SampleSlots.h"

namespace tindlewick {
namespace {

constexpr int kAutoSpins = 10;
constexpr float kLineOffset = 60;

}  // namespace

void SampleSlotsGame::CreateMachine() {
  auto machine = std::make_unique<BaseSlotsMachine<ReelItem>>(SampleSlots::kMachineId);
  machine->InitMachine();
  MatchItem<ReelItem> scatter(-1, -1);
  scatter.SetId(machine->GetReelItem("Scatter"));
  // OnSpinFinish grants free spins by the key "Scatters", so the two strings must stay the same.
  machine->Engine()->AddMatcher(std::make_shared<ItemsMatcher<ReelItem>>(
      "Scatters", 0, std::vector{scatter},
      [](const ItemsMatcher<ReelItem>& found) { return found.MatcheHit.size() >= kScattersForFree; }));
  // A fresh machine's cells have no symbols yet: it shows an outcome that nobody played.
  machine->Engine()->Spin(std::make_shared<SpinInput>(SlotSpinType::Other, 0));
  Machine = std::move(machine);
}

// UserSpinTaskFinish also runs this from a schedule, so the kind and the bet are those at the time
// of the call.
void SampleSlotsGame::SpinOnce() { Spin(std::make_shared<SpinInput>(SpinType, GetTotalBetCount())); }

// A free spin passes even with too few coins, in step with OnSpinStart, which takes none for it. A
// balance equal to the bet is enough.
bool SampleSlotsGame::CheckCanSpin(const ISpinInput& input) {
  if (input.SpinType() == SlotSpinType::Free) return true;
  if (PlayerGD::r().CoinCount >= input.BetCount()) return true;
  ListChargeUICtrl::Show();
  return false;
}

void SampleSlotsGame::OnSpinStart(const SpinInputPtr& input) {
  if (input->SpinType() != SlotSpinType::Free) PDM::ChangeCoin(-input->BetCount());
  TotalWinCount = 0;
  SlotsGameMain::OnSpinStart(input);
}

// With five reels this lasts 0.6 s of spinning, 5 × 0.15 s of staggered stops and a last 0.95 s,
// 2.3 s in all.
Routine SampleSlotsGame::SpinReels(SpinResultPtr<ReelItem>) {
  for (const Handle<SlotReelSpinner>& reel : reels) {
    // The cast gives null for an empty handle as well as for a scrolling reel, so the branch below
    // still has to test the handle.
    if (auto* drop = dynamic_cast<SlotsDropSpinner*>(reel.Get())) {
      drop->DropSpin(kSpinSeconds);
    } else if (reel) {
      reel->StartSpin(kReelSpeed / 4, kReelSpeed, kSpinSeconds / 2);
    }
  }
  co_await Seconds(kSpinSeconds);
  for (const Handle<SlotReelSpinner>& reel : reels) {
    if (reel) reel->StopSpin(kStopSeconds, false);
    co_await Seconds(kStopStagger);
  }
  co_await Seconds(kStopSeconds + kSpinSeconds);
}

void SampleSlotsGame::OnSpinFinish(const SpinResultPtr<ReelItem>& result) {
  std::int64_t multiple = 0;
  bool freeSpins = false;
  for (const MatchResultPtr<ReelItem>& match : result->AllMatch) {
    // Each match is rounded before it is added: two pays of 2.5 count as 3 + 3 = 6, not 5. At a
    // line bet of 20 that makes a win of 120.
    multiple += std::llround(match->PayOut());
    freeSpins |= match->Key() == "Scatters";
  }
  TotalWinCount = multiple * LineBetCount();
  if (TotalWinCount > 0) PDM::ChangeCoin(TotalWinCount);
  MessageManger::SendMessage(SGMEvent::WinCountChange);
  SlotsGameMain::OnSpinFinish(result);
  if (SpinType == SlotSpinType::Auto || SpinType == SlotSpinType::Free) CheckSpinType(SpinType);
  if (freeSpins) {
    PCF::AddTask(SGMTask::UserSpinFnish, {this, [this] {
                                            UseGroup("Free");
                                            // Worked out when the task runs, not when it is
                                            // queued. With 2 free spins left, a new scatter win
                                            // passes 2 + 5 = 7; from any other kind of spin it
                                            // passes 5.
                                            UpdateSpinType(SlotSpinType::Free, SpinType == SlotSpinType::Free
                                                                                   ? FreeSpinCount + kFreeSpins
                                                                                   : kFreeSpins);
                                            MessageManger::SendMessage(SGMEvent::FreeSpinGroupStart);
                                            PCF::ExeTask(SGMTask::UserSpinFnish);
                                          }});
  }
}

void SampleSlotsGame::UserSpinTaskFinish() {
  SlotsGameMain::UserSpinTaskFinish();
  // While the group has spins left, its kind and strips stay as they are and the next spin follows
  // after the pause.
  if (GroupGoesOn()) {
    SchudleManger::I().Schudle({this, &SampleSlotsGame::SpinOnce}, kNextSpinPause);
    return;
  }
  // Has to come before the change to User below, or this test would fail and the reels would stay
  // on the "Free" strips.
  if (SpinType == SlotSpinType::Free) UseGroup("Normal");
  if (SpinType != SlotSpinType::User) UpdateSpinType(SlotSpinType::User, 0);
}

bool SampleSlotsGame::GroupGoesOn() const {
  return (SpinType == SlotSpinType::Auto && AutoSpinCount > 0) || (SpinType == SlotSpinType::Free && FreeSpinCount > 0);
}

void SampleSlotsGame::UseGroup(const std::string& group) const {
  for (const ReelPtr<ReelItem>& reel : Machine->Engine()->Reels()) reel->SwapSpinGroup(group);
}

// A cell without a symbol gets the picture "Slots/Sprite/Symbols/None".
std::string SampleSlotsScreen::SymbolSprite(const ReelItem* item) {
  return "Slots/Sprite/Symbols/" + (item ? item->GetStringKey() : std::string("None"));
}

void SampleSlotsScreen::OnStart() {
  game_ = GetNode()->GetOrAdd<SampleSlotsGame>();
  game_->InitGameMain();
  // Reads Machine, so it can only follow InitGameMain.
  game_->InitLineBets(PlayerGD::r().CoinCount, static_cast<int>(game_->Machine->Engine()->PayLines().size()));

  ui_ = std::make_unique<SampleSlotsUI>(game_.Get(), this);
  SampleSlotsUI::I = ui_.get();
  ui_->SetObjs([this](SampleSlotsUI& ui) {
    ui.LineBetText = LineBet;
    ui.TotalBetText = TotalBet;
    ui.TotalWinText = TotalWin;
    ui.BetAddButton = BetAdd;
    ui.BetReduceButton = BetReduce;
    ui.MaxBetButton = MaxBet;
    ui.StopAutoButton = StopAuto;
    // One entry for each reel, all the same template: five reels give five entries.
    ui.ReelItemPrefabs.assign(game_->Machine->Engine()->Reels().size(), CellTemplate);
    ui.ShowReelItem = [](const Symbol<ReelItem>& item, Node* cell) {
      cell->Require<Image>("Symbol")->sprite = Engine::I().Resources().LoadSprite(SymbolSprite(item.get()));
    };
  });
  ui_->InitUI();
  // SpinReels later tells the two kinds of spinner apart by a cast, so this choice alone decides
  // how a reel moves.
  for (Node* reel : Reels->Children())
    dropReels ? void(reel->Add<SlotsDropSpinner>()) : void(reel->Add<SlotReelSpinner>());
  ui_->AddInitSpinner(Reels);
  ui_->InitReelSpinners();
  // The lines run through the cells where the layout puts them, which it does as the frame is drawn.
  SchudleManger::I().NextFrame({this, [this] { ui_->InitWinLineEffects(LineTemplate, Lines, kLineOffset); }});
  ui_->InitTopbar();
  ui_->UpdateUIText();
  ui_->UpdateBetButtonState();
  // SpinReels walks this list, not the display's own, so it is filled once the spinners are set
  // up.
  game_->reels = ui_->ReelSpinners;

  SpinButton->onClick.Add(this, &SampleSlotsScreen::OnSpinClick);
  AutoButton->onClick.Add(this, &SampleSlotsScreen::OnAutoClick);
}

void SampleSlotsScreen::OnDestroy() {
  // Cleared only while it still points to this screen's display: a newer screen may already have
  // put its own there.
  if (SampleSlotsUI::I == ui_.get()) SampleSlotsUI::I = nullptr;
}

void SampleSlotsScreen::OnUpdate() {
  const bool isReady = game_->GameMainState == SGMState::ReadingSpin && game_->SpinType == SlotSpinType::User;
  SpinButton->interactable = AutoButton->interactable = isReady;
  StopAuto->GetNode()->SetActive(game_->SpinType == SlotSpinType::Auto);
  const int left = game_->SpinType == SlotSpinType::Free ? game_->FreeSpinCount : game_->AutoSpinCount;
  SpinsLeft->text = game_->SpinType == SlotSpinType::Free   ? fmt::format("FREE SPINS {}", left)
                    : game_->SpinType == SlotSpinType::Auto ? fmt::format("AUTO {}", left)
                                                            : std::string();
}

void SampleSlotsScreen::OnSpinClick() {
  // The button is enabled or disabled only in OnUpdate, so a second click before the next update
  // has to be turned away here.
  if (game_->GameMainState == SGMState::ReadingSpin && game_->SpinType == SlotSpinType::User) game_->SpinOnce();
}

void SampleSlotsScreen::OnAutoClick() {
  if (game_->GameMainState != SGMState::ReadingSpin || game_->SpinType != SlotSpinType::User) return;
  game_->StartAutoSpin(std::make_shared<SpinInput>(SlotSpinType::Auto, game_->GetTotalBetCount()), kAutoSpins);
}

}  // namespace tindlewick
