#pragma once
// The card fixture with a player who has friends: a stage 960 high whose centre is 720, the player's VIP
// level, level and balances, friends made from short records, the requests the screens send ("Socket.发送")
// caught with their reply routines, and the bridges of prompts and data notices recorded.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/control/SocketItem.h"
#include "game/model/info_friend.h"
#include "game/net/mirror/MessageMirror.h"
#include "lib/data/CustomByteArray.h"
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
    rows.add("vipLevel", {{"vip_lv", 1}, {"friend_limit", 22}});
    rows.add("userExp", {{"lv", 10}, {"friend_max", 15}});
    rows.add("cardRole", {{"card_id", 1001}, {"Cprofession", 2}, {"Cmenpai", 3}, {"Cquality", 4}, {"Cname", 310001}});
    for (const char* key : {"场景.购买提示", "数据.背包材料数量变化", "hand_finish_task", "DeleteFriends_event",
                            "场景.打开提示", "场景.关闭提示"}) {
      std::string k = key;
      frame::g::event().addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args a) {
        bridges.push_back(a.empty() || !a[0].isString() ? k : k + ":" + a[0].toString());
        return rt::Value();
      })).release();
    }
    frame::g::event().addEventBridge(rt::Value(probe), "Socket.发送", rt::makeFunction([this](rt::Args a) {
      sent.push_back({a[0].asNative<game::control::SocketPacket>()->request, a[1], a[2],
                      a.size() > 3 ? a[3].toUint32() : 0u, a.size() > 5 && a[5].toBoolean()});
      return rt::Value(true);
    })).release();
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
  std::optional<model::FriendModel> friendOf(uint32_t id) {
    return view::services().info().friendList().getItem("id", rt::Value(static_cast<double>(id)));
  }
  uint32_t nowSeconds() { return static_cast<uint32_t>(std::trunc(view::services().nowMs() / 1000)); }

  // One request the screens sent, with its reply routine.
  struct Sent {
    std::shared_ptr<game::net::SocketRequest> request;
    rt::Value reply, fail;
    uint32_t repeat = 0;
    // The connection's retry alert on final failure.
    bool alert = false;
    template <typename Rq>
    std::shared_ptr<Rq> as() const {
      return std::dynamic_pointer_cast<Rq>(request);
    }
  };
  // Answers the last request sent with `rs`, as the connection hands a reply over.
  template <typename Rs>
  void answer(Rs rs, uint32_t id = Rs::ID) {
    answerCut(rs, SIZE_MAX, id);
  }
  // The same with the bytes cut after `keep` of them (4: a refusal that carries only its code).
  template <typename Rs>
  void answerCut(Rs rs, size_t keep, uint32_t id = Rs::ID) {
    ASSERT_FALSE(sent.empty());
    auto bytes = lib::CustomByteArray::create();
    bytes->setEndian(rt::Endian::Little);
    ASSERT_TRUE(game::net::mirror::writeReply(rs, *bytes).ok());
    if (keep < bytes->length()) bytes->setLength(keep);
    bytes->setPosition(0);
    sent.back().reply.asFunction()->call(id, rt::Value(std::static_pointer_cast<rt::ByteArray>(bytes)));
  }
  template <typename Rs>
  static Rs refusal(uint32_t code) {
    Rs rs;
    rs.miResult = code;
    return rs;
  }

  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::vector<std::string> bridges;
  std::vector<Sent> sent;
};

}  // namespace view::friends::testing
