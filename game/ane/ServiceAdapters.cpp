// The service adapters' kinds: local notices, push, install tracking, the offer wall and the partner
// tracker.

#include "game/ane/AdapterMakers.h"

namespace ane {

void registerServiceAdapters() {}

}  // namespace ane
