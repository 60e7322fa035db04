#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"

namespace tindlewick {

/// Makes its label show the text of a key. A key without a text is shown as it is.
class MulitText : public Component {
 public:
  /// What goes in place of {0}, {1} and so on.
  using Values = std::vector<std::string>;

  /// Without it, keys match in any case.
  static inline bool IsStrictMode = false;

  /// Replaces all texts. Of two keys that match each other, the first wins.
  static void Init(const std::vector<std::pair<std::string, std::string>>& kvMap);
  static std::string GetValue(const std::string& textKey, bool notFindBackKey);

  void SetText(std::string textKey, Values value = {});
  /// Shows the same key again, after the texts have changed.
  void ReShow();

  Handle<Text> textComp;
  std::string key;
  /// Shows the key, or else the label's own text as the key, from the start.
  bool AwakeSet = false;

 protected:
  void OnCreate() override;

 private:
  static inline std::map<std::string, std::string> keyToValueMap;

  Values dynaValue;

  TEMPLATE_FIELDS(MulitText, Component, textComp, key, AwakeSet)
};

/// The same for a label that may not have the component yet. Without a label they do nothing.
namespace MulitTextExtent {

void SetMulitText(Text* textComp, std::string key, MulitText::Values value = {});
void ReShowMulitText(Text* textComp);

}  // namespace MulitTextExtent
}  // namespace tindlewick
