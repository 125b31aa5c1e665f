#pragma once
// AirSystemIdle: keeps the screen awake for a span after the last touch. A press on the root display
// object counts as activity (and switches keep-awake back on after it lapsed); a check every 10 s turns
// keep-awake off once the span has passed since the last activity.
//
// EXAMPLE:
//   AirSystemIdle::StartAwakeTime(1'200'000);   // 20 minutes after the last touch

namespace lib {

class AirSystemIdle {
 public:
  static void SetKeepAwake(bool on);
  static bool keepAwake();
  // Keep-awake on, span set, last activity now; listens for presses on g::bridge().swfRoot().
  static void StartAwakeTime(double spanMs);
  static void EndAwakeTime();
  // While a span is set: last activity = now (keep-awake is not switched back on).
  static void UserDo();
  static void resetForTesting();
};

}  // namespace lib
