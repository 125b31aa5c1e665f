#pragma once
// The download-speed window: bytes received per clock ms over the last few seconds, from the jobs'
// progress reports.

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace frame {

class MuroFrame;

class LoadSpeed {
 public:
  explicit LoadSpeed(MuroFrame& frame) : frame_(frame) {}

  // `transfer` identifies one transfer; its counts are cumulative.
  void pushProgress(const void* transfer, double bytesLoaded);
  void forget(const void* transfer) { last_.erase(transfer); }
  // Bytes per second over the window; 0 without reports.
  double getLoaderSpeed();
  size_t bucketCount() const { return buckets_.size(); }

 private:
  MuroFrame& frame_;
  std::unordered_map<const void*, double> last_;
  std::map<double, double> buckets_;
};

}  // namespace frame
