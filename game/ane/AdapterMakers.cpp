/*
 * Keeps two tables of makers by kind, one for adapters and one for trackers, and gives the shell a
 * lookup function for each. installAdapters() fills the tables first and then installs the
 * lookups, which search the tables at call time. The context is built anew for the makers, so the
 * settings and the script book are read again rather than cached.
 */
#include "game/ane/AdapterMakers.h"

#include <map>

#include "engine/base/ClassWideState.h"
#include "engine/fs/Directories.h"
#include "frame/g.h"
#include "game/ane/AdapterLog.h"
#include "game/ane/StoreAdapterKinds.h"
#include "game/app/EditionSettings.h"

namespace ane {
namespace {

struct Table {
  std::map<std::string, AdapterMaker, std::less<>> adapters;
  std::map<std::string, TrackerMaker, std::less<>> trackers;
};
Table& table() {
  static Table t;
  return t;
}
void resetTable() { table() = Table(); }
// A reset empties both tables; no kind is found again until it is registered anew.
RT_CLASS_WIDE_STATE(resetTable);

// Each adapter family's registration; a family adds its own line here.
void registerFamilies() {
  registerPurchaseAdapters();
  registerServiceAdapters();
  registerStoreAdapters();
}

}  // namespace

std::string argument(const AdapterArgs& args, std::string_view name) {
  // With duplicate names the first one wins.
  for (const auto& [n, v] : args)
    if (n == name) return v;
  return "";
}

std::string argumentAt(const AdapterArgs& args, size_t index) { return index < args.size() ? args[index].second : ""; }

// Registering a kind a second time replaces its earlier maker; the same holds for trackers.
void addAdapterKind(std::string kind, AdapterMaker maker) { table().adapters[std::move(kind)] = std::move(maker); }

void addTrackerKind(std::string kind, TrackerMaker maker) { table().trackers[std::move(kind)] = std::move(maker); }

MakerContext installedContext() {
  MakerContext c;
  const std::string scripts = app::EditionSettings::current().text("sdk.scripts");
  if (!scripts.empty()) {
    std::filesystem::path path(scripts);
    // A relative setting is taken from the application directory, not from the process's working
    // directory.
    if (path.is_relative()) path = rt::Directories::current().application / path;
    auto book = sdk::ScriptBook::fromFile(path.string());
    // A book that cannot be read costs one error line and leaves the scripts at their default; the
    // context is still returned, so adapters can be made.
    if (book.ok()) c.scripts = std::move(book).value();
    else AdapterLog("[安卓通用]").error("SDK脚本无法读取 : " + book.status().message());
  }
  c.pendingDir = rt::Directories::current().storage / "sdk";
  return c;
}

std::shared_ptr<app::ISpeedANE> makeRegistered(const std::string& kind, const AdapterArgs& args, const MakerContext& c) {
  auto it = table().adapters.find(kind);
  return it == table().adapters.end() ? nullptr : it->second(args, c);
}

void installAdapters() {
  registerFamilies();
  app::installAdapterMakers(
      [](const std::string& kind, const AdapterArgs& args) { return makeRegistered(kind, args, installedContext()); },
      [](const std::string& kind) -> std::shared_ptr<app::ISpeedHTTP> {
        auto it = table().trackers.find(kind);
        return it == table().trackers.end() ? nullptr : it->second(installedContext());
      });
}

}  // namespace ane
