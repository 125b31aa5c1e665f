/*
 * Carries out file operations on SafePath values with POSIX calls and std::filesystem, and turns
 * failures into a Status. Operations that change the disk first refuse a read-only base, and those
 * that write or copy create missing parents before they touch the target. Whole-file writes go
 * through a temporary file or straight into the target, sharing one write loop, and a move across
 * file systems becomes a copy and a removal. The async forms do their disk work inside the call
 * and hand only the callback to the loop.
 */
#include "engine/fs/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/app/FrameLoop.h"

namespace rt {
namespace fsys = std::filesystem;
namespace {

// Groups errors by what they say about the request: ENOENT is NotFound, a wrong kind of entry, an
// existing one or a refused permission is FailedPrecondition, and the rest, such as ENOSPC or EIO,
// is Unavailable. The number is a parameter because building the message could change errno.
Status fromErrno(int error, std::string_view action, const fsys::path& path) {
  std::string what = fmt::format("cannot {} {}: {}", action, path.string(), std::strerror(error));
  switch (error) {
    case ENOENT: return Status(StatusCode::NotFound, std::move(what));
    case ENOTDIR:  // a file where a directory should be
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case EACCES:
    case EPERM:
    case EROFS: return Status(StatusCode::FailedPrecondition, std::move(what));
    default: return Status(StatusCode::Unavailable, std::move(what));
  }
}

Status fromErrorCode(const std::error_code& error, std::string_view action, const fsys::path& path) {
  // On POSIX both categories carry errno values, so they share the mapping above; other categories
  // keep their own message.
  if (error.category() == std::generic_category() || error.category() == std::system_category())
    return fromErrno(error.value(), action, path);
  return unavailable("cannot {} {}: {}", action, path.string(), error.message());
}

// Compares whole path components rather than characters, so /a/bc is not inside /a/b. A path
// counts as inside itself, which is how copyPath refuses a copy onto its own source.
bool isInside(const fsys::path& inner, const fsys::path& outer) {
  auto [end, _] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return end == outer.end();
}

Status checkWritable(const SafePath& path) {
  if (path.readOnly()) return failedPrecondition("{} is in a read-only directory", path.display());
  return okStatus();
}

Status makeParents(const fsys::path& path) {
  std::error_code error;
  fsys::create_directories(path.parent_path(), error);
  if (error) return fromErrorCode(error, "create the directory of", path);
  return okStatus();
}

// Sole owner of a file descriptor, hence not copyable. close() stores -1 before closing, so the
// destructor can't close the same number again after the system has given it to another file.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closing can report a deferred write error, so it is checked rather than left to the destructor.
  int close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

std::function<void(std::string_view)>& stepHook() {
  static std::function<void(std::string_view)> hook;
  return hook;
}

Status writeAll(int fd, std::span<const uint8_t> data, const fsys::path& path) {
  size_t done = 0;
  while (done < data.size()) {
    // write() may take fewer bytes than offered: if 4096 of 10000 are taken, the next pass offers
    // the remaining 5904 from offset 4096. Empty data skips the loop and succeeds.
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fromErrno(errno, "write", path);
    }
    done += static_cast<size_t>(n);
    fileStep("write");
  }
  return okStatus();
}

// The flags choose between replacing (O_TRUNC) and adding at the end (O_APPEND). The permissions
// matter only when the file is created, and the umask applies to them. Data goes straight into the
// target, so a failed write leaves the part written so far.
Status writeInPlace(const fsys::path& path, std::span<const uint8_t> data, int flags, uint32_t permissions) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, permissions));
  if (!fd.valid()) return fromErrno(errno, "open", path);
  RT_RETURN_IF_ERROR(writeAll(fd.get(), data, path));
  if (fd.close() != 0) return fromErrno(errno, "write", path);
  return okStatus();
}

