// The service adapters' kinds: local notices, push, install tracking, the offer wall and the partner
// tracker.

#include "game/ane/ANE_Distriqt_Notifications.h"
#include "game/ane/AdapterMakers.h"
#include "game/ane/sdk/StandInNotifications.h"

namespace ane {

void registerServiceAdapters() {
  addAdapterKind(ANE_Distriqt_Notifications::kKind, [](const AdapterArgs&, const MakerContext& c) {
    return std::make_shared<ANE_Distriqt_Notifications>(
        std::make_shared<sdk::StandInNotifications>(c.scripts.of("notifications")));
  });
}

}  // namespace ane
