#include "services/bridge/MailLink.h"

#include <fmt/core.h>

#include "engine/http/HttpForm.h"

namespace tindlewick {
namespace {

/// As in a query, but a mail program takes "+" for itself and not for a blank.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    escaped += letter == ' ' ? "%20" : letter == '@' ? "@" : HttpForm::Escape({&letter, 1});
  }
  return escaped;
}

}  // namespace

std::string MailLink(std::string_view to, std::string_view subject, std::string_view body) {
  return fmt::format("mailto:{0}?subject={1}&body={2}", Escape(to), Escape(subject), Escape(body));
}

}  // namespace tindlewick
