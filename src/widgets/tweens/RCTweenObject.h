#pragma once

#include <any>
#include <limits>
#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace tindlewick {
namespace RCTween {

/// Marks a coordinate that is not set.
inline constexpr float kNull = std::numeric_limits<float>::lowest();

}  // namespace RCTween

/// The parameters of an RCTween operation.
struct RCTweenObject {
  /// A callback with the name of its method, by which the map lists it.
  struct Callback {
    std::string name;
    Action action;
  };

  explicit RCTweenObject(float toX = RCTween::kNull, float toY = RCTween::kNull, float toZ = RCTween::kNull,
                         float seconds = 0, float delaySeconds = 0, std::string_view ease = "linear", bool local = true)
      : time(seconds), delay(delaySeconds), easeType(ease), x(toX), y(toY), z(toZ), islocal(local) {}

  /// The fields that are set, by name.
  std::map<std::string, std::any> ToMap() const;

  float time;
  float delay;
  std::string easeType;
  float x;
  float y;
  float z;
  float alpha = RCTween::kNull;
  bool islocal;

  Callback onstart;
  Handle<Node> onstarttarget;
  std::any onstartparams;
  Callback onupdate;
  Handle<Node> onupdatetarget;
  std::any onupdateparams;
  Callback oncomplete;
  Handle<Node> oncompletetarget;
  std::any oncompleteparams;
};

}  // namespace tindlewick
