/*
 * Requests an advertising id and delivers the id, the tracking flag and an error text through one
 * delegate.
 */
#pragma once

#include <string>

#include "helpers/Delegate.h"

namespace tindlewick {

class IAdvertisingIdSource {
 public:
  using Answer = Delegate<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

  virtual ~IAdvertisingIdSource() = default;

  virtual void Request(Answer answer) = 0;
};

}  // namespace tindlewick
