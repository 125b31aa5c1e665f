#pragma once
// File operations on confined paths (see SafePath): whole-file reads and writes, append, queries, copy,
// move, delete and directory listing. Failures are Status values naming the path: NotFound for a missing
// file, FailedPrecondition for the wrong kind of file, an existing target or a read-only base, and
// Unavailable for other I/O errors. Writes create missing parent directories.
//
// The asynchronous forms deliver their result through FrameLoop::post, never before they return. The work
// itself is done when they are called (the client's files are small and local), so a later call always
// sees the effect of an earlier one, in call order.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"
#include "engine/fs/SafePath.h"

namespace rt {

class FrameLoop;

enum class WriteMode : uint8_t {
  Replace,  ///< Truncate and write in place.
  Atomic,   ///< Write a temporary file beside it, flush it to disk, then rename it over the target.
};

struct WriteOptions {
  WriteMode mode = WriteMode::Replace;
  uint32_t permissions = 0644;  ///< For a new file; an atomic write always gives the file these.
};

enum class Overwrite : uint8_t { No, Yes };

struct DirectoryEntry {
  std::string name;
  bool isDirectory = false;
  uint64_t size = 0;  ///< Bytes of a file; 0 for a directory.
  friend bool operator==(const DirectoryEntry&, const DirectoryEntry&) = default;
};

Result<std::vector<uint8_t>> readFile(const SafePath& file);
Status writeFile(const SafePath& file, std::span<const uint8_t> data, const WriteOptions& options = {});

// Test hook: called after each step that changes files on disk ("write", "sync", "rename", "remove",
// "copy", "truncate"), so a test can stop the writer between any two steps. Empty: nothing is called.
void setFileStepHookForTesting(std::function<void(std::string_view step)> hook);
// Reports one such step to the hook; writers of files outside this one call it too.
void fileStep(std::string_view step);
Status appendFile(const SafePath& file, std::span<const uint8_t> data);

// True for a file or a directory.
bool pathExists(const SafePath& path);
bool isDirectory(const SafePath& path);
Result<uint64_t> fileSize(const SafePath& file);

// A file or a whole directory tree. With Overwrite::No an existing target is FailedPrecondition.
Status copyPath(const SafePath& from, const SafePath& to, Overwrite overwrite = Overwrite::No);
Status movePath(const SafePath& from, const SafePath& to, Overwrite overwrite = Overwrite::No);
// A file only; a directory is FailedPrecondition.
Status removeFile(const SafePath& file);
// A directory and everything in it. A base directory itself is never removed.
Status removeDirectory(const SafePath& directory);
// The directory and any missing parents; an existing directory is fine.
Status makeDirectories(const SafePath& directory);
// The entries of a directory, sorted by name.
Result<std::vector<DirectoryEntry>> listDirectory(const SafePath& directory);

using ReadCallback = std::function<void(Result<std::vector<uint8_t>>)>;
using StatusCallback = std::function<void(Status)>;
void readFileAsync(FrameLoop& loop, const SafePath& file, ReadCallback done);
void writeFileAsync(FrameLoop& loop, const SafePath& file, std::vector<uint8_t> data, StatusCallback done,
                    const WriteOptions& options = {});
void appendFileAsync(FrameLoop& loop, const SafePath& file, std::vector<uint8_t> data, StatusCallback done);

}  // namespace rt
