#pragma once

#include "engine/ui/Text.h"

namespace tindlewick {

/// Counts the label of its node from `start` to `end`, in steps of `updateRate` seconds.
class LerpText : public Component {
 public:
  using Formater = Delegate<std::string(double)>;

  /// Counts the node's label down from `timeLength` seconds to 0.
  static void ShowTimer(Node* node, double timeLength, Formater formater = {}, Action onFinish = {});
  static double DoubleLerp(double a, double b, double n) { return b * n + (1 - n) * a; }

  void SetTextValue(double value);

  double timeLength = 0;
  Formater formater;
  Action onFinish;
  double start = 0;
  double end = 0;
  float updateRate = 1;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Handle<Text> text;
  /// Seconds since the last step, and up to it.
  float flag = 0;
  double passTime = 0;

  TEMPLATE_FIELDS(LerpText, Component, timeLength, start, end, updateRate)
};

}  // namespace tindlewick
