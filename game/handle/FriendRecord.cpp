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

void endFailedListFetch(std::string_view handler, ReplyRead outcome, uint32_t code) {
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  auto& log = frame::g::log();
  const auto source = frame::LogSource::ofClass(handler);
  switch (outcome) {
    case ReplyRead::Refused:
      log.pushLog(source, frame::LogType::_Warning, "refused: " + std::to_string(code));
      app::AllData::getInstance().socketError(code);
      return;
    case ReplyRead::WrongId:
      log.pushLog(source, frame::LogType::_Warning, "reply of another message id");
      app::AllData::getInstance().socketIdError();
      return;
    case ReplyRead::Short:
      log.pushLog(source, frame::LogType::_Warning, "reply body ended early");
      app::AllData::getInstance().socketIdError();
      return;
    case ReplyRead::Accepted:
      return;
  }
}

void sendListFetch(std::shared_ptr<game::net::SocketRequest> request, ReplyHandler onReply,
                   std::function<void()> onLost, std::string_view handler, SendFlags flags,
                   std::string_view waitingText) {
  // Without a controller the failure comes back inside the push: no overlay is left open then.
  auto lostAtOnce = std::make_shared<bool>(false);
  auto sending = std::make_shared<bool>(true);
  const std::string name(handler);
  socketPush(std::move(request), std::move(onReply),
             [onLost = std::move(onLost), lostAtOnce, sending, name] {
               if (*sending) *lostAtOnce = true;
               frame::g::event().runEventBridge(keys::kCloseWaiting);
               frame::g::log().pushLog(frame::LogSource::ofClass(name), frame::LogType::_Warning, "request failed");
               if (onLost) onLost();
             },
             flags);
  *sending = false;
  if (!*lostAtOnce) frame::g::event().runEventBridge(keys::kOpenWaiting, waitingText, kWaitingMs, false);
}

}  // namespace handle
