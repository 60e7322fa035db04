/*
 * Both functions end in one template, which writes the label at once or gives a tween the same
 * writing function for the numbers in between.
 */
#include "widgets/text/CommonAnimion.h"

#include "helpers/StringHelper.h"
#include "widgets/animation/AnimationExtent.h"
#include "widgets/tweens/TweenRunner.h"

namespace tindlewick::CommonAnimion {
namespace {

template <class Number>
Number ShownNumber(const Text& label) {
  if (const std::optional<Number> number = StringHelper::TryParse<Number>(label.text)) return *number;
  throw std::invalid_argument("the label does not show a plain number: \"" + label.text + "\"");
}

template <class Number>
void Update(Text* label, Number value, bool isAnimation, float time, Delegate<std::string(Number)> format,
            std::optional<Number> start) {
  if (!label) return;
  // Captures by value, because the tween calls it after Update has returned.
  const auto show = [=](Number number) { label->text = format ? format(number) : StringHelper::ToText(number); };
  if (!isAnimation) return show(value);
  // The label is parsed only when no start is given, so a label whose format adds other text can
  // be counted if the caller passes the start.
  const Number from = start ? *start : ShownNumber<Number>(*label);
  TweenRunner<NumberTween<Number>>().StartTween(label, {{label, show}, {}, from, value, time});
  AnimationExtent::OrderPlay(label->GetNode()->Get<Animation>());
}

}  // namespace

void UpdateIntText(Text* text, int value, bool isAnimation, float time, Delegate<std::string(int)> format,
                   int startValue) {
  // A start of -1 stands for the label's own number and so cannot be asked for as a value.
  Update(text, value, isAnimation, time, std::move(format),
         startValue == kFromLabel ? std::nullopt : std::optional(startValue));
}

void UpdateFloatText(Text* text, float value, bool isAnimation, float time, Delegate<std::string(float)> format) {
  Update(text, value, isAnimation, time, std::move(format), {});
}

}  // namespace tindlewick::CommonAnimion
