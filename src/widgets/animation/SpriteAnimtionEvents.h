#pragma once

#include "engine/templates/BoundEvent.h"
#include "widgets/animation/SpriteAnimaiton.h"

namespace tindlewick {

/// Lets a template bind events to the frames of the SpriteAnimaiton on its node.
class SpriteAnimtionEvents : public Component {
 public:
  struct FrameEvent {
    /// Counted from 1.
    int frame = 0;
    BoundEvent<> frameEvent;
    BOOST_DESCRIBE_CLASS(FrameEvent, (), (frame, frameEvent), (), ())
  };

  /// Of two for one frame, the first counts.
  std::vector<FrameEvent> frameEvents;

 protected:
  void OnStart() override {
    SpriteAnimaiton* const spriteAnimation = GetNode()->Get<SpriteAnimaiton>();
    if (!spriteAnimation || frameEvents.empty()) return;
    spriteAnimation->frameEvents.clear();
    for (const FrameEvent& one : frameEvents) spriteAnimation->frameEvents.emplace(one.frame, one.frameEvent);
  }

  TEMPLATE_FIELDS(SpriteAnimtionEvents, Component, frameEvents)
};

}  // namespace tindlewick
