#pragma once
// A file path that stays inside its base directory. Paths that come from data (a data-pack entry, a
// server reply, a cache key) are relative texts; resolveUnder() turns one into a path below the base and
// rejects anything that could leave it or mean two things: absolute paths, "." and ".." segments, empty
// segments ("a//b", a trailing "/"), back slashes and NUL. Every file operation takes a SafePath, so a
// path from data cannot reach the file functions unchecked.
//
// EXAMPLE:
//   RT_ASSIGN_OR_RETURN(auto file, rt::SafePath::under(rt::BaseDirectory::Cache, entry.path));
//   RT_RETURN_IF_ERROR(rt::writeFile(file, bytes));
//
// Symbolic links inside a base directory are followed; the client never creates them from data.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Status.h"
#include "engine/fs/Directories.h"

namespace rt {

// `base` joined with the checked `relative` path (segments separated by "/").
Result<std::filesystem::path> resolveUnder(const std::filesystem::path& base, std::string_view relative);

class SafePath {
 public:
  enum class Access : uint8_t { ReadWrite, ReadOnly };

  // Below one of the current Directories; below the application directory it is read-only.
  static Result<SafePath> under(BaseDirectory base, std::string_view relative);
  // Below any directory (tests, tools).
  static Result<SafePath> under(const std::filesystem::path& base, std::string_view relative,
                                Access access = Access::ReadWrite);
  // The base directory itself, for listing it or creating it.
  static SafePath root(BaseDirectory base);
  static SafePath root(const std::filesystem::path& base, Access access = Access::ReadWrite);

  // A path below this one; this path's access carries over.
  Result<SafePath> child(std::string_view relative) const;

  const std::filesystem::path& path() const { return path_; }
  const std::filesystem::path& base() const { return base_; }
  // The checked relative text; empty for a root.
  const std::string& relative() const { return relative_; }
  bool isRoot() const { return relative_.empty(); }
  bool readOnly() const { return access_ == Access::ReadOnly; }
  // The path as messages name it.
  std::string display() const { return path_.string(); }

 private:
  SafePath(std::filesystem::path base, std::string relative, std::filesystem::path path, Access access)
      : base_(std::move(base)), relative_(std::move(relative)), path_(std::move(path)), access_(access) {}

  std::filesystem::path base_;
  std::string relative_;
  std::filesystem::path path_;
  Access access_;
};

}  // namespace rt
