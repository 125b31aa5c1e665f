#pragma once
// The account id typed into the developer server chooser (inpotID) is persisted with the settings, but
// it may replace the account id of a zone-entry request only in developer mode: a stored id must not log
// an ordinary run into another account.

#include <cstdint>

#include "game/model/system_root.h"

namespace model {

// inpotID while Debug is on, else 0 (0 leaves the request's account id alone).
uint32_t effectiveInpotID(const SystemModel& sys);

}  // namespace model
