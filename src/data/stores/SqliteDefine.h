#pragma once

#include <string>

#include "framework/Util.h"

/// Where a word database would be. The game has none.
namespace tindlewick::SqliteDefine {

inline constexpr char kFolder[] = "AllWordData/";
inline constexpr char kFile[] = "words.db";
inline constexpr char kTable[] = "words";

inline std::string connectString() { return "data source =" + Util::persistentDataPath() + kFolder + kFile; }

}  // namespace tindlewick::SqliteDefine
