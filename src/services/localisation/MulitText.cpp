#include "services/localisation/MulitText.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "helpers/StringHelper.h"

namespace tindlewick {
namespace {

std::string Normalised(const std::string& key) { return MulitText::IsStrictMode ? key : StringHelper::ToLower(key); }

std::string Filled(const std::string& form, const MulitText::Values& values) {
  if (values.empty()) return form;
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (const std::string& value : values) arguments.push_back(value);
  try {
    return fmt::vformat(form, arguments);
  } catch (const fmt::format_error& error) {
    Log::Warning(fmt::format("the text \"{}\" does not fit its values: {}", form, error.what()));
    return form;
  }
}

/// Also for a label that has never been active, on which no hook has run.
MulitText& ComponentOf(Text& label) {
  MulitText& component = *label.GetNode()->GetOrAdd<MulitText>();
  if (!component.textComp) component.textComp = &label;
  return component;
}

}  // namespace

void MulitText::Init(const std::vector<std::pair<std::string, std::string>>& kvMap) {
  keyToValueMap.clear();
  for (const auto& [textKey, text] : kvMap) keyToValueMap.emplace(Normalised(textKey), text);
}

std::string MulitText::GetValue(const std::string& textKey, bool notFindBackKey) {
  if (textKey.empty()) return {};
  if (const auto found = keyToValueMap.find(Normalised(textKey)); found != keyToValueMap.end()) return found->second;
  return notFindBackKey ? textKey : std::string();
}

void MulitText::OnCreate() {
  if (!textComp) textComp = GetNode()->Get<Text>();
  if (AwakeSet && textComp) SetText(key.empty() ? textComp->text : key);
}

void MulitText::SetText(std::string textKey, Values value) {
  if (!textComp) return;
  key = std::move(textKey);
  dynaValue = std::move(value);
  textComp->text = Filled(GetValue(key, true), dynaValue);
}

void MulitText::ReShow() {
  if (!key.empty()) SetText(key, dynaValue);
}

void MulitTextExtent::SetMulitText(Text* textComp, std::string key, MulitText::Values value) {
  if (textComp) ComponentOf(*textComp).SetText(std::move(key), std::move(value));
}

void MulitTextExtent::ReShowMulitText(Text* textComp) {
  if (textComp) ComponentOf(*textComp).ReShow();
}

}  // namespace tindlewick
