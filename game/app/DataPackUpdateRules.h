#pragma once
// The pure rules of the data-pack update: the update server's file names, the reading of a server head,
// which entries changed, whether an entry path is fit to ask for, and whether downloaded bytes are the
// entry the head describes. Everything here reads outside input and must hold against any bytes.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Status.h"

namespace lib {
class GFileBase;
class GListBase;
}  // namespace lib

namespace app {

// "1.2.3" gives "head_1_2_3.gf" (prefix "head_"), "body_1_2_3.gf" (prefix "body_").
std::string versionedPackFile(const std::string& prefix, const std::string& version);
// "assets/img/a.png" of 1.2.3 gives "updata/assets/img/v1.2.3_a.png".
std::string versionedEntryPath(const std::string& path, const std::string& version);
// A relative path of plain segments: no "..", ".", empty segment, backslash, query or fragment.
bool safeEntryPath(const std::string& path);
// An entry's version, which becomes part of its address: digits and points only, as "1.2.3".
bool safeEntryVersion(const std::string& version);
// The bytes of a head file read as a list-node head; an error for bytes that are no such head.
rt::Result<std::shared_ptr<lib::GListBase>> decodeServerHead(std::span<const uint8_t> bytes);
// The server entries to fetch, in the server head's order: newer than the downloaded copy, or (with no
// downloaded copy) newer than the shipped one, or held by neither. Either store may be null.
std::vector<std::shared_ptr<lib::GFileBase>> changedEntries(const lib::GListBase& server, const lib::GListBase* gfile,
                                                            const lib::GListBase* gBase);
// Whether the bytes are the entry: its MD5 when the head gives one (32 hex digits), else its size when the
// head gives one; an empty body never is.
bool entryMatches(const lib::GFileBase& entry, std::span<const uint8_t> bytes);

}  // namespace app
