// Fuzzes what the data-pack update reads from the update server: the bytes of a head file, the entries it
// lists (their paths turned into addresses, compared with local copies) and an entry's downloaded bytes
// checked against its head. The first input byte splits the rest into a head and an entry body. Paths and
// versions the update would use must keep every address under "updata/".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/app/DataPackUpdateRules.h"
#include "lib/file/GListBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t split = std::min<size_t>(size - 1, static_cast<size_t>(data[0]) * 16);
  const std::span<const uint8_t> head(data + 1, split);
  const std::span<const uint8_t> body(data + 1 + split, size - 1 - split);
  auto server = app::decodeServerHead(head);
  if (!server.ok()) return 0;
  auto local = lib::GListBase::create();
  for (const auto& entry : app::changedEntries(*server.value(), local.get(), nullptr)) {
    // An entry the update would ask for is always asked for under "updata/", never outside it.
    if (app::safeEntryPath(entry->path) && app::safeEntryVersion(entry->ver)) {
      const std::string address = app::versionedEntryPath(entry->path, entry->ver);
      if (!address.starts_with("updata/") || !app::safeEntryPath(address)) std::abort();
    }
    (void)app::entryMatches(*entry, body);
  }
  (void)app::versionedPackFile("head_", server.value()->ver);
  return 0;
}