// The order matters: the data is complete and flushed before the rename, so the target name refers
// to either the old content or the whole new one. The temporary file sits in the target's own
// directory because rename() can't cross file systems.
Status writeAtomically(const fsys::path& path, std::span<const uint8_t> data, uint32_t permissions) {
  std::string pattern = (path.parent_path() / fmt::format(".{}.tmp-XXXXXX", path.filename().string())).string();
  // mkostemp() replaces the X's in the buffer with the name it chose, so the path is copied from
  // the pattern only after the call.
  Descriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
  if (!fd.valid()) return fromErrno(errno, "create a temporary file for", path);
  const fsys::path temporary = pattern;
  // The Status argument is built before this body runs, so its message keeps the original errno
  // even though close() and unlink() may change it.
  auto fail = [&](Status status) {
    fd.close();
    ::unlink(temporary.c_str());
    return status;
  };
  // mkostemp() creates the file with mode 0600; fchmod() then sets the requested mode exactly,
  // without the umask.
  if (::fchmod(fd.get(), permissions) != 0) return fail(fromErrno(errno, "set the mode of", temporary));
  if (Status written = writeAll(fd.get(), data, temporary); !written.ok()) return fail(written);
  if (::fsync(fd.get()) != 0) return fail(fromErrno(errno, "flush", temporary));
  fileStep("sync");
  if (fd.close() != 0) {
    // Saved before unlink() can overwrite it.
    int error = errno;
    ::unlink(temporary.c_str());
    return fromErrno(error, "write", temporary);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    return fromErrno(error, "replace", path);
  }
  fileStep("rename");
  // The rename itself is durable only once the directory is flushed.
  Descriptor directory(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The new file is already in place here, so a directory that can't be flushed only omits the
  // step report.
  if (directory.valid() && ::fsync(directory.get()) == 0) fileStep("sync");
  return okStatus();
}

}  // namespace

void setFileStepHookForTesting(std::function<void(std::string_view step)> hook) { stepHook() = std::move(hook); }

void fileStep(std::string_view step) {
  if (stepHook()) stepHook()(step);
}

Result<std::vector<uint8_t>> readFile(const SafePath& file) {
  const fsys::path& path = file.path();
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return fromErrno(errno, "read", path);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return fromErrno(errno, "read", path);
  // Opening a directory for reading succeeds, so it has to be turned away here.
  if (S_ISDIR(info.st_mode)) return fromErrno(EISDIR, "read", path);
  // The extra byte lets end of file be seen without growing: a 5-byte file gets 6 bytes, the first
  // read fills 5 and the second returns 0. The size is only a hint; files under /proc report 0,
  // and the buffer then doubles from 1.
  std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size) + 1);
  size_t used = 0;
  while (true) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    ssize_t n = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fromErrno(errno, "read", path);
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  bytes.resize(used);
  return bytes;
}

Status writeFile(const SafePath& file, std::span<const uint8_t> data, const WriteOptions& options) {
  RT_RETURN_IF_ERROR(checkWritable(file));
  if (file.isRoot()) return failedPrecondition("{} is a directory", file.display());
  RT_RETURN_IF_ERROR(makeParents(file.path()));
  if (options.mode == WriteMode::Atomic) return writeAtomically(file.path(), data, options.permissions);
  return writeInPlace(file.path(), data, O_TRUNC, options.permissions);
}

Status appendFile(const SafePath& file, std::span<const uint8_t> data) {
  RT_RETURN_IF_ERROR(checkWritable(file));
  if (file.isRoot()) return failedPrecondition("{} is a directory", file.display());
  RT_RETURN_IF_ERROR(makeParents(file.path()));
  return writeInPlace(file.path(), data, O_APPEND, 0644);
}

// Follows links, so a dangling one counts as missing; a path that can't be examined also gives
// false.
bool pathExists(const SafePath& path) {
  std::error_code error;
  return fsys::exists(path.path(), error);
}

bool isDirectory(const SafePath& path) {
  std::error_code error;
  return fsys::is_directory(path.path(), error);
}

