#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "helpers/Delegate.h"

namespace tindlewick {

class CanvasGroup;
class Graphic;
class Node;

/// Something that runs in game time on behalf of an owner. It goes on while the owner is inactive and ends silently
/// with it, so its callbacks may capture the owner. Keep a Handle to it in order to stop it.
class Motion : public Trackable {
 public:
  explicit Motion(const Trackable* owner) : owner_(owner) {}
  virtual ~Motion() = default;

  void Stop() { EndLife(); }
  bool IsRunning() const { return !IsDestroyed() && owner_; }
  bool BelongsTo(const Trackable* owner) const { return owner_ == owner; }
  virtual void Advance(float seconds) = 0;

 private:
  Handle<const Trackable> owner_;
};

/// Takes a value from where it is when the tween begins, after its delay, to a goal.
class Tween final : public Motion {
 public:
  /// Applies the eased share of the way.
  using Step = std::function<void(float)>;
  enum class Loop { Restart, Yoyo };
  static constexpr int kForever = -1;

  /// `begin` reads the starting value and gives the step.
  Tween(const Trackable* owner, float seconds, std::function<Step()> begin)
      : Motion(owner), seconds_(seconds), begin_(std::move(begin)) {}

  /// OutQuad unless set.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, Loop loop = Loop::Restart);
  Tween& OnComplete(Action action);

  void Advance(float seconds) override;

 private:
  float seconds_;
  std::function<Step()> begin_;
  Step step_;
  Action onComplete_;
  double elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  Loop loop_ = Loop::Restart;
};

/// Calls and pauses, one after another. A pause that ends within a frame gives its remainder to the next.
class Sequence final : public Motion {
 public:
  using Motion::Motion;

  Sequence& Call(Action action);
  Sequence& Pause(float seconds);
  /// Its time stands still here until `holds` says yes, which it is asked once a turn.
  Sequence& Until(std::function<bool()> holds);

  void Advance(float seconds) override;

 private:
  /// An action, or a condition to wait for.
  struct Cue {
    double at;
    Action action;
    std::function<bool()> holds;
  };

  std::vector<Cue> cues_;
  std::size_t next_ = 0;
  double length_ = 0;
  double elapsed_ = 0;
  bool hasBegun_ = false;
};

/// Starts motions. Each belongs to its first argument and takes its first step at the engine's next turn for tweens.
namespace Tweens {

Tween& Value(const Trackable* owner, float from, float to, float seconds, std::function<void(float)> apply);
/// To a point of the world.
Tween& Move(Node* node, Vec2 to, float seconds);
/// To a point of the parent's space.
Tween& LocalMove(Node* node, Vec2 to, float seconds);
Tween& LocalMoveY(Node* node, float to, float seconds);
Tween& Scale(Node* node, float to, float seconds);
/// Through every angle between, not by the shortest way.
Tween& Rotate(Node* node, float degrees, float seconds);
Tween& Fade(CanvasGroup* group, float alpha, float seconds);
Tween& Fade(Graphic* graphic, float alpha, float seconds);
Tween& Tint(Graphic* graphic, Color to, float seconds);
Sequence& StartSequence(const Trackable* owner);

/// Stops every motion of that owner where it is, without its completion.
void Stop(const Trackable* owner);
std::size_t Count();

// For the engine.
void Advance(float seconds);
void Clear();

}  // namespace Tweens
}  // namespace tindlewick
