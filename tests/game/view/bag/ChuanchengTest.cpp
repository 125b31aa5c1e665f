// Card inheritance as a player meets it: the picker's candidates and its hand-back, the window's preview,
// the question its button asks, the request as bytes and a success applied once; the return zone.

#include <gtest/gtest.h>

#include "game/model/info_arena.h"
#include "game/model/rules/LineUp.h"
#include "game/net/card.h"
#include "game/view/chuancheng/ChuanchengFukaPanel.h"
#include "game/view/chuancheng/ChuanchengMaterialCard.h"
#include "game/view/chuancheng/ChuanchengPanel.h"
#include "tests/game/view/bag/BagFixture.h"

namespace view::bag::testing {
namespace {

using chuancheng::ChuanchengFukaPanel;
using chuancheng::ChuanchengMaterialCard;
using chuancheng::ChuanchengPanel;

class ChuanchengTest : public BagFixture {
 protected:
  ChuanchengTest() {
    cardType(1, {{"Cquality", 4}, {"Cjie1234", 1}, {"CtupoLV", 2}, {"CHskill", 500}, {"CSskill", 2}, {"Cleadership", 10}});
    cardType(2, {{"Cquality", 4}, {"Cjie1234", 2}, {"CtupoLV", 4}, {"CHskill", 500}});
    cardType(3, {{"Cquality", 5}, {"Cjie1234", 2}, {"CtupoLV", 4}});
    rows.add("chuanchengduiying", {{"rare_master", 1}, {"rare_next", 2}, {"lose_lv", 1}, {"tael_ratio", 300}});
    rows.add("skillActive", {{"id", 500}, {"Lvmax", 10}, {"Name", 1}});
    auto main = ownCard(100, 1, 10);
    ownCard(101, 2, 20).setZhenFaSkillsId(0);
    ownCard(102, 2, 20);    // locked
    ownCard(103, 2, 20);    // a reserve
    ownCard(104, 3, 20);    // another quality
    view::services().info().roleCard().getItem("serverId", rt::Value(102.0))->setProtect(true);
    equipType(50, {{"quality", 3}, {"Type", 0}});
    ownItem(200, 50, 1);
    view::services().info().props().getItem("serverId", rt::Value(200.0))->setOwnerId(101);
    view::services().info().roleCard().getItem("serverId", rt::Value(101.0))->setEquipIDList(array({200}));
    auto team = view::services().info().team();
    model::rules::setSlotCard(team, 7, 103);
    view::services().info().user().setGold(1000);
    tablesReady();
    auto r = record();
    r.setMain_server_id(100);
    r.setState(1);
    r.setShentong(true);
    r.setZhenfa(true);
  }
  model::ChuanchengModel record() { return view::services().info().chuancheng(); }
  std::shared_ptr<ChuanchengPanel> openPanel() {
    auto w = std::dynamic_pointer_cast<ChuanchengPanel>(push("view_chuanchengPanel"));
    advanceWithFrames(10);
    return w;
  }
};

TEST_F(ChuanchengTest, ThePickerListsTheSameQualityOutsideTheLineUpAndHandsBack) {
  EXPECT_EQ(ChuanchengFukaPanel::candidates(view::services().info(), rows.read(), 100), (std::vector<uint32_t>{101, 102}));
  auto picker = std::dynamic_pointer_cast<ChuanchengFukaPanel>(push("view_chuanchengFukaPanel"));
  advanceWithFrames(10);
  ASSERT_TRUE(picker);
  EXPECT_FALSE(picker->confirmButton()->enabled());
  // The locked row does nothing outside its icon; its icon shows the card.
  tapList(*picker->list(), 300, 115 + 40);
  EXPECT_EQ(record().state(), 1);
  tapList(*picker->list(), 120, 115 + 40);
  EXPECT_EQ(opened.back(), "displaySelfHeroCard");
  tapList(*picker->list(), 300, 40);
  EXPECT_EQ(record().material_server_id(), 101);
  EXPECT_EQ(record().state(), 2);
  EXPECT_FALSE(record().zhenfa());  // the material card has no formation skill
  EXPECT_EQ(opened.back(), "view_chuanchengPanel");
}

TEST_F(ChuanchengTest, APooledRowShowsItsNextCardInFull) {
  auto row = ChuanchengMaterialCard::create();
  row->setServerId(102);
  row->setIsLock(true);
  row->setCanSelect(false);
  EXPECT_TRUE(row->lock());
  EXPECT_FALSE(row->checkBox());
  row->removeHandler();
  row->setServerId(101);
  row->setIsLock(false);
  row->setCanSelect(true);
  row->setIsSelect(false);
  EXPECT_FALSE(row->lock());
  EXPECT_TRUE(row->checkBox());
  EXPECT_TRUE(row->canSelect());
}

TEST_F(ChuanchengTest, TheButtonAsksAndASuccessConsumesTheMaterialOnce) {
  record().setMaterial_server_id(101);
  record().setState(2);
  auto w = openPanel();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->price(), 300u);
  EXPECT_EQ(w->preview().stage, 3);  // 2 against 4 less 1
  EXPECT_EQ(w->afterTexts(), 4u);
  // A stage change, no formation lost, no leadership: sent at once, with both toggles (type 3).
  tapOn(*w->inheritButton());
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sentBytes<game::net::CS_PACK_CARD_CULTURAL_RQ>(), (std::vector<uint8_t>{100, 0, 0, 0, 101, 0, 0, 0, 3}));
  game::net::SC_PACK_CARD_CULTURAL_RS rs;
  rs.miCardInfo->miCardID = 100;
  rs.miCardInfo->miCardTypeID = 1;
  rs.miCardInfo->miCardLv = 20;
  const size_t from = bridges.size();
  answer(rs, 0);
  EXPECT_FALSE(owns(101));
  EXPECT_EQ(prop(200)->ownerId(), 0u);
  EXPECT_EQ(view::services().info().user().gold(), 700);
  EXPECT_EQ(record().state(), 1);
  EXPECT_EQ(record().material_server_id(), 0);
  EXPECT_TRUE(record().shentong());
  EXPECT_TRUE(record().zhenfa());
  const auto after = since(from);
  EXPECT_EQ(std::count(after.begin(), after.end(), "数据.人物卡牌信息变化"), 1);
  EXPECT_EQ(w->afterTexts(), 0u);
  EXPECT_EQ(w->price(), 0u);
}

