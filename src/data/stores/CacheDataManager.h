#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/singletons/SingleObject.h"

namespace tindlewick {

/// Objects kept in memory for a while. One key is checked in each frame, so an entry may outlive its time by as many
/// frames as there are keys.
class CacheDataManager : public SingleObject<CacheDataManager> {
 public:
  /// `outTime` is in seconds, and 0 is for ever. A key that is cached already keeps the `outTime` that it has.
  void Cache(const std::string& key, std::any obj, double outTime, bool isResetTime = false);
  std::any GetCacheObj(const std::string& key, std::any defaultValue = {}) const;
  /// Replaces the cached object by what the function makes of it.
  void Opration(const std::string& key, const Delegate<std::any(std::any)>& function);
  bool ExitsKey(const std::string& key) const { return _cacheObjects.contains(key); }
  void RemoveBykey(std::string key);
  void Clearn();

  /// It needs no setting up, and never has any.
  bool isInit() const { return false; }

 protected:
  void OnUpdate() override;

 private:
  /// Both times are in ticks.
  struct CacheObject {
    std::any obj;
    double outTime = 0;
    std::int64_t addTime = 0;
  };

  std::map<std::string, CacheObject> _cacheObjects;
  /// In the order of adding.
  std::vector<std::string> _cacheKeys;
  std::size_t _nowCheckIndex = 0;
};

}  // namespace tindlewick
