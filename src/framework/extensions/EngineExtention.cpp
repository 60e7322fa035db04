/*
 * Helpers for nodes: some work on children, colors and geometry directly, the others keep a
 * panel's state as attached data. That state is found by node, host and key together, so writer
 * and reader must name the same host. RecoderShowHiddenPos has to come before
 * SwapHiddenAndShowByPos, which reads the places and the flag that it stores.
 */
#include "framework/extensions/EngineExtention.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Graphic.h"
#include "helpers/FunHelper.h"

namespace tindlewick::EngineExtention {
namespace {

using AttachDataExtention::AddData;
using AttachDataExtention::GetData;
using CallbackList = std::vector<PanelCallback>;

constexpr std::string_view kIsOpen = "isOpen";
constexpr std::string_view kCloseCallbacks = "closeCallbacks";
constexpr std::string_view kWillCloseCallbacks = "willCloseCallbacks";
constexpr std::string_view kIsAnimation = "isAnimation";
constexpr std::string_view kShowPos = "showPos";
constexpr std::string_view kHiddenPos = "hiddenPos";
constexpr std::string_view kIsShow = "isShow";

// A component that has died gives a DataHost without a node, so it falls back to the object as
// well.
DataHost HostOr(DataHost host, Node* object) { return host.node ? host : object; }

// Hands out a copy, empty when nothing is stored; a change to it counts only once it is stored
// again.
CallbackList Callbacks(Node* object, DataHost host, std::string_view key) {
  return GetData<CallbackList>(object, HostOr(host, object), key);
}

void AddCallback(Node* object, DataHost host, std::string_view key, PanelCallback callback) {
  CallbackList list = Callbacks(object, host, key);
  list.push_back(std::move(callback));
  AddData(object, HostOr(host, object), key, std::move(list));
}

void RemoveCallback(Node* object, DataHost host, std::string_view key, const PanelCallback& callback) {
  CallbackList list = Callbacks(object, host, key);
  if (list.empty()) return;
  // A callback whose target has died reads as empty too, but only a true null asks for all to go.
  if (callback == PanelCallback()) list.clear();
  // Takes out the first match only, so a callback that was added twice stays once. After the clear
  // above there is nothing to find, and the empty list is stored.
  if (const auto first = std::ranges::find(list, callback); first != list.end()) list.erase(first);
  AddData(object, HostOr(host, object), key, std::move(list));
}

}  // namespace

void OprationChilds(const Node* object, const std::function<void(int, Node*)>& action) {
  if (!object || !action) return;
  const std::vector<Node*> children = object->Children();
  // Goes from last to first over a copy of the list, so the action may destroy the child it is
  // given without shifting the indexes still to come.
  for (int index = static_cast<int>(children.size()) - 1; index >= 0; --index) action(index, children[index]);
}

void DestroyChilds(const Node* object, const std::vector<int>& exceptIndex) {
  OprationChilds(object, [&exceptIndex](int index, Node* child) {
    // The indexes are those from before the first removal: of three children with {0} excepted, 2
    // and 1 go and 0 stays.
    if (std::ranges::count(exceptIndex, index) == 0) child->Destroy();
  });
}

Node* GetLastChild(const Node* object) {
  return object && object->ChildCount() > 0 ? object->Child(object->ChildCount() - 1) : nullptr;
}

void SetUIColor(const Node* object, Color color) {
  if (!object) return;
  // Replaces the whole color, alpha included.
  for (Graphic* graphic : object->GetAllInChildren<Graphic>()) graphic->color = color;
}

Vec3 ArrayToVector3(std::span<const float> array) {
  // A missing element reads as 0, so {1, 2} gives (1, 2, 0); elements past the third are ignored.
  const auto at = [array](std::size_t index) { return index < array.size() ? array[index] : 0; };
  return {at(0), at(1), at(2)};
}

bool IsIntersect(const Node* a, const Node* b) {
  if (!a || !b) return false;
  // A cheap test first: half the diagonals are the radii of circles around the rectangles. Two of
  // 6 by 8 have diagonals of 10, so beyond a distance of 10 they cannot meet.
  if (Length(a->ToLocal(b->WorldPosition())) > (Length(a->Size()) + Length(b->Size())) / 2) return false;
  // Each call checks along the axes of its first node only. Turned rectangles can overlap along
  // one pair of axes and still be apart, so both must agree.
  return RectIsIntersect(a, b) && RectIsIntersect(b, a);
}

bool RectIsIntersect(const Node* a, const Node* b) {
  if (!a || !b) return false;
  // Brings b's rectangle into a's space, where a is upright, and takes the bounds of the result.
  const Rect seen = (a->LocalToWorld().Inverse() * b->LocalToWorld()).Bounds(b->LocalRect());
  const Vec2 half = a->Size() / 2.0f;
  // Takes a as centred on its own origin. Touching edges count: with a 10 wide, bounds that begin
  // at x = 5 still meet it.
  return seen.max.x >= -half.x && seen.min.x <= half.x && seen.max.y >= -half.y && seen.min.y <= half.y;
}

Vec2 AccelerateMoveLerp(Vec2 start, Vec2 end, float useTime, float now) {
  constexpr float kStartingSpeed = 0.66666f;
  // Past these two returns 0 < now < useTime holds, so the division below is never by zero. The
  // end is returned as given because the formula only comes to 0.99999 there.
  if (now >= useTime) return end;
  if (now <= 0) return start;
  const float share = now / useTime;
  // The speed grows evenly from about 2/3 to 4/3 of the average. At half the time the share is
  // 0.66666 * (0.5 + 0.125), about 0.417 of the way.
  return Lerp(start, end, kStartingSpeed * (share + share * share / 2));
}

bool GetUIIsOpen(Node* object, DataHost host) { return GetData<bool>(object, HostOr(host, object), kIsOpen); }

void SetUIIsOpen(Node* object, bool isOpen, DataHost host) { AddData(object, HostOr(host, object), kIsOpen, isOpen); }

bool IsAnimation(Node* object, DataHost host) { return GetData<bool>(object, HostOr(host, object), kIsAnimation); }

void SetIsAnimation(Node* object, bool isAnimation, DataHost host) {
  AddData(object, HostOr(host, object), kIsAnimation, isAnimation);
}

void AddCloseCallback(Node* object, PanelCallback callback, DataHost host) {
  AddCallback(object, host, kCloseCallbacks, std::move(callback));
}

void RemoveCloseCallback(Node* object, const PanelCallback& callback, DataHost host) {
  RemoveCallback(object, host, kCloseCallbacks, callback);
}

void ExecuteCloseCallback(Node* object, DataHost host) {
  const auto run = [&] {
    // Runs over a copy, so a callback may add or remove others, which counts from the next run.
    // One that throws skips the rest. The list stays stored afterwards.
    for (const PanelCallback& callback : Callbacks(object, host, kCloseCallbacks)) callback(object);
  };
  FunHelper::Try(run, Util::LogFailure);
}

void AddWillCloseCallback(Node* object, PanelCallback callback, DataHost host) {
  AddCallback(object, host, kWillCloseCallbacks, std::move(callback));
}

void RemoveWillCloseCallback(Node* object, const PanelCallback& callback, DataHost host) {
  RemoveCallback(object, host, kWillCloseCallbacks, callback);
}

void ExecuteWillCloseCallback(Node* object, DataHost host) {
  const CallbackList list = Callbacks(object, host, kWillCloseCallbacks);
  const auto run = [&] {
    for (const PanelCallback& callback : list) {
      callback(object);
      // A destroyed node reads as having no list, which would look like a change, so that case is
      // tested first.
      if (object->IsDestroyed() || Callbacks(object, host, kWillCloseCallbacks) == list) continue;
      // Stricter than the close callbacks: a change to the list ends the run, and the callbacks
      // after it are skipped.
      throw std::logic_error("a will-close callback changed its own list");
    }
  };
  FunHelper::Try(run, Util::LogFailure);
}

void RecoderShowHiddenPos(Node* object, DataHost host, Vec2 showPos, Vec2 hiddenPos, bool nowIshow) {
  AddData(object, HostOr(host, object), kShowPos, showPos);
  AddData(object, HostOr(host, object), kHiddenPos, hiddenPos);
  // Sets the flag only; the node is neither moved nor switched on or off here.
  SetShowForSwapByPos(object, nowIshow, host);
}

bool GetIsShowForSwapByPos(Node* object, DataHost host) { return GetData<bool>(object, HostOr(host, object), kIsShow); }

void SetShowForSwapByPos(Node* object, bool isShow, DataHost host) {
  AddData(object, HostOr(host, object), kIsShow, isShow);
}

void SwapHiddenAndShowByPos(Node* object, DataHost host, bool isShow, float time, Action callback) {
  // The host goes in as given, with no fallback to the object, so it must be the one the places
  // were stored under. A node without a flag reads as hidden, so a call to hide it does nothing.
  if (!object || GetData<bool>(object, host, kIsShow) == isShow) return;
  // Set before the move, so that a repeated call with the same wish returns at once while the node
  // is still moving.
  AddData(object, host, kIsShow, isShow);
  SetIsAnimation(object, true);
  // To be seen moving, the node is switched on before it comes in, and switched off only once it
  // has gone out.
  if (isShow) object->SetActive(true);
  // The move starts at the stored place, wherever the node stands now. The Vec2 default also fixes
  // the type that is read, which must be the one RecoderShowHiddenPos stored.
  object->SetWorldPosition(GetData(object, host, isShow ? kHiddenPos : kShowPos, Vec2(0)));
  Tweens::Move(object, GetData(object, host, isShow ? kShowPos : kHiddenPos, Vec2(0)), time)
      .SetEase(Ease::OutBack)
      .OnComplete([object, isShow, callback = std::move(callback)] {
        // The flag and the active state are settled first, so the callback sees the finished
        // state.
        SetIsAnimation(object, false);
        object->SetActive(isShow);
        callback();
      });
}

}  // namespace tindlewick::EngineExtention
