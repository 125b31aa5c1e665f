#pragma once
// The game server's framing: every message is a 16-byte little-endian header (total length with the
// header, reserved, message id, address token, port token, user id) and then the body. PackageReader cuts
// received bytes into whole messages: each body is exactly total - 16 bytes and what follows stays for the
// next message. A message is taken once more than 16 bytes are buffered, so a bare header waits for the
// byte that follows it. A total below 16 can never be a message; the stream is then corrupt.
//
// EXAMPLE:
//   reader.append(bytes);
//   while (auto status = reader.next(); status == PackageReader::Status::Message) use(reader.head(), reader.body());

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game::control {

inline constexpr size_t kPackageHeadSize = 16;
// The total length is a u16, header included.
inline constexpr size_t kMaxPackageSize = 0xFFFF;
inline constexpr size_t kMaxBodySize = kMaxPackageSize - kPackageHeadSize;

struct PackageHead {
  uint16_t total = 0;
  uint16_t id = 0;
  uint32_t addressToken = 0;
  uint16_t portToken = 0;
  uint32_t userId = 0;
};

// The tokens the server's headers hand the connection, carried by each later write's header: the address
// token of reply 2 and the port token of every message.
struct HeaderTokens {
  uint32_t address = 0;
  uint16_t port = 0;
  // Takes the tokens `head` gives; the log lines of those that changed.
  std::vector<std::string> take(const PackageHead& head);
};

// The header of a message whose body has `bodyLength` bytes (at most kMaxBodySize).
std::array<uint8_t, kPackageHeadSize> encodePackageHead(size_t bodyLength, uint16_t id, uint32_t addressToken,
                                                        uint16_t portToken, uint32_t userId);

class PackageReader {
 public:
  enum class Status : uint8_t {
    NeedMore,  ///< No whole message buffered yet.
    Message,   ///< head() and body() hold the message just taken.
    Corrupt,   ///< The buffered header declares fewer than 16 bytes; nothing more can be read.
  };

  void append(std::span<const uint8_t> bytes);
  // Takes the next whole message from the front of the buffer.
  Status next();
  void clear();
  // Marks everything buffered so far as stale: messages that began before this point report stale().
  void markStale() { staleEnd_ = taken_ + buffered(); }
  // Whether the last message taken began before the last markStale().
  bool stale() const { return stale_; }

  // The last message taken; body() is valid until the next append(), next() or clear().
  const PackageHead& head() const { return head_; }
  std::span<const uint8_t> body() const { return body_; }
  // The id of the whole message buffered next, or nothing while none is whole.
  std::optional<uint16_t> nextWholeId() const;
  // Bytes buffered and not yet taken.
  size_t buffered() const { return buffer_.size() - start_; }
  // The total length the buffered header declares, or 0 while fewer than 2 bytes are buffered.
  size_t declared() const;

 private:
  std::vector<uint8_t> buffer_;
  size_t start_ = 0;
  PackageHead head_;
  std::span<const uint8_t> body_;
  uint64_t taken_ = 0;  // bytes taken since the last clear, so stale marks survive compaction
  uint64_t staleEnd_ = 0;
  bool stale_ = false;
};

}  // namespace game::control
