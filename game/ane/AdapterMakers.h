#pragma once
// Which class the start-up makes for each adapter kind of the edition table. Each adapter family registers
// its kinds; installAdapters() hands the whole table to the shell once at start-up, and a kind nobody
// registered stays a stand-in of the shell.
//
// The SDKs behind the adapters are stand-ins on this platform, scripted by the file that the edition
// setting "sdk.scripts" names (a script book: one script per SDK name, see sdk/Script.h); records an SDK
// keeps between runs go to "sdk/" below the storage directory.
//
// EXAMPLE:
//   addAdapterKind("ANE_IOS_APP", [](const AdapterArgs&, const MakerContext& c) {
//     return std::make_shared<ANE_IOS_APP>(
//         std::make_shared<sdk::StandInAppStore>(c.scripts.of("appStore"), c.pendingFile("appStore")));
//   });

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/ane/sdk/Script.h"
#include "game/app/PlatformAdapters.h"

namespace ane {

using app::AdapterArgs;

struct MakerContext {
  sdk::ScriptBook scripts;
  // Where SDK records that outlive a run are kept.
  std::filesystem::path pendingDir;
  // The file of one SDK's records.
  std::filesystem::path pendingFile(std::string_view sdkName) const {
    return pendingDir.empty() ? std::filesystem::path() : pendingDir / (std::string(sdkName) + ".json");
  }
};

// The value of an argument by its setting name ("" when the row does not give it).
std::string argument(const AdapterArgs& args, std::string_view name);
// The n-th argument's value ("" past the end).
std::string argumentAt(const AdapterArgs& args, size_t index);

using AdapterMaker = std::function<std::shared_ptr<app::ISpeedANE>(const AdapterArgs& args, const MakerContext& c)>;
using TrackerMaker = std::function<std::shared_ptr<app::ISpeedHTTP>(const MakerContext& c)>;
void addAdapterKind(std::string kind, AdapterMaker maker);
void addTrackerKind(std::string kind, TrackerMaker maker);

// The adapter families (each in its own source).
void registerPurchaseAdapters();
void registerServiceAdapters();

// The context of the running installation: the edition settings' script book and the storage directory.
MakerContext installedContext();
// Registers every adapter family and installs the table into the shell.
void installAdapters();
// The adapter of that kind made from the table, or null (for tests that bypass the shell).
std::shared_ptr<app::ISpeedANE> makeRegistered(const std::string& kind, const AdapterArgs& args, const MakerContext& c);

}  // namespace ane
