/*
 * Puts a length before a payload and cuts whole payloads back out of a receive buffer that may end
 * in the middle of a frame. takeFrame() reads one frame at an offset without changing the buffer;
 * delHead() and delHeads() then remove the consumed bytes through dropFront(). Null means either
 * incomplete or too large, and only the flag tells them apart.
 */
#include "lib/data/HeadEasy.h"

namespace lib {

std::shared_ptr<CustomByteArray> HeadEasy::addHead(CustomByteArray& info) {
  auto out = CustomByteArray::create();
  out->setEndian(rt::Endian::Big);
  out->writeUnsignedInt(static_cast<uint32_t>(info.length()));
  info.setPosition(0);
  out->writeBytes(info.data());
  return out;
}

std::shared_ptr<CustomByteArray> HeadEasy::takeFrame(const CustomByteArray& info, size_t& at, bool* tooLarge) {
  // at must not lie past the end; the callers start at 0 and advance by whole frames only.
  const auto bytes = info.data().subspan(at);
  if (bytes.size() < 4) return nullptr;
  uint32_t n;
  if (info.endian() == rt::Endian::Big)
    n = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
  else
    n = (uint32_t{bytes[3]} << 24) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[1]} << 8) | bytes[0];
  // Tested before completeness, so an oversized length is reported at once.
  if (n > kMaxPayload) {
    if (tooLarge) *tooLarge = true;
    return nullptr;
  }
  if (bytes.size() - 4 < n) return nullptr;
  auto payload = CustomByteArray::create();
  payload->setEndian(info.endian());
  payload->writeBytes(bytes.subspan(4, n));
  payload->setPosition(0);
  at += 4 + size_t{n};
  return payload;
}

void HeadEasy::dropFront(CustomByteArray& info, size_t taken) {
  // The remainder is copied out before assign() replaces the content it comes from.
  std::vector<uint8_t> rest(info.data().begin() + static_cast<std::ptrdiff_t>(taken), info.data().end());
  const size_t restSize = rest.size();
  info.assign(std::move(rest), restSize);
}

std::shared_ptr<CustomByteArray> HeadEasy::delHead(CustomByteArray& info, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  size_t at = 0;
  auto payload = takeFrame(info, at, tooLarge);
  if (payload) dropFront(info, at);
  return payload;
}

std::vector<std::shared_ptr<CustomByteArray>> HeadEasy::delHeads(CustomByteArray& info, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  std::vector<std::shared_ptr<CustomByteArray>> frames;
  size_t at = 0;
  while (auto payload = takeFrame(info, at, tooLarge)) frames.push_back(std::move(payload));
  // Frames ahead of an oversized one are still returned and dropped, leaving its header at the
  // front.
  if (!frames.empty()) dropFront(info, at);
  return frames;
}

}  // namespace lib
