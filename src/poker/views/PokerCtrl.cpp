/*
 * Finds the parts of a card's node once, on creation, and then switches, turns or repaints them on
 * request.
 */
#include "poker/views/PokerCtrl.h"

#include "engine/animation/Animation.h"

namespace tindlewick {

void PokerCtrl::OnCreate() {
  Poker = GetNode()->Find("Poker");
  Back = GetNode()->Require("Poker/Back")->Get<Image>();
  Face = GetNode()->Require("Poker/Face")->Get<Image>();
  ChildAwake();
}

void PokerCtrl::SetBackAndFace(bool isback) {
  if (!Back || !Face) return;
  Back->GetNode()->SetActive(isback);
  Face->GetNode()->SetActive(!isback);
}

void PokerCtrl::ShowBackAndFace(bool isBack) {
  if (Animation* flip = Poker ? Poker->Get<Animation>() : nullptr) flip->Play({}, isBack ? -1 : 1);
}

void PokerCtrl::SetPuker(int puker, bool isChangeFace) {
  PukerNumber = puker;
  // The qualified name bypasses an overriding `ChangeFace`; the `GetPokerSprite` call inside is
  // still virtual, so a derived class's picture is used.
  if (isChangeFace) PokerCtrl::ChangeFace(puker);
}

void PokerCtrl::ChangeFace(int puker) {
  if (Face) Face->overrideSprite = GetPokerSprite(puker);
}

}  // namespace tindlewick
