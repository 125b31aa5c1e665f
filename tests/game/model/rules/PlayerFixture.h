#pragma once
// A player state root published as "allInfo" on a fresh framework and manual-clock loop, with small real
// configuration tables and helpers that make owned cards and items.

#include <gtest/gtest.h>

#include "frame/bridge/ObjBridge.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/CardStats.h"
#include "lib/data/ObjectPointer.h"
#include "tests/game/model/read/ConfigRows.h"
#include "tests/support/FrameTest.h"

namespace model::rules::testing {

class PlayerFixture : public frame::testing::FrameTest {
 protected:
  PlayerFixture() {
    lib::ObjectPointer::resetForTesting();
    frame::g::bridge().setObjByName("allInfo", allInfo);
    info.setDefault();
  }
  ~PlayerFixture() override { lib::ObjectPointer::resetForTesting(); }

  const ReadModel& read() { return rows.read(); }

  // The character card type `id` (made on first use), with the given columns set.
  std::shared_ptr<rt::Object> cardType(uint32_t id, std::initializer_list<rt::Object::Entry> columns = {}) {
    return rows.upsert("cardRole", "card_id", rt::Value(id), columns);
  }
  // The equipment type `id` worn in `slot`, with the given columns set.
  std::shared_ptr<rt::Object> equipType(uint32_t id, uint32_t slot, std::initializer_list<rt::Object::Entry> columns = {}) {
    auto row = rows.upsert("cardEquip", "Id", rt::Value(id), columns);
    row->set("Type", slot);
    return row;
  }
  PropsModel addItem(uint32_t serverId, uint32_t planId, uint32_t level = 0, uint32_t kind = 2) {
    PropsModel p;
    p.setServerId(serverId);
    p.setPlanId(planId);
    p.setLevel(level);
    p.setType(kind);
    info.props().addItem(p);
    return p;
  }
  InfoRoleCardModel addCard(const game::net::Stru_CARD_DISPLAY_INFO& s) {
    InfoRoleCardModel card;
    updateCard(card, s, read(), ownItems(info.props()));
    info.roleCard().addItem(card);
    return card;
  }
  static game::net::Stru_CARD_DISPLAY_INFO server(uint32_t id, uint32_t type, uint32_t level,
                                                  std::vector<uint32_t> equips = {},
                                                  std::vector<uint32_t> skills = {}) {
    game::net::Stru_CARD_DISPLAY_INFO s;
    s.miCardID = id;
    s.miCardTypeID = type;
    s.miCardLv = level;
    *s.moEquipIDList = std::move(equips);
    *s.moSkillIDList = std::move(skills);
    return s;
  }
  static std::vector<uint32_t> ids(const std::shared_ptr<rt::Array>& a) {
    std::vector<uint32_t> out;
    for (const auto& v : a->items()) out.push_back(v.toUint32());
    return out;
  }

  std::shared_ptr<rt::Object> allInfo = rt::Object::create();
  InfoModel info{allInfo, "allInfo", ""};
  model::test::ConfigRows rows;
};

}  // namespace model::rules::testing
