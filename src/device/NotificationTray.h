#pragma once

#include <string>
#include <vector>

#include "framework/singletons/SingleObject.h"
#include "helpers/DateTime.h"
#include "helpers/Describe.h"

namespace tindlewick {

/// The phone's list of scheduled notifications, kept in a file of the data folder. One that falls due while the game
/// runs is shown by the desktop; one that fell due between runs is dropped. As the phone's own list takes a change
/// without a wait, the file is written by the file writer's thread; a quit waits for it.
class NotificationTray : public SingleObject<NotificationTray> {
 public:
  /// Each of the two SDKs has ids of its own.
  enum class Sender { Channel, Builder };

  struct Entry {
    Sender sender = Sender::Channel;
    int id = 0;
    std::string title;
    std::string text;
    /// In UTC.
    DateTime due;
    BOOST_DESCRIBE_CLASS(Entry, (), (sender, id, title, text, due), (), ())
  };

  /// Takes up the list of the last run, if there is one.
  static void Resume();

  /// Takes the place of one with the same sender and id.
  void Schedule(Entry entry);
  void Cancel(Sender sender, int id);
  void CancelAll(Sender sender);
  bool IsScheduled(Sender sender, int id) const;
  /// The earliest first.
  const std::vector<Entry>& Scheduled() const { return scheduled_; }

  Event<const Entry&> onDelivered;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnQuit() override { SaveIfChanged(); }

 private:
  void SaveIfChanged();

  std::vector<Entry> scheduled_;
  bool hasChanged_ = false;
};

}  // namespace tindlewick
