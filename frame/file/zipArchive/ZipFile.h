#pragma once
// One entry of a ZIP archive, its data held uncompressed (an encrypted entry keeps its stored bytes).

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace frame {

class ZipFile {
 public:
  explicit ZipFile(std::string name = "") : _name(std::move(name)) {}

  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  int32_t version() const { return _version; }
  int32_t size() const { return _size; }
  int32_t compressionMethod() const { return _compressionMethod; }
  uint32_t crc32() const { return _crc32; }
  int32_t compressedSize() const { return _compressedSize; }
  bool encrypted() const { return _encrypted; }
  const std::optional<std::string>& comment() const { return _comment; }
  void setComment(std::optional<std::string> comment) { _comment = std::move(comment); }
  const std::vector<uint8_t>& data() const { return _data; }
  // Size and CRC-32 stay as they were.
  void setData(std::vector<uint8_t> data) { _data = std::move(data); }
  const std::vector<uint8_t>& extra() const { return _extra; }
  bool hasExtra() const { return !_extra.empty(); }
  bool isDirectory() const { return !_name.empty() && _name.back() == '/'; }
  const std::string& encoding() const { return _encoding; }
  void setEncoding(std::string encoding) { _encoding = std::move(encoding); }
  uint32_t dostime() const { return _dostime; }

  // Local time as the MS-DOS time and date field holds it (seconds in steps of two).
  std::tm date() const;
  void setDate(const std::tm& local);
  std::string toString() const;

 private:
  friend class ZipArchive;
  std::string _name;
  std::vector<uint8_t> _data;
  int32_t _size = 0;
  int32_t _compressedSize = 0;
  uint32_t _crc32 = 0;
  std::optional<std::string> _comment;
  std::vector<uint8_t> _extra;
  int32_t _version = 0;
  uint32_t _dostime = 0;
  int32_t _flag = 0;
  bool _encrypted = false;
  std::string _encoding = "utf-8";
  int32_t _compressionMethod = -1;
};

}  // namespace frame
