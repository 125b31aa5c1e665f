// The top-up screen's hand-over of a made order reaches each store's adapter with the arguments in the order
// its pay key takes them: the SDK is asked to pay that order, at the price the SDK takes.

#include <gtest/gtest.h>

#include <functional>

#include "game/ane/andstore/ANE_AND_91.h"
#include "game/ane/andstore/ANE_AND_Baidu.h"
#include "game/ane/andstore/ANE_AND_DJOY.h"
#include "game/ane/andstore/ANE_AND_LANBO.h"
#include "game/ane/andstore/ANE_AND_MIUI.h"
#include "game/ane/andstore/ANE_AND_MyApp.h"
#include "game/ane/andstore/ANE_AND_UC.h"
#include "game/ane/ewan/EwanAdapters.h"
#include "game/ane/iosstore/ANE_IOS_KY_1_3_9.h"
#include "game/ane/iosstore/ANE_IOS_PP.h"
#include "game/ane/iosstore/ANE_IOS_TBT.h"
#include "game/ane/sdk/StandInStores.h"
#include "game/ane/union/UnionAdapters.h"
#include "game/model/system/ShopRules.h"
#include "tests/game/ane2/StoreFixture.h"

namespace ane {
namespace {

class HandOverJoinTest : public testing::StoreTest {};

// Drives the whole path for each edition: handOver() turns the order into a bridge key and
// arguments, the adapter answering that key calls its SDK, and the SDK's recorded calls are
// searched. The arguments are put in order on one side and read by position on the other, so a
// swapped pair shows up only when both sides run together.
TEST_F(HandOverJoinTest, EachStoreEditionsOrderReachesItsSdk) {
  // The price is held as 6 and as 600, with a gameMoney of 60 beside it, so the recorded call
  // shows which amount an adapter passed on. Tongbu is sent 600, 91 is sent 6 and MyApp is sent
  // 60.
  model::shop::BuyRmbGoods goods;
  goods.goodsId = "12";
  goods.goodsName = "月卡";
  goods.gameMoney = 60;
  goods.priceMinor = 600;
  goods.money = 6;
  goods.moneyShow = "6";
  struct Case {
    const char* edition;
    // Builds an SDK and its adapter and returns the SDK through its base type, since the loop
    // needs only the recorded calls. The adapter goes to keep(), because the lambda holds no
    // pointer to it after returning.
    std::function<std::shared_ptr<sdk::StandInSdk>(testing::StoreTest&)> make;
    const char* call;  // the SDK's pay call
  };
  const Case cases[] = {
      {"and_miui",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInMiui>();
         t.keep(std::make_shared<ANE_AND_MIUI>(s));
         return s;
       },
       "pay 100017 1,40,0,12 6"},
      {"ios_tbt",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInTbt>();
         t.keep(std::make_shared<ANE_IOS_TBT>(s, 7, false, 1, true));
         return s;
       },
       "pay 100017 600 12"},
      {"and_91",
       [](testing::StoreTest& t) {
         // The expected text starts with a blank: whatever 91's call holds before the 12 is left
         // open.
         auto s = std::make_shared<sdk::StandInNd91>();
         t.keep(std::make_shared<ANE_AND_91>(s, 1, "", 0));
         return s;
       },
       " 12 6 1"},
      {"ios_pp",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInPp>();
         t.keep(std::make_shared<ANE_IOS_PP>(s, ANE_IOS_PP::Settings{}));
         return s;
       },
       "exchange 6 100017 77 0"},
      {"and_uc",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInUc>(0);
         t.keep(std::make_shared<ANE_AND_UC>(s, 1, 2, 3, "s"));
         return s;
       },
       "pay 6 3 77 100017"},
      {"ios_ky",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInKy>();
         t.keep(std::make_shared<ANE_IOS_KY_1_3_9>(s, "ky", "g", ""));
         return s;
       },
       "pay 100017 6"},
      {"and_djoy",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInDjoy>();
         t.keep(std::make_shared<ANE_AND_DJOY>(s, "m", "a", "s", ""));
         return s;
       },
       "pay 6 100017,12"},
      {"and_lanbo",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInLanbo>();
         // The blank after 600 closes the number, so a call with 6000 would not match.
         t.keep(std::make_shared<ANE_AND_LANBO>(s, "C", "", "e", "", true));
         return s;
       },
       "pay 100017 600 "},
      {"and_changwan",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInChangWan>();
         t.keep(std::make_shared<ANE_AND_ChangWan>(s, "1", "", false));
         return s;
       },
       "payCentre 0 100017 6"},
      {"and_ewan_wandj",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInEwan>();
         t.keep(std::make_shared<ANE_AND_EWAN_WanDJ>(s, "1", "", "2", false));
         return s;
       },
       "pay 600 0 12 100017"},
      {"and_myapp_ane",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInQQ>();
         t.keep(std::make_shared<ANE_AND_MyApp>(s, "1101234567"));
         return s;
       },
       "saveGameCoins QQOPEN001 0 60 100017"},
      {"and_baidu",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInBaidu>();
         t.keep(std::make_shared<ANE_AND_Baidu>(s, "1", "", ""));
         return s;
       },
       "pay 100 100017 600"},
      {"and_360",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInUnion>("android");
         t.keep(std::make_shared<ANE_AND_HVT>(s, UnionSettings{"1", "", "c"}));
         return s;
       },
       "pay 100017 600 12"},
      {"and_other",
       [](testing::StoreTest& t) {
         auto s = std::make_shared<sdk::StandInUnion>("androidPayOnly");
         t.keep(std::make_shared<ANE_AND_Hvtane>(s, UnionSettings{"1", "", "c"}));
         return s;
       },
       "pay 100017 600 12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    // One test body runs every edition, so each row has to begin without the previous row's
    // adapter and account.
    startOver();
    auto sdk = c.make(*this);
    settle();
    // A store login, as the player's would be, so that payments carry its zone.
    if (accounts() == 0) addAccount(0, "player");
    // Cleared only after settle() has let the start-up and login run, so that what is found and
    // counted below comes from the hand-over.
    sdk->clearCalls();
    clearRuns();
    const auto h = model::shop::handOver({.edition = c.edition, .payPt = c.edition, .orderId = "100017", .goods = goods,
                                         .roleId = 77, .roleName = "阿飞", .roleLevel = 12, .gameId = 1, .cid = 40,
                                         .zone = 0, .channel = "ch"});
    // A wrong kind ends the whole test, not just this row: ASSERT returns from the function,
    // because the key and arguments used next belong to a Bridge result.
    ASSERT_EQ(h.kind, model::shop::HandOver::Kind::Bridge);
    frame::g::event().runEventBridge(h.key, rt::Args(h.args.data(), h.args.size()));
    settle();
    bool paid = false;
    // The expected text may be part of any recorded call, so other calls made before or after the
    // payment do not matter.
    for (const auto& call : sdk->calls()) paid = paid || call.find(c.call) != std::string::npos;
    EXPECT_TRUE(paid) << (sdk->calls().empty() ? "no call" : sdk->calls().back());
    // At least one, not exactly one: KuaiYong, for instance, asks at the hand-over and again when
    // its payment view closes.
    EXPECT_GE(queries(), 1u) << "the top-up is asked after";
  }
}

}  // namespace
}  // namespace ane
