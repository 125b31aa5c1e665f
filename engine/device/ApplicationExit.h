#pragma once
// Ending the application: the frame loop is asked to quit after the current turn and the exit code is
// kept for the shell to return from main().

#include <optional>

namespace rt {

class FrameLoop;

class ApplicationExit {
 public:
  // Asks `loop` to quit and records `code`. A later call replaces it.
  static void exit(FrameLoop& loop, int code = 0);
  // The code of the last exit(), nullopt when none was asked for.
  static std::optional<int> requestedCode();
  static void resetForTesting();
};

}  // namespace rt
