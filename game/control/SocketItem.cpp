/*
 * Carries one request to its single ending. The four ways to finish all pass through end, which
 * admits the first and refuses the rest; the winner then empties the record's reply and failure
 * handlers, releasing what they captured.
 */
#include "game/control/SocketItem.h"

#include <string>

#include "frame/g.h"

namespace game::control {

std::string SocketItem::nameForLog() const { return record_.nameForLog(); }

ReplyCopy SocketItem::isCopy(uint32_t id, const lib::CustomByteArray& body) const {
  if (!record_.isCopy) return ReplyCopy::No;
  auto copy = lib::CustomByteArray::create();
  copy->setEndian(rt::Endian::Little);
  copy->assign(body.bytes(), 0);
  return record_.isCopy(id, *copy);
}

bool SocketItem::end(SocketOutcome outcome, std::string_view why) {
  // If reply came first, a later fail finds Replied here, logs its own reason and returns false,
  // and outcome_ stays Replied.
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
  ReplyHandler method = std::move(record_.onReply);
  record_.onFail = {};
  if (method) method(id, std::move(body));
  return true;
}

bool SocketItem::sent() {
  if (!end(SocketOutcome::Sent, "sent")) return false;
  record_.onReply = {};
  record_.onFail = {};
  return true;
}

bool SocketItem::drop(std::string_view why) {
  if (!end(SocketOutcome::Dropped, why)) return false;
  record_.onReply = {};
  record_.onFail = {};
  return true;
}

bool SocketItem::fail(std::string_view why) {
  if (!end(SocketOutcome::Failed, why)) return false;
  // Runs from a local, as in reply, so record_ holds neither handler by the time the callback can
  // reach this item again.
  FailureHandler failed = std::move(record_.onFail);
  record_.onReply = {};
  if (failed) failed(written_);
  return true;
}

}  // namespace game::control
