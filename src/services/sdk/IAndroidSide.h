#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tindlewick {

/// The classes that the game calls.
namespace AndroidClass {

inline constexpr std::string_view kSdkManager = "com.ulmbrook.ulmbrookgame.SDKManager";
inline constexpr std::string_view kCrashHandler = "com.ulmbrook.ulmbrookgame.crash.CrashHandler";
inline constexpr std::string_view kAdvertisingIdClient = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

}  // namespace AndroidClass

/// Names a class or an object of the Android side.
struct AndroidRef {
  std::string name;
};

/// An argument or a result; empty for a method that returns nothing.
using AndroidValue = std::variant<std::monostate, bool, int, float, std::string, AndroidRef>;

/// The classes of the Android side of the app, called by name. What fails over there is thrown here. A request that
/// takes time is answered by a message to SDKManager::AndroidToGame.
class IAndroidSide {
 public:
  virtual ~IAndroidSide() = default;

  virtual AndroidRef FindClass(std::string_view name) = 0;
  virtual AndroidRef CurrentActivity() = 0;
  /// A static method of a class, or a method of an object.
  virtual AndroidValue Call(const AndroidRef& target, std::string_view method,
                            const std::vector<AndroidValue>& arguments) = 0;
};

}  // namespace tindlewick
