// The line-up comparison as the arena opens it: the own line-up beside another player's army, from the
// cache when it holds the army and from the server when it does not, with the reply cached.

#include "game/view/pvp/ZhenRongCompare.h"

#include <gtest/gtest.h>

#include "game/model/info_user.h"
#include "game/model/system_temp.h"
#include "game/net/combat.h"
#include "game/net/login.h"
#include "game/view/components/Kit.h"
#include "game/view/pvp/ZhenRongComponent.h"
#include "tests/game/view/ranked/RankedFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::pvp::testing {
namespace {

namespace net = game::net;
using view::testing::named;

// The window's columns and texts, found by the names it gives them.
std::shared_ptr<ui::ScrollPaneContent> column(const ZhenRongCompare& window, std::string_view name) {
  return named<ui::ScrollPaneContent>(window, name);
}
// Takes any container, so the same lookup serves the window's own texts and the texts inside one
// row of a column.
std::shared_ptr<ui::BitmapText> text(const rt::DisplayObjectContainer& in, std::string_view name) {
  return named<ui::BitmapText>(in, name);
}

constexpr uint32_t kOther = 30001;

// The card id is ten times the type, 10070 for type 1007, so a column that read the id in place of
// the type would fail the tests. A formation of 0 means the card has no formation skill.
std::shared_ptr<net::Stru_CARD_DISPLAY_INFO> shownCard(uint32_t type, uint32_t level, uint32_t formation = 0) {
  auto c = std::make_shared<net::Stru_CARD_DISPLAY_INFO>();
  c->miCardTypeID = static_cast<uint16_t>(type);
  c->miCardID = type * 10;
  c->miCardLv = static_cast<uint16_t>(level);
  c->moArmySkillID = static_cast<uint16_t>(formation);
  return c;
}

// Sets up the own line-up and the player to compare with. A test then decides only what the cache
// holds before the window opens and what the server replies.
class CompareTest : public view::ranked::testing::RankedFixture {
 protected:
  CompareTest() {
    auto user = view::services().info().user();
    user.setNick("me");
    user.setId(20001);
    // A card's name is a number that the texts below resolve: type 1001 carries the name 1001,
    // which reads "A".
    for (uint32_t type : {1001u, 1004u, 1007u, 1009u}) cardType(type, {{"Cquality", 3}, {"Cname", static_cast<double>(type)}});
    // The name is again a text number, 370201 for "Wall". The quality of 4 goes with the style
    // GWD004204 that the first test expects for this skill.
    rows.add("zhengfaxiaoguo", {{"id", 6002}, {"name", 370201}, {"quality", 4}});
    useTexts({{"PVP00004", "Compare"}, {"PVP00026", "Mine %s"}, {"PVP00126", "id %s"}, {"PVP00027", "Theirs %s"},
              {"PVP00127", "id %s"}, {"GHZ00009", "none"}, {"370201", "Wall"}, {"GWD006013", "[%s]"},
              {"GWD004201", "<%s>"}, {"GWD004204", "{%s}"}, {"1001", "A"}, {"1004", "B"}, {"1007", "C"}, {"1009", "D"}});
    // Slots 1, 3 and 9 hold cards; the ninth is never shown.
    model::InfoRoleCardModel learned;
    // Built by hand because this card also needs a formation skill, which the ownCard calls below
    // do not give. Server id and plan id differ on purpose: the slots refer to 501, the rows
    // report 1001.
    learned.setServerId(501);
    learned.setPlanId(1001);
    learned.setLevel(10);
    learned.setZhenFaSkillsId(6002);
    view::services().info().roleCard().addItem(learned);
    ownCard(503, 1004, 12);
    ownCard(509, 1009, 30);
    auto team = view::services().info().team();
    // Slots hold server ids, not card types. Slot 2 stays empty, so the rows must close up over
    // it.
    team.setItem1(501);
    team.setItem3(503);
    team.setItem9(509);
    // The window is opened by name alone and finds the other player here, so this has to be set
    // before open().
    temp().setComparePlayerID(kOther);
  }
  std::shared_ptr<ZhenRongCompare> open() {
    push("view_ZhenRongCompare");
    settle();
    return module<ZhenRongCompare>("view_ZhenRongCompare");
  }
  // Collects the card types in the order of the rows, so one comparison checks both which cards
  // are shown and how they are arranged.
  static std::vector<uint32_t> plans(const std::shared_ptr<ui::ScrollPaneContent>& column) {
    std::vector<uint32_t> out;
    for (const auto& row : kit::shownCells<ZhenRongComponent>(column)) out.push_back(row->planId());
    return out;
  }
  static std::shared_ptr<net::Stru_PLAYER_DETAIL_ARMY> army(std::vector<std::shared_ptr<net::Stru_CARD_DISPLAY_INFO>> cards) {
    auto a = std::make_shared<net::Stru_PLAYER_DETAIL_ARMY>();
    *a->moCards = std::move(cards);
    // Counted from the stored list, because the parameter has been moved from by now. The count is
    // a single byte, so a list must stay under 256 cards.
    a->miCardCount = static_cast<uint8_t>(a->moCards->size());
    return a;
  }
};

TEST_F(CompareTest, ACachedArmyShowsAtOnceBesideTheOwnLineUpWithoutGaps) {
  auto entry = std::make_shared<handle::ArmyData>();
  entry->userID = kOther;
  model::InfoPlayerPVPModel arena;
  arena.setUserID(kOther);
  arena.setStrName("rival");
  entry->pvpdata = arena;
  // Type 1007 stands before 1004, so the expected column shows that the army's own order is kept
  // and not sorted by type.
  entry->army = army({shownCard(1007, 40), shownCard(1004, 38, 6002)});
  // Has to happen before open(), since the test expects the window to find the army there and send
  // nothing.
  handle::PVPDataManager::addArmyData(entry);

  auto window = open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(sends.empty());
  // Card 1009 in slot 9 is missing here although the player owns it.
  EXPECT_EQ(plans(column(*window, "ownColumn")), (std::vector<uint32_t>{1001, 1004}));
  EXPECT_EQ(plans(column(*window, "otherColumn")), (std::vector<uint32_t>{1007, 1004}));
  const auto own = view::testing::cells<ZhenRongComponent>(*window, "ownColumn");
  ASSERT_EQ(own.size(), 2u);
  // The second row is exactly one row height down, although its card comes from slot 3: the empty
  // slot takes no space.
  EXPECT_DOUBLE_EQ(own[1]->y(), ZhenRongComponent::kHeight);
  // A formation skill in its grade's style; a card without one says so in the grade-1 style.
  EXPECT_TRUE(shows(text(*own[0], "skill"), "GWD004204", {rt::Value("Wall")}));
  EXPECT_TRUE(shows(text(*own[1], "skill"), "GWD004201", {rt::Value("none")}));
  EXPECT_TRUE(shows(text(*own[0], "name"), "GWD006013", {rt::Value("A")}));
  EXPECT_TRUE(shows(text(*window, "ownName"), "PVP00026", {rt::Value("me")}));
  EXPECT_TRUE(shows(text(*window, "ownId"), "PVP00126", {rt::Value(20001.0)}));
  EXPECT_TRUE(shows(text(*window, "otherName"), "PVP00027", {rt::Value("rival")}));
  EXPECT_TRUE(shows(text(*window, "otherId"), "PVP00127", {rt::Value(static_cast<double>(kOther))}));
  // The other column's texts stand right-aligned against the icon at its right.
  const auto theirs = view::testing::cells<ZhenRongComponent>(*window, "otherColumn");
  ASSERT_FALSE(theirs.empty());
  ASSERT_NE(theirs[0]->icon(), nullptr);
  ASSERT_NE(text(*theirs[0], "name"), nullptr);
  EXPECT_GT(theirs[0]->icon()->x(), text(*theirs[0], "name")->x());
  EXPECT_LE(text(*theirs[0], "name")->x() + text(*theirs[0], "name")->width(), theirs[0]->icon()->x());
}

TEST_F(CompareTest, AnEntryWithoutArmyIsFetchedAndTheReplyReplacesIt) {
  // As the arena list leaves it: the arena record, no army.
  auto entry = std::make_shared<handle::ArmyData>();
  entry->userID = kOther;
  model::InfoPlayerPVPModel arena;
  arena.setUserID(kOther);
  arena.setStrName("old name");
  // A rank other than 0, so that the check for 0 further down can tell a replaced record from one
  // that was only renamed.
  arena.setRank(4);
  entry->pvpdata = arena;
  handle::PVPDataManager::addArmyData(entry);

  auto window = open();
  // An entry for this player exists, yet a request goes out: it is the army inside the entry that
  // decides, not the entry itself.
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends[0].as<net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miDestPlayerID, kOther);
  // Until the reply arrives the other column has no rows.
  EXPECT_TRUE(view::testing::cells<ZhenRongComponent>(*window, "otherColumn").empty());

