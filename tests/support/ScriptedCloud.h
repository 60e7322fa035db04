#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/cloud/ICloudService.h"
#include "engine/Engine.h"

namespace tindlewick {

/// A cloud service that keeps its record in memory and answers each call at the start of the next frame, as a real
/// one answers later. Plug it in from DriverOptions::prepare.
struct ScriptedCloud final : ICloudService {
  static ScriptedCloud& PlugIn() {
    CloudSdk::I().service = std::make_shared<ScriptedCloud>();
    return I();
  }
  static ScriptedCloud& I() { return dynamic_cast<ScriptedCloud&>(*CloudSdk::I().service); }

  void LoginWithSocialNetwork(Delegate<void(const std::string&)> onSuccess, Failure onFailure) override {
    ++logins;
    Answer([this, onSuccess, onFailure] {
      if (!loginError.empty()) return onFailure(loginError);
      loggedIn = true;
      onSuccess(playerId);
    });
  }
  bool IsLoggedIn() const override { return loggedIn; }
  void ForgetAllCredentials() override {
    loggedIn = false;
    ++credentialResets;
  }
  void GetTime(Delegate<void(DateTime)> onSuccess, Failure onFailure) override {
    Answer([this, onSuccess, onFailure] {
      if (!serverAhead) return onFailure("no time today");
      onSuccess(DateTime::UtcNow() + *serverAhead);
    });
  }
  void GetUserData(Delegate<void(const UserData&)> onSuccess, Failure onFailure) override {
    Answer([this, onSuccess, onFailure] {
      if (!fetchError.empty()) return onFailure(fetchError);
      onSuccess(record);
    });
  }
  void UpdateUserData(const std::map<std::string, std::string>& entries, Delegate<void(std::uint32_t)> onSuccess,
                      Failure onFailure) override {
    updates.push_back(entries);
    Answer([this, entries, onSuccess, onFailure] {
      if (!updateError.empty()) return onFailure(updateError);
      for (const auto& [key, value] : entries) record.data[key] = value;
      onSuccess(++record.dataVersion);
    });
  }

  std::string playerId = "7F3A0C";
  /// A failure report for the next logins, fetches or updates; none when empty.
  std::string loginError, fetchError, updateError;
  /// How far the service's clock is ahead of the device's; without it, every time request fails.
  std::optional<TimeSpan> serverAhead;
  UserData record;
  bool loggedIn = false;
  int logins = 0;
  int credentialResets = 0;
  /// Every update that was asked for, whether it succeeded or not.
  std::vector<std::map<std::string, std::string>> updates;

 private:
  template <class F>
  static void Answer(F answer) {
    Engine::I().Post(answer);
  }
};

}  // namespace tindlewick
