#pragma once

#include <string_view>

namespace tindlewick {

/// What a player record does for its holder.
class IPlayerDataBase {
 public:
  /// Loads the record from the account data.
  virtual void init() = 0;
  /// Schedules its save.
  virtual void save() = 0;

 protected:
  ~IPlayerDataBase() = default;
};

/// Holds the one record of type T, which is loaded on first use from the account data, under `T::kKey`. So open the
/// account first. Main thread only.
///
///   if (PlayerGOD::r().IsLeftHand) ...
///   PlayerGOD::w().DealTimes += 1;
template <class T>
class PlayerDataBase : public IPlayerDataBase {
 public:
  static const T& r() { return Unsaved(); }
  /// Schedules a save for the next frame: make the change at once, and do not keep the reference.
  static T& w();
  /// For a change that may wait for the record's next save.
  static T& Unsaved();

  /// The record stored under the key, or else the present one. A text that cannot be read is kept aside.
  static T Init(std::string_view key);
  /// These do nothing before the first use.
  static void Save(std::string_view key);
  static void Save();
  /// Saves the record and drops it; the next access loads it again.
  static void Clearn();

  void init() override;
  void save() override;

 protected:
  ~PlayerDataBase() = default;

 private:
  PlayerDataBase() = default;
  friend T;
};

}  // namespace tindlewick
