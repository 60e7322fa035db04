#pragma once

#include <optional>
#include <string>
#include <utility>

#include "helpers/Describe.h"

namespace tindlewick {

/// The envelope of the game server's replies, with up to five payload values `A` to `E`. `MessageItem<>` has none.
template <class... Payload>
struct MessageItem;

template <>
struct MessageItem<> {
  static constexpr int kSuccess = 1;

  template <class... Payload>
  static MessageItem<Payload...> Create(int state, Payload... msg) {
    if constexpr (sizeof...(Payload) == 0) {
      return {state};
    } else {
      return {{state}, std::move(msg)...};
    }
  }

  static MessageItem CreateError(int state, int errorCode, std::optional<std::string> errorMessage = std::nullopt) {
    return {state, errorCode, std::move(errorMessage)};
  }

  /// The state: anything but `kSuccess` is a failure.
  int SC = 0;
  /// The error's code and message.
  int EC = 0;
  std::optional<std::string> EM;
  BOOST_DESCRIBE_CLASS(MessageItem, (), (SC, EC, EM), (), ())
};

template <class TA>
struct MessageItem<TA> : MessageItem<> {
  TA A{};
  BOOST_DESCRIBE_CLASS(MessageItem, (MessageItem<>), (A), (), ())
};

template <class TA, class TB>
struct MessageItem<TA, TB> : MessageItem<> {
  TA A{};
  TB B{};
  BOOST_DESCRIBE_CLASS(MessageItem, (MessageItem<>), (A, B), (), ())
};

template <class TA, class TB, class TC>
struct MessageItem<TA, TB, TC> : MessageItem<> {
  TA A{};
  TB B{};
  TC C{};
  BOOST_DESCRIBE_CLASS(MessageItem, (MessageItem<>), (A, B, C), (), ())
};

template <class TA, class TB, class TC, class TD>
struct MessageItem<TA, TB, TC, TD> : MessageItem<> {
  TA A{};
  TB B{};
  TC C{};
  TD D{};
  BOOST_DESCRIBE_CLASS(MessageItem, (MessageItem<>), (A, B, C, D), (), ())
};

template <class TA, class TB, class TC, class TD, class TE>
struct MessageItem<TA, TB, TC, TD, TE> : MessageItem<> {
  TA A{};
  TB B{};
  TC C{};
  TD D{};
  TE E{};
  BOOST_DESCRIBE_CLASS(MessageItem, (MessageItem<>), (A, B, C, D, E), (), ())
};

}  // namespace tindlewick
