/*
 * Wraps a request and its callbacks into one packet and hands it to the connection over the event
 * bridge, which also carries the call to close. A reply of the wrong id is logged here and can
 * reopen the login.
 */
#include "game/control/Request.h"

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/ControlKeys.h"
#include "game/control/SocketItem.h"

namespace game::control {

void sendThroughConnection(std::shared_ptr<net::SocketRequest> request, RawReplyHandler onReply,
                           FailureHandler onFail, SendFlags flags, RawCopyCheck isCopy) {
  auto packet = std::make_shared<SocketPacket>(std::move(request));
  // Set even when the caller gave no `onReply`, so SocketItem::awaitsReply holds and the request
  // waits for an answer instead of ending once written.
  packet->onReply = [onReply](uint32_t id, std::shared_ptr<lib::CustomByteArray> body) {
    if (!body) body = lib::CustomByteArray::create();
    if (onReply) onReply(id, *body);
  };
  packet->onFail = [onFail](bool written) {
    if (onFail) onFail(written);
  };
  packet->flags = flags;
  packet->isCopy = std::move(isCopy);
  const auto answers = frame::g::event().runEventBridge(keys::kSocketSend, rt::Value(std::move(packet)));
  // No answer means no handler took the packet; `false` reports nothing written, which makes
  // changeNeverSent true for a request that changes state.
  if (answers.empty() && onFail) onFail(false);
}

bool reactToWrongId(const RequestFault& fault, const frame::LogSource& source, std::string_view line,
                    const std::function<void()>& reopenLogin, std::string_view kind) {
  if (fault.why != RequestFailure::WrongId) return false;
  frame::g::log().pushLog(source, kind, std::string(line) + fault.idText());
  if (reopenLogin) reopenLogin();
  return true;
}

void closeConnection() { frame::g::event().runEventBridge(keys::kSocketClose); }

}  // namespace game::control
