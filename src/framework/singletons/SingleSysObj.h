#pragma once

#include <mutex>

#include "helpers/Handle.h"

namespace tindlewick {

/// The base of a service with no place in the scene. It is never destroyed, so what it must finish at a quit belongs
/// in Engine::onQuit or Engine::onSave.
template <class T>
class SingleSysObj : public Trackable {
 public:
  /// Any thread may ask; only the creation is locked.
  static T& I() {
    static std::recursive_mutex creation;
    static T* i = nullptr;
    const std::scoped_lock lock(creation);
    if (!i) {
      i = new T;
      static_cast<SingleSysObj*>(i)->Init();
    }
    return *i;
  }

  virtual ~SingleSysObj() = default;

  /// Runs once, right after the creation. Unlike the constructor it may use `I`.
  virtual void Init() {}

 private:
  SingleSysObj() = default;
  friend T;
};

}  // namespace tindlewick
