/*
 * Keeps logging out of the template header: calls that find nothing pending land here, a nameless
 * one as "?".
 */
#include "game/app/OnceCallback.h"

#include "frame/g.h"
#include "frame/log/LogType.h"

namespace app::internal {

void logSecondRun(const std::string& name) {
  frame::g::log().pushLog(frame::LogSource::ofClass("app.OnceCallback"), frame::LogType::_ErrorLog,
                          "continuation ran again or was never set: " + (name.empty() ? std::string("?") : name));
}

}  // namespace app::internal
