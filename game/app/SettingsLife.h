#pragma once
// The settings object's start-up rules: the version check with its reset, the clean-up of local data
// packs and icon caches it makes due, and the check of the stored device MAC. The start-up (MainFrame)
// owns the store and the save; these functions only change the tree and the files.

#include <functional>
#include <string>
#include <string_view>

#include "engine/value/Object.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"

namespace app {

// Stored in the settings tree while the clean-up of a version change has not run yet, so a stop between
// the version check and the clean-up cannot leave the new client on the old data packs.
inline constexpr std::string_view kCleanUpPendingKey = "gfileQLDo";

// Resets the settings when the stored client version is not the running one (always on a first start),
// re-arms the opening video and marks the clean-up as due in the tree. True when it reset.
bool checkClientVersion(model::SystemModel& sys, bool firstStart);

bool cleanUpPending(const rt::Object& tree);
void setCleanUpPending(rt::Object& tree, bool pending);

// Checks the stored MAC. An invalid one is replaced by the device's (read through `deviceMac`, giving
// NetworkMAC::ShortMAC's form) when that is valid, or by ""; the first saved account's name and password
// and the player's accountID are cleared only when the device gave a valid address, so a device without a
// readable MAC keeps its saved login.
void checkStoredMac(model::SystemModel& sys, model::InfoModel& info, const std::function<std::string()>& deviceMac);

// A MAC accepted by the framework's test and at least 10 characters long.
bool usableMac(std::string_view mac);

// An identifier shortened for the log: its first four characters, the rest as '*'.
std::string maskedIdentifier(std::string_view id);

// Deletes the downloaded data packs, scratch packs and icon caches in every directory the device has.
// The edition folder of the Android documents directory is used only for a valid edition key.
void gfileQL(std::string_view editionKey, bool android);

}  // namespace app
