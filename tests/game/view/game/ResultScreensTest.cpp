// The result screens after a fight, opened by their items over the main stage as the battle screen opens
// them: the award credited once (never for a replay), what each shows, where each exit leads, the banner,
// and a PNG of each screen with pixel probes.

#include <gtest/gtest.h>

#include "engine/base/ClassWideState.h"
#include "engine/display/Bitmap.h"
#include "game/control/BattleFetch.h"
#include "game/handle/PVPDataManager.h"
#include "game/model/info_copy.h"
#include "game/model/info_guild.h"
#include "game/model/system_temp.h"
#include "game/view/game/ExpGreenBar.h"
#include "game/view/game/Flyflag.h"
#include "game/view/game/GameOverLose.h"
#include "game/view/game/GameOverWin.h"
#include "game/view/game/PVPOver.h"
#include "tests/game/model/read/ConfigRows.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapText.h"
#include "ui/tween/LiteManage.h"

namespace view::battle {
namespace {

using ::game::net::Stru_ACTION_PROPERTY_CHG;
using ::game::net::Stru_CARD_DISPLAY_INFO;
using ::game::net::Stru_PROPS_INST_INFO;

// Opens each result screen over a test stage and checks what it credits, what it shows and where
// it leads. fight() publishes a battle with its award, open() pushes the screen's item, and the
// screen works from that battle and from the user, tables and texts the constructor sets up.
// Pictures are single blocks in the colours named here, so one pixel tells which picture was
// drawn. The fight type, the helper and the replay flag have to be set before open(), since the
// award is credited as the screen opens.
constexpr uint32_t kBannerColour = 0xC03020, kStarColour = 0xF0D020, kGreyColour = 0x808080;
// Black at 85 % leaves 15 % of the white: 255 × 0.15 is about 38, which is 0x26 in each channel.
constexpr uint32_t kVeiled = 0x262626;  // the white stage under black at 85 %
constexpr uint32_t kDefeatColour = 0x2050C0, kIconColour = 0x20A0A0, kButtonColour = 0xE0A020;

// One amount of an award. The kinds the tests credit are 4 silver, 10 ingots, 11 prestige, 17
// experience, 24 guild money and 25 guild contribution.
struct Value {
  uint32_t kind;
  int32_t amount;
};

// The tests count on the exact start the constructor gives: level 1, no experience, no silver,
// gate 101. A change there moves the expected amounts, levels and bar width.
class ResultScreensTest : public view::testing::ComponentFixture {
 protected:
  ResultScreensTest() {
    ui::LiteManage::resetForTesting();
    // Cached, so that a test finds the one the screens opened.
    for (const char* name : {"view_LevelListSprite", "view_worldboss", "view_pvp_panel", "view_bangZhan",
                             "view_friendAddPanel", "view_showTurnTable", "view_materialTip", "view_game",
                             "view_ZhenRongCompare"})
      item(name, "test.CountingScreen", true);
    auto settings = view::services().settings();
    // At a height of 960 the screens' area lies 30 down from the top of the stage, which the pixel
    // probes of the snapshot test add to each y.
    settings.setStageHeight(960);
    settings.setStageEndX(640);
    infoModel().setDefault();
    auto user = infoModel().user();
    user.setLevel(1);
    user.setExp(0);
    user.setGold(0);
    user.setPower(30);

    // Level lv takes 100 × lv experience, so 100, 200 and 300 for the first three. The sums of the
    // level-up test rest on this.
    for (int lv = 1; lv <= 4; ++lv)
      rows.add("userExp", {{"lv", lv}, {"exp", 100 * lv}, {"up_power", 2}, {"leader_max", 10 * lv},
                           {"leader1_max", 5 * lv}});
    rows.add("copySmall", {{"gate_id", 101}, {"gate_name", 9001}});
    rows.add("copyBig", {{"chapter_id", 1}, {"chapter_name", 9002}});
    rows.add("activityMessage", {{"chapter_id", 1}, {"chapter_name", 9003}});
    rows.add("cardRole", {{"card_id", 11}, {"Cquality", 3}});
    rows.add("itemData", {{"Itemid", 300}, {"quality", 2}});
    rows.add("zhuanpanchoujiang", {{"lv", 3}});
    // The model is built from `rows` at each call, so rows that a test adds later are read as
    // well.
    recorder->tables = [this] { return std::make_shared<model::ReadModel>(rows.read()); };

    // The top byte makes the block opaque. The named colours leave it out because the tests
    // compare pixels without alpha.
    art["art/winbg.png"] = {374, 150, 0xFF000000 | kBannerColour};
    art["art/losebg.png"] = {374, 150, 0xFF000000 | kBannerColour};
    art["art/winword.png"] = {90, 60, 0xFF000000 | kBannerColour};
    art["art/loseword.png"] = {90, 60, 0xFF000000 | kBannerColour};
    art["art/starlight.png"] = {60, 60, 0xFF000000 | kStarColour};
    art["art/stargray.png"] = {60, 60, 0xFF000000 | kGreyColour};
    art["art/star.png"] = {40, 40, 0xFF000000 | kStarColour};
    art["art/gameoverfail.png"] = {150, 110, 0xFF000000 | kDefeatColour};
    art["imageXP"] = {36, 36, 0xFF000000 | kIconColour};
    art["imageYBY"] = {36, 36, 0xFF000000 | kIconColour};
    art["art/btnyellow2.png"] = {90, 32, 0xFF000000 | kButtonColour};

    useTexts({{"GWK000001", "Back"}, {"GWK000002", "%s"}, {"GWK000004", "Drops"}, {"GWK000005", "Exp %s"},
              {"GWK000006", "Silver %s"}, {"GWK000008", "Lv.%s"}, {"GWK000011", "Level up"},
              {"GWK000012", "%s"}, {"GWK000013", "%s"}, {"GWK000014", "%s"}, {"GWK000015", "%s"},
              {"GWK000016", "%s"}, {"GWK000017", "%s"}, {"GWK000018", "%s"}, {"GWK000019", "%s"},
              {"GWK000102", "%s"}, {"GWK000103", "%s"}, {"9001", "Stage One"}, {"9002", "Chapter One"},
              {"9003", "Feast"}, {"PVP00005", "Win"}, {"PVP00017", "Lose"}, {"PVP00006", "vs %s"},
              {"PVP00018", "vs %s"}, {"PVP00007", "Rounds"}, {"PVP00019", "Rounds"}, {"PVP00008", "Rating"},
              {"PVP00009", "Ingots"}, {"PVP00010", "Silver"}, {"PVP00011", "Honour"}, {"PVP00012", "Prestige"},
              {"PVP00021", "Ingots"}, {"PVP00022", "Silver"}, {"PVP00023", "Honour"}, {"PVP00024", "Prestige"},
              {"PVP00111", "Coins"}, {"PVP00112", "Merit"}, {"PVP00123", "Coins"}, {"PVP00124", "Merit"},
              {"PVP00013", "%s"}, {"PVP00025", "%s"}, {"PVP00014", "Replay"}, {"PVP00015", "Compare"},
              {"PVP00016", "Return"}});
    auto copy = infoModel().copy();
    copy.setSmall(101);
    copy.setBig(1);
    copy.setOldQuality(1);
  }
  ~ResultScreensTest() override {
    ui::LiteManage::resetForTesting();
    rt::resetClassWideState();
  }

