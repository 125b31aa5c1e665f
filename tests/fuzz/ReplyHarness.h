#pragma once
// What the reply-applier targets share: a manual-clock loop whose services are attached to a fresh
// framework and global root for each input, a stand-in connection that keeps the record of the
// request sent, and the hand-over of the input's body to that handler under the expected message id.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/services/Services.h"
#include "engine/value/Bind.h"
#include "engine/base/ClassWideState.h"
#include "engine/value/ByteArray.h"
#include "engine/value/NativeObject.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/control/SocketItem.h"
#include "lib/data/CustomByteArray.h"

namespace fuzz {

// Runs `send` on a fresh framework and root, then answers the request it queued with `body`.
inline void answerSentRequest(std::span<const uint8_t> body, const std::function<void()>& send) {
  struct Owner : rt::NativeObject {};
  struct Harness {
    Harness() : clock(std::make_shared<rt::ManualClock>()), loop(clock), services(loop) {}
    std::shared_ptr<rt::ManualClock> clock;
    rt::FrameLoop loop;
    rt::Services services;
  };
  static Harness harness;
  frame::g::resetForTesting();
  frame::g::attach(&harness.services);
  rt::resetClassWideState();

  std::shared_ptr<game::control::SocketPacket> record;
  auto owner = std::make_shared<Owner>();
  frame::g::event().addEventBridge(rt::Value(owner), "Socket.发送", rt::makeFunction([&](rt::Args a) {
    if (auto packet = a.empty() ? nullptr : a[0].nativeRef<game::control::SocketPacket>()) record = packet;
    return rt::Value();
  })).release();
  send();
  if (record && record->onReply) {
    auto bytes = lib::CustomByteArray::create();
    bytes->writeBytes(body);
    bytes->setPosition(0);
    record->onReply(record->replyId(), bytes);
  }
  record = nullptr;
  rt::resetClassWideState();
  frame::g::resetForTesting();
}

}  // namespace fuzz
