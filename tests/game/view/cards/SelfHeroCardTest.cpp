// The own and friend card pop-up: its two pages, the swipe between them, the lock and friend mode.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/display/MouseEvent.h"
#include "game/control/SocketItem.h"
#include "game/handle/PVPDataManager.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/view/cards/CardImages.h"
#include "game/view/cards/DisplaySelfHeroCard.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ToolTip.h"
#include "lib/data/CustomByteArray.h"
#include "ui/display/BitmapMovie.h"
#include "tests/game/view/cards/CardFixture.h"
#include "tests/support/Widgets.h"

namespace view::cards::testing {
namespace {

using view::testing::named;

std::shared_ptr<components::DisplayButton> button(const DisplaySelfHeroCard& w, std::string_view name) {
  return named<components::DisplayButton>(w, name);
}

class SelfHeroCardTest : public CardFixture {
 protected:
  SelfHeroCardTest() {
    sys->set("stageHeight", 960);
    useTexts({{"GVD004000", "%s"}, {"601", "Yue"}, {"GWD004100", "<%s>"}, {"GVD004052", "Locked 3"},
              {"GVD004053", "Locked 4"}, {"GWD004005", "%s/%s"}});
    expectErrorLine("框架 Error 模块");
    expectErrorLine("[事件桥:弹出窗口]获取失败");
    heard = [this](const Sent&) { bridges.push_back(game::control::keys::kSocketSend); };
    for (const char* key : {"数据.人物卡牌信息变化", "场景.切换模块", "场景.弹出窗口"}) {
      std::string k = key;
      frame::g::event().addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args) {
        bridges.push_back(k);
      })).release();
    }
    cardType(10, {{"Cname", 601}, {"Cquality", 3}, {"Clvcap", 40}, {"CSskill", 2}, {"CHskill", 800}});
    rows.add("skillActive", {{"id", 800}, {"Name", 601}, {"usedes", 601}, {"Lvmax", 9}});
    rows.add("skillPassive", {{"id", 301}, {"name", 601}, {"Image", "301"}});
    auto card = ownCard(5, 10, 12);
    auto skills = rt::Array::create();
    for (int id : {301, 0, 0, 0}) skills->push(rt::Value(id));
    card.setSkillIDList(skills);
    auto equips = rt::Array::create();
    for (int id : {0, 70, 0, 0, 0, 0}) equips->push(rt::Value(id));
    card.setEquipIDList(equips);
    equipType(300, {{"Type", 1}, {"Image", "helm"}, {"Hp", 10}});
    ownItem(70, 300, 3);
  }
  std::shared_ptr<DisplaySelfHeroCard> open(uint32_t id, bool mine = true) {
    temp().setDisplayBigHeroServerId(id);
    temp().setDisplayBigHeroIsMineOrFriend(mine);
    auto w = std::dynamic_pointer_cast<DisplaySelfHeroCard>(push("displaySelfHeroCard"));
    advanceWithFrames(20);
    return w;
  }
  void drag(double dx) {
    stage->injectMouseDown(300, 300);
    advanceWithFrames(20);
    stage->injectMouseMove(300 + dx, 300);
    advanceWithFrames(20);
    stage->injectMouseUp(300 + dx, 300);
    advanceWithFrames(400);
  }
  // The lock's reply: its result, or an empty body when none is given.
  void reply(std::optional<uint32_t> result) {
    std::vector<uint8_t> body;
    if (result)
      for (int k = 0; k < 4; ++k) body.push_back(static_cast<uint8_t>(*result >> (8 * k)));
    answerRaw<game::net::CS_PACK_PLAYER_CARD_PROTECT_RQ>(34, body);
  }
  std::shared_ptr<game::net::CS_PACK_PLAYER_CARD_PROTECT_RQ> sent() {
    return StageFixture::sent<game::net::CS_PACK_PLAYER_CARD_PROTECT_RQ>();
  }
  bool locked() { return view::services().info().roleCard().getItem("serverId", rt::Value(5))->protect(); }

  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::vector<std::string> bridges;
  std::vector<uint32_t>& refusals = recorder->socketErrors;
};