Result<uint64_t> fileSize(const SafePath& file) {
  struct stat info {};
  if (::stat(file.path().c_str(), &info) != 0) return fromErrno(errno, "measure", file.path());
  if (S_ISDIR(info.st_mode)) return fromErrno(EISDIR, "measure", file.path());
  return static_cast<uint64_t>(info.st_size);
}

Status copyPath(const SafePath& from, const SafePath& to, Overwrite overwrite) {
  RT_RETURN_IF_ERROR(checkWritable(to));
  std::error_code error;
  const auto source = fsys::status(from.path(), error);
  if (error || !fsys::exists(source)) return notFound("cannot copy {}: no such file", from.display());
  // A recursive copy into its own source would keep meeting the files it has just made.
  if (isInside(to.path(), from.path()))
    return failedPrecondition("cannot copy {} into itself", from.display());
  // Looks at the entry itself rather than through a link. A link in the way, even a dangling one,
  // therefore counts as existing, and remove_all() below deletes the link and not what it points
  // to.
  const auto target = fsys::symlink_status(to.path(), error);
  if (fsys::exists(target)) {
    if (overwrite == Overwrite::No) return failedPrecondition("cannot copy to {}: it exists", to.display());
    if (to.isRoot()) return failedPrecondition("cannot replace the base directory {}", to.display());
    if (fsys::is_regular_file(source) && fsys::is_regular_file(target)) {
      // File over file: the old one stays until the new one is copied.
      fsys::copy_file(from.path(), to.path(), fsys::copy_options::overwrite_existing, error);
      if (error) return fromErrorCode(error, "copy to", to.path());
      return okStatus();
    }
    fsys::remove_all(to.path(), error);
    if (error) return fromErrorCode(error, "replace", to.path());
  }
  RT_RETURN_IF_ERROR(makeParents(to.path()));
  fsys::copy(from.path(), to.path(), fsys::copy_options::recursive, error);
  if (error) return fromErrorCode(error, "copy to", to.path());
  return okStatus();
}

Status movePath(const SafePath& from, const SafePath& to, Overwrite overwrite) {
  RT_RETURN_IF_ERROR(checkWritable(from));
  RT_RETURN_IF_ERROR(checkWritable(to));
  if (from.isRoot()) return failedPrecondition("cannot move the base directory {}", from.display());
  std::error_code error;
  if (!fsys::exists(from.path(), error)) return notFound("cannot move {}: no such file", from.display());
  // Comes before the overwrite check, so moving a path onto itself succeeds even with
  // Overwrite::No.
  if (from.path() == to.path()) return okStatus();
  if (isInside(to.path(), from.path())) return failedPrecondition("cannot move {} into itself", from.display());
  const auto target = fsys::symlink_status(to.path(), error);
  if (fsys::exists(target)) {
    if (overwrite == Overwrite::No) return failedPrecondition("cannot move to {}: it exists", to.display());
    if (to.isRoot()) return failedPrecondition("cannot replace the base directory {}", to.display());
    // rename() replaces a file with a file in one step; anything else in the way has to go first.
    if (fsys::is_directory(target) || fsys::is_directory(from.path())) {
      fsys::remove_all(to.path(), error);
      if (error) return fromErrorCode(error, "replace", to.path());
    }
  }
  RT_RETURN_IF_ERROR(makeParents(to.path()));
  fsys::rename(from.path(), to.path(), error);
  if (error.value() == EXDEV) {
    // Another file system: copy, then remove the source only once the copy is whole.
    RT_RETURN_IF_ERROR(copyPath(from, to, overwrite));
    // This call also replaces the EXDEV held in error, so the check below judges the removal
    // alone.
    fsys::remove_all(from.path(), error);
  }
  if (error) return fromErrorCode(error, "move to", to.path());
  return okStatus();
}

