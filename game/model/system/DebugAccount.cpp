/*
 * Gates the stored inpotID behind Debug, read on each call.
 */
#include "game/model/system/DebugAccount.h"

namespace model {

uint32_t effectiveInpotID(const SystemModel& sys) { return sys.Debug() ? sys.inpotID() : 0; }

}  // namespace model
