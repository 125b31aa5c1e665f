/*
 * Keeps received bytes in buckets keyed by clock millisecond and derives a rate from the recent
 * ones. Jobs push cumulative counts; a reader sums the buckets inside the window. With
 * config_runSpeed off, reports are ignored and the rate is 0.
 */
#include "frame/loader/LoadSpeed.h"

#include <algorithm>
#include <cmath>

#include "frame/MuroFrame.h"
#include "frame/loader/Load.h"
#include "frame/time/TimeObj.h"

namespace frame {

void LoadSpeed::pushProgress(const void* transfer, double bytesLoaded) {
  Load& loader = frame_.loader();
  if (!loader.config_runSpeed) return;
  const double now = std::floor(frame_.time().getTime());
  auto [it, fresh] = last_.try_emplace(transfer, 0);
  // Only the increase is added: counts of 1000 and then 2500 add 1000 and 1500.
  buckets_[now] += bytesLoaded - it->second;
  it->second = bytesLoaded;
  std::erase_if(buckets_, [&](const auto& b) { return b.first + loader.config_autoDelProgressTime < now; });
}

double LoadSpeed::getLoaderSpeed() {
  Load& loader = frame_.loader();
  if (!loader.config_runSpeed) return 0;
  const double now = std::floor(frame_.time().getTime());
  double sum = 0;
  double earliest = 0;
  bool any = false;
  for (const auto& [time, bytes] : buckets_) {
    if (time + loader.config_useSpeedTime <= now) continue;
    // The map is sorted by time, so the first bucket inside the window is the earliest.
    if (!any) earliest = time;
    any = true;
    sum += bytes;
  }
  if (loader.config_useSpeedTime == loader.config_autoDelProgressTime)
    std::erase_if(buckets_, [&](const auto& b) { return b.first + loader.config_useSpeedTime <= now; });
  if (!any) return 0;
  // Always a rate: a span under one second is measured up to now, at least one ms.
  const double spanMs = std::max(now - earliest, 1.0);
  // 50000 bytes at 2000 and 100000 at 3000, read at 4000, give 150000 over 2 s, or 75000 per
  // second.
  return sum / (spanMs / 1000.0);
}

}  // namespace frame
