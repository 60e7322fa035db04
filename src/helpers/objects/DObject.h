#pragma once

namespace tindlewick {

/// The base of objects that can give up their resources before they are destroyed. A subclass overrides
/// `Dispose(bool)`, tests `IsDispose` first, and calls `Dispose(false)` from its own destructor: by the time this
/// one runs, the override is gone.
class DObject {
 public:
  DObject() = default;
  DObject(const DObject&) = delete;
  DObject& operator=(const DObject&) = delete;
  virtual ~DObject() = default;

  bool IsDispose() const { return disposed_; }
  virtual void Dispose() { Dispose(true); }

 protected:
  /// `dispoing` is false when the object is being destroyed without having been disposed of.
  virtual void Dispose([[maybe_unused]] bool dispoing) { disposed_ = true; }

 private:
  bool disposed_ = false;
};

}  // namespace tindlewick