TEST_F(SelfHeroCardTest, ThePagesTurnAfterADragOfMoreThanAHundred) {
  auto w = open(5);
  ASSERT_TRUE(w && w->parent());
  EXPECT_EQ(w->y(), 25);
  EXPECT_EQ(w->info()->text("cardNameTxt")->text(), "Yue");
  drag(-80);
  EXPECT_EQ(w->info()->x(), 0);
  drag(50);  // beyond the first page the strip lags and springs back
  EXPECT_EQ(w->info()->x(), 0);
  drag(-120);
  EXPECT_EQ(w->info()->x(), -640);
  drag(120);
  EXPECT_EQ(w->info()->x(), 0);
  drag(-120);
  // Closed on page 2, it opens again on page 1.
  frame::g::event().runEventBridge("场景.关闭弹窗", rt::Value(w));
  w = open(5);
  EXPECT_EQ(w->info()->x(), 0);
}

// The arrow of the page not shown stands at the frame's edge and plays at 12 frames a second from its first
// frame each time it comes on; a turn settles the strip with a fifth-power ease-out over 0.3 s.
TEST_F(SelfHeroCardTest, TheArrowPointsToThePageNotShownAndTheTurnSettlesWithAQuintEase) {
  auto w = open(5);
  auto right = std::dynamic_pointer_cast<ui::BitmapMovie>(child(*w, "pageSkill_tab"));
  ASSERT_TRUE(right);
  EXPECT_EQ(child(*w, "pageAttribute_tab"), nullptr);
  // At the right edge of the frame (628 wide), half its 40 width in; half-way down the 910 frame.
  EXPECT_EQ(right->x(), 613);
  EXPECT_EQ(right->y(), 455);
  EXPECT_TRUE(right->isPlaying());
  EXPECT_EQ(right->FPS(), 12);
  const Movie& r = movies[std::string(keys::kArrowRight)];
  const Movie& l = movies[std::string(keys::kArrowLeft)];
  // A second of 60 display frames sees the movie's own rate, each step to the next frame of the loop (the
  // rate is timed on whole milliseconds, so twelve a second can come out as ten).
  int steps = 0;
  for (int i = 0; i < 60; ++i) {
    const int shown = right->currentFrame();
    advanceWithFrames(1000.0 / 60);
    if (right->currentFrame() == shown) continue;
    ++steps;
    EXPECT_EQ(right->currentFrame(), shown % r.count + 1);
  }
  EXPECT_GE(steps, 10);
  EXPECT_LE(steps, 12);
  EXPECT_EQ(right->bitmapData()->getPixel32(0, 0), r.shade(right->currentFrame() - 1));

  // A tap on the arrow is a drag of nothing: the page stays.
  tapAt(w->x() + right->x(), w->y() + right->y());
  advanceWithFrames(400);
  EXPECT_EQ(right->parent(), w);

  stage->injectMouseDown(300, 300);
  advanceWithFrames(20);
  stage->injectMouseMove(180, 300);
  advanceWithFrames(20);
  EXPECT_EQ(w->info()->x(), -120);
  stage->injectMouseUp(180, 300);
  auto left = std::dynamic_pointer_cast<ui::BitmapMovie>(child(*w, "pageAttribute_tab"));
  ASSERT_TRUE(left);
  EXPECT_EQ(right->parent(), nullptr);
  EXPECT_FALSE(right->isPlaying());
  EXPECT_TRUE(left->isPlaying());
  EXPECT_EQ(left->currentFrame(), 1);
  EXPECT_EQ(left->bitmapData()->getPixel32(0, 0), l.shade(0));
  EXPECT_EQ(left->x(), std::trunc(w->x() / 2));
  EXPECT_EQ(left->y(), 455);
  // Half-way through, a fifth-power ease-out has covered 1 − 0.5⁵ of the way from −120 to −640.
  advanceWithFrames(150);
  EXPECT_NEAR(w->info()->x(), -120 - 520 * (1 - std::pow(0.5, 5)), 1.5);
  advanceWithFrames(150);
  EXPECT_EQ(w->info()->x(), -640);

  // Beyond the last page nothing turns and the left arrow stays.
  drag(-200);
  EXPECT_EQ(left->parent(), w);
  EXPECT_EQ(child(*w, "pageSkill_tab"), nullptr);

  // Back to the first page: the right arrow again, from its first frame; the left one off and stopped.
  stage->injectMouseDown(300, 300);
  advanceWithFrames(20);
  stage->injectMouseMove(420, 300);
  advanceWithFrames(20);
  stage->injectMouseUp(420, 300);
  EXPECT_EQ(right->parent(), w);
  EXPECT_EQ(right->currentFrame(), 1);
  EXPECT_TRUE(right->isPlaying());
  EXPECT_EQ(left->parent(), nullptr);
  EXPECT_FALSE(left->isPlaying());
  advanceWithFrames(400);
  EXPECT_EQ(w->info()->x(), 0);
  drag(60);  // beyond the first page: no turn, the right arrow stays
  EXPECT_EQ(right->parent(), w);

  // Closing drops both; the next opening makes new ones, on the first page.
  drag(-120);
  frame::g::event().runEventBridge("场景.关闭弹窗", rt::Value(w));
  EXPECT_EQ(child(*w, "pageSkill_tab"), nullptr);
  EXPECT_EQ(child(*w, "pageAttribute_tab"), nullptr);
  EXPECT_FALSE(left->isPlaying());
  w = open(5);
  auto again = std::dynamic_pointer_cast<ui::BitmapMovie>(child(*w, "pageSkill_tab"));
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->isPlaying());
  EXPECT_EQ(child(*w, "pageAttribute_tab"), nullptr);
}

