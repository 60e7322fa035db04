#pragma once

#include "engine/ui/Image.h"

namespace tindlewick {

/// Blends the image of its node from one colour to another. Without an image it removes itself.
class ColorAnimation : public Component {
 public:
  /// At the end colour: go back, start over, or remove itself.
  enum class LoopType { PingPong, Reset, None };
  BOOST_DESCRIBE_NESTED_ENUM(LoopType, PingPong, Reset, None)

  /// Through the target's ColorAnimation; a new one starts from white. Nothing for a time of 0 or less.
  static void ColorTo(Node* target, Color color, float time, LoopType loopType = LoopType::None);
  /// Removes the target's ColorAnimation, after a Cover when asked.
  static void Destroy(Node* target, bool isCover = false);
  using Component::Destroy;

  /// Changes the goal of the blend that is under way.
  void SetInfor(Color color, float seconds, LoopType loop = LoopType::None);
  /// Gives the image the colour that it had at the start.
  void Cover();

  Color startColor;
  Color endColor;
  float time = 1;
  LoopType loopType = LoopType::PingPong;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Handle<Image> m_Image;
  double m_StartTime = 0;
  Color m_ImageColor;

  TEMPLATE_FIELDS(ColorAnimation, Component, startColor, endColor, time, loopType)
};

}  // namespace tindlewick
