#pragma once
// Random access to a store's body file: reads and writes at offsets, opened on first use, flushed to disk
// before a head that points into it is committed.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Status.h"

namespace lib::internal {

class BodyFile {
 public:
  BodyFile() = default;
  ~BodyFile() { close(); }
  BodyFile(const BodyFile&) = delete;
  BodyFile& operator=(const BodyFile&) = delete;

  void setPath(std::filesystem::path path, bool writable) {
    close();
    path_ = std::move(path);
    writable_ = writable;
  }
  const std::filesystem::path& path() const { return path_; }

  rt::Result<uint64_t> size();
  // Exactly out.size() bytes at `offset`.
  rt::Status readAt(uint64_t offset, std::span<uint8_t> out);
  rt::Status writeAt(uint64_t offset, std::span<const uint8_t> data);
  // A record at `offset`: its big-endian length word, then `data`, in one call and without copying.
  rt::Status writeRecordAt(uint64_t offset, std::span<const uint8_t> data);
  rt::Status truncate(uint64_t length);
  rt::Status sync();
  void close();

 private:
  rt::Status open();

  std::filesystem::path path_;
  bool writable_ = false;
  int fd_ = -1;
};

}  // namespace lib::internal
