/*
 * Checks relative texts and joins them onto a base directory to make SafePath values. Both under()
 * forms and child() go through resolveUnder(), which works on the text alone and does not look at
 * the disk, so the target need not exist. root() skips the check because it has no relative text.
 */
#include "engine/fs/SafePath.h"

namespace rt {

Result<std::filesystem::path> resolveUnder(const std::filesystem::path& base, std::string_view relative) {
  if (relative.empty()) return invalidArgument("empty path below {}", base.string());
  if (relative.find('\0') != std::string_view::npos) return invalidArgument("path with a NUL byte");
  if (relative.find('\\') != std::string_view::npos)
    return invalidArgument("path \"{}\" has a back slash", relative);
  if (relative.front() == '/') return invalidArgument("path \"{}\" is absolute", relative);

  std::filesystem::path out = base;
  size_t start = 0;
  // "a/b.png" gives "a", then "b.png", and ends there. "a/" leaves start at the end of the text,
  // so the last segment is empty and the path is refused.
  while (true) {
    size_t end = relative.find('/', start);
    std::string_view segment = relative.substr(start, end == std::string_view::npos ? end : end - start);
    if (segment.empty()) return invalidArgument("path \"{}\" has an empty segment", relative);
    if (segment == "." || segment == "..") return invalidArgument("path \"{}\" has a \"{}\" segment", relative, segment);
    // An absolute right-hand side would replace the base here; a segment never contains "/", so it
    // is appended.
    out /= std::filesystem::path(std::string(segment));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

Result<SafePath> SafePath::under(BaseDirectory base, std::string_view relative) {
  return under(Directories::current().of(base), relative,
               base == BaseDirectory::Application ? Access::ReadOnly : Access::ReadWrite);
}

Result<SafePath> SafePath::under(const std::filesystem::path& base, std::string_view relative, Access access) {
  RT_ASSIGN_OR_RETURN(std::filesystem::path path, resolveUnder(base, relative));
  return SafePath(base, std::string(relative), std::move(path), access);
}

SafePath SafePath::root(BaseDirectory base) {
  return root(Directories::current().of(base),
              base == BaseDirectory::Application ? Access::ReadOnly : Access::ReadWrite);
}

SafePath SafePath::root(const std::filesystem::path& base, Access access) { return SafePath(base, "", base, access); }

Result<SafePath> SafePath::child(std::string_view relative) const {
  // Resolved against this path, but the result keeps the original base: child("b/c") of "a" has
  // the relative text "a/b/c".
  RT_ASSIGN_OR_RETURN(std::filesystem::path path, resolveUnder(path_, relative));
  std::string joined = relative_.empty() ? std::string(relative) : relative_ + "/" + std::string(relative);
  return SafePath(base_, std::move(joined), std::move(path), access_);
}

}  // namespace rt
