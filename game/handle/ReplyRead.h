#pragma once
// Reading a reply in the handlers' fixed order: first the message id, then the body whole, then the
// result. Each handler decides what each outcome does (the shared alerts of the global root, its own
// callbacks); only an Accepted reply may change the models.
//
// EXAMPLE:
//   SC_PACK_FIND_GUILD_RS rs;
//   switch (readReply(id, body, rs)) {
//     case ReplyRead::Accepted: ...; break;
//     case ReplyRead::Refused: app::AllData::getInstance().socketError(rs.miResult); break;
//     case ReplyRead::WrongId: case ReplyRead::Short: ...; break;
//   }

#include <cstdint>

namespace lib {
class CustomByteArray;
}

namespace handle {

enum class ReplyRead {
  Accepted,  ///< the expected id, decoded whole, result 0
  Refused,   ///< the expected id, decoded whole, another result
  WrongId,   ///< a reply of another message id; nothing decoded
  Short,     ///< the body ended early (the decoder has logged it); handled as a reply of another id
};

template <typename Reply>
ReplyRead readReply(uint32_t messageId, lib::CustomByteArray& body, Reply& out) {
  if (messageId != Reply::ID) return ReplyRead::WrongId;
  out.readByte(body);
  if (!out.decodedWhole()) return ReplyRead::Short;
  return out.miResult == 0 ? ReplyRead::Accepted : ReplyRead::Refused;
}

}  // namespace handle
