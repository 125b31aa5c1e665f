#pragma once
// HeadEasy: length framing, a 4-byte payload length before each payload. addHead() writes the length
// big-endian; delHead() reads it in the receive buffer's byte order and takes out one whole frame.
//
// EXAMPLE:
//   socket.flush(*HeadEasy::addHead(body));
//   while (auto payload = HeadEasy::delHead(received)) handle(payload->readObject());
//
// A frame announcing more than kMaxPayload bytes cannot be waited for without end: delHead() reports it
// through `tooLarge` and the caller closes the connection.

#include <cstdint>
#include <memory>
#include <vector>

#include "lib/data/CustomByteArray.h"

namespace lib {

class ForeverSocket;

class HeadEasy {
 public:
  static constexpr uint32_t kMaxPayload = 16u * 1024 * 1024;

  // A new big-endian buffer: the length of info (unsigned 32-bit, big-endian), then every byte of info.
  // info's position goes to 0; the result's stands at its end.
  static std::shared_ptr<CustomByteArray> addHead(CustomByteArray& info);
  // The payload of the first whole frame (byte order of info, positioned at 0), with the bytes after the
  // frame kept as info's whole content; null while the frame is incomplete (info unchanged). A length
  // above kMaxPayload gives null and sets *tooLarge.
  static std::shared_ptr<CustomByteArray> delHead(CustomByteArray& info, bool* tooLarge = nullptr);
  // Every whole frame in the connection's receive buffer, in order. A frame announcing more than
  // kMaxPayload closes the connection (the frames before it are still returned).
  static std::vector<std::shared_ptr<CustomByteArray>> delHeads(ForeverSocket& link);
};

}  // namespace lib
