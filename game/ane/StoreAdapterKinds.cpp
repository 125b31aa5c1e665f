#include "game/ane/StoreAdapterKinds.h"

#include "game/ane/AdapterMakers.h"
#include "game/ane/andstore/ANE_AND_91.h"
#include "game/ane/andstore/ANE_AND_Baidu.h"
#include "game/ane/andstore/ANE_AND_DJOY.h"
#include "game/ane/andstore/ANE_AND_LANBO.h"
#include "game/ane/andstore/ANE_AND_MIUI.h"
#include "game/ane/andstore/ANE_AND_MyApp.h"
#include "game/ane/andstore/ANE_AND_UC.h"
#include "game/ane/ewan/EwanAdapters.h"
#include "game/ane/iosstore/ANE_IOS_91.h"
#include "game/ane/iosstore/ANE_IOS_KY_1_3_9.h"
#include "game/ane/iosstore/ANE_IOS_PP.h"
#include "game/ane/iosstore/ANE_IOS_TBT.h"
#include "game/ane/iosstore/ANE_IOS_UC.h"
#include "game/ane/sdk/StandInSocial.h"
#include "game/ane/sdk/StandInStores.h"
#include "game/ane/social/SocialAdapters.h"
#include "game/ane/union/UnionAdapters.h"
#include "game/app/EditionSettings.h"

