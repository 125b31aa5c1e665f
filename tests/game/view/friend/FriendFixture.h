/*
 * Builds the starting state shared by the friend tests and catches what the game code calls over
 * its event bridges. The constructor writes the user, the table rows and the recording bridges on
 * top of the card fixture, so a test can overwrite them before it opens a window or a flow. Tests
 * then add friends with addFriend(), read them back with friendOf() and compare bridges with the
 * calls they expect.
 */
#pragma once
// The card fixture with a player who has friends: a stage 960 high whose centre is 720, the player's VIP
// level, level and balances, friends made from short records, and the bridges of prompts and data notices
// recorded.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/info_friend.h"
#include "game/model/rules/FriendRules.h"
#include "tests/game/view/cards/CardFixture.h"

namespace view::friends::testing {

struct FriendRow {
  uint32_t id = 0;
  uint32_t relation = 1, status = 1;
  uint32_t blessing = 0;  // seconds since the epoch at which the cool-down ends
  std::string name = "friend";
  uint32_t captain = 1001;
  std::vector<model::rules::Goods> goods = {};
};

class FriendFixture : public view::cards::testing::CardFixture {
 protected:
  FriendFixture() {
    sys->set("stageHeight", 960);
    sys->set("heightCenter", 720);
    sys->set("stageEndX", 640);
    sys->set("stageEndY", 960);
    auto user = view::services().info().user();
    user.setVip(1);
    user.setLevel(10);
    user.setFriendship(5000);
    user.setRmb(100);
    // The friend limit is the sum of this row and the next, 22 for VIP 1 and 15 for level 10,
    // giving 37.
    rows.add("vipLevel", {{"vip_lv", 1}, {"friend_limit", 22}});
    rows.add("userExp", {{"lv", 10}, {"friend_max", 15}});
    rows.add("cardRole", {{"card_id", 1001}, {"Cprofession", 2}, {"Cmenpai", 3}, {"Cquality", 4}, {"Cname", 310001}});
    for (const char* key : {"场景.购买提示", "数据.背包材料数量变化", "hand_finish_task", "DeleteFriends_event",
                            "场景.打开提示", "场景.关闭提示"}) {
      std::string k = key;
      frame::g::event().addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args a) {
        // A first argument that is text is joined to the name, as in 场景.购买提示:giftOkAlert;
        // otherwise the bare name is recorded.
        bridges.push_back(a.empty() || !a[0].isString() ? k : k + ":" + a[0].toString());
        return rt::Value();
      })).release();
    }
  }

  void addFriend(const FriendRow& f) {
    model::FriendModel m;
    m.setId(f.id);
    m.setName(f.name);
    m.setRelation(f.relation);
    m.setStatus(f.status);
    m.setFriendBlessing(f.blessing);
    m.setFriendLv(12);
    m.setFriendPower(3000);
    m.setCaptionCardTypeId(f.captain);
    m.setCaptionCardLv(5);
    auto goods = rt::Array::create();
    for (const auto& g : f.goods)
      goods->push(rt::Value(rt::Object::create({{"type", static_cast<double>(g.type)},
                                                {"planId", static_cast<double>(g.planId)},
                                                {"count", static_cast<double>(g.count)}})));
    m.setSwapItemList(goods);
    view::services().info().friendList().addItem(m);
  }
  // Empty when no friend has this id. Otherwise a write through the result reaches the listed
  // record, which tests use to change a row after a flow has shown it.
  std::optional<model::FriendModel> friendOf(uint32_t id) {
    return view::services().info().friendList().getItem("id", rt::Value(static_cast<double>(id)));
  }
  uint32_t nowSeconds() { return static_cast<uint32_t>(std::trunc(view::services().nowMs() / 1000)); }

  // Works for a reply type that has miResult; the other fields keep their defaults.
  template <typename Rs>
  static Rs refusal(uint32_t code) {
    Rs rs;
    rs.miResult = code;
    return rs;
  }

  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::vector<std::string> bridges;
};

}  // namespace view::friends::testing
