/*
 * Gives list fetches a common waiting overlay and common endings for when they do not succeed. The
 * overlay is opened and closed through the event bridge, and both endings close it before they log
 * or report anything. No state is kept here; the handler name passed in only labels the log lines.
 */
#include "game/handle/FriendRecord.h"

#include <string>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/handle/HandleKeys.h"

namespace handle {
namespace {

constexpr double kWaitingMs = 5000;

}  // namespace

void endFailedListFetch(std::string_view handler, const RequestFault& fault) {
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  auto& log = frame::g::log();
  const auto source = frame::LogSource::ofClass(handler);
  // Tested first, so a reply with a foreign id is never treated as a refusal.
  if (game::control::reactToWrongId(fault, source, "reply of another message id ",
                                    [] { app::AllData::getInstance().socketIdError(); }, frame::LogType::_Warning))
    return;
  if (fault.refused()) {
    log.pushLog(source, frame::LogType::_Warning, "refused: " + std::to_string(fault.result));
    app::AllData::getInstance().socketError(fault.result);
  } else if (fault.why == RequestFailure::ShortBody) {
    log.pushLog(source, frame::LogType::_Warning, "reply body ended early");
    app::AllData::getInstance().socketIdError();
  }
}

void endLostListFetch(std::string_view handler, const std::function<void()>& onLost) {
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  frame::g::log().pushLog(frame::LogSource::ofClass(handler), frame::LogType::_Warning, "request failed");
  // Runs after the overlay is closed, so a callback that starts another fetch keeps its new
  // overlay.
  if (onLost) onLost();
}

void openListFetchWaiting(std::string_view waitingText) {
  frame::g::event().runEventBridge(keys::kOpenWaiting, waitingText, kWaitingMs, false);
}

}  // namespace handle
