/*
 * Replies to login, profile and picture requests from fields that a test can set beforehand.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "helpers/Json.h"
#include "services/sdk/ISocialNetworkSdk.h"
#include "support/ScriptedSdks.h"

namespace tindlewick {

/// Answers each question at once with the scripted code.
struct ScriptedSocialNetwork final : ISocialNetworkSdk, Scripted<ScriptedSocialNetwork, &Sdks::socialNetwork> {
  // The answer runs before this call returns, so the caller must be ready for it when it asks.
  void Login(const Delegate<void(int, const std::any&)>& answer) override {
    answer(loginCode, std::string("scripted"));
  }
  void GetUserInfo(const Delegate<void(int, const Json&)>& answer) override { answer(infoCode, info); }
  void GetUserHeadpic(const Delegate<void(int, const std::shared_ptr<const Texture>&)>& answer) override {
    answer(pictureCode, picture);
  }

  int loginCode = 1;
  int infoCode = 1;
  Json info = {{"name", "Ann"}, {"id", "fb42"}};
  int pictureCode = 1;
  // Null until a test sets it, and handed over as null even with the default code.
  std::shared_ptr<const Texture> picture;
};

}  // namespace tindlewick
