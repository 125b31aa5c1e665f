#pragma once
// Memory samples: one per recorded log entry (keyed by the entry's time) and, once started, one per
// frame. Each sample holds the memory in use and the peak seen since start.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/value/Function.h"

namespace frame {

class MuroFrame;

class SystemLog {
 public:
  struct Sample {
    double t = 0;  ///< bytes in use when taken
    double m = 0;  ///< peak bytes seen by this store when taken
  };
  struct Reading {
    double totalMemory = 0;
    double maxMemory = 0;
  };

  explicit SystemLog(MuroFrame& frame);

  void start();
  void stop();
  bool started() const;
  void logTheTime(const std::string& time);
  std::optional<Reading> getLogTheTime(const std::string& time) const;
  // Samples (key, sample) whose key read as a number is above `time`; every sample for 0.
  std::vector<std::pair<std::string, Sample>> getSystemLog(double time = 0) const;
  // Samples recorded after `key`; every sample when `key` is empty or unknown.
  std::vector<std::pair<std::string, Sample>> getUsePosition(const std::string& key) const;

  uint32_t maxItem() const { return maxItem_; }
  void setMaxItem(uint32_t maxItem);
  double peak() const { return peak_; }
  size_t size() const { return order_.size(); }

  // The memory reading used for samples; replaceable for tests.
  static void setMemoryReaderForTesting(double (*reader)());

 private:
  void sample(const std::string& key);
  void trim();
  void onFrame();

  MuroFrame& frame_;
  std::unordered_map<std::string, Sample> samples_;
  std::deque<std::string> order_;
  double peak_ = 0;
  uint32_t maxItem_ = 5000;
  bool started_ = false;
  rt::Function sampler_;
  double reading_ = 0;
  uint64_t readingFrame_ = 0;  // frame count + 1 of the reading; 0 for none
};

}  // namespace frame
