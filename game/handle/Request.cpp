#include "game/handle/Request.h"

#include <string>

#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"

namespace handle {
namespace {

void errorLine(std::string line) {
  frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog, line);
}

}  // namespace

void showFault(const RequestFault& fault, const FaultShell& shell, FaultLines lines) {
  if (game::control::reactToWrongId(fault, frame::LogSource(), lines.wrongId, shell.wrongId)) return;
  if (fault.refused()) {
    if (shell.refused) shell.refused(fault.result);
  } else if (fault.why == RequestFailure::NoReply && !lines.lost.empty()) {
    errorLine(std::string(lines.lost));
  }
}

void showFault(const RequestFault& fault, FaultLines lines) {
  showFault(fault,
            {.refused = [](uint32_t result) { app::AllData::getInstance().socketError(result); },
             .wrongId = [] { app::AllData::getInstance().socketIdError(); }},
            lines);
}

}  // namespace handle
