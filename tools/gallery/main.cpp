/*
 * Runs each chosen story once for each screen size, every run in a forked child, and reports
 * through its exit code whether all of them succeeded. The parent only launches and waits, with no
 * more children at a time than the machine has hardware threads.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "Story.h"
#include "app/WindowSize.h"

namespace {

using namespace tindlewick;

/// The app starts once in a process, so each run of a story is a child.
void Launch(const Story& story, const std::filesystem::path& folder, Vec2 size) {
  if (fork() != 0) return;
  try {
    Shoot shoot(folder, size);
    story.play(shoot);
  } catch (const std::exception& error) {
    std::cerr << story.name << " at " << size.x << "x" << size.y << ": " << error.what() << '\n';
    std::exit(EXIT_FAILURE);
  }
  // The child must end here: if it returned, it would go on with the loop in main and launch
  // stories of its own.
  std::exit(EXIT_SUCCESS);
}

bool NextChildSucceeds() {
  // Keeps this value when wait finds no child, as after a fork that failed, so such a run counts
  // as a failure.
  int status = -1;
  wait(&status);
  return status == 0;
}

}  // namespace

int main(int argc, char** argv) try {
  std::filesystem::path folder;
  std::string only;
  std::vector<std::string> sizes = {"1024x768", "1334x750", "1624x750"};
  CLI::App commandLine("Plays Tindlewick without a display and writes a picture of every screen.",
                       "tindlewick-gallery");
  commandLine.add_option("OUTDIR", folder, "Where the pictures go")->required();
  commandLine.add_option("--only", only, "Only the stories whose name holds this text");
  commandLine.add_option("--size", sizes, "Screen sizes, as WxH")->capture_default_str();
  CLI11_PARSE(commandLine, argc, argv);

  unsigned running = 0;
  bool allWell = true;
  for (const Story* story : Story::All()) {
    if (story->name.find(only) == std::string::npos) continue;
    for (const std::string& size : sizes) {
      // The thread count may be reported as 0, hence the least of 1. The &= still calls the
      // function after a failure, so every child is waited for.
      for (; running >= std::max(std::thread::hardware_concurrency(), 1u); --running) allWell &= NextChildSucceeds();
      Launch(*story, folder, ParseWindowSize(size));
      ++running;
    }
  }
  for (; running > 0; --running) allWell &= NextChildSucceeds();
  return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "tindlewick-gallery: " << error.what() << '\n';
  return EXIT_FAILURE;
}
