/*
 * Keeps the running motions in one list and advances them once per engine turn. The functions in
 * Tweens create a motion, which the list owns, and return a reference for further settings. A
 * tween reads its starting value at its first step after the delay; a sequence works through cues
 * placed on its own time line. Stopping merely marks a motion, and the end of Tweens::Advance
 * removes those that were stopped or lost their owner.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Guarded.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Groups.h"

namespace tindlewick {
namespace {

/// Frame times and lengths are floats; what is due within this is due now.
constexpr double kSlack = 1e-6;

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // The delay is time below zero, which Advance has to use up before it calls begin_.
  elapsed_ = -seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
  loops_ = count;
  loop_ = loop;
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  onComplete_ = std::move(action);
  return *this;
}

void Tween::Advance(float seconds) {
  elapsed_ += seconds;
  if (elapsed_ < 0) return;
  if (!step_) step_ = begin_();

  const double laps = seconds_ > 0 ? (elapsed_ + kSlack) / seconds_ : 0;
  // A tween without a length is over at its first step, even when it is to loop forever.
  const bool isOver = seconds_ <= 0 || (loops_ != kForever && laps >= loops_);
  // A finished tween is put at the end of its last lap, however far the frame went past it. With
  // Yoyo and 2 loops that is lap 1, run backwards, so it ends where it started.
  const double lap = isOver ? std::max(loops_, 1) - 1 : std::floor(laps);
  const float share = isOver ? 1 : static_cast<float>(laps - lap);
  const bool isBackwards = loop_ == Loop::Yoyo && std::fmod(lap, 2) == 1;
  step_(Eased(ease_, isBackwards ? 1 - share : share));
  // The step may have stopped this tween or destroyed its owner; then there is no completion.
  if (!isOver || !IsRunning()) return;
  Stop();
  onComplete_();
}

Sequence& Sequence::Call(Action action) {
  // Cues are stamped with the length so far: Call, Pause(1), Call puts them at 0 and 1.
  cues_.push_back({length_, std::move(action)});
  return *this;
}

Sequence& Sequence::Pause(float seconds) {
  length_ += seconds;
  return *this;
}

Sequence& Sequence::Until(std::function<bool()> holds) {
  cues_.push_back({length_, {}, std::move(holds)});
  return *this;
}

void Sequence::Advance(float seconds) {
  // Its time begins with its first turn: the frame in which it was started had passed before it.
  if (std::exchange(hasBegun_, true)) elapsed_ += seconds;
  while (IsRunning() && next_ < cues_.size() && cues_[next_].at <= elapsed_ + kSlack) {
    if (cues_[next_].holds && !cues_[next_].holds()) {
      // Time is set back to the cue, so that the waiting does not use up the pauses after it.
      elapsed_ = cues_[next_].at;
      return;
    }
    // The action is copied and next_ moved on first, because the action may add cues to this
    // sequence and so reallocate cues_. For a met condition the action is empty.
    Guarded(Action(cues_[next_++].action));
  }
  // A pause at the end still has to run out, though no cue is left.
  if (next_ == cues_.size() && length_ <= elapsed_ + kSlack) Stop();
}

namespace Tweens {
namespace {

// Held by pointer, so that a motion keeps its address when the list grows.
std::vector<std::unique_ptr<Motion>> motions;

template <class T, class... Args>
T& Start(Args&&... args) {
  return static_cast<T&>(*motions.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T, class Get, class Set>
Tween& Towards(const Trackable* owner, T to, float seconds, Get get, Set set) {
  return Start<Tween>(owner, seconds, [=]() -> Tween::Step {
    // `from` is read when begin_ runs, not when the tween is created.
    return [=, from = T(get())](float share) { set(Lerp(from, to, share)); };
  });
}

/// `field` is part of the owner.
template <class T>
Tween& Towards(const Trackable* owner, T& field, T to, float seconds) {
  // The reference to the field is good only while the owner lives; Advance checks that before each
  // step.
  return Towards(
      owner, to, seconds, [&field] { return field; }, [&field](const T& value) { field = value; });
}

}  // namespace

Tween& Value(const Trackable* owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Towards(
      owner, to, seconds, [from] { return from; }, std::move(apply));
}

Tween& Move(Node* node, Vec2 to, float seconds) {
  return Towards(node, to, seconds, std::bind_front(&Node::WorldPosition, node),
                 std::bind_front(&Node::SetWorldPosition, node));
}

Tween& LocalMove(Node* node, Vec2 to, float seconds) {
  return Towards(node, to, seconds, std::bind_front(&Node::LocalPosition, node),
                 std::bind_front(&Node::SetLocalPosition, node));
}

Tween& LocalMoveY(Node* node, float to, float seconds) {
  const auto get = [node] { return node->LocalPosition().y; };
  // Reads x anew at each step, so that something else may move the node sideways meanwhile.
  const auto set = [node](float y) { node->SetLocalPosition({node->LocalPosition().x, y}); };
  return Towards(node, to, seconds, get, set);
}

Tween& Scale(Node* node, float to, float seconds) { return Towards(node, node->scale, Vec2(to), seconds); }

Tween& Rotate(Node* node, float degrees, float seconds) { return Towards(node, node->rotation, degrees, seconds); }

Tween& Fade(CanvasGroup* group, float alpha, float seconds) { return Towards(group, group->alpha, alpha, seconds); }

Tween& Fade(Graphic* graphic, float alpha, float seconds) { return Towards(graphic, graphic->color.a, alpha, seconds); }

// Writes alpha too. Beside a Fade of the same graphic, whichever was started later has the last
// word each turn.
Tween& Tint(Graphic* graphic, Color to, float seconds) { return Towards(graphic, graphic->color, to, seconds); }

Sequence& StartSequence(const Trackable* owner) { return Start<Sequence>(owner); }

void Stop(const Trackable* owner) {
  for (const auto& motion : motions) {
    if (motion->BelongsTo(owner)) motion->Stop();
  }
}

std::size_t Count() { return motions.size(); }

void Advance(float seconds) {
  // The count is taken beforehand, so motions started by a callback wait for the next turn. An
  // index stays valid when they make the list reallocate.
  for (std::size_t i = 0, count = motions.size(); i < count; ++i) {
    Motion& motion = *motions[i];
    try {
      if (motion.IsRunning()) motion.Advance(seconds);
    } catch (const std::exception& error) {
      // A motion that throws is dropped; the others still get their turn.
      motion.Stop();
      Log::Exception(error);
    }
  }
  std::erase_if(motions, [](const auto& motion) { return !motion->IsRunning(); });
}

// Destroys the motions at once, so it must not be called from one of their callbacks.
void Clear() { motions.clear(); }

}  // namespace Tweens
}  // namespace tindlewick
