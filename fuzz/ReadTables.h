#pragma once

#include <string>

#include "tables/TableDataMannager.h"

namespace tindlewick::Fuzzing {

/// Reads every sheet of the workbook that holds records of these types.
template <class... Record>
void ReadEach(TableDataMannager& tables, const std::string& workbook) {
  (tables.GetTableRowDatas<Record>(workbook), ...);
}

}  // namespace tindlewick::Fuzzing
