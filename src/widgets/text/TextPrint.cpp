/*
 * Keeps the whole text aside and on each update writes its beginning to the label, as long as the
 * share of the time that has passed.
 */
#include "widgets/text/TextPrint.h"

#include "engine/scene/Time.h"
#include "helpers/StringHelper.h"
#include "widgets/controls/UISoundCtrl.h"

namespace tindlewick {

void TextPrint::TextLerp(Node* node, std::string text, float time, Action callback) {
  if (node && node->Get<Text>()) node->GetOrAdd<TextPrint>()->SetInfo(std::move(text), time, std::move(callback));
}

void TextPrint::SetInfo(std::string text, float time, Action callback) {
  // Cutting whole code points keeps a character of several bytes from being split.
  m_String = StringHelper::ToCodePoints(text);
  m_UseTime = time;
  m_Callback = std::move(callback);
}

void TextPrint::OnCreate() {
  m_Text = GetNode()->Get<Text>();
  // The label's text has to be taken now, since the first update overwrites it with a shorter one.
  if (m_Text && !m_String) m_String = StringHelper::ToCodePoints(m_Text->text);
}

void TextPrint::OnStart() { UISoundCtrl::PlaySound(SoundType::type); }

void TextPrint::OnUpdate() {
  if (!m_Text) return;
  m_StartTime += Time::Delta();
  const bool isDone = m_StartTime >= m_UseTime;
  // Testing for the end first avoids dividing by a time of 0. With 10 characters over 2 seconds,
  // 0.5 seconds give a share of 0.25 and show 2.
  const float share = isDone ? 1 : m_StartTime / m_UseTime;
  const auto count = static_cast<std::size_t>(static_cast<float>(m_String->size()) * share);
  m_Text->text = StringHelper::FromCodePoints(m_String->substr(0, count));
  if (!isDone) return;
  // It leaves first, so that the callback can start typing the next text.
  DestroyNow();
  m_Callback();
}

}  // namespace tindlewick
