#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>

#include "helpers/SafeFile.h"

namespace tindlewick {

/// What a careless or hostile hand can leave where a player's file belongs: nothing that reads it whole may hang or
/// run out of memory. Each is told apart once it has been moved aside.
struct UnfitFile {
  const char* name;
  void (*make)(const std::filesystem::path&);
  bool (*isIt)(const std::filesystem::path&);
};

inline constexpr std::uintmax_t kSparseLength = std::uintmax_t{600} << 20;

inline const UnfitFile kUnfitFiles[] = {
    {"a FIFO", [](const std::filesystem::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
     [](const std::filesystem::path& at) { return std::filesystem::is_fifo(std::filesystem::symlink_status(at)); }},
    {"a link to /dev/zero", [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); },
     [](const std::filesystem::path& at) {
       return std::filesystem::is_symlink(at) && std::filesystem::read_symlink(at) == "/dev/zero";
     }},
    {"a sparse file of 600 MiB",
     [](const std::filesystem::path& at) {
       SafeFile::Write(at, "");
       std::filesystem::resize_file(at, kSparseLength);
     },
     [](const std::filesystem::path& at) {
       return std::filesystem::is_regular_file(at) && std::filesystem::file_size(at) == kSparseLength;
     }},
};

}  // namespace tindlewick
