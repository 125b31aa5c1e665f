/*
 * Works out the four directories from the environment, the executable's location and the user's
 * home, and keeps the result in one process-wide optional. current() fills that optional when it
 * is empty, set() overwrites it, and resetForTesting() empties it again. Nothing here creates a
 * directory.
 */
#include "engine/fs/Directories.h"

#include "engine/base/ClassWideState.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace rt {
namespace fsys = std::filesystem;
namespace {

std::optional<Directories>& chosen() {
  static std::optional<Directories> directories;
  return directories;
}

fsys::path homeDirectory() {
  // An empty HOME counts as unset; the password database comes next, and the temporary directory
  // is the last resort.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return fsys::temp_directory_path();
}

// An XDG variable counts only when it holds an absolute path.
std::optional<fsys::path> xdgVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  fsys::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

// XDG_DOCUMENTS_DIR="$HOME/Documents" as xdg-user-dirs writes it.
std::optional<fsys::path> userDirsDocuments(const fsys::path& home) {
  fsys::path config = xdgVariable("XDG_CONFIG_HOME").value_or(home / ".config");
  std::ifstream in(config / "user-dirs.dirs");
  std::string line;
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
  // A missing file simply yields no lines. The first line with the key decides: if its value is
  // neither under $HOME nor absolute, the search ends and the caller's default applies.
  while (std::getline(in, line)) {
    if (line.rfind(kKey, 0) != 0) continue;
    std::string value = line.substr(kKey.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // relative_path() drops the leading slash: "$HOME/Documents" leaves "/Documents", and joining
    // that absolute path to home would discard home.
    if (value.rfind("$HOME", 0) == 0) return home / fsys::path(value.substr(5)).relative_path();
    if (fsys::path(value).is_absolute()) return fsys::path(value);
    return std::nullopt;
  }
  return std::nullopt;
}

fsys::path executableDirectory() {
  std::error_code error;
  // On Linux this link names the running binary; if it can't be read, the working directory stands
  // in.
  fsys::path exe = fsys::read_symlink("/proc/self/exe", error);
  if (error) return fsys::current_path(error);
  return exe.parent_path();
}

}  // namespace

const char* baseDirectoryName(BaseDirectory base) {
  switch (base) {
    case BaseDirectory::Application: return "application";
    case BaseDirectory::Storage: return "storage";
    case BaseDirectory::Cache: return "cache";
    case BaseDirectory::Documents: return "documents";
  }
  return "?";
}

const fsys::path& Directories::of(BaseDirectory base) const {
  switch (base) {
    case BaseDirectory::Application: return application;
    case BaseDirectory::Storage: return storage;
    case BaseDirectory::Cache: return cache;
    case BaseDirectory::Documents: return documents;
  }
  return storage;
}

// The reference points into the shared optional, so a later set() changes what it shows and a
// reset ends its life.
const Directories& Directories::current() {
  if (!chosen()) chosen() = fromEnvironment();
  return *chosen();
}

void Directories::set(Directories directories) { chosen() = std::move(directories); }

void Directories::setApplication(fsys::path path) {
  // Starting from a copy of current() keeps the other three directories, reading the environment
  // first if nothing was set yet.
  Directories next = current();
  next.application = std::move(path);
  set(std::move(next));
}

void Directories::resetForTesting() { chosen().reset(); }

Directories Directories::fromEnvironment(std::string_view applicationId) {
  const fsys::path home = homeDirectory();
  Directories d;
  d.application = executableDirectory();
  d.storage = xdgVariable("XDG_DATA_HOME").value_or(home / ".local" / "share") / applicationId;
  d.cache = xdgVariable("XDG_CACHE_HOME").value_or(home / ".cache") / applicationId;
  if (auto documents = xdgVariable("XDG_DOCUMENTS_DIR")) d.documents = *documents;
  else d.documents = userDirsDocuments(home).value_or(home / "Documents");
  return d;
}

}  // namespace rt

RT_CLASS_WIDE_STATE(::rt::Directories::resetForTesting);
