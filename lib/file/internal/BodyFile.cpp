/*
 * Reads and writes a body file by explicit offsets through one descriptor, so no call depends on a
 * file position left by another. Whichever of size, readAt or a writing call comes first opens the
 * file, and close() lets the next one open it again. Partial transfers and interrupted calls are
 * continued until the whole range is done, and failures come back as a Status.
 */
#include "lib/file/internal/BodyFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include "engine/fs/Files.h"

namespace lib::internal {
namespace {

// Reads errno, so it has to be called before anything else can change it.
rt::Status ioError(const std::filesystem::path& path, const char* what) {
  return rt::unavailable("{} {}: {}", what, path.string(), std::strerror(errno));
}

}  // namespace

rt::Status BodyFile::open() {
  // Already open: callers can run this first every time at no cost.
  if (fd_ >= 0) return rt::okStatus();
  if (path_.empty()) return rt::failedPrecondition("store has no body file");
  // Only a writable store creates a missing file, readable and writable by its owner alone; a
  // read-only one reports an error instead.
  fd_ = ::open(path_.c_str(), (writable_ ? O_RDWR | O_CREAT : O_RDONLY) | O_CLOEXEC, 0600);
  if (fd_ < 0) return ioError(path_, "open");
  return rt::okStatus();
}

rt::Result<uint64_t> BodyFile::size() {
  RT_RETURN_IF_ERROR(open());
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return ioError(path_, "stat");
  return static_cast<uint64_t>(st.st_size);
}

rt::Status BodyFile::readAt(uint64_t offset, std::span<uint8_t> out) {
  RT_RETURN_IF_ERROR(open());
  size_t done = 0;
  while (done < out.size()) {
    ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ioError(path_, "read");
    // pread gives 0 at the end of the file. Without this return the loop would never finish, since
    // done would stop growing.
    if (n == 0) return rt::outOfRange("read past the end of {}", path_.string());
    done += static_cast<size_t>(n);
  }
  return rt::okStatus();
}

rt::Status BodyFile::writeAt(uint64_t offset, std::span<const uint8_t> data) {
  if (!writable_) return rt::failedPrecondition("{} is read-only", path_.string());
  RT_RETURN_IF_ERROR(open());
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::pwrite(fd_, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ioError(path_, "write");
    done += static_cast<size_t>(n);
    rt::fileStep("write");
  }
  return rt::okStatus();
}

rt::Status BodyFile::writeRecordAt(uint64_t offset, std::span<const uint8_t> data) {
  if (!writable_) return rt::failedPrecondition("{} is read-only", path_.string());
  if (data.size() > UINT32_MAX) return rt::invalidArgument("record of {} bytes", data.size());
  RT_RETURN_IF_ERROR(open());
  const auto length = static_cast<uint32_t>(data.size());
  // Big-endian whatever the host: a length of 258 is written as 0, 0, 1, 2.
  uint8_t word[4] = {uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)};
  // iovec has no const form; pwritev only reads from these buffers, so the cast does not let
  // `data` change.
  iovec parts[2] = {{word, 4}, {const_cast<uint8_t*>(data.data()), data.size()}};
  size_t done = 0;
  const size_t total = 4 + data.size();
  while (done < total) {
    // Skip what the previous call already wrote.
    iovec rest[2];
    int count = 0;
    size_t skip = done;
    for (const auto& part : parts) {
      if (skip >= part.iov_len) {
        skip -= part.iov_len;
        continue;
      }
      // For 10 data bytes total is 14. If the first call wrote 6, the length word is skipped
      // whole, skip falls to 2, and the one remaining part is the last 8 data bytes, written at
      // offset + 6.
      rest[count++] = {static_cast<uint8_t*>(part.iov_base) + skip, part.iov_len - skip};
      skip = 0;
    }
    ssize_t n = ::pwritev(fd_, rest, count, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ioError(path_, "write");
    done += static_cast<size_t>(n);
    rt::fileStep("write");
  }
  return rt::okStatus();
}

rt::Status BodyFile::truncate(uint64_t length) {
  if (!writable_) return rt::failedPrecondition("{} is read-only", path_.string());
  RT_RETURN_IF_ERROR(open());
  if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) return ioError(path_, "truncate");
  rt::fileStep("truncate");
  return rt::okStatus();
}

rt::Status BodyFile::sync() {
  // With no descriptor open there is nothing to flush through, so sync has to come before close().
  if (fd_ < 0) return rt::okStatus();
  if (::fsync(fd_) != 0) return ioError(path_, "sync");
  rt::fileStep("sync");
  return rt::okStatus();
}

void BodyFile::close() {
  if (fd_ >= 0) ::close(fd_);
  // Makes a second close() harmless, as when the destructor follows an explicit one.
  fd_ = -1;
}

}  // namespace lib::internal
