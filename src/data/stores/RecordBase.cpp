/*
 * Stores a record's time as the decimal text of its ticks; text that does not parse throws before
 * the time is changed.
 */
#include "data/stores/RecordBase.h"

#include "helpers/StringHelper.h"

namespace tindlewick {

void RecordBase::ReadLine(ByteBuffer& buffer) {
  const std::optional<std::int64_t> ticks = StringHelper::TryParse<std::int64_t>(buffer.ReadString());
  if (!ticks) throw std::out_of_range("the time of a record is not a number of ticks");
  time = DateTime::FromTicks(*ticks);
}

void RecordBase::WriteLine(ByteBuffer& buffer) const { buffer.WriteString(std::to_string(time.Ticks())); }

}  // namespace tindlewick
