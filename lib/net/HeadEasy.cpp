/*
 * Builds length-prefixed frames and cuts them back out of a receive buffer that later arrivals
 * append to. Each cut leaves only the unread tail behind, so the same buffer can be offered again
 * once more bytes are in.
 */
#include "lib/net/HeadEasy.h"

#include "lib/net/ForeverSocket.h"

namespace lib {

std::shared_ptr<CustomByteArray> HeadEasy::addHead(CustomByteArray& info) {
  auto out = CustomByteArray::create();
  out->setEndian(rt::Endian::Big);
  out->writeUnsignedInt(static_cast<uint32_t>(info.length()));
  info.setPosition(0);
  out->writeBytes(info.data());
  return out;
}

std::shared_ptr<CustomByteArray> HeadEasy::delHead(CustomByteArray& info, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  const auto bytes = info.data();
  if (bytes.size() < 4) return nullptr;
  uint32_t n;
  // The bytes 00 00 01 02 give 258 in big-endian order and 33619968 in little-endian.
  if (info.endian() == rt::Endian::Big)
    n = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
  else
    n = (uint32_t{bytes[3]} << 24) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[1]} << 8) | bytes[0];
  if (n > kMaxPayload) {
    if (tooLarge) *tooLarge = true;
    return nullptr;
  }
  // At least 4 bytes are present here, so the subtraction cannot wrap; n = 5 needs 9 in all.
  if (bytes.size() - 4 < n) return nullptr;
  auto payload = CustomByteArray::create();
  payload->setEndian(info.endian());
  payload->writeBytes(bytes.subspan(4, n));
  payload->setPosition(0);
  // The tail is copied out before assign() replaces the content it comes from.
  std::vector<uint8_t> rest(bytes.begin() + 4 + n, bytes.end());
  const size_t restSize = rest.size();
  info.assign(std::move(rest), restSize);
  return payload;
}

std::vector<std::shared_ptr<CustomByteArray>> HeadEasy::delHeads(ForeverSocket& link) {
  std::vector<std::shared_ptr<CustomByteArray>> frames;
  bool tooLarge = false;
  while (auto payload = delHead(*link.byte, &tooLarge)) frames.push_back(std::move(payload));
  if (tooLarge) {
    // Emptied as well as closed, because closing leaves this buffer alone and the oversized length
    // would head the next connection's data.
    link.byte->clear();
    link.close();
  }
  return frames;
}

}  // namespace lib