  net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS rs;
  rs.miDestPlayerID = kOther;
  rs.mstrName = "rival";
  rs.moDetailArmy = army({shownCard(1009, 50)});
  answer(rs);
  EXPECT_EQ(plans(column(*window, "otherColumn")), (std::vector<uint32_t>{1009}));
  auto cached = handle::PVPDataManager::getArmyDataByID(kOther);
  ASSERT_NE(cached, nullptr);
  ASSERT_TRUE(cached->pvpdata.has_value());
  EXPECT_EQ(cached->pvpdata->strName(), "rival");
  EXPECT_EQ(cached->pvpdata->rank(), 0u);  // only the id and the name
  ASSERT_NE(cached->army, nullptr);

  // The next opening is served from the cache.
  close(window);
  // Lets the closing finish before the window is opened again. The sent list is then cleared, so
  // the last check counts only what the second opening asks for.
  settle();
  sends.clear();
  open();
  EXPECT_TRUE(sends.empty());
}

TEST_F(CompareTest, AnArmyWithoutCardsShowsTheNameOverAnEmptyColumnAndARefusalShowsNothing) {
  // This test puts nothing in the cache for the player, so the opening has to ask the server.
  auto window = open();
  ASSERT_EQ(sends.size(), 1u);
  // The army is left as the message creates it, with no cards added. The name still has to reach
  // the window.
  net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS empty;
  empty.miDestPlayerID = kOther;
  empty.mstrName = "bare";
  answer(empty);
  EXPECT_TRUE(view::testing::cells<ZhenRongComponent>(*window, "otherColumn").empty());
  EXPECT_TRUE(shows(text(*window, "otherName"), "PVP00027", {rt::Value("bare")}));
  EXPECT_EQ(view::testing::cells<ZhenRongComponent>(*window, "ownColumn").size(), 2u);

  // A different player, so nothing the first reply left in the cache can serve the second opening.
  temp().setComparePlayerID(kOther + 1);
  close(window);
  settle();
  window = open();
  // The list was not cleared: one request from the first opening and one from this one.
  ASSERT_EQ(sends.size(), 2u);
  net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS refused;
  refused.miResult = 0x80002723;
  answer(refused);
  // The reply's result code is passed on unchanged as a socket error, and just once.
  EXPECT_EQ(recorder->socketErrors, (std::vector<uint32_t>{0x80002723}));
  // The own line-up is known without the server, but a refusal leaves it out too. After the empty
  // army above, the same column had its two rows.
  EXPECT_TRUE(view::testing::cells<ZhenRongComponent>(*window, "ownColumn").empty());
  EXPECT_EQ(text(*window, "ownName"), nullptr);
  EXPECT_EQ(text(*window, "otherName"), nullptr);
}

}  // namespace
}  // namespace view::pvp::testing
