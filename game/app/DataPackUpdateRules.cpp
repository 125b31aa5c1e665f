/*
 * Works out what a data-pack update has to fetch and how each answer is judged. A server head goes
 * through decodeServerHead into a list, changedEntries compares that list with the local stores,
 * and entryMatches tests the bytes that come back. The path and version checks are separate from
 * the name builders, which check nothing themselves, so they have to run before
 * versionedEntryPath. No state is kept between calls.
 */
#include "game/app/DataPackUpdateRules.h"

#include <algorithm>
#include <cctype>

#include "engine/crypto/Md5.h"
#include "engine/value/ByteArray.h"
#include "lib/file/GListBase.h"
#include "lib/util/Version.h"

namespace app {
namespace {

std::string underscored(std::string version) {
  std::replace(version.begin(), version.end(), '.', '_');
  return version;
}

// The lambda takes unsigned char because isxdigit is undefined for negative values, which a plain
// char can hold.
bool isDigest(const std::string& md5) {
  return md5.size() == 32 && std::all_of(md5.begin(), md5.end(), [](unsigned char c) { return std::isxdigit(c); });
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::string versionedPackFile(const std::string& prefix, const std::string& version) {
  return prefix + underscored(version) + ".gf";
}

// A path without a slash has no folder part: "a.png" of 1.2.3 gives "updata/v1.2.3_a.png".
std::string versionedEntryPath(const std::string& path, const std::string& version) {
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return "updata/" + folder + "v" + version + "_" + name;
}

bool safeEntryPath(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  // The percent sign is refused too, so an escaped dot or slash cannot slip past the segment test
  // below.
  if (path.find_first_of("\\?#%") != std::string::npos) return false;
  for (unsigned char c : path)
    if (c < 0x20 || c == 0x7F) return false;
  size_t start = 0;
  // The test is <= so that a trailing slash is caught: for "a/" the second round starts at 2, the
  // size, and finds an empty part.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string_view part(path.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

bool safeEntryVersion(const std::string& version) {
  return !version.empty() &&
         std::all_of(version.begin(), version.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

rt::Result<std::shared_ptr<lib::GListBase>> decodeServerHead(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return rt::dataLoss("empty head");
  auto head = lib::GListBase::create();
  // Whatever the head reader throws on malformed bytes becomes an error result, so callers need no
  // try block.
  try {
    auto in = rt::ByteArray::create(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    head->setHeadByte(*in);
  } catch (const std::exception& e) {
    return rt::dataLoss("head unreadable: {}", e.what());
  }
  return head;
}

std::vector<std::shared_ptr<lib::GFileBase>> changedEntries(const lib::GListBase& server, const lib::GListBase* gfile,
                                                            const lib::GListBase* gBase) {
  std::vector<std::shared_ptr<lib::GFileBase>> out;
  for (const auto& entry : server.list()) {
    // A downloaded copy hides the shipped one: with server 1.2.0, downloaded 1.2.0 and shipped
    // 1.1.0 nothing is fetched.
    if (auto local = gfile ? gfile->getPath(entry->path) : nullptr) {
      if (lib::VersionCompare::compare(entry->ver, local->ver)) out.push_back(entry);
    } else if (auto shipped = gBase ? gBase->getPath(entry->path) : nullptr) {
      if (lib::VersionCompare::compare(entry->ver, shipped->ver)) out.push_back(entry);
    } else {
      out.push_back(entry);
    }
  }
  return out;
}

bool entryMatches(const lib::GFileBase& entry, std::span<const uint8_t> bytes) {
  if (bytes.empty()) return false;
  // A digest decides alone and the size is not looked at. Heads may write it in capitals, hence
  // lower. Text that is no digest falls through to the size.
  if (isDigest(entry.md5)) return rt::md5Hex(bytes) == lower(entry.md5);
  if (entry.sourceLength > 0) return bytes.size() == entry.sourceLength;
  return true;
}

}  // namespace app
