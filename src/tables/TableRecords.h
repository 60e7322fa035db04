#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

/// The rows of the horizontal sheets. Their tables are in the resource "GameData/ExcleTable/Config".
namespace tindlewick::ExcelReadCode {

/// A tile of the slots level map.
struct SlotsLevelConfig {
  int Id = 0;
  int Level = 0;
  std::string Name;
  std::string MachineId;
  /// The path of the machine's game screen.
  std::string GMPP;
  std::string SMPP;
};
BOOST_DESCRIBE_STRUCT(SlotsLevelConfig, (), (Id, Level, Name, MachineId, GMPP, SMPP))

struct SlotsPayLine {
  int Id = 0;
  std::string LineType;
  int LineIndex = 0;
  int ReelCount = 0;
  /// The row that it crosses on each reel.
  std::vector<int> Line;
};
BOOST_DESCRIBE_STRUCT(SlotsPayLine, (), (Id, LineType, LineIndex, ReelCount, Line))

/// What a line of one symbol pays.
struct LineWinConfigs {
  int Id = 0;
  std::string ItemType;
  /// Pairs of count and pay: "3:5,4:20".
  std::string Rewards;
};
BOOST_DESCRIBE_STRUCT(LineWinConfigs, (), (Id, ItemType, Rewards))

/// A spin group.
struct ReelItemsConfig {
  int Id = 0;
  std::string Group;
  int ReelCount = 0;
  /// For each reel, pairs of symbol and weight: "A:10,Wild:2".
  std::vector<std::string> Details;
};
BOOST_DESCRIBE_STRUCT(ReelItemsConfig, (), (Id, Group, ReelCount, Details))

struct GameLevelConfig {
  int Id = 0;
  int Level = 0;
  std::string Name;
  int UnlockPL = 0;
  int DetailId = 0;
};
BOOST_DESCRIBE_STRUCT(GameLevelConfig, (), (Id, Level, Name, UnlockPL, DetailId))

struct MultiLanguageMap {
  int id = 0;
  std::string key;
  std::vector<std::string> mulitLangs;
};
BOOST_DESCRIBE_STRUCT(MultiLanguageMap, (), (id, key, mulitLangs))

struct Three7MatchConfig {
  int Id = 0;
  std::string Key;
  std::string MatchWay;
  std::string Detail;
  int PayOuts = 0;
};
BOOST_DESCRIBE_STRUCT(Three7MatchConfig, (), (Id, Key, MatchWay, Detail, PayOuts))

}  // namespace tindlewick::ExcelReadCode
