#pragma once
// The framework's in-memory log: a bounded ring of entries (at most maxItem + 1), each with its time, the
// ms since the previous entry, the source, the kind and the parts joined with " , ". The debug monitor
// reads the ring; with isTrace on each entry's text form goes to the runtime's debug output.
//
// EXAMPLE:
//   g::log().pushLog(this, LogType::_Frame, "loaded", count);
//   if (g::log().isLog) g::log().pushLog(nullptr, LogType::_UserAction, costlyText());

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Value.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"

namespace frame {

class MuroFrame;

struct LogEntry {
  double time = 0;
  double useTime = 0;
  std::string targetType;
  std::string targetName;
  std::string type;
  std::string info;
};

class Log {
 public:
  explicit Log(MuroFrame& frame);

  bool isLog = true;
  bool isTrace = true;
  bool isTraceMemory = true;
  bool isAddLogMemory = true;
  bool config_ShowTimeType = false;
  LogType logType;

  template <typename... Parts>
  void pushLog(const LogSource& target, std::string_view type, const Parts&... parts) {
    if (!isLog) return;
    const rt::Value values[sizeof...(Parts) + 1] = {rt::Value(parts)...};
    record(target, type, std::span<const rt::Value>(values, sizeof...(Parts)));
  }
  template <typename... Parts>
  void pushMinLog(const Parts&... parts) {
    pushLog(LogSource(), "", parts...);
  }
  // The same with parts already collected.
  void pushLogParts(const LogSource& target, std::string_view type, std::span<const rt::Value> parts) {
    if (isLog) record(target, type, parts);
  }

  // Every entry for 0; else the entries whose time is strictly greater, oldest first.
  std::vector<std::shared_ptr<const LogEntry>> getLog(double time = 0) const;
  // The entries after `entry`; every entry when it is null or no longer in the ring.
  std::vector<std::shared_ptr<const LogEntry>> getLogUsePosition(const LogEntry* entry) const;
  const std::deque<std::shared_ptr<LogEntry>>& entries() const { return ring_; }
  std::string toString() const;
  std::string textOf(const LogEntry& entry) const;

  // Hears every entry as it is recorded, before the ring may let it go, so a reader that keeps the log
  // elsewhere (the client's log file) misses nothing when the ring is emptied within a frame.
  using EntrySink = std::function<void(const LogEntry& entry)>;
  rt::Subscription onEntry(EntrySink sink);
  // Whether a reader hears the entries: like a connected monitor, it keeps the log on.
  bool heard() const { return !sinks_->empty(); }

  int32_t maxItem() const { return maxItem_; }
  void setMaxItem(int32_t maxItem);

 private:
  void record(const LogSource& target, std::string_view type, std::span<const rt::Value> parts);

  MuroFrame& frame_;
  std::deque<std::shared_ptr<LogEntry>> ring_;
  // Shared with the subscriptions, which may outlive the log.
  using Sinks = std::vector<std::pair<uint64_t, EntrySink>>;
  std::shared_ptr<Sinks> sinks_ = std::make_shared<Sinks>();
  uint64_t nextSink_ = 0;
  double lastTime_ = 0;
  bool hasLast_ = false;
  int32_t maxItem_ = 3000;
};

}  // namespace frame
