#pragma once

#include <map>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "rulebook/cards/Card.h"

namespace tindlewick {

/// The card pictures of the scene's tables: the thirteen values and the wild two of each suit, and the joker, which
/// carries the suit Club. Each one that is created fills the table anew, so it always holds the present scene's.
class UICardFaces : public Component {
 public:
  /// Empty for a card that has no picture: the value Nothing, or a joker of another suit than Club.
  static Sprite Picture(Card::Suit suit, Card::Value value);

  static inline std::map<Card::Suit, std::map<Card::Value, Sprite>> suitDict;

 protected:
  void OnCreate() override;

  TEMPLATE_FIELDS(UICardFaces, Component)
};

}  // namespace tindlewick
