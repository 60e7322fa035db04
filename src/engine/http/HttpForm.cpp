/*
 * Gathers form fields and writes them as url-encoded text. A file name is what marks a field as a
 * file, and `HasFile` goes by that alone.
 */
#include "engine/http/HttpForm.h"

#include <fmt/core.h>

#include <algorithm>

namespace tindlewick {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

}  // namespace

void HttpForm::AddField(std::string name, std::string value) { fields_.push_back({std::move(name), std::move(value)}); }

void HttpForm::AddFile(std::string name, std::string bytes) {
  // Bytes that are nothing but the signature count as ".dat".
  const bool png = bytes.size() > kPngSignature.size() && bytes.starts_with(kPngSignature);
  // Made before `name` is moved from below.
  std::string fileName = name + (png ? ".png" : ".dat");
  fields_.push_back(
      {std::move(name), std::move(bytes), std::move(fileName), png ? "image/png" : "application/octet-stream"});
}

bool HttpForm::HasFile() const {
  return std::ranges::any_of(fields_, [](const Field& field) { return !field.fileName.empty(); });
}

std::string HttpForm::UrlEncoded() const {
  std::string text;
  for (const Field& field : fields_) {
    // Even a field with an empty name and value adds "=", so the text is empty only before the
    // first field.
    if (!text.empty()) text += '&';
    text += Escape(field.name) + '=' + Escape(field.value);
  }
  return text;
}

std::string HttpForm::Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A space passes this test and becomes '+', while a real '+' is reserved and gives "%2b", so
    // the two stay distinct.
    if (byte < ' ' || byte > '~' || kReserved.find(c) != std::string_view::npos) {
      escaped += fmt::format("%{:02x}", byte);
    } else {
      escaped += c == ' ' ? '+' : c;
    }
  }
  return escaped;
}

}  // namespace tindlewick
