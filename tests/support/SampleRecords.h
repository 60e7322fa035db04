#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "helpers/Describe.h"

/// Table records with a field of every kind, for configurations that the game does not ship.
namespace tindlewick::SampleRecords {

enum class Tint { Red, Blue };

/// Holds lists of itself.
struct Prize {
  int Coins = 0;
  std::vector<Prize> Extras;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (Coins, Extras))

struct Row {
  std::string Name;
  std::int64_t Big = 0;
  float Odds = 0;
  double Rate = 0;
  std::vector<bool> Flags;
  Tint Main = Tint::Red;
  std::vector<Tint> Others;
  Prize Top;
};
BOOST_DESCRIBE_STRUCT(Row, (), (Name, Big, Odds, Rate, Flags, Main, Others, Top))

}  // namespace tindlewick::SampleRecords
