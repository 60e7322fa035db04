#pragma once

#include <concepts>
#include <utility>
#include <variant>
#include <vector>

#include "helpers/messages/HandlerAttribute.h"
#include "helpers/messages/MethodInfoAction.h"

namespace tindlewick {

/// One row of a HandlerTable: a method and the messages it handles.
template <class T>
struct HandlerDeclaration {
  template <class Id, class... Ids>
  HandlerDeclaration(MethodInfo<T> handler, const Id& id, const Ids&... more)
      : method(std::move(handler)), attribute(LocalMsgHanderAttribute(id, more...)) {}
  HandlerDeclaration(MethodInfo<T> handler, const NetMsgHandlerAttribute& codes)
      : method(std::move(handler)), attribute(codes) {}

  MethodInfo<T> method;
  std::variant<LocalMsgHanderAttribute, NetMsgHandlerAttribute> attribute;
};

/// A class lists its handlers in a public static `Handlers`; the handlers themselves may be private.
///
///   HandlerTable<TopBar> TopBar::Handlers() {
///     return {
///         {&TopBar::Refresh, VPGameEvent::DealStart, VPGameEvent::DrawFinish},  // void Refresh()
///         {&TopBar::OnVerdict, VPGameEvent::TrainerDone},                       // void OnVerdict(const
///         TrainerResult&)
///         {&TopBar::OnNews, 1, 2},                                              // void OnNews(int id, const
///         std::any&)
///         {&TopBar::OnReply, NetMsgHandlerAttribute(100, 199)},
///     };
///   }
template <class T>
using HandlerTable = std::vector<HandlerDeclaration<T>>;

namespace ObjectHelper {

/// Calls `action(method, attribute)` for each row of T's own table that has an attribute of that kind, in order. A
/// table that T only inherits is left to the base class that declares it.
template <class T, std::derived_from<HandlerAttribute> Attribute, class Visit>
void OprationMethsAttribute([[maybe_unused]] Visit&& action) {
  if constexpr (std::same_as<decltype(T::Handlers()), HandlerTable<T>>) {
    for (const HandlerDeclaration<T>& row : T::Handlers()) {
      if (const auto* attribute = std::get_if<Attribute>(&row.attribute)) action(row.method, *attribute);
    }
  }
}

}  // namespace ObjectHelper
}  // namespace tindlewick
