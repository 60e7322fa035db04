#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Driver.h"

namespace tindlewick {

/// One run of the app at one screen size, and the pictures taken during it.
class Shoot {
 public:
  Shoot(std::filesystem::path folder, Vec2 screenSize) : folder_(std::move(folder)), screenSize_(screenSize) {}

  /// Starts the app; once in a story.
  Driver& Start(DriverOptions options = {});
  /// Writes the screen as "<name>-<width>x<height>.png".
  void Take(const std::string& name);

 private:
  std::filesystem::path folder_;
  Vec2 screenSize_;
  std::optional<Driver> driver_;
};

/// Plays the app into some telling states and takes their pictures. Define one at namespace scope:
///
///   const Story kShop("shop", [](Shoot& shoot) { Driver& game = shoot.Start(); ...; shoot.Take("shop"); });
struct Story {
  Story(std::string storyName, void (*storyPlay)(Shoot&)) : name(std::move(storyName)), play(storyPlay) {
    All().push_back(this);
  }

  static std::vector<const Story*>& All();

  std::string name;
  void (*play)(Shoot&);
};

/// A balance of twelve digits, the widest that a counter shows.
constexpr std::int64_t kTwelveDigits = 987'654'321'098;

}  // namespace tindlewick
