#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tindlewick {

using Attributes = std::map<std::string, std::string, std::less<>>;

/// A fault in a source; its text starts with the file and the line.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An XML element that remembers where it was written, through any number of template calls.
struct Element {
  /// Empty for a run of text.
  std::string name;
  std::string text;
  Attributes attributes;
  std::vector<Element> children;
  /// "file:line".
  std::string place;

  /// Reads a file's root element.
  static Element Load(const std::filesystem::path& file);

  [[noreturn]] void Fail(std::string_view problem) const;

  bool Has(std::string_view attribute) const { return attributes.contains(attribute); }
  const std::string& Get(std::string_view attribute) const;
  std::string Get(std::string_view attribute, std::string_view fallback) const;
  double Number(std::string_view attribute) const;
  double Number(std::string_view attribute, double fallback) const;
  /// A number that, if it is given, must be above zero.
  double Positive(std::string_view attribute, double fallback) const;
  std::vector<double> Numbers(std::string_view attribute, size_t count) const;
  /// An attribute that names a file to be written: it cannot lead out of the output folder.
  const std::string& OutputPath(std::string_view attribute) const;
  /// Fails on any other attribute, so that a misspelt one is not silently ignored.
  void AllowOnly(std::initializer_list<std::string_view> known) const;

  std::string ToXml() const;
};

/// Splits at white space.
std::vector<std::string> Words(const std::string& text);

}  // namespace tindlewick
