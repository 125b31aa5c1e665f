#pragma once
// An in-memory ZIP archive: read from bytes (open) or a URL (load) into entries with their data
// decompressed, entries added, found, removed, and the archive written back out (stored or deflate).
// Reading reports through "error" events; an entry whose data is truncated, does not inflate or fails its
// CRC-32 check is reported and left out, the others are read. No ZIP64.
//
// EXAMPLE:
//   auto zip = frame::ZipArchive::create();
//   zip->open(bytes);
//   if (auto* entry = zip->getFileByName("a.txt")) use(entry->data());

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/EventDispatcher.h"
#include "engine/value/ByteArray.h"
#include "frame/file/zipArchive/ZipFile.h"

namespace rt {
class DisplayObject;
}

namespace frame {

class ZipArchive : public rt::EventDispatcher {
  RT_CLASS(ZipArchive, rt::EventDispatcher, "frame.file.zipArchive.ZipArchive")

 public:
  static std::shared_ptr<ZipArchive> create() { return std::shared_ptr<ZipArchive>(new ZipArchive()); }

  // Streams the URL through the loader's transport, then parses it.
  void load(const std::string& url);
  // False for no bytes; otherwise parses at once (raising "init" or "error") and returns true.
  bool open(std::span<const uint8_t> data);
  ZipFile* addFile(std::shared_ptr<ZipFile> file, int32_t index = -1);
  // Copies `data` (the caller's buffer is not touched); a zlib stream is stored decompressed.
  ZipFile* addFileFromBytes(const std::string& name, std::optional<std::span<const uint8_t>> data, int32_t index = -1);
  ZipFile* addFileFromString(const std::string& name, const std::optional<std::string>& content, int32_t index = -1);
  ZipFile* getFileByName(const std::string& name) const;
  ZipFile* getFileAt(int32_t index) const;
  // Decodes the entry's picture on a later turn and calls `onLoad` with a bitmap showing it. No such
  // entry: "error" with the name, at once; bytes that are no picture: "error" once decoding has failed.
  void getAsyncDisplayObject(const std::string& name,
                             std::function<void(std::shared_ptr<rt::DisplayObject>)> onLoad = nullptr);
  std::shared_ptr<ZipFile> removeFileByName(const std::string& name);
  std::shared_ptr<ZipFile> removeFileAt(int32_t index);
  // Null without entries.
  std::shared_ptr<rt::ByteArray> output(int32_t method = 8);

  const std::optional<std::string>& name() const { return _name; }
  void setName(std::optional<std::string> name) { _name = std::move(name); }
  const std::optional<std::string>& comment() const { return _comment; }
  void setComment(std::optional<std::string> comment) { _comment = std::move(comment); }
  const std::string& encoding() const { return _encoding; }
  void setEncoding(std::string encoding) { _encoding = std::move(encoding); }
  int32_t numFiles() const { return static_cast<int32_t>(_list.size()); }
  std::string toString() const;
  std::string toComplexString() const;

 private:
  ZipArchive() = default;
  void parse(std::span<const uint8_t> data);
  void error(const std::string& message);

  std::optional<std::string> _name;
  std::optional<std::string> _comment;
  std::string _encoding = "utf-8";
  std::vector<std::shared_ptr<ZipFile>> _list;
  std::unordered_map<std::string, std::shared_ptr<ZipFile>> _entry;
  rt::Subscription download_;
};

}  // namespace frame