namespace ane {
namespace {

// Looks the setting up on each call, so a maker sees the edition that is current when it runs.
std::string setting(std::string_view name) { return app::EditionSettings::current().text(name); }

// The whole text has to be a number: "12" gives 12, but for "12a" stoll stops after 2 of 3
// characters and the fallback is returned. Empty text and values outside the long long range make
// stoll throw, which ends in the fallback too.
int64_t number(const std::string& text, int64_t fallback = 0) {
  try {
    size_t used = 0;
    const long long v = std::stoll(text, &used);
    return used == text.size() ? v : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

// Exact match only: "TRUE", "yes" and "" all count as false.
bool yes(const std::string& text) { return text == "true" || text == "1"; }

// Splits at commas and drops empty items, so "a,,b," gives "a" and "b", and "" gives an empty
// list. Blanks are kept: "a, b" gives "a" and " b".
std::vector<std::string> list(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!item.empty()) out.push_back(item);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// hasUserInfo starts as true and changes only when a fourth argument is present and not empty.
// There "false", or any text that yes() does not accept, turns it off.
UnionSettings unionSettings(const AdapterArgs& a) {
  UnionSettings s{argumentAt(a, 0), argumentAt(a, 1), argumentAt(a, 2), true};
  if (a.size() > 3 && !argumentAt(a, 3).empty()) s.hasUserInfo = yes(argumentAt(a, 3));
  return s;
}

}  // namespace

// The names are the keys by which an adapter is found, so they have to match what the edition rows
// use. Kinds whose SDK shares a script name, such as "nd91", "uc" or "union", are driven by the
// same script entry.
void registerStoreAdapters() {
  using sdk::Script;
  addAdapterKind("ANE_IOS_91", [](const AdapterArgs& a, const MakerContext& c) {
    // The two flags have opposite defaults: an empty fourth argument means false, while an empty
    // sixth one means true. The fifth argument falls back to 1, the other numbers to 0.
    return std::make_shared<ANE_IOS_91>(std::make_shared<sdk::StandInNd91>(c.scripts.of("nd91")), number(argumentAt(a, 0)),
                                        argumentAt(a, 1), number(argumentAt(a, 2)), yes(argumentAt(a, 3)),
                                        number(argumentAt(a, 4), 1), argumentAt(a, 5).empty() || yes(argumentAt(a, 5)));
  });
  // Takes nothing from the row; all four values are settings. The payApps text is a
  // comma-separated list, and the filled struct is moved into the adapter.
  addAdapterKind("ANE_IOS_PP", [](const AdapterArgs&, const MakerContext& c) {
    ANE_IOS_PP::Settings s{setting("pp.appId"), setting("pp.appKey"), setting("pp.urlScheme"), list(setting("pp.payApps"))};
    return std::make_shared<ANE_IOS_PP>(std::make_shared<sdk::StandInPp>(c.scripts.of("pp")), std::move(s));
  });
  addAdapterKind("ANE_IOS_UC", [](const AdapterArgs&, const MakerContext& c) {
    // An id that is unset or not a plain number becomes 0.
    ANE_IOS_UC::Settings s{number(setting("uc.cpId")), number(setting("uc.gameId")), number(setting("uc.serverId"))};
    return std::make_shared<ANE_IOS_UC>(std::make_shared<sdk::StandInUc>(1, c.scripts.of("uc")), s);
  });
  addAdapterKind("ANE_IOS_TBT", [](const AdapterArgs& a, const MakerContext& c) {
    // As with ANE_IOS_91, the last flag is on unless the row gives a text other than "true" or
    // "1". The third argument falls back to 1.
    return std::make_shared<ANE_IOS_TBT>(std::make_shared<sdk::StandInTbt>(c.scripts.of("tbt")), number(argumentAt(a, 0)),
                                         yes(argumentAt(a, 1)), number(argumentAt(a, 2), 1),
                                         argumentAt(a, 3).empty() || yes(argumentAt(a, 3)));
  });
  addAdapterKind("ANE_IOS_KY_1_3_9", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_IOS_KY_1_3_9>(std::make_shared<sdk::StandInKy>(c.scripts.of("ky")), argumentAt(a, 0),
                                              argumentAt(a, 1), argumentAt(a, 2));
  });
  addAdapterKind("ANE_AND_HVT", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_AND_HVT>(std::make_shared<sdk::StandInUnion>("android", c.scripts.of("union")),
                                         unionSettings(a));
  });
  addAdapterKind("ANE_AND_Hvtane", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_AND_Hvtane>(std::make_shared<sdk::StandInUnion>("androidPayOnly", c.scripts.of("union")),
                                            unionSettings(a));
  });
  addAdapterKind("ANE_IOS_Hvtane", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_IOS_Hvtane>(std::make_shared<sdk::StandInUnion>("ios", c.scripts.of("union")),
                                            unionSettings(a));
  });
  // Reads the same first three positions as ANE_IOS_91 and ignores any further ones.
  addAdapterKind("ANE_AND_91", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_AND_91>(std::make_shared<sdk::StandInNd91>(c.scripts.of("nd91")), number(argumentAt(a, 0)),
                                        argumentAt(a, 1), number(argumentAt(a, 2)));
  });
  addAdapterKind("ANE_AND_UC", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_AND_UC>(std::make_shared<sdk::StandInUc>(0, c.scripts.of("uc")), number(argumentAt(a, 0)),
                                        number(argumentAt(a, 1)), number(argumentAt(a, 2)), argumentAt(a, 3));
  });
  addAdapterKind("ANE_AND_DJOY", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_AND_DJOY>(std::make_shared<sdk::StandInDjoy>(c.scripts.of("djoy")), argumentAt(a, 0),
                                          argumentAt(a, 1), argumentAt(a, 2), argumentAt(a, 3));
  });
  // Mixes both sources: the first value comes from the row, the payment environment from the
  // settings.
  addAdapterKind("ANE_AND_MyApp", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_AND_MyApp>(std::make_shared<sdk::StandInQQ>(c.scripts.of("qq")), argumentAt(a, 0),
                                           setting("myapp.payEnvironment"));
  });
  addAdapterKind("ANE_AND_MIUI", [](const AdapterArgs&, const MakerContext& c) {
    return std::make_shared<ANE_AND_MIUI>(std::make_shared<sdk::StandInMiui>(c.scripts.of("miui")),
                                          number(setting("miui.appId")), setting("miui.appKey"));
  });
  // The fifth argument is a flag that is on when empty; "0" or "false" switches it off.
  addAdapterKind("ANE_AND_LANBO", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_AND_LANBO>(std::make_shared<sdk::StandInLanbo>(c.scripts.of("lanbo")), argumentAt(a, 0),
                                           argumentAt(a, 1), argumentAt(a, 2), argumentAt(a, 3),
                                           argumentAt(a, 4).empty() || yes(argumentAt(a, 4)));
  });
  addAdapterKind("ANE_AND_Baidu", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_AND_Baidu>(std::make_shared<sdk::StandInBaidu>(c.scripts.of("baidu")), argumentAt(a, 0),
                                           argumentAt(a, 1), argumentAt(a, 2));
  });
  // Here the flag is off when empty, the reverse of ANE_AND_LANBO, so the two must not share a
  // helper with one default.
  addAdapterKind("ANE_AND_EWAN_WanDJ", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_AND_EWAN_WanDJ>(std::make_shared<sdk::StandInEwan>(c.scripts.of("ewan")), argumentAt(a, 0),
                                                argumentAt(a, 1), argumentAt(a, 2), yes(argumentAt(a, 3)));
  });
  // One text argument fewer than ANE_AND_EWAN_WanDJ, so the flag sits at index 2 instead of 3.
  addAdapterKind("ANE_AND_ChangWan", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_AND_ChangWan>(std::make_shared<sdk::StandInChangWan>(c.scripts.of("changwan")),
                                              argumentAt(a, 0), argumentAt(a, 1), yes(argumentAt(a, 2)));
  });
  addAdapterKind("ANE_MilkmanGames_GoViral", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_MilkmanGames_GoViral>(std::make_shared<sdk::StandInSocial>(c.scripts.of("social")),
                                                      argumentAt(a, 0));
  });
  addAdapterKind("ANE_IOS_UM", [](const AdapterArgs& a, const MakerContext& c) {
    return std::make_shared<ANE_IOS_UM>(std::make_shared<sdk::StandInShare>(c.scripts.of("share")), argumentAt(a, 0));
  });
  addAdapterKind("ANE_AND_Share", [](const AdapterArgs&, const MakerContext& c) {
    return std::make_shared<ANE_AND_Share>(std::make_shared<sdk::StandInOneKeyShare>(c.scripts.of("oneKeyShare")));
  });
}

}  // namespace ane
