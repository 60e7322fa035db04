#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace tindlewick {

struct PlatformStringData {
  std::string id;
  std::string stringIOS;
  std::string stringAndroid;
  std::string stringFireOS;
};
BOOST_DESCRIBE_STRUCT(PlatformStringData, (), (id, stringIOS, stringAndroid, stringFireOS))

/// The texts that differ by platform: those of the settings' "platformStrings", unless a template gives its own.
class PlatformStringConfiguration : public Component {
 public:
  PlatformStringConfiguration();

  std::vector<PlatformStringData> stringData;

  TEMPLATE_FIELDS(PlatformStringConfiguration, Component, stringData)
};

}  // namespace tindlewick
