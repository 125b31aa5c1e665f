// The purchase adapters' kinds: the App Store, Google Play, the T store and the SMS top-up.

#include "game/ane/ANE_AND_KeplowSMS.h"
#include "game/ane/ANE_AND_TStore.h"
#include "game/ane/ANE_Distriqt_AppBilling.h"
#include "game/ane/ANE_IOS_APP.h"
#include "game/ane/AdapterMakers.h"
#include "game/ane/sdk/StandInAppStore.h"
#include "game/ane/sdk/StandInBilling.h"
#include "game/ane/sdk/StandInSms.h"
#include "game/ane/sdk/StandInTStore.h"

namespace ane {

// Each maker builds its SDK object first and hands it to the adapter as a shared_ptr. The script
// name picks that SDK's entry in the maker context, so two kinds using the same name would draw on
// the same script.
void registerPurchaseAdapters() {
  addAdapterKind(ANE_IOS_APP::kKind, [](const AdapterArgs&, const MakerContext& c) {
    return std::make_shared<ANE_IOS_APP>(
        std::make_shared<sdk::StandInAppStore>(c.scripts.of("appStore"), c.pendingFile("appStore")));
  });
  // Like the App Store kind, this one also gets a pending file under its script's name; the T
  // store and SMS kinds get a script alone. The row's first argument goes to the adapter as
  // unparsed text.
  addAdapterKind(ANE_Distriqt_AppBilling::kKind, [](const AdapterArgs& args, const MakerContext& c) {
    return std::make_shared<ANE_Distriqt_AppBilling>(
        std::make_shared<sdk::StandInBilling>(c.scripts.of("billing"), c.pendingFile("billing")), argumentAt(args, 0));
  });
  addAdapterKind(ANE_AND_TStore::kKind, [](const AdapterArgs& args, const MakerContext& c) {
    return std::make_shared<ANE_AND_TStore>(std::make_shared<sdk::StandInTStore>(c.scripts.of("tstore")),
                                            argumentAt(args, 0));
  });
  addAdapterKind(ANE_AND_KeplowSMS::kKind, [](const AdapterArgs&, const MakerContext& c) {
    return std::make_shared<ANE_AND_KeplowSMS>(std::make_shared<sdk::StandInSms>(c.scripts.of("sms")));
  });
}

}  // namespace ane
