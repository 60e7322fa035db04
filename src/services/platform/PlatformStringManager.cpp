/*
 * Keeps one text for each id, chosen for the current platform during Init. Lookups read only that
 * map, so a later change of platform has no effect until Init runs again.
 */
#include "services/platform/PlatformStringManager.h"

#include <stdexcept>

#include "services/platform/CurrentPlatform.h"
#include "services/platform/PlatformStringConfiguration.h"

namespace tindlewick {
namespace {

const std::string& TextFor(const std::string& platform, const PlatformStringData& data) {
  if (platform == CurrentPlatform::ANDROID) return data.stringAndroid;
  if (platform == CurrentPlatform::FIREOS) return data.stringFireOS;
  // Any other name, the editor's included, gets the iOS text.
  return data.stringIOS;
}

}  // namespace

PlatformStringManager& PlatformStringManager::instance() {
  static PlatformStringManager manager;
  return manager;
}

void PlatformStringManager::Init(const PlatformStringConfiguration& configuration) {
  platformStrings.clear();
  for (const PlatformStringData& data : configuration.stringData) {
    const bool isNew = platformStrings.emplace(data.id, TextFor(CurrentPlatform::instance().platform, data)).second;
    // The map was cleared before the loop, so after this throw it holds just the records ahead of
    // the duplicate.
    if (!isNew) throw std::invalid_argument("the platform string " + data.id + " is given twice");
  }
}

// The reference points into the map and is valid only until the next Init; copy the text to keep
// it longer.
const std::string& PlatformStringManager::GetString(const std::string& stringID) const {
  if (const auto found = platformStrings.find(stringID); found != platformStrings.end()) return found->second;
  throw std::invalid_argument("stringID " + stringID + " not found. Check PlatformStringConfiguration.");
}

}  // namespace tindlewick
