/*
 * Keeps one table of pictures, by suit and value, shared by all cards. Picture fills it when it is
 * still empty and searches with `find`, so asking for a missing card adds no entry.
 */
#include "scenes/game/UICardFaces.h"

#include "poker/PokerCF.h"

namespace tindlewick {
namespace {

void Fill() {
  UICardFaces::suitDict.clear();
  for (const Card::Suit suit : GetCardSuites()) {
    auto& faces = UICardFaces::suitDict[suit];
    for (const Card::Value value : GetCardValues()) {
      // Rests on the order of the enum: a value that sorts after Ace is loaded only if named here.
      // A joker of Hearts therefore gets no entry, and Picture returns an empty sprite for it.
      const bool pictured = value <= Card::Value::Ace || value == Card::Value::WildTwo ||
                            (value == Card::Value::Joker && suit == Card::Suit::Club);
      if (pictured) faces[value] = PokerCF::LoadPokerFace(Card{suit, value}.ToNumber());
    }
  }
}

}  // namespace

Sprite UICardFaces::Picture(Card::Suit suit, Card::Value value) {
  if (suitDict.empty()) Fill();
  const auto faces = suitDict.find(suit);
  if (faces == suitDict.end()) return {};
  const auto face = faces->second.find(value);
  return face == faces->second.end() ? Sprite() : face->second;
}

void UICardFaces::OnCreate() { Fill(); }

}  // namespace tindlewick