TEST_F(SelfHeroCardTest, WithoutTheArrowMoviesThePagesStillTurn) {
  movies.clear();
  auto w = open(5);
  EXPECT_EQ(child(*w, "pageSkill_tab"), nullptr);
  drag(-120);
  EXPECT_EQ(child(*w, "pageAttribute_tab"), nullptr);
  drag(120);
}

TEST_F(SelfHeroCardTest, TheLockTakesTheStateAskedForAndARefusalIsShown) {
  auto w = open(5);
  EXPECT_EQ(w->lockLabel(), "GWD004045");
  EXPECT_EQ(button(*w, "lock")->x(), 200);
  EXPECT_EQ(button(*w, "close")->x(), 430);
  tapOn(*button(*w, "lock"));
  EXPECT_EQ(sent()->miPropsProtect, 1);
  EXPECT_EQ(sent()->miPropsType, 1);
  reply(0);
  EXPECT_TRUE(locked());
  EXPECT_EQ(w->lockLabel(), "GWD004046");
  EXPECT_EQ(std::count(bridges.begin(), bridges.end(), "数据.人物卡牌信息变化"), 1);
  // An empty reply is cut off, not a success: the card stays locked.
  expectErrorLine("解二进制包readByte出错");
  advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
  tapOn(*button(*w, "lock"));
  EXPECT_EQ(sent()->miPropsProtect, 0);
  reply(std::nullopt);
  EXPECT_TRUE(locked());
  EXPECT_EQ(w->lockLabel(), "GWD004046");
  EXPECT_EQ(std::count(bridges.begin(), bridges.end(), "数据.人物卡牌信息变化"), 1);
  EXPECT_TRUE(refusals.empty());
  advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
  tapOn(*button(*w, "lock"));
  EXPECT_EQ(sent()->miPropsProtect, 0);
  reply(0x80004E21);
  EXPECT_TRUE(locked());
  EXPECT_EQ(refusals, std::vector<uint32_t>{0x80004E21});
  view::services().settings().setDebugOffNet(true);
  bridges.clear();
  tapOn(*button(*w, "lock"));
  EXPECT_TRUE(bridges.empty());
}

