#pragma once

#include "data/stores/GameDataBaseManger.h"
#include "helpers/DateTime.h"

namespace tindlewick {

/// A database record that knows when it was made. A derived record reads and writes this line before its own fields.
struct RecordBase {
  /// Deletes from that file the records that are more than `aleryDay` days old.
  template <std::derived_from<RecordBase> T>
  static void DeleteData(std::string_view databaseName, int aleryDay) {
    const DateTime now = DateTime::Now();
    GameDataBaseManger::I().DeleteData<T>(
        databaseName, [now, aleryDay](const T& record) { return (now - record.time).TotalDays() > aleryDay; });
  }

  /// Throws std::out_of_range for a line that is no time.
  void ReadLine(ByteBuffer& buffer);
  void WriteLine(ByteBuffer& buffer) const;

  /// Not stored.
  int index = 0;
  DateTime time = DateTime::Now();
};

}  // namespace tindlewick
