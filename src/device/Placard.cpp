/*
 * Runs a placard from its template to its end. OnCreate takes the back key and starts the
 * countdown if there is one; the back key and the countdown both end in Close.
 */
#include "device/Placard.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Time.h"

namespace tindlewick {

Placard& Placard::Show(const std::string& name) {
  const Handle<Node> source = Engine::I().Resources().LoadTemplate("StandIns/" + name);
  return *source->Instantiate()->Require<Placard>();
}

void Placard::OnCreate() {
  GetNode()->KeepAcrossScenes();
  Input::I().backKeyCaptor = {this, &Placard::Close};
  if (countdownSeconds > 0) StartRoutine(CountDown());
}

void Placard::Close() {
  GetNode()->DestroyNow();
  onClosed();
}

Routine Placard::CountDown() {
  // The end is fixed once, so uneven frames add up to no drift.
  const double end = Time::UnscaledNow() + countdownSeconds;
  double left = countdownSeconds;
  while (left > 0) {
    // Rounded up: 4.2 seconds left show as 5, and 0 is never shown.
    countdownLabel->text = std::to_string(std::lround(std::ceil(left)));
    // Fills from 0: with 2 of 5 seconds left it stands at 0.6.
    countdownBar->SetValue(1 - static_cast<float>(left) / countdownSeconds);
    co_await NextFrame();
    left = end - Time::UnscaledNow();
  }
  Guarded(onCountedDown);
  Close();
}

}  // namespace tindlewick
