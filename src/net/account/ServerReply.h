#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "helpers/Json.h"

/// The game server's replies: a MessageItem whose SC is 1 on success.
namespace tindlewick::ServerReply {

/// The reply of a request that went through, when it is a success that carries every one of the payload members;
/// none otherwise, with a warning for what is malformed.
std::optional<Json> Payload(bool ok, std::string_view text, std::initializer_list<const char*> members,
                            const std::string& what);

}  // namespace tindlewick::ServerReply