TEST_F(ChuanchengTest, TooLittleSilverAsksNothingOfTheServer) {
  view::services().info().user().setGold(299);
  record().setMaterial_server_id(101);
  auto w = openPanel();
  tapOn(*w->inheritButton());
  EXPECT_TRUE(sends.empty());
  ASSERT_TRUE(topAlert());
  view::services().info().user().setGold(300);  // exactly the price: no silver alert
  pressAlert(0);
  tapOn(*w->inheritButton());
  EXPECT_EQ(sends.size(), 1u);
}

TEST_F(ChuanchengTest, ASuccessWhoseMaterialHasGoneStillChargesAndResets) {
  record().setMaterial_server_id(101);
  auto w = openPanel();
  tapOn(*w->inheritButton());
  ASSERT_EQ(sends.size(), 1u);
  view::services().info().roleCard().delItem("serverId", rt::Value(101.0));
  game::net::SC_PACK_CARD_CULTURAL_RS rs;
  rs.miCardInfo->miCardID = 100;
  rs.miCardInfo->miCardTypeID = 1;
  answer(rs, 0);
  EXPECT_EQ(view::services().info().user().gold(), 700);
  EXPECT_EQ(record().state(), 1);
}

TEST_F(ChuanchengTest, TheSuccessEffectStartsAndStopsWhenTheWindowLeaves) {
  movies["assets/movie/view.strengthen.FireballEff.as3Movie"] = {2, 40, 40, 0xFFF08020};
  movies["assets/movie/view.strengthen.BubbleEff.as3Movie"] = {2, 40, 40, 0xFF2080F0};
  movies["assets/movie/view.strengthen.FlameEff.as3Movie"] = {2, 40, 40, 0xFFF02020};
  record().setMaterial_server_id(101);
  auto w = openPanel();
  tapOn(*w->inheritButton());
  game::net::SC_PACK_CARD_CULTURAL_RS rs;
  rs.miCardInfo->miCardID = 100;
  rs.miCardInfo->miCardTypeID = 1;
  answer(rs, 0);
  EXPECT_TRUE(w->effectPlaying());  // the fireball first

  record().setMaterial_server_id(102);
  view::services().info().roleCard().getItem("serverId", rt::Value(102.0))->setProtect(false);
  close(w);
  advanceWithFrames(5);
  w = openPanel();
  tapOn(*w->inheritButton());
  ASSERT_EQ(sends.size(), 2u);
  answer(rs, 1);
  EXPECT_TRUE(w->effectPlaying());
  close(w);  // leaving mid-way ends the effect
  advanceWithFrames(60);
  EXPECT_FALSE(w->effectPlaying());
}

TEST_F(ChuanchengTest, Snapshot) {
  art["art/colorFrameBg.png"] = {120, 120, 0xFF3060C0};
  art["art/addpointrmbbtnsel.png"] = {150, 50, 0xFF40C040};
  art["assets/img/skill/500000.png"] = {60, 60, 0xFF707070};
  stage->setColor(0x101010);
  record().setMaterial_server_id(101);
  auto w = openPanel();
  auto& r = snap("chuancheng_panel.png");
  const auto slot = w->slot()->localToGlobal({0, 0});
  EXPECT_EQ(r.pixel(static_cast<int>(slot.x) + 110, static_cast<int>(slot.y) + 110), 0xFF3060C0u);  // the slot's frame
  EXPECT_EQ(r.pixel(static_cast<int>(slot.x) + 40, static_cast<int>(slot.y) + 40), 0xFF22AA22u);    // the material card
  const auto toggle = w->passiveToggle()->localToGlobal({0, 0});
  EXPECT_EQ(r.pixel(static_cast<int>(toggle.x) + 5, static_cast<int>(toggle.y) + 45), 0xFF40C040u);  // the passive toggle, on
}

TEST_F(ChuanchengTest, ATouchOnTheMainCardReturnsAndResetsTheRecord) {
  auto w = openPanel();
  tapAt(ChuanchengPanel::kReturnLeft, 200);  // the edge is outside
  EXPECT_EQ(record().main_server_id(), 100);
  tapAt(ChuanchengPanel::kReturnLeft + 1, 200);
  EXPECT_EQ(record().main_server_id(), 0);
  EXPECT_EQ(record().state(), 0);
}

}  // namespace
}  // namespace view::bag::testing
