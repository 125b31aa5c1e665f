#pragma once
// Facts about the device the client runs on. The OS text reflects the host by default and can be set
// (an Android or iOS text) so that the branches that depend on it can be exercised in tests.

#include <cstdint>
#include <string>

namespace rt {

struct PlatformFacts {
  // The runtime's OS text, e.g. "Linux 6.1.0", "Android Linux 3.4.0", "iPhone OS 7.0".
  std::string os;
  // Model text of the device, e.g. "PC" on a desktop.
  std::string model;
  bool desktop = true;
  // Screen density in dots per inch.
  double dpi = 96;
  // Screen size in pixels (the window's on a desktop).
  int screenWidth = 640;
  int screenHeight = 1136;
  // The address the program was started from ("file:///opt/client/client"; a network address when remote).
  std::string rootUrl;

  bool isAndroid() const;
  bool isIOS() const;
};

// The facts in force. Mutable so tests and the shell can set them.
PlatformFacts& platformFacts();
// Back to the host's facts.
void resetPlatformFactsForTesting();
// Resident memory of this process in bytes (0 where unknown).
uint64_t memoryInUse();

}  // namespace rt
