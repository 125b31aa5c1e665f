/*
 * Each message takes one path: record() obtains an entry, fills it, appends it to the ring, prints
 * it when tracing is on and then hands it to the sinks. The entry's time doubles as the key of a
 * memory sample in the system log, which textOf() looks up again, so the sample has to be stored
 * before the text is built. The query methods return shared pointers to the ring's own records,
 * not copies of their contents.
 */
#include "frame/log/Log.h"

#include <fmt/format.h>

#include "engine/base/RuntimeLog.h"
#include "frame/MuroFrame.h"
#include "frame/log/SystemLog.h"
#include "frame/time/TimeObj.h"
#include "lib/util/FileSize.h"
#include "lib/util/TimeToString.h"

namespace frame {

Log::Log(MuroFrame& frame) : frame_(frame) {}

void Log::record(const LogSource& target, std::string_view type, std::span<const rt::Value> parts) {
  std::shared_ptr<LogEntry> entry;
  // At the default of 3000, a ring of 3000 still grows to 3001; from then on each new entry takes
  // over the oldest record. Every field must therefore be assigned again below, or old text would
  // show through.
  if (static_cast<int64_t>(ring_.size()) - maxItem_ > 0) {
    // A full ring reuses the record of the entry that leaves it.
    entry = std::move(ring_.front());
    ring_.pop_front();
  } else {
    entry = std::make_shared<LogEntry>();
  }
  const double now = frame_.time().getTime();
  // The first entry has no predecessor and gets 0, which textOf() leaves out.
  entry->useTime = hasLast_ ? now - lastTime_ : 0;
  lastTime_ = now;
  hasLast_ = true;
  if (isAddLogMemory) frame_.syslog().logTheTime(rt::numberToString(now));
  entry->targetType = target.targetType;
  entry->targetName = target.targetName;
  entry->type = type.empty() ? std::string(LogType::_Ordinary) : std::string(type);
  entry->info.clear();
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) entry->info += " , ";
    // A null part adds no text but keeps its separator, so the parts 1, null, 2 read "1 ,  , 2".
    if (!parts[i].isNullish()) entry->info += parts[i].toString();
  }
  entry->time = now;
  ring_.push_back(entry);
  if (isTrace) rt::logInfo("{}", textOf(*entry));
  if (sinks_->empty()) return;
  // A sink may add or drop sinks, or log again: walk a copy.
  const Sinks sinks = *sinks_;
  for (const auto& [id, sink] : sinks) sink(*entry);
}

rt::Subscription Log::onEntry(EntrySink sink) {
  const uint64_t id = ++nextSink_;
  sinks_->emplace_back(id, std::move(sink));
  // The weak pointer lets a subscription end after the log is gone, and the id finds the sink even
  // when earlier ones have been erased.
  return rt::Subscription([weak = std::weak_ptr<Sinks>(sinks_), id] {
    if (auto sinks = weak.lock()) std::erase_if(*sinks, [id](const auto& s) { return s.first == id; });
  });
}

std::string Log::textOf(const LogEntry& entry) const {
  std::string out;
  auto bracket = [&out](std::string_view part) {
    out += '[';
    out += part;
    out += ']';
  };
  bracket(lib::TimeToString::getString(
      entry.time, config_ShowTimeType ? "2000年01月01日 下午 11:59 星期一 毫秒:999" : "2000/01/01 23:59:59"));
  if (entry.useTime != 0) bracket(lib::TimeToString::UseTimeToString(entry.useTime));
  if (isTraceMemory) {
    // The key must be formed exactly as in record(); a sample already trimmed away just drops this
    // bracket.
    if (auto reading = frame_.syslog().getLogTheTime(rt::numberToString(entry.time))) {
      std::string memory = lib::SizeGet::getFileSize(reading->maxMemory);
      memory += '/';
      memory += lib::SizeGet::getFileSize(reading->totalMemory);
      bracket(memory);
    }
  }
  if (!entry.targetName.empty()) bracket(entry.targetName);
  if (!entry.targetType.empty()) bracket(entry.targetType);
  if (!entry.type.empty()) bracket(entry.type);
  out += " : ";
  out += entry.info;
  return out;
}

std::vector<std::shared_ptr<const LogEntry>> Log::getLog(double time) const {
  std::vector<std::shared_ptr<const LogEntry>> out;
  for (const auto& entry : ring_)
    if (time == 0 || entry->time > time) out.push_back(entry);
  return out;
}

std::vector<std::shared_ptr<const LogEntry>> Log::getLogUsePosition(const LogEntry* entry) const {
  auto at = std::find_if(ring_.begin(), ring_.end(), [entry](const auto& e) { return e.get() == entry; });
  auto from = (!entry || at == ring_.end()) ? ring_.begin() : std::next(at);
  return {from, ring_.end()};
}

std::string Log::toString() const {
  std::string out;
  for (size_t i = 0; i < ring_.size(); ++i) {
    if (i) out += '\n';
    out += textOf(*ring_[i]);
  }
  return out;
}

void Log::setMaxItem(int32_t maxItem) {
  // A negative limit counts as 0, which empties the ring now but still lets record() keep the
  // latest entry.
  maxItem_ = maxItem < 0 ? 0 : maxItem;
  while (static_cast<int64_t>(ring_.size()) > maxItem_) ring_.pop_front();
}

}  // namespace frame
