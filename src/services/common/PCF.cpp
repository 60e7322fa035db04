/*
 * Gathers helpers for scene nodes, times, random counts, colours and queued tasks. The task
 * functions share one map of queues by key, in which AddTask appends and ExeTask runs the oldest
 * task, one per call. The map has no lock, so its callers must share one thread.
 */
#include "services/common/PCF.h"

#include <algorithm>
#include <map>

#include "framework/definitions/AppConst.h"
#include "helpers/RandomHelper.h"

namespace tindlewick::PCF {
namespace {

constexpr std::pair<std::string_view, std::string_view> kHtmlColors[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},    {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"},   {"gray", "#808080"},
    {"green", "#008000"},   {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
    {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
};

/// "red" and "#f00" are both "#ff0000".
std::string LongFormOfColor(std::string_view text) {
  std::string color = StringHelper::ToLower(text);
  for (const auto& [name, digits] : kHtmlColors) {
    if (name == color) return std::string(digits);
  }
  // Short forms have each digit doubled, so "#f008" becomes "#ff000088"; longer ones and unknown
  // names go on in lower case for Color::Parse to judge.
  if (!color.starts_with('#') || color.size() > std::string_view("#rgba").size()) return color;
  std::string doubled = "#";
  for (const char digit : color.substr(1)) doubled.append(2, digit);
  return doubled;
}

void ShowChild(const Node* parent, std::string_view name, bool isShown) {
  if (Node* child = parent->Find(name)) child->SetActive(isShown);
}

std::map<std::string, std::deque<Action>> taskQueues;

}  // namespace

Node* CreateObj(const Node* source, Node* parent, bool active) {
  Node* const copy = source->Instantiate(parent);
  copy->SetActive(active);
  return copy;
}

Node* CreateObj(const Node* source, Node* parent, Vec2 position, bool active) {
  Node* const copy = CreateObj(source, parent, active);
  // Set after the parent, so the copy lands there in the world wherever the parent is.
  copy->SetWorldPosition(position);
  return copy;
}

Node* CreateLocalObj(const Node* source, Node* parent, Vec2 localPos, bool active) {
  Node* const copy = CreateObj(source, parent, active);
  copy->SetLocalPosition(localPos);
  return copy;
}

void UpdateButton(const Node* button, bool isOn) {
  ShowChild(button, "On", isOn);
  ShowChild(button, "Off", !isOn);
}

void UpdateTogleButton(const Node* button, bool isOn) { ShowChild(button, "On", isOn); }

std::string GetSusPlusTime(TimeSpan total, DateTime start, DateTime now, std::string_view format) {
  // With a total of 60 s, 45 s after the start leaves 15 s. The clamp gives zero once the time is
  // up, and the total when now lies before start; total must not be negative.
  return std::clamp(total - (now - start), TimeSpan(), total).ToString(format);
}

TimeSpan StringToTimeSpan(std::string_view time) { return TimeSpan::TryParse(time).value_or(TimeSpan()); }

bool IsLaterBuildTime(int day) { return (DateTime::Now() - AppConst::BuildTime).TotalDays() > day; }

// Each draw not above rate raises the count: with min 1, maxCount 3 and rate 0.5, draws of 0.3 and
// 0.7 give 2. When min is not below maxCount, nothing is drawn.
int RandomGetCount(int maxCount, float rate, int min) {
  for (int count = min; count < maxCount; ++count) {
    if (RandomHelper::randomValue() > rate) return count;
  }
  return maxCount;
}

int RandomGetCount(int maxCount, std::span<const float> rates) {
  // Needs one rate per step; any other number of rates gives 0.
  if (std::ssize(rates) != maxCount) return 0;
  for (int count = 0; count < maxCount; ++count) {
    if (RandomHelper::randomValue() > rates[count]) return count;
  }
  return maxCount;
}

Color HexStringToColor(std::string_view hexString) { return Color::Parse(LongFormOfColor(hexString)).value_or(kWhite); }

void AddTask(const TaskKey& key, Action action) { taskQueues[key.text].push_back(std::move(action)); }

void ExeTask(const TaskKey& key) {
  // The call after the last task removes the emptied queue.
  if (TaskIsFinish(key)) return ClearnTask(key);
  std::deque<Action>& tasks = *GetTasks(key);
  // Taken out of the queue before it runs, so the task may itself add to or clear this key.
  const Action task = std::move(tasks.front());
  tasks.pop_front();
  task();
}

std::deque<Action>* GetTasks(const TaskKey& key) {
  const auto found = taskQueues.find(key.text);
  return found == taskQueues.end() ? nullptr : &found->second;
}

void ClearnTask(const TaskKey& key) { taskQueues.erase(key.text); }

bool TaskIsFinish(const TaskKey& key) {
  const std::deque<Action>* const tasks = GetTasks(key);
  return !tasks || tasks->empty();
}

}  // namespace tindlewick::PCF
