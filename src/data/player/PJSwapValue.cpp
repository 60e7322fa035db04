#include "data/player/PJSwapValue.h"

#include <utility>

#include "framework/MessageManger.h"
#include "framework/definitions/ProjectMessage.h"

namespace tindlewick::PJSwapValue {
namespace {

GameState gameState = GameState::None;

}  // namespace

GameState GetGameState() { return gameState; }

void SetGameState(GameState state) {
  if (state == gameState) return;
  MessageManger::SendMessage(ProjectMessage::OnGameMainStateChange, std::exchange(gameState, state));
}

}  // namespace tindlewick::PJSwapValue
