#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tindlewick {

/// The app's addresses, keys and boot switches: the shipped JSON file with overlays merged into it, read by dotted
/// path ("app.version"). Every failure throws std::runtime_error with one line that names the file and the fault.
///
/// The shipped file is the schema: an overlay may only give new values, of the same type, to keys that exist. So write
/// a setting that may have a fraction as 1.0, not 1. A list holds texts and is replaced as a whole.
class Settings {
 public:
  explicit Settings(const std::filesystem::path& shippedFile);

  /// An overlay that is refused changes nothing.
  void OverlayFile(const std::filesystem::path& file);
  void OverlayText(std::string_view json, std::string_view sourceName = "settings overlay");

  bool Has(std::string_view path) const;
  std::string Text(std::string_view path) const;
  int Int(std::string_view path) const;
  float Float(std::string_view path) const;
  bool Bool(std::string_view path) const;
  std::vector<std::string> Texts(std::string_view path) const;
  /// The keys of an object, in the order of the shipped file.
  std::vector<std::string> Keys(std::string_view path) const;

 private:
  struct Tree;

  std::shared_ptr<const Tree> tree_;
};

}  // namespace tindlewick
