/*
 * Builds each tested machine, fetches the sample hand named after each of its rows and compares
 * the detector's answer with that name. A mismatch is logged and the run goes on.
 */
#include "rulebook/selftest/AITester.h"

#include <fmt/format.h>

#include "rulebook/paytables/Paytables.h"
#include "rulebook/rules/HandDetector.h"
#include "rulebook/selftest/TestHands.h"

namespace tindlewick {
namespace {

/// The later machines have rows for which there is no sample.
constexpr int kTestedMachines = 27;

}  // namespace

void RunPaytableSelfTest(const Delegate<void(LogType, std::string_view)>& log) {
  const std::vector<std::string_view> machines = Paytables::ClassNames();
  // `first` requires at least this many class names.
  for (const std::string_view machine : std::span(machines).first(kTestedMachines)) {
    log(LogType::Log, fmt::format("Testing Paytable: {}", machine));
    const auto paytable = Paytables::Create(machine);
    HandDetector::instance().SetPaytable(paytable);
    for (const PaytableRow& row : paytable->rows) {
      const std::string_view expected = row.cc.className;
      // `at` throws std::out_of_range for a row without a sample, which ends the whole run, so a
      // new row needs its entry in the map.
      const std::string_view detected =
          HandDetector::GetHandCombinationID(*paytable, TestHands::ByCombination().at(expected));
      if (detected == expected) continue;
      log(LogType::Error,
          fmt::format("Combination not detected! Combination to detect: {}. Detected {} instead.", expected, detected));
    }
  }
}

}  // namespace tindlewick
