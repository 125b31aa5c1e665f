/*
 * Checks where Directories places its folders: from XDG variables, from HOME when those are
 * missing or relative, and from values set by hand. The environment and the current Directories
 * are shared by the whole process, so the tests undo their changes, through ScopedEnvironment for
 * the former and resetForTesting for the latter.
 */
#include "engine/fs/Directories.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "tests/engine/fs/TempDirectory.h"

namespace rt {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
 public:
  ~ScopedEnvironment() {
    for (const auto& [name, old] : saved_) {
      if (old) ::setenv(name.c_str(), old->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }
  void set(const std::string& name, const char* value) {
    // The old value is saved on the first call for a name. Saving again on a second call would
    // record the test's own value, and the destructor would restore that.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      // nullopt marks a variable that was not set, which is different from one set to an empty
      // string. The text is copied because setenv may invalidate the pointer from getenv.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) ::setenv(name.c_str(), value, 1);
    else ::unsetenv(name.c_str());
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(Directories, FollowXdgVariables) {
  ScopedEnvironment env;
  env.set("HOME", "/home/player");
  env.set("XDG_DATA_HOME", "/xdg/data");
  env.set("XDG_CACHE_HOME", "/xdg/cache");
  env.set("XDG_DOCUMENTS_DIR", "/xdg/docs");
  auto d = Directories::fromEnvironment("game");
  EXPECT_EQ(d.storage, "/xdg/data/game");
  EXPECT_EQ(d.cache, "/xdg/cache/game");
  EXPECT_EQ(d.documents, "/xdg/docs");
  EXPECT_TRUE(d.application.is_absolute());
}

TEST(Directories, FallBackToHomeAndIgnoreRelativeValues) {
  testing::TempDirectory home;
  ScopedEnvironment env;
  env.set("HOME", home.path().c_str());
  // A relative value counts as missing, so storage falls back to .local/share/game below HOME.
  env.set("XDG_DATA_HOME", "relative/data");
  env.set("XDG_CACHE_HOME", nullptr);
  env.set("XDG_DOCUMENTS_DIR", nullptr);
  // Without this, a value from the machine running the test could lead the search for
  // user-dirs.dirs away from HOME's .config.
  env.set("XDG_CONFIG_HOME", nullptr);
  auto d = Directories::fromEnvironment("game");
  EXPECT_EQ(d.storage, home.path() / ".local/share/game");
  EXPECT_EQ(d.cache, home.path() / ".cache/game");
  EXPECT_EQ(d.documents, home.path() / "Documents");

  // xdg-user-dirs' file names the documents folder relative to $HOME.
  std::filesystem::create_directories(home.path() / ".config");
  // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
  // closed before it is read below.
  std::ofstream(home.path() / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                           "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                           "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  EXPECT_EQ(Directories::fromEnvironment("game").documents, home.path() / "Dokumente");
}

TEST(Directories, SetterOverridesAndResetRereads) {
  Directories::set({.application = "/app", .storage = "/s", .cache = "/c", .documents = "/d"});
  EXPECT_EQ(Directories::current().of(BaseDirectory::Storage), "/s");
  Directories::setApplication("/packed");
  EXPECT_EQ(Directories::current().application, "/packed");
  EXPECT_EQ(Directories::current().cache, "/c");
  Directories::resetForTesting();
  EXPECT_NE(Directories::current().storage, "/s");
}

}  // namespace
}  // namespace rt
