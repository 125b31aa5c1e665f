#pragma once
// What the targets of the request handlers share: a framework on a manual-clock loop, and a stand-in for
// the connection controller that keeps the reply handler of the request sent, so a target can hand it a
// hostile body under the expected message id.

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/services/Services.h"
#include "engine/value/Bind.h"
#include "engine/value/ByteArray.h"
#include "engine/value/NativeObject.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/SocketItem.h"
#include "lib/data/CustomByteArray.h"

namespace fuzz {

struct HandlerHarness {
  HandlerHarness() : clock(std::make_shared<rt::ManualClock>()), loop(clock), services(loop) {}
  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  rt::Services services;
};

// Answers "Socket.发送" by keeping the request's record; reply() hands its reply handler the body once.
class CapturedRequest {
 public:
  CapturedRequest() : owner_(std::make_shared<Owner>()) {
    frame::g::event().addEventBridge(rt::Value(owner_), "Socket.发送", rt::makeFunction([this](rt::Args a) {
      if (auto packet = a.empty() ? nullptr : a[0].nativeRef<game::control::SocketPacket>()) record_ = packet;
      return rt::Value();
    })).release();
  }
  void reply(std::span<const uint8_t> bytes) {
    auto record = std::exchange(record_, nullptr);
    if (!record || !record->onReply) return;
    auto body = lib::CustomByteArray::create();
    body->writeBytes(bytes);
    body->setPosition(0);
    record->onReply(record->replyId(), body);
  }

 private:
  struct Owner : rt::NativeObject {};
  std::shared_ptr<Owner> owner_;
  std::shared_ptr<game::control::SocketPacket> record_;
};

}  // namespace fuzz
