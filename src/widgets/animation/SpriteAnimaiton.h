#pragma once

#include <map>

#include "engine/ui/Image.h"

namespace tindlewick {

/// A flip-book on the image of its node. The frame that it starts from, wraps to or turns at counts as shown already.
class SpriteAnimaiton : public Component {
 public:
  enum class PlayType { Onece, Loop, LoopPingPong };
  BOOST_DESCRIBE_NESTED_ENUM(PlayType, Onece, Loop, LoopPingPong)
  enum class PlayState { Init, Playing, Stop, PlayFinish };

  /// Goes on from that frame, or for -1 from where it is.
  void Play(int index = -1);
  /// With `isRest` the image takes the sprite at `resetIndex`.
  void Stop(bool isRest = true, int resetIndex = 0);
  /// Once through, forwards or backwards.
  void OlderPlay(Action callback = {});
  void ReversePlay(Action callback = {});
  PlayState State() const { return playSate; }

  std::vector<Sprite> sprites;
  /// Seconds a frame.
  float speech = 0.1f;
  PlayType playType = PlayType::Onece;
  bool isNeedSetNativeSize = false;
  bool isAtuoPlay = false;
  bool noPlayIsHidden = true;
  /// Raised when the frame of that number, counted from 1, is shown.
  std::map<int, Event<>> frameEvents;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Image* OwnImage() const { return GetNode()->Require<Image>(); }
  int LastIndex() const { return static_cast<int>(sprites.size()) - 1; }
  bool HasFrame(int index) const { return index >= 0 && index <= LastIndex(); }
  void PlayOnce(int from, int direction, Action callback);
  void Rest(PlayState state);
  void ShowFrame();
  void PassEnd();

  int nowIndex = 0;
  int step = 1;
  PlayState playSate = PlayState::Init;
  float timeFlage = 0;
  Action finishCallback;

  TEMPLATE_FIELDS(SpriteAnimaiton, Component, sprites, speech, playType, isNeedSetNativeSize, isAtuoPlay,
                  noPlayIsHidden)
};

}  // namespace tindlewick
