/*
 * Gathers frame time until a step is due, then moves `passTime` on and shows the number at that
 * share of the way; once `passTime` reaches the length, updates do nothing.
 */
#include "widgets/text/LerpText.h"

#include "engine/scene/Time.h"
#include "helpers/StringHelper.h"

namespace tindlewick {

void LerpText::ShowTimer(Node* node, double timeLength, Formater formater, Action onFinish) {
  if (!node) return;
  LerpText& counter = *node->GetOrAdd<LerpText>();
  // Start and length are equal so that the number shown is the seconds left: 10 seconds, 3 of them
  // passed, show 7.
  counter.start = counter.timeLength = timeLength;
  counter.end = 0;
  counter.formater = std::move(formater);
  counter.onFinish = std::move(onFinish);
  counter.passTime = counter.flag = 0;
  counter.SetTextValue(timeLength);
}

void LerpText::SetTextValue(double value) {
  if (text) text->text = formater ? formater(value) : StringHelper::ToText(value);
}

void LerpText::OnStart() {
  text = GetNode()->Get<Text>();
  SetTextValue(start);
}

void LerpText::OnUpdate() {
  if (!text || passTime >= timeLength) return;
  flag += Time::Delta();
  if (flag < updateRate) return;
  // Adds the time really gathered, say 1.02 for a step of 1, so that late frames do not slow the
  // count. The cap makes the last share exactly 1.
  passTime = std::min(passTime + std::exchange(flag, 0.0f), timeLength);
  SetTextValue(DoubleLerp(start, end, passTime / timeLength));
  if (passTime >= timeLength) onFinish();
}

}  // namespace tindlewick