  model::InfoModel infoModel() { return view::services().info(); }

  // A fight with its award, published as "PlayGameInfo".
  std::shared_ptr<::game::model::BattleModel> fight(uint32_t result, uint32_t stars, std::vector<Value> values,
                                                    std::vector<uint32_t> cards = {},
                                                    std::vector<Stru_PROPS_INST_INFO> items = {}) {
    auto b = std::make_shared<::game::model::BattleModel>();
    b->combatResult = result;
    b->curInstQuality = stars;
    b->totalRoundCount = 7;
    b->award = std::make_shared<::game::net::Stru_AWARD_INFO>();
    // The amount goes into miTargetValue and is a change, not a new total: a negative one takes
    // away, as the −4 of the guild war test does.
    for (auto [kind, amount] : values) {
      auto v = std::make_shared<Stru_ACTION_PROPERTY_CHG>();
      v->miChgPropertyType = kind;
      v->miTargetValue = amount;
      b->award->moAwardValueList->push_back(v);
    }
    // Raised before use, so the cards get 5001, 5002 and so on, each its own id within the award.
    uint32_t id = 5000;
    for (auto type : cards) {
      auto c = std::make_shared<Stru_CARD_DISPLAY_INFO>();
      c->miCardTypeID = type;
      c->miCardID = ++id;
      c->miCardLv = 1;
      b->award->moCardList->push_back(c);
    }
    for (const auto& i : items) b->award->moPropsList->push_back(std::make_shared<Stru_PROPS_INST_INFO>(i));
    ::game::control::publishBattle(b);
    return b;
  }
  // Entries with the same `id` are the same stack to the model: counts 2 and 3 under id 1 become
  // one stack of 5. Type id 300 has its row in itemData.
  static Stru_PROPS_INST_INFO material(uint32_t id, uint32_t count) {
    Stru_PROPS_INST_INFO r;
    r.miPropsID = id;
    r.miPropsType = 3;
    r.miPropsTypeID = 300;
    r.miCount = count;
    return r;
  }

