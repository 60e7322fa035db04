/*
 * Settles the language in MyInit by trying the stored number, then the device's language, then
 * English. The result stays in langType and is not written back, so until SetNowLanguageType
 * stores a choice, each MyInit looks at the device again.
 */
#include "services/localisation/MultiLangManager.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredSettings.h"
#include "helpers/StringHelper.h"
#include "services/bridge/SDKManager.h"

namespace tindlewick {
namespace {

constexpr const char* kStoredKey = "Multi_Language_Type";
constexpr int kEnglish = 0;

}  // namespace

int MultiLangManager::NowLanguageType() { return Engine::I().Stored().GetInt(kStoredKey, kNoLanguage); }
void MultiLangManager::SetNowLanguageType(int type) { Engine::I().Stored().SetInt(kStoredKey, type); }

int MultiLangManager::GetSystemLangType() {
  const std::string name = SDKManager::I().GetSystemLanguage();
  if (name.empty()) return kEnglish;
  const std::vector<std::string_view> parts = StringHelper::Split(name, '-');
  std::string_view language = parts.front();
  // Only a two-part zh name keeps its region: zh-CN gives index 1 and zh-TW becomes zh-HK, index
  // 2. Others lose it, so pt-BR gives pt, index 12.
  if (language == "zh" && parts.size() == 2) language = parts[1] == "CN" ? "zh-CN" : "zh-HK";
  const auto found = std::ranges::find(multiLangTypes, language);
  return found == multiLangTypes.end() ? kNoLanguage : static_cast<int>(found - multiLangTypes.begin());
}

void MultiLangManager::MyInit() {
  Log::Debug("now system language is " + SDKManager::I().GetSystemLanguage());
  langType = NowLanguageType();
  if (langType == kNoLanguage) langType = GetSystemLangType();
  if (langType == kNoLanguage) langType = kEnglish;
}

}  // namespace tindlewick
