#pragma once

#include <functional>

#include "framework/extensions/AttachDataExtention.h"

/// Keeps the controller of a list's row on that row, so that a screen builds it once. The host owns it.
namespace tindlewick::ProjectExtent {

inline constexpr std::string_view kItemCtrlKey = "ic";

template <class T>
void SetItemCtrl(Node* row, DataHost host, std::shared_ptr<T> itemCtrl, std::string_view key = kItemCtrlKey) {
  AttachDataExtention::AddData(row, host, key, std::move(itemCtrl));
}

/// The row's controller. One that is missing is made by `creater`, if given, and then handed to `initer`.
template <class T>
T* GetItemCtrl(Node* row, DataHost host, const std::function<std::shared_ptr<T>(Node*)>& creater = nullptr,
               const std::function<void(T*)>& initer = nullptr) {
  const auto stored = [&] { return AttachDataExtention::GetData<std::shared_ptr<T>>(row, host, kItemCtrlKey).get(); };
  if (T* known = stored(); known || !creater || !row) return known;
  SetItemCtrl(row, host, creater(row));
  T* const made = stored();
  if (made && initer) initer(made);
  return made;
}

}  // namespace tindlewick::ProjectExtent
