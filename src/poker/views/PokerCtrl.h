#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace tindlewick {

/// A card on the screen; a derived class supplies the faces. Its node has a child "Poker", which turns, and under that
/// "Back" and "Face", each with an image. An operation that lacks an image or an animation does nothing.
class PokerCtrl : public Component {
 public:
  /// Shows one side at once.
  virtual void SetBackAndFace(bool isback);
  /// Turns the card by the clip of "Poker", which also switches the sides.
  virtual void ShowBackAndFace(bool isBack);
  virtual void SetPuker(int puker, bool isChangeFace);
  /// Shows a card's face without taking its number.
  virtual void ChangeFace(int puker);
  virtual Sprite GetPokerSprite(int /*puker*/) { return {}; }

  /// Its place in the hand, from 0.
  int Id = -1;
  /// The card number, as `Card::ToNumber` gives it.
  int PukerNumber = -1;
  Handle<Node> Poker;
  Handle<Image> Face;
  Handle<Image> Back;

 protected:
  /// The hooks of a derived class; the parts have been found by then.
  virtual void ChildAwake() {}
  virtual void ChildStart() {}

  void OnCreate() final;
  void OnStart() final { ChildStart(); }

  TEMPLATE_FIELDS(PokerCtrl, Component, Id)
};

}  // namespace tindlewick
