#pragma once
// Keeping the screen awake: with a window, SDL's screen saver is switched off while on; headless, the
// wish is only recorded (tests and the headless run read it back).

namespace rt {

class KeepAwake {
 public:
  static void setEnabled(bool on);
  static bool enabled();
  static void resetForTesting();
};

}  // namespace rt
