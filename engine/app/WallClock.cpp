/*
 * Reads the system clock in whole milliseconds; it may step backwards when adjusted.
 */
#include "engine/app/WallClock.h"

#include <chrono>

namespace rt {

double systemEpochMs() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace rt
