/*
 * Passes each line to one process-wide sink, or to stderr while that is empty; a capture puts its
 * own sink in and gives the former one back when it ends.
 */
#include "engine/base/RuntimeLog.h"

#include <cstdio>

namespace rt {
namespace {

LogSink& sink() {
  static LogSink current;
  return current;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

LogSink setLogSink(LogSink next) {
  LogSink previous = std::move(sink());
  sink() = std::move(next);
  return previous;
}

void logLine(LogLevel level, std::string_view line) {
  if (sink()) {
    sink()(level, line);
    return;
  }
  // A string_view need not end in a null, so the precision bounds what is printed.
  std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(line.size()), line.data());
}

CapturedLog::CapturedLog() {
  previous_ = setLogSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

// Captures that overlap must end in reverse order, since each restores the sink it found.
CapturedLog::~CapturedLog() { setLogSink(std::move(previous_)); }

bool CapturedLog::contains(std::string_view fragment) const {
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace rt
