#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"

namespace tindlewick {

class FieldReader;
struct Element;
struct FieldContext;

/// Key frames for a node and those below it, read from a <clip> file (docs/templates.md).
struct AnimationClip {
  /// x and y are offsets from where the node rests; alpha is that of its CanvasGroup; active steps, on at 1.
  enum class Property { x, y, scale, scaleX, scaleY, rotation, alpha, active };
  BOOST_DESCRIBE_NESTED_ENUM(Property, x, y, scale, scaleX, scaleY, rotation, alpha, active)

  struct Key {
    float time = 0;
    float value = 0;
  };

  struct Track {
    float ValueAt(float time) const;

    /// A path from the animated node; empty for that node itself.
    std::string node;
    Property property = Property::x;
    /// Between each key and the next.
    Ease ease = Ease::Linear;
    std::vector<Key> keys;
  };

  /// Calls a method without a parameter, offered to templates by a component of the animated node.
  struct Cue {
    float time = 0;
    std::string component;
    std::string method;
  };

  static AnimationClip Read(const Element& file, std::string name, const FieldContext& context);

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Cue> cues;
};

}  // namespace tindlewick
