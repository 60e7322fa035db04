/*
 * Reads a machine's settings out of its workbook and reports bad values with the place they came
 * from. Pairs and Weights share ParsePairs and differ only in how the part before the colon is
 * read.
 */
#include "slots/machine/Workbook.h"

#include <fmt/format.h>

#include "slots/machine/ReelItemParser.h"

namespace tindlewick {
namespace {

const std::string kConfigSheet = "MachineConfig";

std::string Text(const std::string& text) { return text; }

template <class Key>
std::vector<std::pair<Key, int>> ParsePairs(const std::string& text, const SlotsWorkbook::Where& where,
                                            Key (*key)(const std::string&)) {
  // Only std::invalid_argument gains the workbook, sheet and row here; an exception of another
  // type passes through unchanged.
  try {
    return ExcelReaderExtention::GetKVPairs<Key, int>(text, key, ReelItemParser::ParseWhole, ',', ':');
  } catch (const std::invalid_argument& error) {
    where.Fail(error.what());
  }
}

}  // namespace

void SlotsWorkbook::Where::Fail(const std::string& what) const {
  throw std::invalid_argument(fmt::format("{}, sheet {}, row {}: {}", book, sheet, row, what));
}

const VertTable* SlotsWorkbook::Config(const std::string& book) {
  return TableDataMannager::I().GetVertTableData(book, kConfigSheet);
}

std::vector<std::string> SlotsWorkbook::ReelItemKeys(const std::string& book, const VertTable* config) {
  // A null config or an absent entry reads as an empty text, so the list is empty and nothing
  // fails. An entry that is not text throws std::bad_variant_access, which ConfigValue turns into
  // a failure naming "ReeItems".
  return ConfigValue(book, config, "ReeItems", [](const VertTable* dic) {
    return ExcelReaderExtention::GetArrayString(ExcelReaderExtention::GetSample<std::string>(dic, "ReeItems"), {}, ',',
                                                '|');
  });
}

std::vector<std::pair<int, int>> SlotsWorkbook::Pairs(const std::string& text, const Where& where) {
  return ParsePairs<int>(text, where, ReelItemParser::ParseWhole);
}

std::vector<std::pair<std::string, int>> SlotsWorkbook::Weights(const std::string& text, const Where& where) {
  return ParsePairs<std::string>(text, where, Text);
}

}  // namespace tindlewick
