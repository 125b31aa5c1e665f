#pragma once
// The 91 SDK's asynchronous purchase, the same on Android and iOS. The pay key's arguments: goods id,
// goods name, price, count, the game's order. A call without the order (a button that ran the key bare) is
// refused; otherwise a fresh serial goes to the top-up statistics and to the SDK, whose "pay" report tells
// the outcome.

#include <string>

#include "engine/value/Function.h"
#include "game/ane/AdapterLog.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

// The purchase's serial, or "" when refused.
std::string nd91AsyncPurchase(sdk::Nd91Sdk& sdk, const AdapterLog& log, rt::Args a);

}  // namespace ane
