#pragma once

#include <string>

#include "helpers/TimeSpan.h"

namespace tindlewick {

/// The free coin gift: ready once every four hours. Its state is the stored start of the current wait.
class CoinGift {
 public:
  static constexpr int secondsToWait = 14'400;
  static constexpr int coinsPerGift = 500;

  static CoinGift& GetInstance();

  /// 0 when the gift is ready. A start that is missing or cannot be read counts as no wait.
  int GetRemainingSeconds();
  /// Starts the next wait and its reminder; the caller has paid the coins.
  void ReceiveGift();
  void ScheduleGift(const std::string& text);
  void FixTimeIssue();

  /// The span that the last query measured.
  TimeSpan currTimeSpan;

 private:
  CoinGift() = default;
};

}  // namespace tindlewick