TEST_F(SelfHeroCardTest, TheDetailPageShowsSlotsFormsAndPassives) {
  auto w = open(5);
  auto info = w->info();
  EXPECT_EQ(info->slot(4)->x(), 385);
  EXPECT_EQ(info->slot(4)->y(), 150);
  EXPECT_EQ(info->text("GWD004005")->text(), "12/40");
  ASSERT_TRUE(named(*info, "usageTip"));
  EXPECT_EQ(named(*info, "usageTip")->y(), 238);
  EXPECT_GT(named(*info, "usageTip")->x(), info->text("GWD004129")->x());
  // Quality 3: the second form at full opacity, the others at half.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(info->form(i)->alpha(), i == 1 ? 1 : 0.5) << i;
  ASSERT_EQ(info->passives().size(), 4u);
  auto* first = dynamic_cast<rt::DisplayObjectContainer*>(info->passives()[0].get());
  auto* second = dynamic_cast<rt::DisplayObjectContainer*>(info->passives()[1].get());
  auto* third = dynamic_cast<rt::DisplayObjectContainer*>(info->passives()[2].get());
  EXPECT_EQ(names(*first), std::vector<std::string>{"skill"});
  EXPECT_EQ(names(*second), (std::vector<std::string>{"skill", "add"}));
  EXPECT_EQ(names(*third), (std::vector<std::string>{"skill", "lock"}));
  EXPECT_EQ(info->text("GWD004050")->text(), "<Yue>");
  EXPECT_EQ(info->text("GWD004152")->text(), "<Locked 3>");
  EXPECT_EQ(info->text("GWD004153")->text(), "<Locked 4>");

  // Holding the filled slot shows the equipment panel until the finger lifts anywhere.
  const rt::Rectangle filled = info->slot(1)->getBounds(stage.get());
  const double slotX = filled.x + 40, slotY = filled.y + 40;
  stage->injectMouseDown(slotX, slotY);
  auto equip = named(*w, "equipDisplay");
  ASSERT_TRUE(equip);
  EXPECT_EQ(equip->parent(), w);
  stage->injectMouseUp(slotX, 900);  // lifted elsewhere, without a sideways drag
  EXPECT_EQ(named(*w, "equipDisplay"), nullptr);
  advanceWithFrames(400);
  EXPECT_EQ(w->info()->x(), 0);  // still the first page
  // Lifted on the slot, the hold also puts away the shared tooltip.
  auto skinRoot = rt::Sprite::create();
  stage->addChild(skinRoot);
  ASSERT_TRUE(ui::MuroSkin::init(skinRoot).ok());
  auto tip = ui::MuroSkin::toolTip();
  ASSERT_TRUE(tip);
  tip->show("hint", 0, 0);
  advanceWithFrames(400);
  ASSERT_TRUE(tip->skin()->visible());
  stage->injectMouseDown(slotX, slotY);
  stage->injectMouseUp(slotX, slotY);
  advanceWithFrames(400);
  EXPECT_FALSE(tip->skin()->visible());
  EXPECT_EQ(named(*w, "equipDisplay"), nullptr);
  ui::MuroSkin::resetForTesting();
  // Pressing an empty slot of the own card goes to the equipment change screens.
  bridges.clear();
  const rt::Rectangle empty = info->slot(0)->getBounds(stage.get());
  stage->injectMouseDown(empty.x + 10, empty.y + 10);
  EXPECT_EQ(bridges, (std::vector<std::string>{"场景.切换模块", "场景.弹出窗口"}));
  EXPECT_EQ(temp().ChangeEquipRoleCardId(), 5u);
  stage->injectMouseUp(10, 10);
}

