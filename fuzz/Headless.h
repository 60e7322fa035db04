#pragma once

#include <filesystem>
#include <string_view>

#include "engine/Engine.h"

/// What the fuzz targets share. libFuzzer never returns from its loop, so what is made here lasts for the process.
namespace tindlewick::Fuzzing {

/// An empty folder of the process's own, under TMPDIR: a memory file system there makes the targets that write files
/// several times faster.
const std::filesystem::path& Scratch();

/// An engine without window or sound, on the shipped settings, with `Scratch()` as its data folder. Made on first use.
Engine& HeadlessEngine();

/// The text of a file of the source tree's assets folder, such as "resources/GameData/ExcleTable/Config.xml".
std::string SourceAsset(std::string_view path);

/// Replaces the file quickly: unlike the game's own writer it does not wait for the disk.
void WriteQuickly(const std::filesystem::path& file, std::string_view content);

}  // namespace tindlewick::Fuzzing
