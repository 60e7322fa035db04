/*
 * Replaces the global operator new with one that counts, and checks that the game, once settled,
 * allocates nothing on the test's thread while it is left alone. Each test brings a Driver into
 * one state and hands it to AllocationsWhileIdle, which compares the count before and after a
 * wait.
 */
#include <gtest/gtest.h>

#include "framework/SchudleManger.h"
#include "framework/log/LogManger.h"
#include "framework/managers/FrameManager.h"
#include "framework/managers/PlayerInputManager.h"
#include "services/ads/AdsSuperManager.h"
#include "services/platform/MGF.h"
#include "support/Driver.h"
#include "support/PanelGame.h"

namespace {

// One count for each thread: it needs no lock, and what other threads allocate is not seen.
thread_local std::size_t allocations = 0;

}  // namespace

// This program counts what it allocates.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Not counted, but replaced as well, since the deletes below use std::free and need memory from
// malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace tindlewick {
namespace {

// The first wait lets one-time work settle; only the second is measured.
std::size_t AllocationsWhileIdle(Driver& app) {
  app.Wait(5);
  const std::size_t before = allocations;
  app.Wait(5);
  return allocations - before;
}

TEST(Idle, ControlsAllocateNothing) {
  Driver app;
  app.Show(R"(<node include="Test/Controls"/>)");
  // Shows that the counting operator is in use; otherwise the 0 below would prove nothing.
  ASSERT_GT(allocations, 0u);
  EXPECT_EQ(AllocationsWhileIdle(app), 0u);
}

TEST(Idle, ATableAllocatesNothing) {
  Driver app(PanelGame::Regular());
  PanelGame game(app);
  game.ReachLobby();
  game.OpenMachine(1, 10);
  game.PlayUntilWin();
  EXPECT_EQ(AllocationsWhileIdle(app), 0u);
}

TEST(Idle, TheFrameworkAllocatesNothing) {
  Driver app;
  LogManger::I().Init();
  FrameManager::I().Init();
  PlayerInputManager::I().StartCheckOpration(60, [] {});
  SchudleManger::I().Schudle([] {}, 1, true, 60);
  SchudleManger::I().PerFrame([](float, int) { return true; });
  SchudleManger::I().NextFrame(1000, [] {});
  EXPECT_EQ(AllocationsWhileIdle(app), 0u);
}

TEST(Idle, ServicesAndStandInsAllocateNothing) {
  Driver app({.scene = "services"});
  AdsSuperManager::I().Init();
  MGF::notifications.ScheduleNotification("Tindlewick", "Come back", 1, 3600);
  app.Wait(1);
  AdsSuperManager::I().ShowInterAd({});
  EXPECT_EQ(AllocationsWhileIdle(app), 0u);
  // The placard is still up after the measured wait, so the 0 holds with the ad on show.
  EXPECT_TRUE(app.Sees("InterstitialPlacard"));
}

}  // namespace
}  // namespace tindlewick
