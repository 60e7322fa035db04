#pragma once

#include "support/SampleRecords.h"

namespace tindlewick::Fuzzing {

using SampleRecords::Prize;
using SampleRecords::Row;
using SampleRecords::Tint;

/// The sample records' configuration, as the table reader wants it.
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
