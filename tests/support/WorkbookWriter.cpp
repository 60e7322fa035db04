#include "support/WorkbookWriter.h"

#include "framework/definitions/ProjectDefine.h"
#include "framework/resources/ResourceManager.h"
#include "tables/TableDataMannager.h"

namespace tindlewick {

WorkbookWriter& WorkbookWriter::Entries(const std::string& sheet, const VertTable& entries) {
  ByteWriter block;
  for (const auto& [key, value] : entries) {
    block.WriteString(key);
    block.WriteByte(static_cast<std::uint8_t>(value.index()));
    WriteValue(block, value);
  }
  return Sheet(sheet, block.ToBytes());
}

WorkbookWriter& WorkbookWriter::Sheet(const std::string& sheet, Bytes block) {
  sheets_[sheet] = std::move(block);
  return *this;
}

std::string WorkbookWriter::Content() const {
  ByteWriter file;
  file.WriteByte(static_cast<std::uint8_t>(sheets_.size()));
  for (const auto& [name, block] : sheets_) {
    file.WriteString(name);
    file.WriteBytes(block);
  }
  return std::string(AsText(file.ToBytes()));
}

void WorkbookWriter::WriteValue(ByteWriter& block, const TableValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) block.WriteByte(*flag);
  if (const auto* number = std::get_if<float>(&value)) block.WriteFloat(*number);
  if (const auto* number = std::get_if<double>(&value)) block.WriteDouble(*number);
  if (const auto* number = std::get_if<int>(&value)) block.WriteInt(*number);
  if (const auto* number = std::get_if<std::int64_t>(&value)) block.WriteLong(*number);
  if (const auto* text = std::get_if<std::string>(&value)) block.WriteString(*text);
}

void UseWorkbooks(std::map<std::string, WorkbookWriter> workbooks) {
  const auto load = [workbooks = std::move(workbooks)](const std::string& name) {
    return workbooks.contains(name) ? std::optional(workbooks.at(name).Content()) : std::nullopt;
  };
  const auto config = ResourceManager::I().LoadAsset<TextAsset>(ProjectDefine::ExcelTableConfig);
  TableDataMannager::I().InitConfig(config.value(), load);
}

}  // namespace tindlewick
