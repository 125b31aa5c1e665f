/*
 * Builds the error lines and statuses that message code reports when a body does not decode or
 * does not fit the wire. The two log functions write only while the log is on. The three limit
 * functions compare nothing themselves: the caller has found the excess, and they put its numbers
 * into an out-of-range status.
 */
#include "game/net/internal/Codec.h"

#include <stdexcept>
#include <string>

#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"

namespace game::net::internal {

namespace {
// Begins with a space because the class name is joined directly in front of it.
constexpr const char* kMismatch = " 解二进制包readByte出错,前后端包对应不上!";
}

void logReplyDecodeError(uint32_t id, std::string_view className) {
  frame::Log& log = frame::g::log();
  // Leaves before the text is built, so logging that is off costs no string work.
  if (!log.isLog) return;
  std::string text = "ID:" + std::to_string(id) + " " + std::string(className) + kMismatch;
  log.pushLog(frame::LogSource::ofClass(className), frame::LogType::_ErrorLog, text);
}

void stopAtPartialRecord() { throw std::runtime_error("nested record cut short"); }

void logRecordDecodeError(std::string_view className) {
  frame::Log& log = frame::g::log();
  if (!log.isLog) return;
  std::string text = "包结构体 " + std::string(className) + kMismatch;
  log.pushLog(frame::LogSource::ofClass(className), frame::LogType::_ErrorLog, text);
}

rt::Status textTooLong(std::string_view owner, std::string_view field, size_t bytes) {
  return rt::outOfRange("{}.{} holds {} bytes, more than the 65535 a text field carries", owner, field, bytes);
}

rt::Status listTooLong(std::string_view owner, std::string_view field, size_t size, uint32_t limit) {
  return rt::outOfRange("{}.{} holds {} elements, more than the {} its count carries", owner, field, size, limit);
}

rt::Status bodyTooLong(std::string_view owner, size_t bytes) {
  return rt::outOfRange("{} body is {} bytes, more than the 65519 a frame carries", owner, bytes);
}

}  // namespace game::net::internal
