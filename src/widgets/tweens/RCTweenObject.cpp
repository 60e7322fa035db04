/*
 * Lists a tween's parameters by name in a map and leaves out optional ones that are unset, so a
 * missing key means that no value was given.
 */
#include "widgets/tweens/RCTweenObject.h"

namespace tindlewick {

std::map<std::string, std::any> RCTweenObject::ToMap() const {
  std::map<std::string, std::any> map{{"time", time}, {"delay", delay}, {"easeType", easeType}, {"islocal", islocal}};
  for (const auto& [key, value] : {std::pair{"x", x}, {"y", y}, {"z", z}, {"alpha", alpha}}) {
    // 0 is a value and is listed; only the two extremes of float count as unset. RCTweenObject(0,
    // 1) gives x and y, but neither z nor alpha.
    if (value != RCTween::kNull && value != std::numeric_limits<float>::max()) map[key] = value;
  }
  const auto addMoment = [&](const std::string& key, const Callback& callback, const Handle<Node>& target,
                             const std::any& params) {
    // The map gets the name, not the action, and a name without an action is left out.
    if (callback.action) map[key] = callback.name;
    if (target) map[key + "target"] = target;
    if (params.has_value()) map[key + "params"] = params;
  };
  addMoment("onstart", onstart, onstarttarget, onstartparams);
  addMoment("onupdate", onupdate, onupdatetarget, onupdateparams);
  addMoment("oncomplete", oncomplete, oncompletetarget, oncompleteparams);
  return map;
}

}  // namespace tindlewick
