/*
 * Offers two notification SDKs over one shared tray. What the channel side keeps for itself lasts
 * only for this run, and the builder side keeps nothing, so what must outlast a quit has to lie in
 * the tray.
 */
#pragma once

#include <set>

#include "device/NotificationTray.h"
#include "services/sdk/IBuilderNotificationSdk.h"
#include "services/sdk/IChannelNotificationSdk.h"

// The two notification SDKs, both on the NotificationTray.
namespace tindlewick {

class StandInChannelNotifications final : public IChannelNotificationSdk, public Trackable {
 public:
  void Initialize() override;
  int Send(const ChannelNotification& notification, const std::string& channel) override;
  NotificationStatus Status(int id) const override;
  void Cancel(int id) override;
  void CancelAllScheduled() override;
  // Reminders that are still scheduled stay so.
  void CancelAllDisplayed() override { displayed_.clear(); }

 private:
  void OnDelivered(const NotificationTray::Entry& entry);

  bool isListening_ = false;
  // Raised before use, so the ids begin at 1.
  int lastId_ = 0;
  // The ids delivered in this run and not cancelled since.
  std::set<int> displayed_;
};

class StandInBuilderNotifications final : public IBuilderNotificationSdk {
 public:
  void Schedule(const BuiltNotification& notification) override;
  void Cancel(int id) override;
};

}  // namespace tindlewick
