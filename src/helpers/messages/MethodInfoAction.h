#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>

#include "helpers/Handle.h"
#include "helpers/messages/MethodInfo.h"

namespace tindlewick {

/// What a bus keeps for each handler of a key.
class IMsgAction {
 public:
  virtual ~IMsgAction() = default;
  virtual void Invoke(MessageArguments parmar) const = 0;
};

/// One method bound to one object. When the object is a Trackable, the action ends with it; any other object must
/// outlive the action.
class MethodInfoAction : public IMsgAction {
 public:
  template <class T>
  MethodInfoAction(const MethodInfo<T>& method, std::type_identity_t<T>* instance)
      : methInfo(method), methInstance(instance) {
    if constexpr (std::derived_from<T, Trackable>) {
      if (instance && !method.IsStatic()) life_ = instance->Life();
    }
  }

  /// Does nothing without a method or once the object is gone. The method's exceptions pass to the caller, and so do
  /// std::bad_any_cast and std::invalid_argument for arguments that do not fit.
  void Invoke(MessageArguments parmar) const override;

  /// False once the object has been destroyed: the action can be thrown away.
  bool IsAlive() const { return !life_ || !life_->expired(); }

  /// The same method of the same object. A new object at a dead one's address is not the same.
  friend bool operator==(const MethodInfoAction& a, const MethodInfoAction& b) {
    return a.methInstance == b.methInstance && a.methInfo == b.methInfo && a.IsAlive() == b.IsAlive();
  }

 private:
  AnyMethod methInfo;
  void* methInstance;
  std::optional<std::weak_ptr<const void>> life_;
};

}  // namespace tindlewick
