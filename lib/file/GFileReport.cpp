/*
 * Sends each report to exactly one place, chosen at the moment of sending.
 */
#include "lib/file/GFileReport.h"

#include "frame/g.h"

namespace lib {

std::function<void(const std::string&)> GFileReport::handler;

void GFileReport::send(const std::string& text) {
  if (handler) handler(text);
  else frame::g::log().pushLog(nullptr, frame::LogType::_ErrorLog, text);
}

}  // namespace lib