Status removeFile(const SafePath& file) {
  RT_RETURN_IF_ERROR(checkWritable(file));
  std::error_code error;
  // The link itself is examined, so a link to a directory is not a directory here and unlink()
  // removes just the link.
  const auto status = fsys::symlink_status(file.path(), error);
  if (error || !fsys::exists(status)) return notFound("cannot delete {}: no such file", file.display());
  if (fsys::is_directory(status)) return failedPrecondition("cannot delete {}: it is a directory", file.display());
  if (::unlink(file.path().c_str()) != 0) return fromErrno(errno, "delete", file.path());
  fileStep("remove");
  return okStatus();
}

Status removeDirectory(const SafePath& directory) {
  RT_RETURN_IF_ERROR(checkWritable(directory));
  if (directory.isRoot()) return failedPrecondition("the base directory {} is never deleted", directory.display());
  std::error_code error;
  const auto status = fsys::symlink_status(directory.path(), error);
  if (error || !fsys::exists(status)) return notFound("cannot delete {}: no such directory", directory.display());
  // For the same reason a link to a directory is refused here, and its target's contents stay
  // untouched.
  if (!fsys::is_directory(status))
    return failedPrecondition("cannot delete {}: it is not a directory", directory.display());
  fsys::remove_all(directory.path(), error);
  if (error) return fromErrorCode(error, "delete", directory.path());
  return okStatus();
}

Status makeDirectories(const SafePath& directory) {
  RT_RETURN_IF_ERROR(checkWritable(directory));
  std::error_code error;
  // A directory that already exists is no error, so repeating the call succeeds.
  fsys::create_directories(directory.path(), error);
  if (error) return fromErrorCode(error, "create", directory.path());
  if (!fsys::is_directory(directory.path(), error))
    return failedPrecondition("cannot create {}: a file is in the way", directory.display());
  return okStatus();
}

Result<std::vector<DirectoryEntry>> listDirectory(const SafePath& directory) {
  std::error_code error;
  fsys::directory_iterator it(directory.path(), error);
  if (error) return fromErrorCode(error, "list", directory.path());
  std::vector<DirectoryEntry> entries;
  // A failed increment makes the iterator equal to the end and stops the loop, so the error is
  // tested again afterwards; otherwise a partial list would pass as complete.
  for (; it != fsys::directory_iterator(); it.increment(error)) {
    if (error) break;
    DirectoryEntry entry;
    entry.name = it->path().filename().string();
    std::error_code kindError;
    entry.isDirectory = it->is_directory(kindError);
    if (!entry.isDirectory) entry.size = it->file_size(kindError);
    // An entry without a readable size, such as a dangling link or a socket, stays in the list
    // with size 0 instead of the huge value file_size() returns on error.
    if (kindError) entry.size = 0;
    entries.push_back(std::move(entry));
  }
  if (error) return fromErrorCode(error, "list", directory.path());
  // The system returns entries in no set order. Names compare by bytes, so "Z" sorts before "a".
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return entries;
}

// The capture initialiser runs readFile() at once on the calling thread, so the caller waits for
// the disk and the loop gets a finished result. The lambda is mutable so that the result can be
// moved into the callback.
void readFileAsync(FrameLoop& loop, const SafePath& file, ReadCallback done) {
  loop.post([result = readFile(file), done = std::move(done)]() mutable { done(std::move(result)); });
}

void writeFileAsync(FrameLoop& loop, const SafePath& file, std::vector<uint8_t> data, StatusCallback done,
                    const WriteOptions& options) {
  // The write is over before this function returns, so neither data nor options has to outlive the
  // call.
  loop.post([status = writeFile(file, data, options), done = std::move(done)]() mutable { done(std::move(status)); });
}

void appendFileAsync(FrameLoop& loop, const SafePath& file, std::vector<uint8_t> data, StatusCallback done) {
  // As appends finish inside the call, successive ones from the same thread reach the file in call
  // order.
  loop.post([status = appendFile(file, data), done = std::move(done)]() mutable { done(std::move(status)); });
}

}  // namespace rt
