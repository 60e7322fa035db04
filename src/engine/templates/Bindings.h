#pragma once

#include <initializer_list>
#include <string_view>

namespace tindlewick {

class Component;

/// For a component's set-up: every reference among its template fields, other than the `optional` ones, must point
/// somewhere. One that does not is a fault of the template, and fails here with the node and the name of each missing
/// binding, rather than as a null met in the middle of play. So the component's code needs no guard on them.
void RequireBindings(const Component& component, std::initializer_list<std::string_view> optional = {});

}  // namespace tindlewick
