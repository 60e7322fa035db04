#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tindlewick {

/// A line of a template, scene, style or clip file.
struct SourceLine {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

/// A fault in such a file; its text begins with the file and the line.
class TemplateError : public std::runtime_error {
 public:
  TemplateError(const SourceLine& where, std::string_view what);
};

struct Attribute {
  std::string name;
  std::string value;
  SourceLine where;
};

/// An XML element that remembers where each of its pieces was written, since styles mix pieces of several files.
struct Element {
  /// The root element of `text`.
  static Element Parse(std::string_view text, std::string fileName);

  const Attribute* Find(std::string_view name) const;
  const Attribute& Require(std::string_view name) const;
  /// The attribute's value, or empty.
  std::string_view ValueOf(std::string_view name) const;
  /// Adds the attribute, or replaces the one of its name.
  void Set(const Attribute& attribute);
  void Erase(std::string_view name);

  std::string tag;
  SourceLine where;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
};

}  // namespace tindlewick
