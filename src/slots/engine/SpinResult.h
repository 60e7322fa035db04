#pragma once

#include <any>
#include <map>
#include <ranges>

#include "helpers/CTuple.h"
#include "slots/engine/MatchTypes.h"
#include "slots/engine/SpinInput.h"

namespace tindlewick {

/// What one spin won. Its cells are the engine's own, so it describes its spin only until the engine spins again.
template <class RI>
class SpinResult {
 public:
  explicit SpinResult(SpinInputPtr input) : SpinInput(std::move(input)) {}

  void AddMatch(MatchResultPtr<RI> result) {
    if (!result) return;
    PayOutSum += result->PayOut();
    AllMatch.push_back(std::move(result));
  }
  template <std::ranges::range Results>
  void AddMatch(const Results& results) {
    for (const auto& result : results) AddMatch(MatchResultPtr<RI>(result));
  }

  /// Replaces an earlier value; an empty key is ignored.
  template <class M>
  void AddData(const std::string& key, M data) {
    if (!key.empty()) otherDatas[key] = std::move(data);
  }
  /// The stored value, which must be of the type that was stored; (false, default) for a key never stored.
  template <class M>
  CTuple<bool, M> TryGet(const std::string& key) const {
    const auto found = otherDatas.find(key);
    if (found == otherDatas.end()) return {false, M()};
    return {true, std::any_cast<M>(found->second)};
  }

  void Clearn() {
    AllMatch.clear();
    PayOutSum = 0;
    otherDatas.clear();
  }

  SpinInputPtr SpinInput;
  /// In the order in which the matchers found them.
  std::vector<MatchResultPtr<RI>> AllMatch;
  double PayOutSum = 0;
  std::map<std::string, std::any> otherDatas;
};

template <class RI>
using SpinResultPtr = std::shared_ptr<SpinResult<RI>>;

}  // namespace tindlewick
