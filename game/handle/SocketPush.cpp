/*
 * Carries a request to the connection controller as one bridge event, together with two wrapped
 * callbacks for reply and failure. The reply callback turns the raw body into a byte buffer before
 * the caller's handler runs.
 */
#include "game/handle/SocketPush.h"

#include "engine/value/Bind.h"
#include "engine/value/ByteArray.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/SocketItem.h"
#include "game/handle/HandleKeys.h"
#include "lib/data/CustomByteArray.h"

namespace handle {

std::shared_ptr<lib::CustomByteArray> replyBody(const rt::Value& body) {
  auto bytes = body.byteArrayRef();
  if (!bytes) return nullptr;
  // A body that already has the wanted type is shared, not copied.
  if (auto custom = std::dynamic_pointer_cast<lib::CustomByteArray>(bytes)) return custom;
  auto copy = lib::CustomByteArray::create();
  copy->assign(bytes->bytes(), 0);
  return copy;
}

void socketPush(std::shared_ptr<game::net::SocketRequest> request, ReplyHandler onReply,
                std::function<void()> onFail, SendFlags flags) {
  auto replyFn = rt::makeFunction([onReply](uint32_t id, rt::Value body) {
    auto buffer = replyBody(body);
    // A body without bytes becomes an empty buffer, because the handler takes a reference and
    // cannot be given null.
    if (!buffer) buffer = lib::CustomByteArray::create();
    if (onReply) onReply(id, *buffer);
  });
  auto failFn = rt::makeFunction([onFail] {
    if (onFail) onFail();
  });
  const auto answers = frame::g::event().runEventBridge(
      keys::kSocketSend, game::control::SocketPacket::wrap(std::move(request)), rt::Value(replyFn),
      rt::Value(failFn), flags.repeat, flags.closeWhenDone, flags.alertOnFailure, flags.showWaiting);
  // No answer means no listener took the event, so failFn would never be called.
  if (answers.empty() && onFail) onFail();
}

void socketClose() { frame::g::event().runEventBridge(keys::kSocketClose); }

}  // namespace handle
