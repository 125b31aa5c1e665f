#pragma once
// Every request and reply class with its message id, in id order, for checks over the whole protocol.

#include <cstddef>
#include <cstdint>

namespace game::net {

enum class MessageKind { Request, Reply };

struct MessageInfo {
  const char* name;
  uint32_t id;
  MessageKind kind;
};

extern const MessageInfo kMessages[];
extern const size_t kMessageCount;

}  // namespace game::net
