#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace tindlewick {

/// What is attached to one node under one host, by key.
using AttachedValues = std::map<std::string, std::any, std::less<>>;

/// A map keyed by Trackable::Life, so that a new object at a dead one's address inherits nothing.
template <class Value>
using MapByObject = std::map<std::weak_ptr<const void>, Value, std::owner_less<>>;

/// Holds the data attached under the node that it sits on, and takes it along when that dies. See AttachDataExtention.
class DataContaner : public Component {
 public:
  /// Null for no host, and for one without a container unless `isForce` adds it.
  static MapByObject<AttachedValues>* GetContaner(Node* hostObject, bool isForce);
  /// Forgets where the containers are, which loses no data.
  static void ClearnCahce() { _allContaner.clear(); }

 private:
  static constexpr std::size_t _cacheMaxCount = 50;
  static inline std::map<const Node*, Handle<DataContaner>> _allContaner;

  MapByObject<AttachedValues> _contaner;
};

}  // namespace tindlewick
