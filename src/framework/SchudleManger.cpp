/*
 * Keeps timed items, condition loops and frame items in three lists and gives them their turns in
 * OnLateUpdate. The public calls only append items or mark them; erasing is left to the passes, so
 * a callback may schedule or cancel while a list is being walked. The result of Advance tells
 * AdvanceNewestFirst whether an item stays. Callbacks that a pass runs go through SafeExecute, so
 * that one that throws does not end the pass. MustExecuteSchudle bypasses the lists with a
 * coroutine, which is why no cancelling call reaches it.
 */
#include "framework/SchudleManger.h"

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "framework/Util.h"
#include "helpers/FunHelper.h"

namespace tindlewick {
namespace {

constexpr float kUnlimited = -1;

/// 0.3f is a little more than 0.3, which must not cost a frame.
bool HasReached(double elapsed, float seconds) {
  constexpr double kRounding = 1e-6;
  return elapsed + kRounding >= seconds;
}

/// What throws gives the default: false for a loop's condition.
template <class Callback>
auto SafeExecute(const Callback& callback) {
  return FunHelper::Try(callback, [](const std::exception& error) { Util::LogSwallowed(Log::Describe(error)); });
}

// The action is taken by value, so the coroutine's frame keeps it until the wait is over.
Routine RunAfter(Action action, float time) {
  co_await Seconds(time);
  action();
}

}  // namespace

void SchudleManger::Schudle(Action action, float time, bool isLoop, int loopCount, Action loopFinishCallback) {
  AddTimed(std::move(action), time, std::nullopt, isLoop, loopCount, std::move(loopFinishCallback));
}

void SchudleManger::Schudle(Action action, float time, const Trackable* obj, bool isLoop, int loopCount,
                            Action loopFinishCallback) {
  // A null obj differs from no obj: it makes a binding that counts as dead, so an item that has to
  // wait is dropped without running.
  AddTimed(std::move(action), time, obj, isLoop, loopCount, std::move(loopFinishCallback));
}

void SchudleManger::UnSchudle(const Action& action) {
  for (SchudelItem& item : _allSchuldeItems) item.destroyed |= item.action == action;
}

void SchudleManger::SetRefenceObj(const Action& action, const Trackable* obj) {
  const auto item = std::ranges::find(_allSchuldeItems, action, &SchudelItem::action);
  if (item != _allSchuldeItems.end()) item->refenceObj = obj;
}

void SchudleManger::ClearWithRefenceObj(const Trackable* obj) {
  for (SchudelItem& item : _allSchuldeItems) item.destroyed |= item.refenceObj.value_or(nullptr) == obj;
}

void SchudleManger::ForceClearn() {
  for (SchudelItem& item : _allSchuldeItems) item.destroyed = true;
}

void SchudleManger::MustExecuteSchudle(Action action, float time) { StartRoutine(RunAfter(std::move(action), time)); }

// Does not use AddTimed, so an action with no time to wait still waits for a pass, and is guarded
// there.
void SchudleManger::ScheduleOwed(Action action, float time) {
  _allSchuldeItems.push_back(
      {.action = std::move(action), .delayTime = time, .loopCount = 1, .startTime = Time::Now(), .isOwed = true});
}

void SchudleManger::LoopSchudle(LoopCondition action, float perTime, Action finshCallback) {
  LoopSchudle(std::move(action), perTime, kUnlimited, std::move(finshCallback));
}

void SchudleManger::LoopSchudle(LoopCondition action, float perTime, float allTtime, Action finshCallback) {
  // A condition that is still listed is ignored, even when it is paused or marked as removed, so
  // one removed and asked for again before the next pass ends up gone.
  if (!action || FindLoop(action)) return;
  _allLoopSchudleItems.push_back({std::move(action), perTime, allTtime, std::move(finshCallback)});
}

void SchudleManger::PerFrame(LoopCondition action, Action finshCallback) {
  LoopSchudle(std::move(action), 0, std::move(finshCallback));
}

void SchudleManger::RemoveLoopSchudle(const LoopCondition& action) {
  if (LoopSchudleItem* item = FindLoop(action)) item->destroyed = true;
}

void SchudleManger::RemoveLoopSchudleAll() {
  for (LoopSchudleItem& item : _allLoopSchudleItems) item.destroyed = true;
}

void SchudleManger::StopLoopSchudle(const LoopCondition& action) {
  if (LoopSchudleItem* item = FindLoop(action)) item->isStop = true;
}

void SchudleManger::StartLoopchudle(const LoopCondition& action) {
  if (LoopSchudleItem* item = FindLoop(action)) item->isStop = false;
}

void SchudleManger::NextFrame(int count, Action action) {
  // The extra 1 covers the pass at the end of the asking frame: with a count of 0, that pass
  // raises passFrame from 0 to 1, and the next one runs the action.
  callOnceItems.push_back({std::nullopt, std::move(action), count + 1});
}

void SchudleManger::NextFrameCallOnce(int key, int count, Action action) {
  const auto holdsKey = [key](const CallOnceItem& item) { return item.key == key && item.action; };
  if (std::ranges::none_of(callOnceItems, holdsKey)) callOnceItems.push_back({key, std::move(action), count + 1});
}

void SchudleManger::OnLateUpdate() {
  AdvanceNewestFirst(_allSchuldeItems);
  AdvanceNewestFirst(_allLoopSchudleItems);
  ExecuteNextFrameSchdle();
}

// By index, so that what an owed action owes in its turn is settled too.
void SchudleManger::OnQuit() {
  for (std::size_t index = 0; index < _allSchuldeItems.size(); ++index) {
    SchudelItem& item = _allSchuldeItems[index];
    if (item.isOwed && !std::exchange(item.destroyed, true)) SafeExecute(item.action);
  }
}

void SchudleManger::AddTimed(Action action, float time, std::optional<Handle<const Trackable>> obj, bool isLoop,
                             int loopCount, Action loopFinishCallback) {
  // A loop needs a count above 0, so the default of -1 schedules nothing.
  if (!action || (isLoop && loopCount <= 0)) return;
  // Runs once even for a loop, without the finish callback, and what the action throws reaches the
  // caller.
  if (time <= 0) return action();
  _allSchuldeItems.push_back({.action = std::move(action),
                              .delayTime = time,
                              .loopCount = isLoop ? loopCount : 1,
                              .loopFinishCallback = isLoop ? std::move(loopFinishCallback) : Action(),
                              .startTime = Time::Now(),
                              .refenceObj = std::move(obj)});
}

SchudleManger::LoopSchudleItem* SchudleManger::FindLoop(const LoopCondition& action) {
  const auto item = std::ranges::find(_allLoopSchudleItems, action, &LoopSchudleItem::action);
  return item == _allLoopSchudleItems.end() ? nullptr : &*item;
}

bool SchudleManger::Advance(SchudelItem& item) {
  if (item.destroyed || !item.action || (item.refenceObj && !*item.refenceObj)) return false;
  if (!HasReached(Time::Now() - item.startTime, item.delayTime)) return true;
  SafeExecute(item.action);
  // The next wait counts from this run, not from when it was due. With a delay of 0.5 and frames
  // 0.2 apart, the runs come at 0.6 and 1.2.
  item.startTime = Time::Now();
  if (++item.aleryLoopCount < item.loopCount) return true;
  SafeExecute(item.loopFinishCallback);
  return false;
}

bool SchudleManger::Advance(LoopSchudleItem& item) {
  if (item.destroyed || !item.action) return false;
  // Returns before the clocks move, so a pause uses up neither the interval nor the total time.
  if (item.isStop) return true;
  item.allTimeFlag += Time::Delta();
  item.perTimeFlag += Time::Delta();
  if (GetRulst(item)) return true;
  SafeExecute(item.finshCallback);
  return false;
}

bool SchudleManger::GetRulst(LoopSchudleItem& item) {
  // The limit is tested before the condition is asked. With perTime 0.5, allTime 1 and frames of
  // 0.25, the condition is asked once, at 0.5; at 1 the loop ends and its finish runs.
  if (item.allTime > 0 && HasReached(item.allTimeFlag, item.allTime)) return false;
  if (!HasReached(item.perTimeFlag, item.perTime)) return true;
  item.perTimeFlag = 0;
  return SafeExecute([&item] { return item.action(static_cast<float>(item.allTimeFlag), ++item.callTimes); });
}

template <class Item>
void SchudleManger::AdvanceNewestFirst(std::deque<Item>& items) {
  // Walking down keeps the index right: erasing shifts only items already visited, and what a
  // callback appends lies behind and waits for the next pass. The index is signed so that it can
  // drop below 0 and end the loop.
  for (auto index = std::ssize(items) - 1; index >= 0; --index) {
    if (!Advance(items[index])) items.erase(items.begin() + index);
  }
}

// What an action adds lies behind the items that this pass visits, and is counted from the next.
void SchudleManger::ExecuteNextFrameSchdle() {
  std::ptrdiff_t index = 0;
  for (std::size_t left = callOnceItems.size(); left > 0; --left) {
    CallOnceItem& item = callOnceItems[index];
    if (item.passFrame++ < item.waitFrame) {
      ++index;
      continue;
    }
    SafeExecute(item.action);
    // The next item moves into this index, so the index stays. Erasing after the call keeps the
    // item's key taken while its action runs.
    callOnceItems.erase(callOnceItems.begin() + index);
  }
}

}  // namespace tindlewick
