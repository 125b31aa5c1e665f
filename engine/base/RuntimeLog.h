#pragma once
// The runtime's own diagnostics (a soft failure in a display setter, a damaged store file, a failed decode).
// Lines go to one replaceable sink: stderr by default, a capturing sink in tests, the framework's log later.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel level, std::string_view line)>;

// Replaces the sink and returns the previous one. An empty sink restores stderr.
LogSink setLogSink(LogSink sink);
void logLine(LogLevel level, std::string_view line);

template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

// Collects every line while alive and restores the previous sink when destroyed. For tests.
class CapturedLog {
 public:
  CapturedLog();
  ~CapturedLog();
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace rt
