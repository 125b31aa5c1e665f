#pragma once
// Every request and reply class with its message id, in id order, for checks over the whole protocol, and
// the reply class of an id.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/net/Record.h"

namespace game::net {

enum class MessageKind { Request, Reply };

struct MessageInfo {
  const char* name;
  uint32_t id;
  MessageKind kind;
};

extern const MessageInfo kMessages[];
extern const size_t kMessageCount;

// A new reply of the class with that message id; null for a request's id or an unknown one.
std::unique_ptr<SocketReply> makeReply(uint32_t id);

}  // namespace game::net
