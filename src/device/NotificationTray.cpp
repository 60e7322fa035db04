/*
 * Keeps the reminders sorted by due time, delivers in the late update those whose time has come,
 * and stores the list as JSON. Schedule and the cancelling methods only mark a change, so several
 * changes in a frame cost one write.
 */
#include "device/NotificationTray.h"

#include "engine/platform/Desktop.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerFiles.h"
#include "helpers/FileWriter.h"
#include "services/common/CheckedJson.h"

namespace tindlewick {
namespace {

using Entry = NotificationTray::Entry;

/// Far beyond the few reminders that can be due.
constexpr std::uintmax_t kLongestFile = 1 << 20;

std::filesystem::path ListFile() { return Engine::I().DataFolder() / "scheduled-notifications.json"; }

auto Named(NotificationTray::Sender sender, int id) {
  return [=](const Entry& entry) { return entry.sender == sender && entry.id == id; };
}

}  // namespace

void NotificationTray::Resume() {
  // With an error code the check does not throw, and a failed check counts as no file.
  std::error_code error;
  if (std::filesystem::exists(ListFile(), error)) I();
}

void NotificationTray::OnCreate() {
  const std::optional<std::string> text = PlayerFiles::ReadOrKeepAside(ListFile(), kLongestFile).content;
  if (!text) return;
  scheduled_ = CheckedJson::Read<std::vector<Entry>>(*text, ListFile().string()).value_or(std::vector<Entry>());
  // This marks no change: the file keeps the dropped entries until the next write.
  std::erase_if(scheduled_, [](const Entry& entry) { return entry.due <= DateTime::UtcNow(); });
  // Schedule's search and the look at the front in OnLateUpdate both rely on this order.
  std::ranges::stable_sort(scheduled_, {}, &Entry::due);
}

void NotificationTray::Schedule(Entry entry) {
  Cancel(entry.sender, entry.id);
  // The place after equal times: with entries due at 10, 20 and 20, a new one for 20 goes last.
  const auto place = std::ranges::upper_bound(scheduled_, entry.due, {}, &Entry::due);
  scheduled_.insert(place, std::move(entry));
  hasChanged_ = true;
}

void NotificationTray::Cancel(Sender sender, int id) {
  // The "or" keeps a change from earlier in the frame when this call finds nothing.
  hasChanged_ |= std::erase_if(scheduled_, Named(sender, id)) > 0;
}

void NotificationTray::CancelAll(Sender sender) {
  hasChanged_ |= std::erase_if(scheduled_, [sender](const Entry& entry) { return entry.sender == sender; }) > 0;
}

bool NotificationTray::IsScheduled(Sender sender, int id) const {
  return std::ranges::any_of(scheduled_, Named(sender, id));
}

void NotificationTray::OnLateUpdate() {
  while (!scheduled_.empty() && scheduled_.front().due <= DateTime::UtcNow()) {
    // A copy, because Cancel erases the element. It goes before listeners are told, so one of them
    // may schedule the same id again.
    const Entry entry = scheduled_.front();
    Cancel(entry.sender, entry.id);
    Engine::I().GetDesktop().notifier(entry.title, entry.text);
    onDelivered(entry);
  }
  SaveIfChanged();
}

void NotificationTray::SaveIfChanged() {
  if (!std::exchange(hasChanged_, false)) return;
  FileWriter::Write(ListFile(), JsonHelper::ToJson(scheduled_), [](const std::exception* failure) {
    if (failure) Log::Exception(*failure);
  });
}

}  // namespace tindlewick
