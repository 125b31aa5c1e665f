#pragma once
// A player state root published as "allInfo" on a fresh framework and manual-clock loop, with fake tables
// and helpers that make owned cards and items.

#include <gtest/gtest.h>

#include "frame/bridge/ObjBridge.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/FakePlayerTables.h"
#include "lib/data/ObjectPointer.h"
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

  // A plain card type: attributes and flair only.
  CardTypeRow& cardType(uint32_t id) {
    CardTypeRow& t = tables.cards[id];
    t.card_id = id;
    return t;
  }
  EquipRow& equipType(uint32_t id, uint32_t slot) {
    EquipRow& e = tables.equips[id];
    e.Id = id;
    e.Type = slot;
    return e;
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
  InfoRoleCardModel addCard(const ServerCard& s) {
    InfoRoleCardModel card;
    updateCard(card, s, tables, ownItems(info.props()));
    info.roleCard().addItem(card);
    return card;
  }
  static ServerCard server(uint32_t id, uint32_t type, uint32_t level, std::vector<uint32_t> equips = {},
                           std::vector<uint32_t> skills = {}) {
    ServerCard s;
    s.cardId = id;
    s.typeId = type;
    s.level = level;
    s.equipIds = std::move(equips);
    s.skillIds = std::move(skills);
    return s;
  }
  static std::vector<uint32_t> ids(const std::shared_ptr<rt::Array>& a) {
    std::vector<uint32_t> out;
    for (const auto& v : a->items()) out.push_back(v.toUint32());
    return out;
  }

  std::shared_ptr<rt::Object> allInfo = rt::Object::create();
  InfoModel info{allInfo, "allInfo", ""};
  FakePlayerTables tables;
};

}  // namespace model::rules::testing
