#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tindlewick {

/// The fields of a form post. It is sent url-encoded, or as "multipart/form-data" once it holds a file.
class HttpForm {
 public:
  static constexpr const char* kUrlEncodedType = "application/x-www-form-urlencoded";

  struct Field {
    std::string name;
    std::string value;
    /// Both are empty for a text field.
    std::string fileName;
    std::string contentType;
  };

  void AddField(std::string name, std::string value);
  /// The file goes as "<name>.png" of type "image/png" when it is a PNG picture, else as "<name>.dat".
  void AddFile(std::string name, std::string bytes);

  const std::vector<Field>& Fields() const { return fields_; }
  bool HasFile() const;
  std::string UrlEncoded() const;

  /// Escapes a text for a form or a query: "a b&c" gives "a+b%26c", with lower-case hexadecimal digits.
  static std::string Escape(std::string_view text);

 private:
  std::vector<Field> fields_;
};

}  // namespace tindlewick
