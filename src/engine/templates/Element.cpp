/*
 * Parses XML into Element trees in which each element and attribute carries its file and line.
 * Parse first has a Reader index the line breaks of the text, then lets pugixml parse it, and
 * finally copies the result recursively, so nothing in the tree refers to the pugixml document.
 * Faults on the way leave as a TemplateError.
 */
#include "engine/templates/Element.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

namespace tindlewick {
namespace {

constexpr int kDeepestNesting = 64;

class Reader {
 public:
  Reader(std::string_view text, std::string fileName)
      : file_(std::make_shared<const std::string>(std::move(fileName))) {
    for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) lineEnds_.push_back(at);
  }

  SourceLine LineAt(std::size_t offset) const {
    return {file_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
  }

  Element Read(const pugi::xml_node& xml, int depth) const {
    Element element{xml.name(), LineAt(xml.offset_debug())};
    // Text and CDATA arrive as child nodes too, and are refused here. Comments do not, as
    // parse_default drops them.
    if (xml.type() != pugi::node_element) throw TemplateError(element.where, "text outside an attribute");
    // The root has depth 0, so depth 64 still passes and 65 throws. This bounds the recursion of
    // Read.
    if (depth > kDeepestNesting) throw TemplateError(element.where, "nested too deeply");
    for (const pugi::xml_attribute& attribute : xml.attributes()) {
      // The document is parsed in place, so the names lie as far apart as they do in the file.
      const SourceLine where = LineAt(xml.offset_debug() + (attribute.name() - xml.name()));
      if (element.Find(attribute.name()))
        throw TemplateError(where, fmt::format("{} is given twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value(), where});
    }
    for (const pugi::xml_node& child : xml.children()) element.children.push_back(Read(child, depth + 1));
    return element;
  }

 private:
  // Shared by all the SourceLines made here, so they stay usable after the Reader is gone.
  std::shared_ptr<const std::string> file_;
  std::vector<std::size_t> lineEnds_;
};

}  // namespace

TemplateError::TemplateError(const SourceLine& where, std::string_view what)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file ? *where.file : "", where.line, what)) {}

Element Element::Parse(std::string_view text, std::string fileName) {
  const Reader reader(text, std::move(fileName));
  pugi::xml_document document;
  const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw TemplateError(reader.LineAt(result.offset), result.description());
  // load_buffer reports a text without any element as an error, so there is a root element here.
  return reader.Read(document.document_element(), 0);
}

const Attribute* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

const Attribute& Element::Require(std::string_view name) const {
  if (const Attribute* attribute = Find(name)) return *attribute;
  throw TemplateError(where, fmt::format("<{}> needs a {}", tag, name));
}

std::string_view Element::ValueOf(std::string_view name) const {
  const Attribute* attribute = Find(name);
  return attribute ? std::string_view(attribute->value) : std::string_view();
}

void Element::Set(const Attribute& attribute) {
  // Erasing first keeps names unique, which Find relies on by returning the first match. A
  // replaced attribute moves to the end, and pointers obtained from Find may go stale.
  Erase(attribute.name);
  attributes.push_back(attribute);
}

void Element::Erase(std::string_view name) {
  std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

}  // namespace tindlewick
