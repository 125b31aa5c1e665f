/*
 * Keeps memory samples in a map for lookup by key and a deque for their order of arrival; the two
 * must hold the same keys, since the queries walk the deque and read the map with at(). Log
 * entries and the per-frame sampler both end in sample(), which shares one memory reading within a
 * frame. The peak belongs to the store, so trimming old samples does not lower it.
 */
#include "frame/log/SystemLog.h"

#include "engine/app/FrameLoop.h"
#include "engine/app/PlatformFacts.h"
#include "engine/value/Bind.h"
#include "frame/MuroFrame.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"

namespace frame {
namespace {

double readHostMemory() { return static_cast<double>(rt::memoryInUse()); }
double (*memoryReader)() = readHostMemory;

}  // namespace

SystemLog::SystemLog(MuroFrame& frame) : frame_(frame) {}

// The reader is shared by all instances, and null restores the default. A reading already taken
// for the current frame stays in use until the next one.
void SystemLog::setMemoryReaderForTesting(double (*reader)()) { memoryReader = reader ? reader : readHostMemory; }

void SystemLog::start() {
  if (started_) return;
  started_ = true;
  // Unretained: the sampler is removed in stop() and the log outlives no frame of its instance.
  if (!sampler_) sampler_ = rt::makeFunction([this] { onFrame(); });
  frame_.event().addInternalEnterFrame(sampler_);
}

void SystemLog::stop() {
  started_ = false;
  if (sampler_) frame_.event().removeEnterFrame(sampler_);
}

bool SystemLog::started() const { return started_; }

void SystemLog::sample(const std::string& key) {
  // The reading is taken once a frame: reading the process's memory is a system call, and every log line
  // takes a sample.
  const rt::FrameLoop* loop = g::loopOrNull();
  // The added 1 keeps frame 0 apart from "no loop": without a loop the value is 0 and each sample
  // reads the memory afresh.
  const uint64_t frame = loop ? loop->frameCount() + 1 : 0;
  if (frame == 0 || frame != readingFrame_) {
    reading_ = memoryReader();
    readingFrame_ = frame;
  }
  const double total = reading_;
  auto [it, inserted] = samples_.try_emplace(key);
  // A key seen before, as when two entries share a time, has its values overwritten but keeps its
  // place in the order.
  if (inserted) order_.push_back(key);
  if (total > peak_) peak_ = total;
  it->second.t = total;
  it->second.m = peak_;
  // Trimming comes after the values are written because with a limit of 0 it erases the very
  // sample that the iterator points to.
  if (inserted) trim();
}

void SystemLog::logTheTime(const std::string& time) { sample(time); }

void SystemLog::onFrame() { sample(rt::numberToString(frame_.time().getTime())); }

void SystemLog::trim() {
  while (order_.size() > maxItem_) {
    samples_.erase(order_.front());
    order_.pop_front();
  }
}

void SystemLog::setMaxItem(uint32_t maxItem) {
  maxItem_ = maxItem;
  trim();
}

std::optional<SystemLog::Reading> SystemLog::getLogTheTime(const std::string& time) const {
  auto it = samples_.find(time);
  if (it == samples_.end()) return std::nullopt;
  return Reading{it->second.t, it->second.m};
}

std::vector<std::pair<std::string, SystemLog::Sample>> SystemLog::getSystemLog(double time) const {
  std::vector<std::pair<std::string, Sample>> out;
  for (const auto& key : order_)
    if (time == 0 || rt::stringToNumber(key) > time) out.emplace_back(key, samples_.at(key));
  return out;
}

std::vector<std::pair<std::string, SystemLog::Sample>> SystemLog::getUsePosition(const std::string& key) const {
  std::vector<std::pair<std::string, Sample>> out;
  auto at = std::find(order_.begin(), order_.end(), key);
  // The search starts after the known key, so a caller that passes its last key gets just the
  // newer samples.
  auto from = (key.empty() || at == order_.end()) ? order_.begin() : std::next(at);
  for (auto it = from; it != order_.end(); ++it) out.emplace_back(*it, samples_.at(*it));
  return out;
}

}  // namespace frame
