/*
 * Judges a JSON reply by the `SC` of its envelope, counting text that cannot be decoded as a
 * failure.
 */
#include "net/socket/NetWorkExtent.h"

#include "helpers/JsonHelper.h"
#include "helpers/messages/MessageItem.h"

namespace tindlewick::NetWorkExtent {

bool IsNetSucceed(std::string_view json) {
  if (json.empty()) return false;
  try {
    return JsonHelper::DecodeJosn<MessageItem<>>(json).SC == MessageItem<>::kSuccess;
  } catch (const JsonError&) {
    return false;
  }
}

}  // namespace tindlewick::NetWorkExtent
