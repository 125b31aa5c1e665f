#pragma once
// The four directories the client reads and writes: the installation (read-only), the storage directory
// for persistent data (data packs, the local store), the cache, and the user's documents. On Linux they
// follow the XDG base-directory rules; tests and the shell replace them through Directories::set.
//
//   application  the executable's directory, unless set
//   storage      $XDG_DATA_HOME/<app id>, else ~/.local/share/<app id>
//   cache        $XDG_CACHE_HOME/<app id>, else ~/.cache/<app id>
//   documents    $XDG_DOCUMENTS_DIR, else the user-dirs.dirs entry, else ~/Documents

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace rt {

enum class BaseDirectory : uint8_t {
  Application,  ///< The installed files; never written.
  Storage,      ///< Persistent application data.
  Cache,        ///< Data that may be dropped and fetched again.
  Documents,    ///< The user's documents folder (shared with other programs).
};

const char* baseDirectoryName(BaseDirectory base);

// The application's folder name under the XDG data and cache directories.
inline constexpr std::string_view kApplicationId = "cardclient";

class Directories {
 public:
  std::filesystem::path application;
  std::filesystem::path storage;
  std::filesystem::path cache;
  std::filesystem::path documents;

  const std::filesystem::path& of(BaseDirectory base) const;

  // The directories in use: the last ones set, else those found from the environment on first use.
  static const Directories& current();
  static void set(Directories directories);
  // Replaces only the installation directory (the shell points it at the packed content).
  static void setApplication(std::filesystem::path path);
  // Forgets what was set, so the next current() reads the environment again.
  static void resetForTesting();

  // Reads the environment now; does not create anything.
  static Directories fromEnvironment(std::string_view applicationId = kApplicationId);
};

}  // namespace rt
