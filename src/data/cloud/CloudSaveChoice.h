#pragma once

#include <cstdint>
#include <string_view>

/// Which record the scene front end goes on with when the cloud's record has come: a pure function of what the
/// handler knows, so that each case can be read and tested alone.
namespace tindlewick::CloudSaveChoice {

enum class Choice {
  /// Ask the player, with the conflict popup.
  Ask,
  /// Take the cloud's record without asking.
  TakeCloud,
  /// Go on with the device's record.
  KeepLocal,
};

/// The seven facts the choice rests on.
struct Facts {
  /// The save counters of the device ("LocalSaveFileID") and of the cloud record.
  std::int64_t localVersion = 0;
  std::int64_t cloudVersion = 0;
  /// When each was saved, as stored ("LAST_TIME_SAVED"); empty when there is none.
  std::string_view localSaved;
  std::string_view cloudSaved;
  /// The device has been set up before ("FIRSTSTART").
  bool startedBefore = false;
  /// A cloud record has already been dealt with in this run.
  bool loadedThisSession = false;
  /// The device's record has reached the cloud ("LocalDataSuccessfullyUploaded").
  bool localUploaded = false;
};

/// - A device that has never saved and a cloud that has: ask.
/// - A device as new as the cloud, or newer: keep it.
/// - A cloud saved more than 30 s before the device, on a device set up before: ask.
/// - Else, once in a run and with a cloud save time that can be read: take the cloud when the device's record has
///   been uploaded, keep the device's when both were saved in the same second; and ask in every other case.
Choice Choose(const Facts& facts);

}  // namespace tindlewick::CloudSaveChoice
