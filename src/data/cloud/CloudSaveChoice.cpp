#include "data/cloud/CloudSaveChoice.h"

#include <cmath>

#include "data/StoredTime.h"

namespace tindlewick::CloudSaveChoice {
namespace {

/// A cloud save this much older than the device's asks the player, on a device that has been set up before.
constexpr double kOlderCloudSaveSeconds = -30;

}  // namespace

Choice Choose(const Facts& facts) {
  if (facts.localVersion == 0 && facts.cloudVersion != 0) return Choice::Ask;
  if (facts.localVersion >= facts.cloudVersion) return Choice::KeepLocal;

  bool sameSave = false;
  // A record whose save time cannot be read is never taken without asking.
  bool isReadable = true;
  if (!facts.localSaved.empty() && !facts.cloudSaved.empty()) {
    const auto localTime = StoredTime::Parse(facts.localSaved);
    const auto cloudTime = StoredTime::Parse(facts.cloudSaved);
    isReadable = cloudTime.has_value();
    if (localTime && cloudTime) {
      const double seconds = std::floor((*cloudTime - *localTime).TotalSeconds());
      if (seconds < kOlderCloudSaveSeconds && facts.startedBefore) return Choice::Ask;
      sameSave = seconds == 0;
    }
  }
  const bool mayGoWithoutAsking = !facts.loadedThisSession && isReadable;
  if (mayGoWithoutAsking && facts.localUploaded) return Choice::TakeCloud;
  if (mayGoWithoutAsking && sameSave) return Choice::KeepLocal;
  return Choice::Ask;
}

}  // namespace tindlewick::CloudSaveChoice
