/*
 * Forwards text lookups to the language manager and log lines to the program's log, adding only
 * the conversions they need.
 */
#include "game/view/Lang.h"

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "ui/language/LanguageManage.h"

namespace view {

std::string lang(std::string_view id, const std::vector<rt::Value>& values) {
  return ui::language().getString(id, values);
}

std::string lang(int64_t id, const std::vector<rt::Value>& values) {
  // 0 gives an empty text without a lookup; 120 is looked up as "120".
  return id == 0 ? std::string() : ui::language().getString(std::to_string(id), values);
}

void log(std::string_view kind, std::string_view line, const frame::LogSource& source) {
  frame::g::log().pushLog(source, kind, std::string(line));
}

void logError(std::string_view line) { log(frame::LogType::_ErrorLog, line); }

}  // namespace view
