/*
 * Writes the fixed header and cuts a received byte stream into messages. append() adds bytes at
 * the end of one buffer, next() checks the message at the read offset and moves past it, and the
 * body is a view into that buffer, not a copy.
 */
#include "game/control/PackageReader.h"

namespace game::control {
namespace {

uint32_t le(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int k = 0; k < bytes; ++k) v |= static_cast<uint32_t>(p[k]) << (8 * k);
  return v;
}

void put(uint8_t* p, uint32_t v, int bytes) {
  for (int k = 0; k < bytes; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}

}  // namespace

std::array<uint8_t, kPackageHeadSize> encodePackageHead(size_t bodyLength, uint16_t id, uint32_t addressToken,
                                                        uint16_t portToken, uint32_t userId) {
  std::array<uint8_t, kPackageHeadSize> out{};
  // The length field has two bytes: a body of 65519 gives 65535, while 65520 would wrap to 0.
  put(&out[0], static_cast<uint32_t>(bodyLength + kPackageHeadSize), 2);
  put(&out[2], 0, 2);
  put(&out[4], id, 2);
  put(&out[6], addressToken, 4);
  put(&out[10], portToken, 2);
  put(&out[12], userId, 4);
  return out;
}

void PackageReader::append(std::span<const uint8_t> bytes) {
  // Taken bytes are dropped only when nothing else is left or more than 4096 have piled up, so
  // small reads don't shift the remainder each time.
  if (start_ > 0 && (start_ == buffer_.size() || start_ > 4096)) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  // Erasing or inserting can move the storage body_ points into, so the view is dropped first.
  body_ = {};
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

size_t PackageReader::declared() const { return buffered() >= 2 ? le(&buffer_[start_], 2) : 0; }

std::optional<uint16_t> PackageReader::nextWholeId() const {
  if (buffered() <= kPackageHeadSize) return std::nullopt;
  const uint8_t* p = &buffer_[start_];
  const size_t total = le(p, 2);
  if (total < kPackageHeadSize || buffered() < total) return std::nullopt;
  return static_cast<uint16_t>(le(p + 4, 2));
}

PackageReader::Status PackageReader::next() {
  body_ = {};
  if (buffered() < kPackageHeadSize) return Status::NeedMore;
  const uint8_t* p = &buffer_[start_];
  const size_t total = le(p, 2);
  // Checked before the wait for more bytes, and start_ stays put, so repeated calls keep returning
  // Corrupt until clear().
  if (total < kPackageHeadSize) return Status::Corrupt;
  // A message is whole once more than its header has arrived: a bare header waits for the next byte.
  if (buffered() <= kPackageHeadSize || buffered() < total) return Status::NeedMore;
  head_.total = static_cast<uint16_t>(total);
  head_.id = static_cast<uint16_t>(le(p + 4, 2));
  head_.addressToken = le(p + 6, 4);
  head_.portToken = static_cast<uint16_t>(le(p + 10, 2));
  head_.userId = le(p + 12, 4);
  body_ = std::span<const uint8_t>(p + kPackageHeadSize, total - kPackageHeadSize);
  // Compared before taken_ advances, so the message's first byte decides: with a mark at 140, one
  // starting at 120 is stale even if its tail arrived later, and one starting at 140 is not.
  stale_ = taken_ < staleEnd_;
  start_ += total;
  taken_ += total;
  return Status::Message;
}

void PackageReader::clear() {
  buffer_.clear();
  start_ = 0;
  body_ = {};
  taken_ = 0;
  staleEnd_ = 0;
  stale_ = false;
}

std::vector<std::string> HeaderTokens::take(const PackageHead& head) {
  std::vector<std::string> changed;
  // The address is taken from id 2 alone, the port from any header.
  if (head.id == 2 && head.addressToken != address) {
    changed.push_back("包头IP由 " + std::to_string(address) + " 改为:" + std::to_string(head.addressToken));
    address = head.addressToken;
  }
  if (head.portToken != port) {
    changed.push_back("端口IP由 " + std::to_string(port) + " 改为:" + std::to_string(head.portToken));
    port = head.portToken;
  }
  return changed;
}

}  // namespace game::control
