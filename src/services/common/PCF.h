#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "helpers/DateTime.h"
#include "helpers/StringHelper.h"

/// The project's common functions: what several screens share. Main thread only. A folder's path ends in "/".
namespace tindlewick::PCF {

// Objects and buttons.

/// A copy of the template under `parent`. The second form then moves it to a place in the world.
Node* CreateObj(const Node* source, Node* parent, bool active = true);
Node* CreateObj(const Node* source, Node* parent, Vec2 position, bool active = true);
Node* CreateLocalObj(const Node* source, Node* parent, Vec2 localPos, bool active = true);
/// Shows one of the children "On" and "Off".
void UpdateButton(const Node* button, bool isOn);
/// Shows or hides the child "On".
void UpdateTogleButton(const Node* button, bool isOn);

// Time and numbers.

/// What is left of a wait of `total` begun at `start`, in a format of TimeSpan::ToString: from zero to `total`, which
/// it shows while the clock reads earlier than `start`.
std::string GetSusPlusTime(TimeSpan total, DateTime start, DateTime now, std::string_view format);
/// Zero for a text that is no time span.
TimeSpan StringToTimeSpan(std::string_view time);
bool IsLaterBuildTime(int day);
/// Counts up from `min` for as long as draws of that chance succeed, to `maxCount` at most.
int RandomGetCount(int maxCount, float rate, int min);
/// The same from 0 with a chance for each step; 0 unless there are `maxCount` of them.
int RandomGetCount(int maxCount, std::span<const float> rates);
/// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or the name of a basic HTML colour; white for anything else.
Color HexStringToColor(std::string_view hexString);

// Files.

/// Names the file by the digest of its content, and gives that digest. Empty, and no file, without data or a folder.
std::string WritFileDiskBuyMD5(ByteSpan data, const std::string& dir, const std::string& extend);
/// An access time is a stored setting named `path`. The minimum stands for none.
void SetFileLastAccessTime(const std::string& path, DateTime time);
DateTime GetFileLastAccessTime(const std::string& path);
/// Deletes the files whose names have no access time within the interval, but never the player's own picture.
void DeleteTimeOutFile(const std::string& dir, TimeSpan interval);
/// The file's first eight bytes as a little-endian number; -1 when it has none such.
std::int64_t GetFileVersion(const std::string& path);

// Captures.

using SpriteCallback = Delegate<void(const Sprite&)>;

/// Stores the screen at the end of this frame, and gives the capture's name.
void CaptureScreen(Component* container, Delegate<void(const std::string&)> callback);
void LoadCaptureScreenImage(const std::string& fileName, SpriteCallback callback);
void DeleteCaptureScreenImage(const std::string& fileName);

// Head pictures. A reference is "0" and the number of a built-in picture, or "1" and the name of a cached file.

using HeadPicCallback = Delegate<void(bool ok, const std::string& headPic)>;

/// -1 for any other than a built-in picture.
int GetHeadPicLocalIndex(std::string_view headPicPath);
Sprite LoadLocalHeadPic(int index);
/// Without a reference, the player's own. A faulty reference gives an empty sprite; an unknown kind and a failed
/// download give no answer.
void LoadHeadPic(SpriteCallback callback, const std::string& headPicPath = {});
/// Takes a photo, uploads it and gives its reference. Without a photo there is no answer.
void CoustomHeadPic(HeadPicCallback callback);
/// The same without the upload: the picture exists on this device only.
void LocalCoustomHeadPic(HeadPicCallback callback);

// The servers.

/// What the version server's reply says. One that is malformed or names no version says nothing.
struct VersionAnswer {
  std::string version;
  bool needUpdate = false;
  bool force = false;
};
VersionAnswer ReadVersionAnswer(const std::string& reply);
/// A failure gives an empty version.
void CheckVesion(Delegate<void(const std::string& version, bool needUpdate, bool force)> callback);
/// Whether the text is a reply of the game server that reports success.
bool CheckNetMsgIsOk(std::string_view json);
inline void CheckInstall() {}
bool CheckNeedSendInstallTrack();
/// Reports the install under the advertising id, until the server has acknowledged it once.
void SendInstallTrack(const std::string& ifa);
/// What both front ends tell a player when an address could not be opened, with the address to type elsewhere.
inline constexpr char kNotOpenedTitle[] = "NOT OPENED";
std::string NotOpenedText(const std::string& address);
/// `onFailure` runs when the mail could not be handed to a mail program.
void SendFeedback(Delegate<void()> onFailure = {});

// Named queues of tasks. The owner adds its tasks and calls ExeTask once; each task calls it again when it is done.

/// Made of a text, a number or an enumerator. Two are equal when their types and values are.
struct TaskKey {
  template <class Key>
  TaskKey(const Key& key) : text(StringHelper::GetObjectKey(key)) {}

  std::string text;
};

void AddTask(const TaskKey& key, Action action);
/// Runs the next task, or removes a queue that has none.
void ExeTask(const TaskKey& key);
/// Null when there is no such queue.
std::deque<Action>* GetTasks(const TaskKey& key);
void ClearnTask(const TaskKey& key);
bool TaskIsFinish(const TaskKey& key);

/// Its arguments as a list.
template <class... Values>
std::vector<std::any> A(Values&&... par) {
  return {std::any(std::forward<Values>(par))...};
}

}  // namespace tindlewick::PCF
