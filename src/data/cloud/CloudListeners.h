#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "helpers/Handle.h"

namespace tindlewick {

/// The screen that waits at the start until the player's data is known.
class IPlayerDataWaiter {
 public:
  virtual bool IsWaitingForPlayerData() const = 0;
  virtual void PlayerDataLoaded() = 0;

 protected:
  ~IPlayerDataWaiter() = default;
};

/// The popup that lets the player choose between the device's data and the cloud's.
class ISyncConflictView {
 public:
  virtual void Show(const std::string& localCash, const std::string& localDate, const std::string& cloudCash,
                    const std::string& cloudDate, bool localDataIsMostRecent) = 0;
  virtual void Hide() = 0;

 protected:
  ~ISyncConflictView() = default;
};

/// A weak reference to a listener that lives in a scene: empty once the screen behind it is destroyed.
template <class Interface>
class Listener {
 public:
  template <class T>
    requires std::derived_from<T, Interface> && std::derived_from<T, Trackable>
  void Set(T* target) {
    target_ = target;
    life_ = target ? target->Life() : std::weak_ptr<const void>();
  }
  Interface* Get() const { return life_.expired() ? nullptr : target_; }

 private:
  Interface* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace tindlewick
