/*
 * Reads XML into a tree of Elements and gives checked access to their attributes. Load parses a
 * file with pugixml, and Convert copies the nodes with their places, so the tree needs neither the
 * document nor the source text afterwards. The accessors build on each other, from Number through
 * Numbers to Get, and a missing or malformed value ends in Fail. ToXml turns a tree back into
 * text.
 */
#include "Element.h"

#include <fmt/format.h>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "Expression.h"

namespace tindlewick {
namespace {

std::string Place(const std::filesystem::path& file, const std::string& source, std::ptrdiff_t offset) {
  // Clamping covers an offset of -1, with which pugixml says that it knows none. The line is one
  // more than the newlines before the offset.
  const auto end = source.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source));
  return fmt::format("{}:{}", file.string(), 1 + std::count(source.begin(), end, '\n'));
}

Element Convert(pugi::xml_node node, const std::filesystem::path& file, const std::string& source) {
  // An element node has a name but no value, a run of text a value but no name, which is how ToXml
  // tells them apart.
  Element element{.name = node.name(), .text = node.value(), .place = Place(file, source, node.offset_debug())};
  for (pugi::xml_attribute attribute : node.attributes()) {
    // The parser itself lets a repeated attribute through; the map refuses the second one.
    if (!element.attributes.emplace(attribute.name(), attribute.value()).second) {
      element.Fail(fmt::format("'{}' is given twice", attribute.name()));
    }
  }
  for (pugi::xml_node child : node.children()) element.children.push_back(Convert(child, file, source));
  return element;
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  // Going letter by letter keeps the "&" of an inserted entity from being escaped again.
  for (char letter : text) {
    switch (letter) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += letter;
    }
  }
  return escaped;
}

}  // namespace

Element Element::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw SourceError(file.string() + ": cannot be read");
  const std::string source(std::istreambuf_iterator<char>(stream), {});
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size());
  if (!result) throw SourceError(Place(file, source, result.offset) + ": " + result.description());
  return Convert(document.document_element(), file, source);
}

void Element::Fail(std::string_view problem) const { throw SourceError(fmt::format("{}: {}", place, problem)); }

const std::string& Element::Get(std::string_view attribute) const {
  const auto found = attributes.find(attribute);
  if (found == attributes.end()) Fail(fmt::format("<{}> needs '{}'", name, attribute));
  return found->second;
}

std::string Element::Get(std::string_view attribute, std::string_view fallback) const {
  // This form returns a copy, since the fallback may be a temporary; the other Get returns a
  // reference into the element.
  return Has(attribute) ? Get(attribute) : std::string(fallback);
}

double Element::Number(std::string_view attribute) const { return Numbers(attribute, 1).front(); }

double Element::Number(std::string_view attribute, double fallback) const {
  return Has(attribute) ? Number(attribute) : fallback;
}

double Element::Positive(std::string_view attribute, double fallback) const {
  // Only a given value is tested, so a fallback of 0 can stand for "not set": without "loop" a
  // clip gets 0, while loop="0" fails.
  if (Has(attribute) && Number(attribute) <= 0) Fail(fmt::format("'{}' must be above zero", attribute));
  return Number(attribute, fallback);
}

std::vector<double> Element::Numbers(std::string_view attribute, size_t count) const {
  std::vector<double> numbers;
  for (const std::string& word : Words(Get(attribute))) {
    // The whole word must be a number, so "3px" fails.
    const std::optional<double> number = ParseNumber(word);
    if (!number) Fail(fmt::format("'{}' in '{}' is not a number", word, attribute));
    numbers.push_back(*number);
  }
  // An empty attribute yields no words and so fails here, which is why Number can call `front` on
  // the result.
  if (numbers.size() != count) Fail(fmt::format("'{}' needs {} number(s)", attribute, count));
  return numbers;
}

const std::string& Element::OutputPath(std::string_view attribute) const {
  const std::string& text = Get(attribute);
  const std::filesystem::path path(text);
  // "out/" has no file name, and "a/../b" and "a//b" are not in normal form. "../b" is already
  // normal, so only the test for a leading dot stops it; that test also refuses hidden files.
  if (!path.has_filename() || path.is_absolute() || path.lexically_normal().string() != text || text[0] == '.') {
    Fail(fmt::format("'{}' is not a plain relative path", text));
  }
  return text;
}

void Element::AllowOnly(std::initializer_list<std::string_view> known) const {
  for (const auto& [attribute, value] : attributes) {
    if (std::ranges::find(known, attribute) == known.end()) Fail(fmt::format("<{}> has no '{}'", name, attribute));
  }
}

std::string Element::ToXml() const {
  if (name.empty()) return Escaped(text);
  std::string xml = "<" + name;
  // The map sorts attributes by name, so they may come out in another order than they were
  // written.
  for (const auto& [attribute, value] : attributes) xml += fmt::format(" {}=\"{}\"", attribute, Escaped(value));
  if (children.empty()) return xml + "/>";
  xml += '>';
  for (const Element& child : children) xml += child.ToXml();
  return xml + "</" + name + ">";
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  // Runs of white space count as one gap, and blank text gives an empty list.
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace tindlewick
