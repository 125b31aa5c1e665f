#include "game/control/Request.h"

#include "engine/value/Bind.h"
#include "engine/value/ByteArray.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/ControlKeys.h"
#include "game/control/SocketItem.h"

namespace game::control {

void sendThroughConnection(std::shared_ptr<net::SocketRequest> request, RawReplyHandler onReply,
                           std::function<void()> onFail, SendFlags flags, RawCopyCheck isCopy) {
  auto replyFn = rt::makeFunction([onReply](uint32_t id, rt::Value body) {
    std::shared_ptr<lib::CustomByteArray> buffer;
    if (auto bytes = body.byteArrayRef()) {
      buffer = std::dynamic_pointer_cast<lib::CustomByteArray>(bytes);
      if (!buffer) {
        buffer = lib::CustomByteArray::create();
        buffer->assign(bytes->bytes(), 0);
      }
    }
    if (!buffer) buffer = lib::CustomByteArray::create();
    if (onReply) onReply(id, *buffer);
  });
  auto failFn = rt::makeFunction([onFail] {
    if (onFail) onFail();
  });
  auto& event = frame::g::event();
  const rt::Value packet = SocketPacket::wrap(std::move(request));
  std::vector<rt::Value> answers;
  if (isCopy) {
    auto copyFn = rt::makeFunction([isCopy](uint32_t id, rt::Value body) {
      auto bytes = body.byteArrayRef();
      auto buffer = std::dynamic_pointer_cast<lib::CustomByteArray>(bytes);
      if (!buffer) {
        buffer = lib::CustomByteArray::create();
        if (bytes) buffer->assign(bytes->bytes(), 0);
      }
      return static_cast<double>(isCopy(id, *buffer));
    });
    answers = event.runEventBridge(keys::kSocketSend, packet, rt::Value(replyFn), rt::Value(failFn), flags.repeat,
                                   flags.closeWhenDone, flags.alertOnFailure, flags.showWaiting, rt::Value(copyFn));
  } else {
    answers = event.runEventBridge(keys::kSocketSend, packet, rt::Value(replyFn), rt::Value(failFn), flags.repeat,
                                   flags.closeWhenDone, flags.alertOnFailure, flags.showWaiting);
  }
  if (answers.empty() && onFail) onFail();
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
