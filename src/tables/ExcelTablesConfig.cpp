/*
 * Turns the XML table configuration into layouts and finds the layout for a sheet, workbook or
 * type. ReadConfig reads tables first, then groups that map further sheets to those tables, then
 * workbook elements. The lookups return pointers into layouts that the maps own.
 */
#include "tables/ExcelTablesConfig.h"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <stdexcept>

#include "helpers/StringHelper.h"

namespace tindlewick {
namespace {

std::string Trimmed(std::string_view text) { return std::string(StringHelper::Trim(text)); }

/// In the order of the document.
std::vector<pugi::xml_node> Select(pugi::xml_node from, const char* query) {
  pugi::xpath_node_set found = from.select_nodes(query);
  found.sort();
  std::vector<pugi::xml_node> nodes;
  for (const pugi::xpath_node& match : found) nodes.push_back(match.node());
  return nodes;
}

std::string InnerText(pugi::xml_node node) {
  std::string text;
  for (const pugi::xml_node piece : Select(node, "descendant-or-self::text()")) text += piece.value();
  return Trimmed(text);
}

std::string NameOf(pugi::xml_node element, const std::string& complaint) {
  // Only an absent attribute is refused; an empty name passes.
  if (!element.attribute("name")) throw std::runtime_error(complaint);
  return Trimmed(element.attribute("name").value());
}

TableField ReadField(pugi::xml_node node) {
  // ReadConfig keeps XML comments, so a comment inside a table also arrives here and takes a place
  // in the field list, with a fault instead of a name.
  if (!node.attribute("name") || !node.attribute("type")) return {.fault = "it holds something that is not a field"};
  TableField field{.name = node.attribute("name").value(),
                   .type = node.attribute("type").value(),
                   .enumName = node.attribute("enumName").value()};
  const std::optional<int> count = StringHelper::TryParse<int>(node.attribute("count").as_string("1"));
  if (!count) field.fault = "the count of " + field.name + " is not an integer";
  // An absent count reads as 1 and gives a single value; any other number, 0 included, gives a
  // list. A count that is not an integer also compares unequal to 1, but the field then carries a
  // fault.
  field.isList = count != 1;
  return field;
}

std::shared_ptr<const TableLayout> ReadLayout(const std::string& name, pugi::xml_node element) {
  auto layout = std::make_shared<TableLayout>();
  layout->name = name;
  layout->isVertical = StringHelper::Trim(element.attribute("direction").value()) == "vert";
  for (const pugi::xml_node child : element.children()) layout->fields.push_back(ReadField(child));
  return layout;
}

}  // namespace

void ExcelTablesConfig::ReadConfig(std::string_view xmlConfig, const std::string& configFilePath) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(xmlConfig.data(), xmlConfig.size(), pugi::parse_default | pugi::parse_comments);
  if (!parsed) throw std::runtime_error(configFilePath + " is not XML: " + parsed.description());

  for (const pugi::xml_node table : Select(document, "//table")) {
    const std::string name = NameOf(table, configFilePath + " has table no name attribute!");
    // The maps outlive the call, so a name also clashes with a table from an earlier ReadConfig or
    // with a sheet that a group has mapped.
    if (sheetNameToTableXmlNode.contains(name)) {
      throw std::runtime_error(fmt::format("{} alery has table {}", configFilePath, name));
    }
    sheetNameToTableXmlNode[name] = typeNameToTableXmlNode[name] = ReadLayout(name, table);
  }
  // Groups come after the tables because a group must name a known type. A group "Reward" holding
  // the texts "RewardA" and "RewardB" gives both sheets the layout of the table "Reward".
  for (const pugi::xml_node group : Select(document, "//tableGroup")) {
    const std::string name = NameOf(group, configFilePath + " has TableGroup no name attribute!");
    if (!TypeNameToTable(name)) {
      throw std::runtime_error(fmt::format("{}  don't find TableGroup {}!", configFilePath, name));
    }
    for (const pugi::xml_node child : group.children()) {
      const std::string sheet = InnerText(child);
      // A comment or an empty element has no text and is skipped. A sheet that is already mapped
      // is redirected to the group's table.
      if (!sheet.empty()) sheetNameToTableXmlNode[sheet] = typeNameToTableXmlNode[name];
    }
  }
  for (const pugi::xml_node excel : Select(document, "//excel")) {
    const std::string name = NameOf(excel, configFilePath + " has excelNode no name attribute!");
    // A repeated workbook name replaces the earlier layout without an error.
    excelNameToTableXmlNode[name] = ReadLayout(name, excel);
  }
}

const TableLayout* ExcelTablesConfig::SheetNameToTable(std::string_view excelName, std::string_view sheetName) const {
  const TableLayout* table = Find(sheetNameToTableXmlNode, sheetName);
  // The workbook's element serves as one common layout for those of its sheets that have no
  // mapping.
  return table ? table : Find(excelNameToTableXmlNode, excelName);
}

const TableLayout* ExcelTablesConfig::TypeNameToTable(std::string_view typeName) const {
  return Find(typeNameToTableXmlNode, typeName);
}

const TableLayout* ExcelTablesConfig::Find(const Layouts& layouts, std::string_view name) {
  // std::less<> in the map type allows the search by string_view without building a string.
  const auto found = layouts.find(name);
  return found == layouts.end() ? nullptr : found->second.get();
}

}  // namespace tindlewick
