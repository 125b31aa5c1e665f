#pragma once
// The start-up's return of the settings object to its defaults: on the first start and whenever the
// stored client version differs from the running one. What the device must not lose survives: the first
// saved account, the volumes, playMovie, the device identifiers, moviePlay (true after a version change),
// pushBug and every pending purchase and scheduled notification, the same record objects in their order.

#include <string_view>

#include "game/model/system_root.h"

namespace model {

inline constexpr std::string_view kClientVersion = "1.2.36";

// True on the first start or when the stored version is not `running`.
bool settingsResetDue(const SystemModel& sys, bool firstStart, std::string_view running = kClientVersion);
// Resets in place (setters run, so watched fields notify) and stores `running` as clientVer.
void setSysDefault(SystemModel& sys, std::string_view running = kClientVersion);

}  // namespace model
