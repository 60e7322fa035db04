#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace tindlewick {

/// Where a screen has no message line (the start screen and the menu), its own line tells that progress does not
/// reach the disk while it does not, and for a while once it does again, in the words of the tables' line.
class SaveNotice : public Component {
 public:
  Handle<Text> noticeText;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void TellOfSaving(bool failing);
  Routine ClearLater();

  RoutineId clear_ = RoutineId::None;

  TEMPLATE_FIELDS(SaveNotice, Component, noticeText)
};

}  // namespace tindlewick
