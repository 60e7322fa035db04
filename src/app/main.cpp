/*
 * Reads the command line, builds the app from it, loads the first scene of the chosen front end
 * and runs the engine until it returns. An exception on the way becomes one line on stderr and a
 * failure code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/App.h"
#include "app/WindowSize.h"

int main(int argc, char** argv) try {
  using namespace tindlewick;

  AppOptions options;
  std::string window = "1334x750";
  std::string frontEnd = "panels";

  CLI::App commandLine("Tindlewick: video poker for play money.", "tindlewick");
  // An empty folder is refused here because `App` would take it as "use the default".
  commandLine.add_option("--data-dir", options.engine.dataFolder, "Where the player's data is kept")
      ->option_text("DIR [the XDG data folder]")
      ->check([](const std::string& folder) { return folder.empty() ? "the data folder must not be empty" : ""; });
  commandLine.add_option("--settings", options.settingsFile, "JSON that overrides the shipped settings")
      ->option_text("FILE");
  commandLine.add_option("--window", window, "The size of the window")->option_text("WxH [1334x750]");
  commandLine.add_option("--front-end", frontEnd, "Which of the two front ends starts")
      ->check(CLI::IsMember({"panels", "scenes"}))
      ->option_text("panels|scenes [panels]");
  try {
    // Only requests such as help are caught here; a wrong option goes on to the handler of `main`.
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return commandLine.exit(help);
  }
  options.engine.screenSize = ParseWindowSize(window);

  App app(options);
  app.engine.LoadSceneNow(frontEnd == "scenes" ? App::kScenesScene : App::kPanelsScene);
  app.engine.Run();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "tindlewick: " << error.what() << '\n';
  return EXIT_FAILURE;
}
