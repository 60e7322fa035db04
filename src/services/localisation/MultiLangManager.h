#pragma once

#include <array>
#include <string_view>

#include "framework/singletons/SingleSysObj.h"

namespace tindlewick {

/// Decides the language: the stored choice, else the device's, else English.
class MultiLangManager : public SingleSysObj<MultiLangManager> {
 public:
  /// A language's number is its index here.
  static constexpr std::array<std::string_view, 15> multiLangTypes = {
      "en", "zh-CN", "zh-HK", "ru", "ja", "ko", "fr", "de", "id", "it", "ms", "ar", "pt", "es", "th"};
  static constexpr int kNoLanguage = -1;

  /// The stored choice, or kNoLanguage.
  static int NowLanguageType();
  static void SetNowLanguageType(int type);
  /// The device's language, or kNoLanguage for one that is not in the list.
  static int GetSystemLangType();

  void OutInit() { MyInit(); }
  void MyInit();

  int langType = 0;
};

}  // namespace tindlewick
