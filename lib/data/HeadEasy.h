#pragma once
// HeadEasy: length framing, a 4-byte payload length before each payload. addHead() writes the length
// big-endian; delHead() reads it in the receive buffer's byte order and takes out one whole frame.
//
// EXAMPLE:
//   socket.flush(*HeadEasy::addHead(body));
//   for (auto& payload : HeadEasy::delHeads(received)) handle(payload->readObject());
//
// A frame announcing more than kMaxPayload bytes cannot be waited for without end: delHead() reports it
// through `tooLarge` and the caller closes the connection.

#include <cstdint>
#include <memory>
#include <vector>

#include "lib/data/CustomByteArray.h"

namespace lib {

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
  // Every whole frame, in order, as delHead() one after another would give them, with info keeping the
  // bytes after the last one. The frames are read at a running position and info is rewritten once, so
  // many small frames cost no more than their bytes (delHead in a loop copies the rest each time).
  static std::vector<std::shared_ptr<CustomByteArray>> delHeads(CustomByteArray& info, bool* tooLarge = nullptr);

 private:
  // The frame at `at`, or null (incomplete or, setting *tooLarge, too large); `at` moves past a frame.
  static std::shared_ptr<CustomByteArray> takeFrame(const CustomByteArray& info, size_t& at, bool* tooLarge);
  // Drops info's first `taken` bytes; its position goes to the end of what is left.
  static void dropFront(CustomByteArray& info, size_t taken);
};

}  // namespace lib
