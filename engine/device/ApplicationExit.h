#pragma once
// Ending the application: the frame loop is asked to quit after the current turn and the exit code is
// kept for the shell to return from main().

#include <optional>

namespace rt {

class ApplicationExit {
 public:
  // Asks the current frame loop to quit (when there is one) and records `code`. A later call replaces it.
  static void exit(int code = 0);
  // The code of the last exit(), nullopt when none was asked for.
  static std::optional<int> requestedCode();
  static void resetForTesting();
};

}  // namespace rt
