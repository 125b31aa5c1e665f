// libFuzzer target: the connection's 16-byte framing over arbitrary server bytes, arriving in arbitrary
// pieces. Every message taken must have a body of exactly total - 16 bytes inside the buffer, a corrupt
// stream must declare fewer than 16 bytes, and the reader must never consume more than it was given.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/control/PackageReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte sets the piece size, so one input also tries split and joined arrivals.
  const size_t piece = static_cast<size_t>(data[0]) + 1;
  std::span<const uint8_t> rest(data + 1, size - 1);
  game::control::PackageReader reader;
  size_t given = 0;
  size_t taken = 0;
  int marks = 0;
  while (!rest.empty()) {
    const size_t n = rest.size() < piece ? rest.size() : piece;
    reader.append(rest.first(n));
    given += n;
    rest = rest.subspan(n);
    if ((given & 7) == 0 && marks++ < 8) reader.markStale();
    for (;;) {
      const auto status = reader.next();
      if (status == game::control::PackageReader::Status::Corrupt) {
        if (reader.declared() >= game::control::kPackageHeadSize) std::abort();
        return 0;  // the connection closes here
      }
      if (status == game::control::PackageReader::Status::NeedMore) break;
      const auto& head = reader.head();
      if (head.total < game::control::kPackageHeadSize) std::abort();
      if (reader.body().size() != head.total - game::control::kPackageHeadSize) std::abort();
      taken += head.total;
    }
    if (taken + reader.buffered() != given) std::abort();
  }
  return 0;
}