TEST_F(SelfHeroCardTest, AFriendsCaptainOpensWithoutTheLockAndTheModeIsResetHoweverItCloses) {
  auto army = std::make_shared<game::net::Stru_PLAYER_DETAIL_ARMY>();
  army->miCaptainID = 900;
  auto captain = std::make_shared<game::net::Stru_CARD_DISPLAY_INFO>();
  captain->miCardID = 900;
  captain->miCardTypeID = 10;
  captain->miCardLv = 33;
  *captain->moEquipIDList = {0, 71, 0, 0, 0, 0};
  army->moCards->push_back(captain);
  auto item = std::make_shared<game::net::Stru_PROPS_INST_INFO>();
  item->miPropsID = 71;
  item->miPropsType = 2;
  item->miPropsTypeID = 300;
  army->moProps->push_back(item);
  recorder->armies = [army](uint32_t id) { return id == 4242 ? army : nullptr; };

  auto w = open(4242, false);
  ASSERT_TRUE(w && w->parent());
  EXPECT_FALSE(button(*w, "lock")->visible());
  EXPECT_EQ(button(*w, "close")->x(), 315);
  EXPECT_EQ(w->info()->text("GWD004005")->text(), "33/40");
  auto* slot = dynamic_cast<IEquipCardImage*>(w->info()->slot(1).get());
  EXPECT_EQ(slot->values().planId, 300);
  // An empty slot of a friend's card does nothing.
  bridges.clear();
  w->info()->slot(0)->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN));
  EXPECT_TRUE(bridges.empty());

  // Closed by a module switch, the next own-card opening takes the own path.
  frame::g::event().runEventBridge("场景.关闭全部弹窗");
  EXPECT_TRUE(temp().DisplayBigHeroIsMineOrFriend());
  temp().setDisplayBigHeroServerId(5);
  w = std::dynamic_pointer_cast<DisplaySelfHeroCard>(push("displaySelfHeroCard"));
  EXPECT_EQ(w->info()->text("GWD004005")->text(), "12/40");
  tapOn(*button(*w, "close"));
  w = open(5);
  EXPECT_TRUE(button(*w, "lock")->visible());
  EXPECT_EQ(button(*w, "close")->x(), 430);
}

TEST_F(SelfHeroCardTest, AFriendWithoutAnArmyLogsItAndOneWithoutAnEntryShowsAnEmptyPage) {
  auto w = open(77, false);
  ASSERT_TRUE(w && w->parent());
  EXPECT_FALSE(logged("【错误】没有找到好友的阵容信息")) << "no entry: an empty page, no line";
  tapOn(*button(*w, "close"));

  auto entry = std::make_shared<handle::ArmyData>();
  entry->userID = 78;  // an arena entry only
  handle::PVPDataManager::addArmyData(entry);
  expectErrorLine("【错误】没有找到好友的阵容信息");
  w = open(78, false);
  ASSERT_TRUE(w && w->parent());
  EXPECT_TRUE(logged("【错误】没有找到好友的阵容信息"));
  EXPECT_FALSE(button(*w, "lock")->visible());
}

TEST_F(SelfHeroCardTest, AFriendsArmyWithNoCardsLogsTheEmptyListAndTheMissingCaptain) {
  auto army = std::make_shared<game::net::Stru_PLAYER_DETAIL_ARMY>();
  army->miCaptainID = 900;
  recorder->armies = [army](uint32_t id) { return id == 4243 ? army : nullptr; };
  expectErrorLine("【错误】没有找到好友的阵容的卡牌列表信息");
  expectErrorLine("【错误】没有找到好友的队长卡牌信息");
  auto w = open(4243, false);
  ASSERT_TRUE(w && w->parent());
  EXPECT_TRUE(logged("【错误】没有找到好友的阵容的卡牌列表信息"));
  EXPECT_TRUE(logged("【错误】没有找到好友的队长卡牌信息，serverid = 900"));
}

}  // namespace
}  // namespace view::cards::testing
