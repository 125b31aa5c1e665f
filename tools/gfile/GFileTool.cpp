/*
 * Opens a pack and reads its entries back as text, JSON or bytes. The list made by openPack is
 * what the other calls work on: the listings walk its entries, while storedBytes asks it for an
 * offset and then reads the pack from disk again to cut the record out. decodedBytes leaves the
 * decoding to the list and the entry's node. Bad lengths and offsets come back as error results,
 * but exceptions thrown while opening or decoding an entry pass on to the caller.
 */
#include "tools/gfile/GFileTool.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/fs/Files.h"
#include "engine/fs/SafePath.h"
#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "lib/file/GFile.h"
#include "lib/file/internal/BodyCodec.h"

namespace fs = std::filesystem;

namespace gfile {
namespace {

rt::Result<std::vector<uint8_t>> readAll(const fs::path& p) {
  RT_ASSIGN_OR_RETURN(auto safe, rt::SafePath::under(fs::absolute(p).parent_path(), p.filename().string()));
  return rt::readFile(safe);
}

// Reads four bytes as a big-endian number: 00 00 01 02 gives 258. The caller must have checked
// that all four lie within the bytes.
uint32_t wordAt(std::span<const uint8_t> bytes, size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

// The record at `offset` of a list body: a length word and that many bytes.
rt::Result<std::vector<uint8_t>> recordAt(std::span<const uint8_t> body, uint32_t offset) {
  // The sum is made in 64 bits, since an offset near the 32-bit limit would wrap and pass the
  // check. In a body of 10 bytes, offset 6 passes here, and then only a length of 0 fits.
  if (uint64_t{offset} + 4 > body.size()) return rt::dataLoss("record offset {} past the body", offset);
  const uint32_t length = wordAt(body, offset);
  if (uint64_t{offset} + 4 + length > body.size()) return rt::dataLoss("record at {} runs past the body", offset);
  auto from = body.begin() + offset + 4;
  return std::vector<uint8_t>(from, from + length);
}

}  // namespace

std::shared_ptr<lib::GListBase> openPack(const std::string& pack, const std::string& body, bool holdEntries) {
  if (!body.empty()) return lib::GFile::create(fs::absolute(pack).string(), fs::absolute(body).string(), false, "", 0);
  auto list = lib::GListBase::create();
  list->setIsRecover(false);
  const int32_t before = lib::GFileBase::globalRecover;
  // globalRecover is class-wide, so the override lasts just for the read and setByte, and is
  // undone on the throwing path too.
  if (holdEntries) lib::GFileBase::globalRecover = -1;
  auto bytes = readAll(pack);
  try {
    if (bytes.ok()) list->setByte(rt::ByteArray::create(std::move(bytes).value()));
  } catch (...) {
    lib::GFileBase::globalRecover = before;
    throw;
  }
  lib::GFileBase::globalRecover = before;
  return list;
}

std::string listText(const lib::GListBase& list) {
  std::string out = fmt::format("list ver={} md5={} isRecover={} entries={}\n", list.ver, list.md5,
                                int{list.isRecover()}, list.list().size());
  for (const auto& n : list.list()) {
    // An entry without a stored record shows offset 0.
    out += fmt::format(
        "{}\ttype={} name={} assets={} ver={} md5={} compress={} sourceLength={} autoLoader={} isRecover={} "
        "offset={}\n",
        n->path, n->type, n->name, n->assets, n->ver, n->md5, n->compress, n->sourceLength, int{n->autoLoader},
        int{n->isRecover()}, list.offsetOf(*n).value_or(0));
  }
  return out;
}

std::string listJson(const lib::GListBase& list) {
  auto entries = rt::Array::create();
  for (const auto& n : list.list()) {
    entries->push(rt::Object::create({{"path", n->path},
                                      {"type", n->type},
                                      {"name", n->name},
                                      {"assets", n->assets},
                                      {"ver", n->ver},
                                      {"md5", n->md5},
                                      {"compress", n->compress},
                                      {"sourceLength", n->sourceLength},
                                      {"autoLoader", n->autoLoader},
                                      {"isRecover", n->isRecover()},
                                      {"offset", list.offsetOf(*n).value_or(0)}}));
  }
  auto root = rt::Object::create(
      {{"ver", list.ver}, {"md5", list.md5}, {"isRecover", list.isRecover()}, {"entries", entries}});
  auto text = rt::jsonStringify(rt::Value(root));
  // If the conversion fails, the output is still a valid JSON object.
  return text.ok() ? text.value() + "\n" : "{}\n";
}

rt::Result<std::vector<uint8_t>> storedBytes(const std::string& pack, const std::string& body,
                                             const lib::GListBase& list, const lib::GFileBase& entry) {
  auto offset = list.offsetOf(entry);
  if (!offset) return rt::notFound("entry {} has no stored record", entry.path);
  // In a store the offset counts from the start of the body file; in a standalone node it counts
  // from the start of the uncompressed list body.
  if (!body.empty()) {
    RT_ASSIGN_OR_RETURN(auto bytes, readAll(body));
    return recordAt(bytes, *offset);
  }
  // A standalone list node: type code, head length, head, then the list body under the list's own code.
  RT_ASSIGN_OR_RETURN(auto file, readAll(pack));
  if (file.size() < 5) return rt::dataLoss("{} is shorter than a node", pack);
  const uint32_t headLength = wordAt(file, 1);
  if (uint64_t{headLength} + 5 > file.size()) return rt::dataLoss("the head of {} runs past its end", pack);
  // One type byte and four length bytes come before the head, so a head length of 20 puts the list
  // body at byte 25.
  std::span<const uint8_t> stored = std::span<const uint8_t>(file).subspan(5 + headLength);
  try {
    // Only the list's own compression is undone here; the record stays as the entry's code left
    // it.
    auto listBody = lib::internal::uncompressBody(list.compress, stored);
    return recordAt(listBody->data(), *offset);
  } catch (const std::exception& e) {
    return rt::dataLoss("{}", e.what());
  }
}

// Leaves the entry's isBuilder flag off, has the list run the entry, and then copies the body its
// node writes.
rt::Result<std::vector<uint8_t>> decodedBytes(lib::GListBase& list, const std::shared_ptr<lib::GFileBase>& entry) {
  entry->isBuilder = false;
  list.getPathObjRun(entry);
  auto body = entry->getBodyByte();
  return std::vector<uint8_t>(body->data().begin(), body->data().end());
}

}  // namespace gfile
