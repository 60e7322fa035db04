/*
 * Reads a clip element into tracks and cues and works out a track's value at a given time.
 * Mistakes are caught while reading, so playback can rely on a length above 0, on sorted keys with
 * at least one in each track, and on cues that name a real method.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/templates/ComponentType.h"
#include "engine/templates/FieldReader.h"

namespace tindlewick {
namespace {

AnimationClip::Track ReadTrack(const Element& element, const FieldContext& context) {
  AnimationClip::Track track{std::string(element.ValueOf("node"))};
  FieldReader(context, element.Require("property")).Read(track.property);
  if (const Attribute* ease = element.Find("ease")) FieldReader(context, *ease).Read(track.ease);

  const FieldReader keys(context, element.Require("keys"));
  for (const Vec2 key : keys.As<std::vector<Vec2>>()) track.keys.push_back({key.x, key.y});
  // ValueAt depends on both conditions. Equal times pass, and make the value jump at that moment.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationClip::Key::time)) {
    keys.Fail("a list of \"time value\" in the order of time");
  }
  return track;
}

AnimationClip::Cue ReadCue(const Element& element, const FieldContext& context) {
  const Attribute& call = element.Require("call");
  const std::size_t dot = call.value.find('.');
  // Without a dot, npos + 1 wraps to 0, so component and method both become the whole text and the
  // lookup below decides.
  AnimationClip::Cue cue{FieldReader(context, element.Require("time")).As<float>(), call.value.substr(0, dot),
                         call.value.substr(dot + 1)};
  const ComponentType* const type = ComponentType::Named(cue.component);
  const TemplateMethod* const method = type ? type->FindMethod(cue.method) : nullptr;
  if (!method || *method->parameter != typeid(void)) FieldReader(context, call).Fail("a method without a parameter");
  return cue;
}

}  // namespace

float AnimationClip::Track::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  // Before the first key its value holds, as the last key's does after the end.
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end() || property == Property::active) return last.value;
  // The next key is strictly later than `time`, so the divisor is above 0 even among keys of equal
  // time. Linear keys (0, 10) and (2, 20) give 12.5 at 0.5.
  return Lerp(last.value, next->value, Eased(ease, (time - last.time) / (next->time - last.time)));
}

AnimationClip AnimationClip::Read(const Element& file, std::string name, const FieldContext& context) {
  if (file.tag != "clip") throw TemplateError(file.where, "this is no <clip>");
  AnimationClip clip{std::move(name)};
  const FieldReader length(context, file.Require("length"));
  length.Read(clip.length);
  // Animation divides by the length when it wraps a loop.
  if (clip.length <= 0) length.Fail("a length above 0");
  if (const Attribute* loop = file.Find("loop")) FieldReader(context, *loop).Read(clip.loop);

  for (const Element& child : file.children) {
    if (child.tag == "track") {
      clip.tracks.push_back(ReadTrack(child, context));
    } else if (child.tag == "event") {
      clip.cues.push_back(ReadCue(child, context));
    } else {
      throw TemplateError(child.where, "unknown <" + child.tag + ">");
    }
  }
  return clip;
}

}  // namespace tindlewick
