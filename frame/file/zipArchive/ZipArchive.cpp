/*
 * Turns ZIP bytes into entries held in memory and writes entries back out as ZIP bytes. load()
 * downloads and hands the body to parse(), while open() calls parse() directly; parse() finds the
 * end record, walks the central directory and passes the entries that check out to addFile().
 * Entries live in two containers that have to change together: _list gives order and index, _entry
 * finds by name. output() works from _list alone, writing local records first and then the
 * directory from the offsets noted on the way. Trouble while reading is reported through error()
 * events.
 */
#include "frame/file/zipArchive/ZipArchive.h"

#include <ctime>
#include <map>
#include <stdexcept>

#include "engine/codec/Compression.h"
#include "engine/crypto/Crc32.h"
#include "engine/display/Bitmap.h"
#include "engine/render/ImageDecoder.h"
#include "engine/value/Object.h"
#include "frame/file/zipArchive/ZipConstants.h"
#include "frame/file/zipArchive/ZipEvent.h"
#include "frame/g.h"
#include "frame/loader/DownloadTransport.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"

namespace frame {

namespace {

// Little-endian reads that raise on a read past the end.
struct Reader {
  std::span<const uint8_t> data;
  size_t pos = 0;
  void need(size_t n) const {
    // pos can start past the end, since parse() sets it from offsets in the archive. Testing that
    // first keeps the unsigned subtraction from wrapping.
    if (pos > data.size() || data.size() - pos < n) throw std::out_of_range("Invalid central directory signature!");
  }
  uint32_t u16() {
    need(2);
    const uint32_t v = data[pos] | data[pos + 1] << 8;
    pos += 2;
    return v;
  }
  uint32_t u32() {
    need(4);
    // The top byte is widened before its shift because a byte of 0x80 or more, shifted by 24 as an
    // int, would not fit. The bytes 50 4B 01 02 read as 0x02014B50.
    const uint32_t v = data[pos] | data[pos + 1] << 8 | data[pos + 2] << 16 | static_cast<uint32_t>(data[pos + 3]) << 24;
    pos += 4;
    return v;
  }
  std::string text(size_t n) {
    need(n);
    std::string s(data.begin() + static_cast<std::ptrdiff_t>(pos), data.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
    return s;
  }
};

// Keeps the low 16 bits only, low byte first: 0x1234 is written as 34 12, and 0x12345 would be
// written as 45 23.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// The most all entries of one archive may inflate to together.
constexpr size_t kMaxArchiveInflated = rt::kDefaultMaxDecodedSize;

}  // namespace

void ZipArchive::getAsyncDisplayObject(const std::string& name,
                                       std::function<void(std::shared_ptr<rt::DisplayObject>)> onLoad) {
  ZipFile* entry = getFileByName(name);
  if (!entry) return error("找不到文件的名称 : " + name);
  // The callback holds the archive weakly, so a pending decode does not keep it alive. If the
  // archive has gone by then, a decoded picture still reaches onLoad, but a failure is dropped.
  std::weak_ptr<ZipArchive> weak = std::static_pointer_cast<ZipArchive>(shared_from_this());
  rt::decodeBitmapData(entry->data(), [weak, onLoad = std::move(onLoad)](
                                          rt::Result<std::shared_ptr<rt::BitmapData>> decoded) {
    auto self = weak.lock();
    if (!decoded.ok()) {
      if (self) self->error(decoded.status().message());
      return;
    }
    if (onLoad) onLoad(rt::Bitmap::create(std::move(decoded).value()));
  }, g::loop());
}

void ZipArchive::error(const std::string& message) { dispatchEvent(ZipEvent::create(ZipEvent::ERROR, message)); }

void ZipArchive::load(const std::string& url) {
  // A name set earlier is kept; the URL only fills an empty one.
  if (!_name) _name = url;
  rt::HttpRequest request;
  request.url = url;
  std::weak_ptr<ZipArchive> weak = sharedAs(this);
  rt::HttpHandlers on;
  on.onProgress = [weak](uint64_t loaded, uint64_t total) {
    if (auto self = weak.lock())
      self->dispatchEvent(ZipEvent::create(
          ZipEvent::PROGRESS,
          rt::Object::create({{"bytesLoaded", static_cast<double>(loaded)}, {"bytesTotal", static_cast<double>(total)}})));
  };
  on.onComplete = [weak](const rt::HttpResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    // Listeners hear of the finished download before parsing starts, so "loaded" comes ahead of
    // "init" and of errors in the archive itself.
    self->dispatchEvent(ZipEvent::create(ZipEvent::LOADED));
    self->parse(response.body);
  };
  on.onError = [weak](const rt::HttpError& e) {
    if (auto self = weak.lock()) self->error(e.message);
  };
  // The token is kept as a member, so it lives until the archive goes or the next load() replaces
  // it.
  download_ = g::loader().transport().load(std::move(request), std::move(on));
}

bool ZipArchive::open(std::span<const uint8_t> data) {
  if (data.empty()) return false;
  parse(data);
  return true;
}

// Entries copy what they need, so `data` only has to stay valid during the call. Entries already
// present are not cleared: parsing a second archive adds to them.
void ZipArchive::parse(std::span<const uint8_t> data) {
  // An event handler may drop the last outside reference; this one keeps the archive alive until
  // parsing ends.
  auto keep = shared_from_this();
  try {
    const size_t n = data.size();
    std::optional<size_t> end;
    if (n >= ZipConstants::ENDHDR) {
      const size_t from = n - ZipConstants::ENDHDR;
      // A trailing comment is at most 65535 bytes long, as its length is a 16-bit field, so the
      // end record cannot start earlier than this.
      const size_t lowest = from > 65535 ? from - 65535 : 0;
      // Goes backwards from the last possible position down to and including `lowest`. The
      // decrement inside the condition lets the unsigned index reach 0 without wrapping in the
      // loop body.
      for (size_t at = from + 1; at-- > lowest;) {
        if (data[at] == 0x50 && Reader{data, at}.u32() == ZipConstants::ENDSIG) {
          end = at;
          break;
        }
      }
    }
    if (!end) throw std::runtime_error("Cannot find central directory");
    Reader r{data, *end + 4};
    r.u16();
    r.u16();
    const uint32_t count = r.u16();
    r.u16();
    const uint32_t cenSize = r.u32();
    const uint32_t cenOffset = r.u32();
    const uint32_t commentLength = r.u16();
    // A comment that claims to run past the end is ignored instead of making the whole archive
    // fail.
    if (commentLength > 0 && r.pos + commentLength <= n) _comment = r.text(commentLength);
    // Counts bytes placed in front of the archive, on the rule that the directory ends where the
    // end record starts. With the end record at 1000, a directory size of 200 and a stated offset
    // of 700, the directory really starts at 800, so 100 is added to every stored offset. std::min
    // keeps an oversized cenSize from wrapping the subtraction.
    const size_t leading = cenOffset < *end - std::min<size_t>(cenSize, *end) ? *end - cenSize - cenOffset : 0;
    r.pos = leading + cenOffset;
    // Local header and data of every entry taken so far (start to end): entries that share bytes would
    // let a small archive inflate one large entry many times over.
    std::map<size_t, size_t> extents;
    size_t inflatedTotal = 0;
    for (uint32_t i = 0; i < count; ++i) {
      // A wrong signature means the position in the directory is lost, so parsing stops here;
      // entries added before it stay.
      if (r.u32() != ZipConstants::CENSIG) throw std::runtime_error("Invalid central directory signature!");
      auto entry = std::make_shared<ZipFile>();
      r.u16();
      r.u16();
      entry->_flag = static_cast<int32_t>(r.u16());
      entry->_compressionMethod = static_cast<int32_t>(r.u16());
      entry->_dostime = r.u32();
      entry->_crc32 = r.u32();
      const uint32_t compressed = r.u32();
      entry->_compressedSize = static_cast<int32_t>(compressed);
      entry->_size = static_cast<int32_t>(r.u32());
      const uint32_t nameLength = r.u16();
      const uint32_t extraLength = r.u16();
      const uint32_t entryCommentLength = r.u16();
      r.u16();
      r.u16();
      r.u32();
      const uint32_t localOffset = r.u32();
      // Other encodings than UTF-8 are kept as their bytes.
      entry->_encoding = (entry->_flag & 0x800) ? "utf-8" : _encoding;
      // The whole directory record is read before the entry is judged, so each `continue` below
      // leaves the reader at the next record.
      entry->_name = r.text(nameLength);
      const std::string extra = r.text(extraLength);
      entry->_extra.assign(extra.begin(), extra.end());
      if (entryCommentLength > 0) entry->_comment = r.text(entryCommentLength);
      else r.text(0);
      entry->_encrypted = (entry->_flag & 1) != 0;

      const size_t local = leading + localOffset;
      Reader l{data, local + ZipConstants::LOCNAM};
      // The name and extra lengths come from the local header because its extra field may differ
      // in length from the directory's. The two reads may run in either order, as only their sum
      // counts.
      const size_t start = local + ZipConstants::LOCHDR + l.u16() + l.u16();
      // Comparing against n - start, after start > n is ruled out, avoids a sum that could
      // overflow.
      if (start > n || n - start < compressed) {
        error("Entry " + entry->_name + ": data truncated");
        continue;
      }
      const size_t dataEnd = start + compressed;
      // Accepted ranges never overlap, so checking the nearest neighbours on both sides is enough.
      // With 0 to 100 taken, an entry from 100 to 180 passes, while one from 60 to 90 is refused
      // because its predecessor ends at 100.
      auto after = extents.lower_bound(local);
      if ((after != extents.end() && after->first < dataEnd) ||
          (after != extents.begin() && std::prev(after)->second > local)) {
        error("Entry " + entry->_name + ": overlaps another entry");
        continue;
      }
      // Noted before inflating, so an entry that fails later still occupies its bytes.
      extents.emplace(local, dataEnd);
      const size_t declared = static_cast<size_t>(std::max<int32_t>(entry->_size, 0));
      // Checked on the declared size, before any inflating is done. Passing the limit ends the
      // whole parse, unlike the faults that only skip one entry.
      if (declared > kMaxArchiveInflated - inflatedTotal)
        throw std::runtime_error("Archive inflates past " + std::to_string(kMaxArchiveInflated) + " bytes");
      std::span<const uint8_t> stored = data.subspan(start, compressed);
      // Encrypted data is kept as the stored bytes, whatever the method, and is left out of the
      // size and CRC-32 check below.
      if (entry->_encrypted || entry->_compressionMethod == ZipConstants::STORED) {
        entry->_data.assign(stored.begin(), stored.end());
      } else if (entry->_compressionMethod == ZipConstants::DEFLATED) {
        // One byte more than declared is asked for, 11 for a declared 10, so that a longer stream
        // shows up as a failure or a size mismatch and does not pass as complete.
        auto inflated = rt::inflateRaw(stored, declared + 1);
        if (!inflated.ok()) {
          g::log().pushLog(this, LogType::_ErrorLog, (_name ? *_name : std::string("null")) + "出错");
          error("Entry " + entry->_name + ": " + inflated.status().message());
          continue;
        }
        entry->_data = std::move(*inflated);
      } else {
        throw std::runtime_error("Invalid compression method!");
      }
      // A declared size of 2^31 or more is negative in the signed field. It counted as 0 against
      // the limit above, and here the cast makes it huge, so the entry is refused.
      if (!entry->_encrypted &&
          (entry->_data.size() != static_cast<size_t>(entry->_size) || rt::crc32(entry->_data) != entry->_crc32)) {
        error("Entry " + entry->_name + ": CRC-32 or size does not match");
        continue;
      }
      inflatedTotal += entry->_data.size();
      addFile(entry);
    }
    // Raised even when single entries were left out; their errors have been reported by then.
    dispatchEvent(ZipEvent::create(ZipEvent::INIT));
  } catch (const std::exception& e) {
    error(e.what());
  }
}

ZipFile* ZipArchive::addFile(std::shared_ptr<ZipFile> file, int32_t index) {
  if (!file) return nullptr;
  ZipFile* raw = file.get();
  // The name index holds the latest file of a name, while the list keeps earlier ones too.
  _entry[file->_name] = file;
  // An index equal to numFiles() appends as well. The returned pointer does not own the file and
  // is valid only while the archive or another owner holds it.
  if (index < 0 || index >= numFiles()) _list.push_back(std::move(file));
  else _list.insert(_list.begin() + index, std::move(file));
  return raw;
}

ZipFile* ZipArchive::addFileFromBytes(const std::string& name, std::optional<std::span<const uint8_t>> data,
                                      int32_t index) {
  if (!data) return nullptr;
  // This only reports the duplicate; the new file is still added.
  if (_entry.contains(name)) error("File: " + name + " already exists.");
  // Stored as given, even when they read as a zlib stream: what goes in under a name comes out under it.
  std::vector<uint8_t> bytes(data->begin(), data->end());
  auto entry = std::make_shared<ZipFile>(name);
  entry->_size = static_cast<int32_t>(bytes.size());
  entry->_version = 20;
  entry->_flag = 0;
  entry->_crc32 = rt::crc32(bytes);
  entry->_data = std::move(bytes);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  entry->setDate(local);
  return addFile(std::move(entry), index);
}

ZipFile* ZipArchive::addFileFromString(const std::string& name, const std::optional<std::string>& content,
                                       int32_t index) {
  // Only a missing string is refused; an empty one makes an entry of zero bytes.
  if (!content) return nullptr;
  ZipFile* entry = addFileFromBytes(
      name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(content->data()), content->size()), index);
  if (entry) entry->_encoding = "utf-8";
  return entry;
}

ZipFile* ZipArchive::getFileByName(const std::string& name) const {
  auto it = _entry.find(name);
  return it == _entry.end() ? nullptr : it->second.get();
}

ZipFile* ZipArchive::getFileAt(int32_t index) const {
  return index >= 0 && index < numFiles() ? _list[static_cast<size_t>(index)].get() : nullptr;
}

std::shared_ptr<ZipFile> ZipArchive::removeFileByName(const std::string& name) {
  if (!_entry.contains(name)) return nullptr;
  for (size_t i = 0; i < _list.size(); ++i)
    if (_list[i]->_name == name) return removeFileAt(static_cast<int32_t>(i));
  return nullptr;
}

std::shared_ptr<ZipFile> ZipArchive::removeFileAt(int32_t index) {
  if (index < 0 || index >= numFiles()) return nullptr;
  // This copy keeps the file alive after both containers drop it, and ownership passes to the
  // caller.
  auto entry = _list[static_cast<size_t>(index)];
  _list.erase(_list.begin() + index);
  _entry.erase(entry->_name);
  return entry;
}

// Writing also changes the entries: method, flag and compressed size are updated in place, because
// the directory loop reads them again after the local records are out.
std::shared_ptr<rt::ByteArray> ZipArchive::output(int32_t method) {
  if (_list.empty()) return nullptr;
  std::vector<uint8_t> out;
  std::vector<uint32_t> offsets;
  std::vector<std::vector<uint8_t>> bodies;
  for (const auto& e : _list) {
    e->_compressionMethod = method;
    e->_flag = 0;
    std::vector<uint8_t> body = e->_data;
    if (method == ZipConstants::DEFLATED) {
      auto packed = rt::deflateRaw(e->_data);
      if (packed.ok()) body = std::move(*packed);
      e->_compressedSize = static_cast<int32_t>(body.size());
    } else if (method == ZipConstants::STORED) {
      e->_compressedSize = static_cast<int32_t>(body.size());
    }
    // The offset is taken before the header is written. A first entry named "a.txt" with 5 stored
    // bytes and no extra field takes 30 + 5 + 5 bytes, so the second one starts at 40.
    offsets.push_back(static_cast<uint32_t>(out.size()));
    put32(out, ZipConstants::LOCSIG);
    put16(out, static_cast<uint32_t>(e->_version));
    put16(out, static_cast<uint32_t>(e->_flag));
    put16(out, static_cast<uint32_t>(method));
    put32(out, e->_dostime);
    put32(out, e->_crc32);
    put32(out, static_cast<uint32_t>(e->_compressedSize));
    put32(out, static_cast<uint32_t>(e->_size));
    put16(out, static_cast<uint32_t>(e->_name.size()));
    put16(out, static_cast<uint32_t>(e->_extra.size()));
    out.insert(out.end(), e->_name.begin(), e->_name.end());
    out.insert(out.end(), e->_extra.begin(), e->_extra.end());
    out.insert(out.end(), body.begin(), body.end());
  }
  // With that one entry alone, the directory starts at 40 and takes 46 + 5 = 51 bytes, so the end
  // record starts at 91. Read back, 91 - 51 equals the stated offset and parse() finds no leading
  // bytes.
  const auto cenStart = static_cast<uint32_t>(out.size());
  for (size_t i = 0; i < _list.size(); ++i) {
    const auto& e = _list[i];
    const std::string comment = e->_comment.value_or("");
    put32(out, ZipConstants::CENSIG);
    put16(out, static_cast<uint32_t>(e->_version));
    put16(out, static_cast<uint32_t>(e->_version));
    put16(out, static_cast<uint32_t>(e->_flag));
    put16(out, static_cast<uint32_t>(method));
    put32(out, e->_dostime);
    put32(out, e->_crc32);
    put32(out, static_cast<uint32_t>(e->_compressedSize));
    put32(out, static_cast<uint32_t>(e->_size));
    put16(out, static_cast<uint32_t>(e->_name.size()));
    put16(out, static_cast<uint32_t>(e->_extra.size()));
    put16(out, static_cast<uint32_t>(comment.size()));
    put16(out, 0);
    put16(out, 0);
    put32(out, 0);
    // offsets[i] belongs to _list[i], so both loops have to go through the list in the same order.
    put32(out, offsets[i]);
    out.insert(out.end(), e->_name.begin(), e->_name.end());
    out.insert(out.end(), e->_extra.begin(), e->_extra.end());
    out.insert(out.end(), comment.begin(), comment.end());
  }
  const auto cenSize = static_cast<uint32_t>(out.size()) - cenStart;
  put32(out, ZipConstants::ENDSIG);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<uint32_t>(_list.size()));
  put16(out, static_cast<uint32_t>(_list.size()));
  put32(out, cenSize);
  put32(out, cenStart);
  put16(out, 0);
  return rt::ByteArray::create(std::move(out));
}

std::string ZipArchive::toString() const {
  return "[ZipArchive name=\"" + _name.value_or("null") + "\" files=" + std::to_string(_list.size()) + "]";
}

std::string ZipArchive::toComplexString() const {
  std::string out = toString() + "\r";
  // The printed index is the one getFileAt() and removeFileAt() take, until files are inserted or
  // removed.
  for (size_t i = 0; i < _list.size(); ++i) out += "Index:" + std::to_string(i) + " --> " + _list[i]->toString();
  return out;
}

}  // namespace frame
