#pragma once

#include "support/WorkbookWriter.h"

namespace tindlewick::SampleSlots {

/// The machine's id; its workbook is "SlotLevelConfig_" and the id.
inline const std::string kMachineId = "Lucky";

/// Five reels of three rows, seven symbols, nine lines, and the spin groups "Normal" and "Free".
WorkbookWriter Workbook();

/// Gives the table reader the sample workbook, beside `more`.
void Use(std::map<std::string, WorkbookWriter> more = {});

/// Lets templates use the sample's screen.
void RegisterComponents();

}  // namespace tindlewick::SampleSlots
