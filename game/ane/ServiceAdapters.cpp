// The service adapters' kinds: local notices, push, install tracking, the offer wall and the partner
// tracker.

#include <algorithm>

#include "game/ane/ANE_AND_IGetui.h"
#include "game/ane/ANE_AND_PartyTrack.h"
#include "game/ane/ANE_ANE_Tapjoy.h"
#include "game/ane/ANE_Distriqt_Notifications.h"
#include "game/ane/AdapterMakers.h"
#include "game/ane/ChangBa.h"
#include "game/ane/sdk/StandInNotifications.h"
#include "game/ane/sdk/StandInOfferWall.h"
#include "game/ane/sdk/StandInPush.h"
#include "game/ane/sdk/StandInTracking.h"
#include "game/app/EditionSettings.h"

namespace ane {

// The lambdas read scripts, arguments and settings when a maker runs, not when it is registered
// here. The partner tracker goes through addTrackerKind, so it is registered apart from the
// adapters, and its maker takes no row arguments.
void registerServiceAdapters() {
  addAdapterKind(ANE_Distriqt_Notifications::kKind, [](const AdapterArgs&, const MakerContext& c) {
    return std::make_shared<ANE_Distriqt_Notifications>(
        std::make_shared<sdk::StandInNotifications>(c.scripts.of("notifications")));
  });
  addAdapterKind(ANE_AND_IGetui::kKind, [](const AdapterArgs&, const MakerContext& c) {
    return std::make_shared<ANE_AND_IGetui>(std::make_shared<sdk::StandInPush>(c.scripts.of("push")));
  });
  addAdapterKind(ANE_AND_PartyTrack::kKind, [](const AdapterArgs& args, const MakerContext& c) {
    const std::string id = argumentAt(args, 0);
    // Accepts 1 to 15 decimal digits, so std::stoll below can neither throw nor overflow 64 bits.
    // "12345" gives 12345; "", "-5", "12a" and a text of 16 digits all give 0.
    const bool digits = !id.empty() && id.size() <= 15 && std::all_of(id.begin(), id.end(), [](char ch) {
      return ch >= '0' && ch <= '9';
    });
    const int64_t appId = digits ? std::stoll(id) : 0;
    return std::make_shared<ANE_AND_PartyTrack>(std::make_shared<sdk::StandInTracking>(c.scripts.of("tracking")), appId,
                                                argumentAt(args, 1));
  });
  addAdapterKind(ANE_ANE_Tapjoy::kKind, [](const AdapterArgs& args, const MakerContext& c) {
    return std::make_shared<ANE_ANE_Tapjoy>(std::make_shared<sdk::StandInOfferWall>(c.scripts.of("offerWall")),
                                            argumentAt(args, 0), argumentAt(args, 1));
  });
  // Origin and identifiers come from the edition current at the time the tracker is made.
  // settingsOf turns the two texts into the Settings that the constructor takes.
  addTrackerKind(ChangBa::kKind, [](const MakerContext&) {
    const auto& settings = app::EditionSettings::current();
    return std::make_shared<ChangBa>(
        ChangBa::settingsOf(settings.text("changba.origin"), settings.text("changba.identifiers")));
  });
}

}  // namespace ane
