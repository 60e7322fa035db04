#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "helpers/StringHelper.h"

namespace tindlewick {

/// Says which messages a method handles; see HandlerTable.h.
struct HandlerAttribute {
 protected:
  HandlerAttribute() = default;
};

/// The ids of the message bus: integers and enumerators, under the keys with which the bus sends them.
struct LocalMsgHanderAttribute : HandlerAttribute {
  template <class... Ids>
  explicit LocalMsgHanderAttribute(const Ids&... codes) : Keys{StringHelper::GetObjectKey(codes)...} {
    std::erase(Keys, std::string());
  }

  std::vector<std::string> Keys;
};

/// The codes of the socket client: `NetMsgHandlerAttribute({5, 7})` lists two, `NetMsgHandlerAttribute(5, 7)` is the
/// range of three.
struct NetMsgHandlerAttribute : HandlerAttribute {
  NetMsgHandlerAttribute(std::initializer_list<int> codes) : Keys(codes) {}
  NetMsgHandlerAttribute(int min, int max) {
    for (long long code = min; code <= max; ++code) Keys.push_back(static_cast<int>(code));
  }

  std::vector<int> Keys;
};

}  // namespace tindlewick
