/*
 * Sets up a lottery screen test before its body runs: stage sizes, table rows, a level 20 player
 * with known balances, and event bridges that log calls instead of acting on them. The constructor
 * fills the tables first and hands them to AllData last, through tablesReady. Tests then build
 * server answers with award and compare the logs with what the screen sent. The probe object owns
 * the bridges, so the destructor can remove them together.
 */
#pragma once
// The card fixture with the program's global root over the same player and settings trees, the lottery
// kinds and the bridges a lottery screen runs recorded: the quests, the data notices, the shared prompts and
// the windows opened.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/value/Array.h"
#include "frame/event/EventManage.h"
#include "game/app/AllData.h"
#include "game/handle/GetRewardMsgCount.h"
#include "game/model/info_user.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/net/task.h"
#include "tests/game/view/cards/CardFixture.h"

namespace view::getreward::testing {

class GetRewardFixture : public view::cards::testing::CardFixture {
 protected:
  GetRewardFixture() {
    sys->set("stageHeight", 960);
    sys->set("stageWidth", 640);
    sys->set("heightCenter", 700);
    app::AllData::getInstance();
    for (const char* key : {"hand_finish_task", "数据.人物卡牌数量变化", "数据.背包材料数量变化",
                            "场景.购买提示", "场景.关闭新手引导", "场景.打开提示", "场景.关闭提示"}) {
      std::string k = key;
      // The key is captured by copy because the callback outlives this loop pass. Releasing the
      // returned handle leaves the bridge in place until the destructor removes it by its owner.
      frame::g::event().addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args a) -> rt::Value {
        // Only the finished quest carries its first argument into the log, so an argument of 5 is
        // logged as "hand_finish_task 5"; the other keys are logged alone.
        bridges.push_back(k + (k == "hand_finish_task" && !a.empty() ? " " + a[0].toString() : ""));
        // A prompt without arguments still adds an empty text, so the size of the list equals the
        // number of prompts asked for.
        if (k == "场景.购买提示") prompts.push_back(a.empty() ? "" : a[0].toString());
        return rt::Value();
      })).release();
    }
    cardType(1001, {{"Cquality", 4}});
    cardType(1021, {{"Cquality", 5}});
    rows.upsert("fragmentCompose", "Itemid", rt::Value(501), {{"Type", 1}, {"Cardid", 1001}});
    rows.upsert("fragmentCompose", "Itemid", rt::Value(1), {{"Type", 1}, {"Cardid", 1021}});
    // Where a ten-draw price is set, it is nine single draws: 9 * 28 = 252 for kind 102. Kind 103
    // has 0 there.
    kind(101, 1, 1, 14, 10, 90);
    kind(102, 1, 2, 10, 28, 252);
    kind(103, 1, 3, 10, 50, 0, {{"type1", 1}, {"id1", 1001}, {"type2", 2}, {"id2", 0}, {"type3", 1}, {"id3", 1021}});
    kind(201, 2, 2, 4, 5000, 45000);
    // Same as 201 but with a display level of 50, above the player's 20.
    kind(202, 2, 2, 4, 5000, 45000, {{"lv_display", 50}});
    rows.upsert("userExp", "lv", rt::Value(20), {{"role_max", 100}});
    auto user = view::services().info().user();
    user.setId(7);
    user.setLevel(20);
    user.setRmb(1000);
    user.setGold(100000);
    user.setFriendship(500);
    user.setEquip_max(100);
    tablesReady();
  }
  // The callbacks write to members of this fixture, so they have to go while those members are
  // still alive.
  ~GetRewardFixture() override {
    frame::g::event().removeEventBridge(rt::Value(probe));
    rt::resetClassWideState();
  }

  // The extra entries are set after the defaults and win over them, which is how 202 replaces its
  // display level of 1.
  void kind(int32_t id, int32_t big, int32_t ui, int32_t costtype, int32_t one, int32_t ten,
            std::initializer_list<rt::Object::Entry> more = {}) {
    auto row = rows.upsert("lotteryTypeData", "Lottery_typeid", rt::Value(id),
                           {{"bigtype", big}, {"uitype", ui}, {"costtype", costtype}, {"costnum", one},
                            {"tencostnum", ten}, {"lv_display", 1}, {"lv_need", 1}});
    for (const auto& [k, v] : more) row->set(k, v);
  }
  void tablesReady() {
    // The aliasing constructor over an empty pointer gives a pointer that owns nothing: rows keeps
    // the model, and the pointer is valid only as long as rows is.
    app::AllData::getInstance().setRead(
        std::shared_ptr<model::ReadModel>(std::shared_ptr<void>(), const_cast<model::ReadModel*>(&rows.read())));
  }

  // An award of cards, items (kind, plan id) and currency changes (kind, amount).
  static game::net::SC_PACK_PLAYER_LOTTERY_RS1 award(uint32_t cards, std::vector<std::pair<uint32_t, uint32_t>> items = {},
                                                     std::vector<std::pair<uint32_t, int32_t>> values = {}) {
    game::net::SC_PACK_PLAYER_LOTTERY_RS1 rs;
    for (uint32_t i = 0; i < cards; ++i) {
      auto c = std::make_shared<game::net::Stru_CARD_DISPLAY_INFO>();
      c->miCardID = 900 + i;
      // Card types alternate, so three cards are 900 of type 1001, 901 of type 1021 and 902 of
      // type 1001.
      c->miCardTypeID = i % 2 ? 1021 : 1001;
      c->miCardLv = 1;
      rs.moAward->moCardList->push_back(c);
    }
    uint32_t n = 0;
    for (auto [k, plan] : items) {
      auto p = std::make_shared<game::net::Stru_PROPS_INST_INFO>();
      p->miPropsID = 800 + n++;
      p->miPropsType = k;
      p->miPropsTypeID = plan;
      p->miCount = 3;
      rs.moAward->moPropsList->push_back(p);
    }
    for (auto [k, v] : values) {
      auto c = std::make_shared<game::net::Stru_ACTION_PROPERTY_CHG>();
      c->miChgPropertyType = k;
      c->miTargetValue = v;
      rs.moAward->moAwardValueList->push_back(c);
    }
    // The counts are list lengths, not pieces: two items of 3 pieces each give a props count of 2.
    rs.moAward->miCardCount = cards;
    rs.moAward->miPropsCount = static_cast<uint32_t>(items.size());
    rs.moAward->miAwardValueCount = static_cast<uint32_t>(values.size());
    return rs;
  }
  model::UserModel user() { return view::services().info().user(); }
  template <typename T>
  std::shared_ptr<T> item(const std::string& name) {
    // The result is null when the named asset is not a T.
    return std::dynamic_pointer_cast<T>(
        frame::g::loader().asset().asset().getAssetClassObj(name).nativeRef<rt::DisplayObject>());
  }

  std::shared_ptr<rt::Object> probe = rt::Object::create();
  // The log holds all keys in one list, so it also shows the order of calls across different
  // bridges.
  std::vector<std::string> bridges, prompts;
};

}  // namespace view::getreward::testing