  // A missing screen, or one of another type, gives null and a failed check that names the item.
  template <typename T>
  std::shared_ptr<T> open(std::string_view item) {
    auto window = std::dynamic_pointer_cast<T>(push(std::string(item)));
    EXPECT_TRUE(window) << item;
    stepFrames(2);
    return window;
  }
  // The screens are cached and can still be found after they have left the stage, so only one with
  // a parent counts. An empty string means that none of the four is up, as when the friend offer
  // comes instead.
  std::string currentModule() {
    for (const char* name : {"view_LevelListSprite", "view_worldboss", "view_pvp_panel", "view_bangZhan"})
      if (auto s = screen(name); s && s->parent()) return name;
    return "";
  }

  model::test::ConfigRows rows;
};

TEST_F(ResultScreensTest, VictoryCreditsOnceShowsTenDropsAndATapBringsTheExit) {
  // Both materials share id 1 and merge, so twelve entries make eleven stacks. With the one card
  // that is twelve drops.
  std::vector<Stru_PROPS_INST_INFO> items = {material(1, 2), material(1, 3)};
  for (uint32_t i = 0; i < 10; ++i) {
    Stru_PROPS_INST_INFO r;
    r.miPropsID = 100 + i;
    r.miPropsType = 5;
    r.miPropsTypeID = 900 + i;
    r.miCount = 1;
    items.push_back(r);
  }
  fight(3, 2, {{4, 40}, {17, 30}}, {11}, items);
  auto win = open<GameOverWin>("view_gameOverWin");
  ASSERT_TRUE(win->award());
  EXPECT_EQ(infoModel().user().gold(), 40);
  EXPECT_EQ(infoModel().roleCard().getAll().size(), 1u);
  EXPECT_EQ(infoModel().props().getItem("serverId", 1.0)->count(), 5u);  // one stack for the merged material
  EXPECT_EQ(infoModel().props().getAll().size(), 11u);
  EXPECT_EQ(win->dropIcons().size(), 10u);  // twelve drops, ten cells
  // Five cells make a row: the first stands at x 30, and index 5 begins the second row at y 680.
  EXPECT_EQ(win->dropIcons()[0]->x(), 30);
  EXPECT_EQ(win->dropIcons()[5]->y(), 680);
  EXPECT_EQ(sounds.back(), "s_shengli@音效");
  EXPECT_FALSE(win->exitButton()->parent());

  // Without a level-up a tap cuts the animation short and brings the exit at once.
  advanceWithFrames(300);
  tapAt(320, 20);
  EXPECT_TRUE(win->finished());
  EXPECT_TRUE(win->exitButton()->parent());

  // The fight shown again (the battle screen replays it): the same award shows, nothing is credited.
  close(win);
  stepFrames(6);
  // The flag has to be up before the screen opens. The published battle is still the same, so
  // silver staying at 40 and the single card show that nothing was credited again, while
  // silverShown goes on naming the 40.
  infoModel().game().setInGameReplay(true);
  auto again = open<GameOverWin>("view_gameOverWin");
  EXPECT_EQ(again, win);  // one instance
  EXPECT_FALSE(again->exitButton()->parent());  // the exit of the earlier showing is gone
  EXPECT_EQ(infoModel().user().gold(), 40);
  EXPECT_EQ(infoModel().roleCard().getAll().size(), 1u);
  EXPECT_EQ(again->award()->silverShown, 40);

  // Cleared before: the exit goes to the stage list.
  advanceWithFrames(4000);
  tapOn(*again->exitButton());
  stepFrames(30);
  EXPECT_EQ(currentModule(), "view_LevelListSprite");
}

TEST_F(ResultScreensTest, VictoryLevelUpFillsTheBarIgnoresTapsAndOffersTheWheel) {
  // The wheel needs this variable on. The fight also ends on level 3, the lv of the only
  // zhuanpanchoujiang row.
  vars["turntableenable"] = "1";
  // From level 1 with no experience, 100 and 200 use up two levels and 60 remain towards the 300
  // of level 3. The bar therefore fills twice and then stops at a fifth.
  fight(3, 3, {{17, 100 + 200 + 60}});
  auto win = open<GameOverWin>("view_gameOverWin");
  EXPECT_EQ(win->award()->nowLV, 3);
  EXPECT_EQ(sounds.back(), "s_shengji@音效");
  advanceWithFrames(1000);
  tapAt(320, 20);
  EXPECT_FALSE(win->finished());  // taps do not finish a level-up
  advanceWithFrames(3000);        // 4.0 s: the bar has run its three segments
  EXPECT_EQ(view::testing::named<ExpGreenBar>(*win, "expFill")->fillWidth(), 73);  // 366 × 60 / 300
  EXPECT_FALSE(win->exitButton()->parent());
  advanceWithFrames(2000);  // past 5.8 s
  EXPECT_TRUE(win->finished());
  EXPECT_TRUE(win->exitButton()->parent());
  EXPECT_TRUE(screen("view_showTurnTable") && screen("view_showTurnTable")->parent());
}

TEST_F(ResultScreensTest, VictoryExitsByFightAndAssist) {
  struct Case {
    const char* name;
    uint32_t fightType;
    int32_t helpType;
    uint32_t helpId;
    std::string module;
    bool friendOffer;
  };
  // The world boss comes before the helper: it leads to its own screen even with a stranger
  // assisting, who is neither offered nor removed. In the campaign, help type 2 opens the offer
  // and takes the stranger off the list, and type 1 goes to the stage list.
  const Case cases[] = {
      {"world boss", 3, 2, 77, "view_worldboss", false},
      {"a stranger assisted", 0, 2, 77, "", true},
      {"a friend assisted", 0, 1, 77, "view_LevelListSprite", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // modA is not among the names currentModule() looks for, so the screen that the last case led
    // to cannot pass for this one's.
    switchTo("modA");
    stepFrames(30);
    infoModel().setFightType(c.fightType);
    auto copy = infoModel().copy();
    copy.setHelpFriendType(c.helpType);
    copy.setHelpFriendId(c.helpId);
    model::StrangerModel stranger;
    stranger.setId(77);
    // The assisted stranger leaves the list in one case, so it is emptied and filled again to hold
    // exactly one entry each time.
    infoModel().strangerList().delAll();
    infoModel().strangerList().addItem(stranger);
    fight(3, 1, {});
    auto win = open<GameOverWin>("view_gameOverWin");
    tapAt(320, 20);
    tapOn(*win->exitButton());
    stepFrames(30);
    EXPECT_EQ(currentModule(), c.module);
    auto offer = screen("view_friendAddPanel");
    EXPECT_EQ(offer && offer->parent(), c.friendOffer);
    EXPECT_EQ(infoModel().strangerList().getAll().size(), c.friendOffer ? 0u : 1u);
    // The offer is a cached screen: left open, it would still have a parent in the next case and
    // count as offered there.
    if (offer) close(offer);
    stepFrames(10);
  }
}

TEST_F(ResultScreensTest, DefeatShowsEachAmountItCreditsAndLeads) {
  struct Case {
    const char* name;
    std::vector<Value> values;
    size_t texts;
    double gold;
  };
  // The user is not reset between the cases, so silver adds up: 0, then 25, then 25 more. Each
  // amount shown takes two texts, so two amounts give four.
  const Case cases[] = {
      {"no award", {}, 0, 0},
      {"silver only", {{4, 25}}, 2, 25},
      {"silver and prestige", {{4, 25}, {11, 4}}, 4, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fight(1, 0, c.values);
    auto lose = open<GameOverLose>("view_gameOverLose");
    EXPECT_TRUE(lose->finished());  // the finishing step follows the fades at once
    EXPECT_TRUE(lose->exitButton()->parent());
    EXPECT_EQ(lose->awardTexts().size(), c.texts);
    EXPECT_EQ(infoModel().user().gold(), c.gold);
    EXPECT_EQ(sounds.back(), "s_shibai@音效");
    close(lose);
    stepFrames(6);
  }
  // A replay credits nothing; a world-boss defeat leads to the world-boss screen.
  infoModel().game().setInGameReplay(true);
  infoModel().setFightType(3);
  // Result 2, the round limit, counts as a defeat by the world boss. The award's 25 silver must
  // leave the 50 from the cases above as they are.
  fight(2, 0, {{4, 25}});
  auto lose = open<GameOverLose>("view_gameOverLose");
  EXPECT_EQ(infoModel().user().gold(), 50);
  tapOn(*lose->exitButton());
  stepFrames(30);
  EXPECT_EQ(currentModule(), "view_worldboss");
  EXPECT_FALSE(infoModel().game().inGameReplay());
}

TEST_F(ResultScreensTest, ArenaVictoryCreditsOnceAndItsReplayKeepsTheOpponentName) {
  infoModel().setFightType(1);
  auto temp = view::services().settings().asTemp();
  // The opponent's name waits in the temporary settings until the screen opens. The screen takes
  // it out, leaving an empty string there, and writes it to the army record whose userID equals
  // PvPFightID. The second showing finds the settings empty and must still name <Zhao>.
  temp.setPvPFightID(42);
  temp.setPvPFightName("<Zhao>");
  temp.setPvPDataInvalid(false);
  auto army = std::make_shared<handle::ArmyData>();
  army->userID = 42;
  handle::PVPDataManager::addArmyData(army);
  infoModel().user().setRmb(100);
  // Kind 10 brings the ingots from 100 to 120. Kind 99 has no row on the screen, and the credit
  // has to come out exact with it in the list.
  fight(3, 2, {{10, 20}, {4, 30}, {99, 5}});
  auto pvp = open<PVPOver>("view_pkover");
  EXPECT_TRUE(pvp->victory());
  EXPECT_EQ(pvp->opponentName(), "<Zhao>");
  EXPECT_EQ(temp.PvPFightName(), "");
  ASSERT_TRUE(army->pvpdata);
  EXPECT_EQ(army->pvpdata->strName(), "<Zhao>");
  EXPECT_EQ(pvp->stars().size(), 2u);
  EXPECT_FALSE(view::testing::named(*pvp, "perfectWin"));
  // The victory raises the flag set to false above. The guild war defeat in the next test leaves
  // its own flag down.
  EXPECT_TRUE(temp.PvPDataInvalid());
  EXPECT_EQ(infoModel().user().rmb(), 120);
  EXPECT_FALSE(pvp->text("row4"));  // no guild rows in the arena
  EXPECT_EQ(sounds.back(), "s_shengli@音效");

  tapOn(*pvp->buttons()[0]);  // replay
  stepFrames(10);
  EXPECT_TRUE(infoModel().game().inGameReplay());
  EXPECT_TRUE(screen("view_game") && screen("view_game")->parent());
  close(screen("view_game"));
  stepFrames(6);
  // The same published fight opens again, now with the replay flag up from the tap on the first
  // button, so the ingots stay at 120.
  auto again = open<PVPOver>("view_pkover");
  EXPECT_EQ(again->opponentName(), "<Zhao>");
  EXPECT_EQ(infoModel().user().rmb(), 120);

  tapOn(*again->buttons()[1]);  // compare
  stepFrames(10);
  EXPECT_EQ(temp.ComparePlayerID(), 42u);
  close(screen("view_ZhenRongCompare"));
  stepFrames(6);
  tapOn(*again->buttons()[2]);  // return
  stepFrames(30);
  EXPECT_EQ(currentModule(), "view_pvp_panel");
  EXPECT_FALSE(infoModel().game().inGameReplay());  // the next fight credits again
}

TEST_F(ResultScreensTest, GuildWarDefeatMovesRowsUpAndAnOpponentWithoutArmyRecordIsNamed) {
  infoModel().setFightType(2);
  auto temp = view::services().settings().asTemp();
  temp.setPvPFightID(43);
  temp.setPvPFightName("Qian");  // no army record: nothing to name, nothing dereferenced
  temp.setBangzhanDataInvalid(false);
  infoModel().alliance().me().setMoney(10);
  // Money starts at 10 so that the −4 has something to take from and leaves 6. Contribution
  // reaches its 6 by adding.
  fight(1, 0, {{24, -4}, {25, 6}});
  auto pvp = open<PVPOver>("view_pkover");
  EXPECT_FALSE(pvp->victory());
  EXPECT_EQ(pvp->opponentName(), "Qian");
  EXPECT_FALSE(pvp->text("rating"));
  EXPECT_TRUE(pvp->stars().empty());
  ASSERT_TRUE(pvp->text("row0") && pvp->text("row5"));
  // Two steps below kRowTop is where the rating line stands on a victory. A defeat has none, so
  // row0 takes its place and the later rows follow.
  EXPECT_EQ(pvp->text("row0")->y(), PVPOver::kRowTop + 2 * PVPOver::kRowStep);  // up one place
  EXPECT_EQ(infoModel().alliance().me().money(), 6u);
  EXPECT_EQ(infoModel().alliance().me().contribution(), 6u);
  EXPECT_FALSE(temp.bangzhanDataInvalid());
  tapOn(*pvp->buttons()[2]);
  stepFrames(30);
  EXPECT_EQ(currentModule(), "view_bangZhan");
}

// A duel's and a stronghold's replies carry their rounds and name no total: the result counts what it holds.
TEST_F(ResultScreensTest, TheDuelResultNamesTheRoundsOfAFightWithoutATotal) {
  ::game::model::BattleModel downloaded;
  downloaded.totalRoundCount = 7;
  downloaded.round.resize(3);
  // A total that is given wins over the rounds held, 7 against 3. With the total at 0 the held
  // rounds are counted, 4 below, and with neither the answer is 0.
  EXPECT_EQ(PVPOver::roundsOf(downloaded), 7u);
  ::game::model::BattleModel inline_;
  inline_.round.resize(4);
  EXPECT_EQ(PVPOver::roundsOf(inline_), 4u);
  EXPECT_EQ(PVPOver::roundsOf(::game::model::BattleModel{}), 0u);
}

TEST_F(ResultScreensTest, BannerStarsFollowTheCountAndDisposeStopsEverything) {
  struct Case {
    int32_t stars;
    uint32_t colours[3];
  };
  // The third star is lit at exactly 3. A count of 4 lights two, the same as 2.
  const Case cases[] = {{3, {kStarColour, kStarColour, kStarColour}},
                        {2, {kStarColour, kStarColour, kGreyColour}},
                        {0, {kGreyColour, kGreyColour, kGreyColour}},
                        {4, {kStarColour, kStarColour, kGreyColour}}};
  auto flag = Flyflag::create();
  stage->addChild(flag);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    // The first case calls this on a flag that has never played, so dispose() has to cope with an
    // empty one. In later cases it clears the stars of the case before.
    flag->dispose();
    flag->play(Flyflag::WIN, c.stars);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(flag->stars()[i]);
      // The pixel is read from the star's own bitmap and not from the stage, so it does not matter
      // that the star is still on its way in.
      EXPECT_EQ(flag->stars()[i]->bitmapData()->getPixel(1, 1), c.colours[i]) << i;
    }
  }
  advanceWithFrames(2000);
  auto background = view::testing::named(*flag, "flagBackground");
  ASSERT_TRUE(background);
  EXPECT_EQ(background->y(), Flyflag::kBgRestY);
  EXPECT_EQ(flag->stars()[2]->x(), Flyflag::kStarRestX[2]);
  // Played over a finished victory without a dispose() between: play() itself has to drop the old
  // stars, as a defeat shows none.
  flag->play(Flyflag::LOSE);
  EXPECT_EQ(flag->flagType, Flyflag::LOSE);
  EXPECT_FALSE(flag->stars()[0]);

  flag->dispose();
  flag->play(Flyflag::WIN, 3);
  // After 300 ms the entry is still under way. dispose() has to end the steps that are waiting as
  // well as remove the children, or one of them would add a star during the two seconds that
  // follow.
  advanceWithFrames(300);
  flag->dispose();
  EXPECT_EQ(flag->flagType, -1);
  EXPECT_EQ(flag->numChildren(), 0);
  advanceWithFrames(2000);
  EXPECT_EQ(flag->numChildren(), 0);  // no star flies in afterwards
}

TEST_F(ResultScreensTest, SnapshotsOfTheThreeScreens) {
  // Victory: the banner rests at (320, 150) of the area (30 down on a 960-high stage), the exp bar ground
  // lies at (220, 380), the first drop at (30, 550); the veil darkens the rest.
  fight(3, 3, {{4, 40}, {17, 30}}, {11});
  auto win = open<GameOverWin>("view_gameOverWin");
  advanceWithFrames(4000);
  tapAt(320, 20);
  stepFrames(2);
  auto& shot = snap("result_victory.png");
  // Compares the blue, green and red bytes one by one and allows each a difference of 24. The
  // alpha byte is not looked at.
  const auto near = [](uint32_t got, uint32_t want) {
    for (int s = 0; s < 24; s += 8)
      if (std::abs(int((got >> s) & 0xFF) - int((want >> s) & 0xFF)) > 24) return false;
    return true;
  };
  // The probes lie 20 pixels inside a block, away from its edges: (170, 172) for the banner and
  // (275, 242) for the star.
  EXPECT_TRUE(near(shot.pixel(320 - 150, 30 + 150 - 28 + 20), kBannerColour));
  EXPECT_TRUE(near(shot.pixel(320 - 65 + 20, 30 + 150 + 42 + 20), kStarColour));
  EXPECT_TRUE(near(shot.pixel(GameOverWin::kBarX + 2, 30 + GameOverWin::kBarY + 2), 0x5A3A1E));  // the bar's rim
  EXPECT_TRUE(near(shot.pixel(600, 900), kVeiled));        // the veil
  close(win);
  stepFrames(6);

  fight(1, 0, {{4, 25}, {11, 4}});
  auto lose = open<GameOverLose>("view_gameOverLose");
  advanceWithFrames(2000);
  auto& lost = snap("result_defeat.png");
  EXPECT_TRUE(near(lost.pixel(320, 30 + GameOverLose::kPictureY + 100), kDefeatColour));
  EXPECT_TRUE(near(lost.pixel(320 - 150, 30 + 150 - 28 + 20), kBannerColour));
  EXPECT_TRUE(near(lost.pixel(20, 900), kVeiled));
  close(lose);
  stepFrames(6);

  infoModel().setFightType(2);
  fight(3, 3, {{24, 5}});
  auto pvp = open<PVPOver>("view_pkover");
  advanceWithFrames(2000);
  auto& versus = snap("result_pvp.png");
  // The stars stand on the rating line, kStarDrop lower. The two probes below hit the first and
  // the third star, two steps apart, so a third star left grey would show.
  const double ratingY = 30 + PVPOver::kRowTop + 2 * PVPOver::kRowStep + PVPOver::kStarDrop;
  EXPECT_TRUE(near(versus.pixel(PVPOver::kStarX + 20, ratingY + 20), kStarColour));
  EXPECT_TRUE(near(versus.pixel(PVPOver::kStarX + 2 * PVPOver::kStarStep + 20, ratingY + 20), kStarColour));
  // On this screen the banner rests at 120 in the area, not at 150 as on the other two.
  EXPECT_TRUE(near(versus.pixel(320 - 150, 30 + 120 - 28 + 20), kBannerColour));
  EXPECT_TRUE(pvp->text("row5"));
  EXPECT_TRUE(view::testing::named(*pvp, "perfectWin")) << "three stars earn the badge";
}

}  // namespace
}  // namespace view::battle
