/*
 * Lays the card pictures out on blue sheets and photographs them, once large and once small.
 * TakeSheets gets the whole list from AllCards, then builds, photographs and destroys one sheet
 * after another.
 */
#include "Story.h"
#include "engine/ui/Image.h"
#include "poker/PokerCF.h"

namespace tindlewick {
namespace {

constexpr Vec2 kFullSize{186, 256};
constexpr Vec2 kTenHandSize{54, 74};

/// The four suits from the ace up, then the wild twos, the joker and the backs.
std::vector<Sprite> AllCards() {
  std::vector<Sprite> cards;
  // A face's number is its rank times ten plus its suit: 11 for the ace of suit 1, 134 for the
  // king of suit 4.
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) cards.push_back(PokerCF::LoadPokerFace(rank * 10 + suit));
  }
  for (const int wild : {161, 162, 163, 164, 154}) cards.push_back(PokerCF::LoadPokerFace(wild));
  for (int back = 1; back <= 6; ++back) cards.push_back(PokerCF::LoadPokerBack(back));
  return cards;
}

/// Takes as many pictures as the cards need, "<name>-1" first.
void TakeSheets(Shoot& shoot, Driver& app, const std::string& name, Vec2 size, int columns, int rows) {
  const std::vector<Sprite> cards = AllCards();
  const Vec2 pitch = size + Vec2(4, 12);
  const int perSheet = columns * rows;
  // The 63 cards make five sheets of 14 places, the last with 7 cards, but a single sheet of 65.
  for (int first = 0; first < std::ssize(cards); first += perSheet) {
    Node* sheet = app.Show(R"(<node anchor="fill"><Image color="#0b2a8a"/></node>)");
    for (int place = 0; place < perSheet && first + place < std::ssize(cards); ++place) {
      Node* card = Node::Create("Card", sheet);
      card->sizeDelta = size;
      const int row = place / columns, column = place % columns;
      // Centres the grid on zero: with 7 columns and 2 rows the first card lies at -3 and 0.5
      // pitches, which is (-570, 134) at full size.
      card->anchoredPosition = pitch * Vec2(column - (columns - 1) / 2.f, (rows - 1) / 2.f - row);
      card->Add<Image>()->sprite = cards[first + place];
    }
    shoot.Take(name + "-" + std::to_string(first / perSheet + 1));
    sheet->DestroyNow();
  }
}

const Story kCards("cards", [](Shoot& shoot) {
  Driver& app = shoot.Start();
  TakeSheets(shoot, app, "cards-full", kFullSize, 7, 2);
  TakeSheets(shoot, app, "cards-ten-hand", kTenHandSize, 13, 5);
});

}  // namespace
}  // namespace tindlewick
