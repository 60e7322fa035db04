#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ByteBuffer.h"
#include "framework/singletons/SingleObject.h"

namespace tindlewick {

struct CanSaveEventItem {
  static CanSaveEventItem Read(ByteBuffer& buffer);
  void SaveData(ByteBuffer& buffer) const;

  int id = 0;
  std::string type;
  std::string data;
};

/// Events noted in one run of the app to be taken up in a later one. Open the account before the first use.
/// Removing events does not keep the order of the others.
class CanSaveEventManager : public SingleObject<CanSaveEventManager> {
 public:
  /// Its key in the account data.
  static constexpr std::string_view kSaveKey = "CanSaveEventManager_DataKey";

  /// An event that the store has no room for throws std::length_error and is not added.
  void AddEvent(std::string type, std::string data = {}, bool isSave = true);
  void RemoveEvent(int id, bool isSave = true);
  void RemoveEvents(std::string_view type, bool isSave = true);
  std::optional<CanSaveEventItem> GetEvent(std::string_view type, bool isRemove = true, bool isSave = true);
  std::vector<CanSaveEventItem> GetEvents(std::string_view type, bool isRemove = true, bool isSave = true);
  bool CheckHaveEvent(std::string_view type) const;

 protected:
  void OnCreate() override;

 private:
  void Save() const;

  int _nowEventId = 0;
  std::vector<CanSaveEventItem> _saveEventList;
};

}  // namespace tindlewick
