#pragma once

#include <deque>
#include <optional>

#include "framework/singletons/SingleObject.h"

namespace tindlewick {

/// Called with the seconds since its loop began and the number of this call, from 1. True keeps the loop going.
using LoopCondition = Delegate<bool(float allPassTime, int callTimes)>;

/// Runs callbacks later, in game time: `SchudleManger::I().Schudle({this, &Shop::Close}, 0.5f)`.
///
/// After the frame's updates it runs the timed items, newest first, then the loops, newest first, then the frame items.
/// A callback whose target has died is dropped. What a callback throws is a warning, and the others still run.
class SchudleManger : public SingleObject<SchudleManger> {
 public:
  // Timed items.

  /// Runs the action after `time` seconds, or `loopCount` times that far apart. With no time to wait it runs once,
  /// now and unguarded.
  void Schudle(Action action, float time, bool isLoop = false, int loopCount = -1, Action loopFinishCallback = {});
  /// The same, but only while `obj` lives.
  void Schudle(Action action, float time, const Trackable* obj, bool isLoop = false, int loopCount = -1,
               Action loopFinishCallback = {});
  /// Drops every timed item with an equal action.
  void UnSchudle(const Action& action);
  /// Binds the oldest timed item with an equal action.
  void SetRefenceObj(const Action& action, const Trackable* obj);
  /// Drops the timed items bound to `obj`; without one, those that are not bound.
  void ClearWithRefenceObj(const Trackable* obj = nullptr);
  void ForceClearn();
  /// A delayed call that nothing can take back.
  void MustExecuteSchudle(Action action, float time);
  /// For what the player has earned: runs the action after `time` seconds, or at the quit if that comes first.
  void ScheduleOwed(Action action, float time);

  // Loops. A condition is in the list once at most, and a removed one stays there until the next pass.

  /// Asks the condition every `perTime` seconds. The finish runs when it says stop or throws, not when it is removed.
  void LoopSchudle(LoopCondition action, float perTime, Action finshCallback = {});
  /// The same for `allTtime` seconds at most.
  void LoopSchudle(LoopCondition action, float perTime, float allTtime, Action finshCallback = {});
  void PerFrame(LoopCondition action, Action finshCallback = {});
  void RemoveLoopSchudle(const LoopCondition& action);
  void RemoveLoopSchudleAll();
  /// Pause and resume.
  void StopLoopSchudle(const LoopCondition& action);
  void StartLoopchudle(const LoopCondition& action);

  // Frame items: they run late in the next frame, or `count` frames after that, in the order of asking.

  void NextFrame(Action action) { NextFrame(0, std::move(action)); }
  void NextFrame(int count, Action action);
  /// Does nothing while a call under that key is waiting or running.
  void NextFrameCallOnce(int key, Action action) { NextFrameCallOnce(key, 0, std::move(action)); }
  void NextFrameCallOnce(int key, int count, Action action);

  /// The items of all three kinds that are waiting.
  std::size_t Count() const { return _allSchuldeItems.size() + _allLoopSchudleItems.size() + callOnceItems.size(); }

 protected:
  void OnLateUpdate() override;
  void OnQuit() override;

 private:
  struct SchudelItem {
    Action action;
    float delayTime;
    /// 1 for an item that does not repeat.
    int loopCount;
    Action loopFinishCallback;
    double startTime;
    std::optional<Handle<const Trackable>> refenceObj;
    int aleryLoopCount = 0;
    bool isOwed = false;
    bool destroyed = false;
  };

  struct LoopSchudleItem {
    LoopCondition action;
    float perTime;
    /// Unlimited unless above 0.
    float allTime;
    Action finshCallback;
    double perTimeFlag = 0;
    double allTimeFlag = 0;
    int callTimes = 0;
    bool isStop = false;
    bool destroyed = false;
  };

  struct CallOnceItem {
    std::optional<int> key;
    Action action;
    int waitFrame;
    int passFrame = 0;
  };

  void AddTimed(Action action, float time, std::optional<Handle<const Trackable>> obj, bool isLoop, int loopCount,
                Action loopFinishCallback);
  LoopSchudleItem* FindLoop(const LoopCondition& action);

  /// Each gives an item its turn and tells whether it stays.
  static bool Advance(SchudelItem& item);
  static bool Advance(LoopSchudleItem& item);
  static bool GetRulst(LoopSchudleItem& item);
  template <class Item>
  static void AdvanceNewestFirst(std::deque<Item>& items);
  void ExecuteNextFrameSchdle();

  // Deques, so that an item stays in place while its callback adds others.
  std::deque<SchudelItem> _allSchuldeItems;
  std::deque<LoopSchudleItem> _allLoopSchudleItems;
  std::deque<CallOnceItem> callOnceItems;
};

}  // namespace tindlewick
