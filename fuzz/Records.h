#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "helpers/Describe.h"

/// Records of every kind of field, for table configurations that the game does not ship.
namespace tindlewick::Fuzzing {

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

/// Their configuration, as the table reader wants it.
inline constexpr char kRowConfig[] = R"(<config>
  <table name="Row">
    <f name="Name" type="string"/> <f name="Big" type="long"/> <f name="Odds" type="float"/>
    <f name="Rate" type="double"/> <f name="Flags" type="bool" count="0"/> <f name="Main" type="enum"/>
    <f name="Others" type="enum" enumName="Tint" count="0"/> <f name="Top" type="Prize"/>
  </table>
  <table name="Prize"><f name="Coins" type="int"/><f name="Extras" type="Prize" count="0"/></table>
  <tableGroup name="Prize"><sheet>Bonus</sheet></tableGroup>
  <table name="V" direction="vert"/>
  <excel name="Book" direction="vert"/>
</config>)";

}  // namespace tindlewick::Fuzzing
