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
  if (fault.why == RequestFailure::NoReply && !lines.lost.empty()) errorLine(std::string(lines.lost));
  if (fault.refused()) {
    if (shell.refused) shell.refused(fault.result);
  } else {
    showLost(fault, shell);
  }
}

void showLost(const RequestFault& fault, const FaultShell& shell) {
  if (fault.outcomeUnknown()) {
    if (shell.outcomeUnknown) shell.outcomeUnknown();
  } else if (fault.changeNeverSent()) {
    // Its options kept the connection's alert away, for a lost answer's sake: said here instead.
    if (shell.connectFailed) shell.connectFailed();
  } else if (fault.why == RequestFailure::ShortBody && fault.alertAsked) {
    // The connection took the reply as an answer and alerted nothing: the alert it gives a lost one.
    if (shell.unusable) shell.unusable();
  }
}

FaultShell rootShell() {
  return {.refused = [](uint32_t result) { app::AllData::getInstance().socketError(result); },
          .wrongId = [] { app::AllData::getInstance().socketIdError(); },
          .unusable = [] { app::AllData::getInstance().socketUnusable(); },
          .outcomeUnknown = [] { app::AllData::getInstance().outcomeUnknown(); },
          .connectFailed = [] { app::AllData::getInstance().connectFailed(); }};
}

void showFault(const RequestFault& fault, FaultLines lines) { showFault(fault, rootShell(), lines); }

void showLost(const RequestFault& fault) { showLost(fault, rootShell()); }

}  // namespace handle
