#include "game/control/SocketItem.h"

#include <string>

#include "frame/g.h"

namespace game::control {

SocketItem::SocketItem(std::shared_ptr<net::SocketRequest> info, ReplyHandler method, FailureHandler failedMethod,
                       uint32_t repeatMax, bool completeClose, bool failedAutoShow, bool showWaiting)
    : info(std::move(info)),
      repeatMax(repeatMax),
      completeClose(completeClose),
      failedAutoShow(failedAutoShow),
      showWaiting(showWaiting),
      method_(std::move(method)),
      failedMethod_(std::move(failedMethod)) {}

std::string SocketItem::nameForLog() const { return info ? info->className() : std::string(); }

bool SocketItem::end(SocketOutcome outcome, std::string_view why) {
  if (ended()) {
    frame::g::log().pushLog(this, frame::LogType::_Warning, "Socket 请求已结束,忽略 : ID : " + std::to_string(id()),
                            std::string(why));
    return false;
  }
  outcome_ = outcome;
  return true;
}

bool SocketItem::reply(uint32_t id, std::shared_ptr<lib::CustomByteArray> body) {
  if (!end(SocketOutcome::Replied, "reply")) return false;
  // Ended before calling out: the handler may push, close or drop this item.
  ReplyHandler method = std::move(method_);
  failedMethod_ = {};
  if (method) method(id, std::move(body));
  return true;
}

bool SocketItem::sent() {
  if (!end(SocketOutcome::Sent, "sent")) return false;
  method_ = {};
  failedMethod_ = {};
  return true;
}

bool SocketItem::fail(std::string_view why) {
  if (!end(SocketOutcome::Failed, why)) return false;
  FailureHandler failed = std::move(failedMethod_);
  method_ = {};
  if (failed) failed();
  return true;
}

}  // namespace game::control
