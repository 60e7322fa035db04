#pragma once

#include <map>
#include <string>

#include "helpers/StringHelper.h"

namespace tindlewick {

BOOST_DEFINE_ENUM_CLASS(GameState, None, Init, Playing, Stop, GameOver)

/// Values that one screen hands to another. They last for the run only.
namespace PJSwapValue {

/// The machine that was opened last from the slots level map.
inline int PlayLevel = 1;
inline std::string MachineId;

GameState GetGameState();
/// A change sends `OnGameMainStateChange` with the previous state.
void SetGameState(GameState state);

/// Counters, one for each value of any type.
inline std::map<std::string, int> nrrs;

template <class T>
bool NRRHas(const T& value) {
  return nrrs.contains(StringHelper::GetObjectKey(value));
}

template <class T>
int GetNRR(const T& value) {
  const auto counter = nrrs.find(StringHelper::GetObjectKey(value));
  return counter == nrrs.end() ? 0 : counter->second;
}

template <class T, std::invocable<int> Update>
void UpdateNRR(const T& value, Update update) {
  const std::string key = StringHelper::GetObjectKey(value);
  nrrs[key] = update(int{nrrs[key]});
}

inline void ClearnNRR() { nrrs.clear(); }

}  // namespace PJSwapValue
}  // namespace tindlewick
