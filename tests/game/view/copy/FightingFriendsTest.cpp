// The assist choice on the main stage: the three blocks and their rows, choosing a candidate or skipping
// (what the formation is handed), the clear of a cool-down by its currency, the rows' emblems by the captain
// card's type, and a PNG.

#include "game/view/copy/FightingFriends.h"

#include <gtest/gtest.h>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/model/system/GuideAnchors.h"
#include "game/model/system_temp.h"
#include "game/control/Scene.h"
#include "game/handle/PVPDataManager.h"
#include "game/view/components/GameAlert.h"
#include "game/view/copy/FightFriendsComponent.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "tests/game/handle/HandleFixture.h"
#include "tests/game/view/copy/CampaignFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::testing {
namespace {

using copy::FightFriendsComponent;
using copy::FightingFriends;

// Drives the assist screen from hand-made data. The constructor fills the friend and stranger
// lists, the card and skill tables and the texts; a test adjusts these, calls open(), taps by list
// coordinates, then reads the copy record, the prompts or the sent packets.
class FightingFriendsTest : public CampaignFixture {
 protected:
  FightingFriendsTest() {
    expectErrorLine("获取失败");  // the formation is another screen, not made here
    item("view_gameFormation", "test.NotBuiltHere", true);
    expectErrorLine("getAssetClassObj view_gameFormation");
    // Whole seconds, the unit of "friendBlessing". An entry whose time equals now counts as ready
    // and one in the future as resting, so 50003 is ready and 50001 is not.
    const double now = std::trunc(frame::g::wallClockMs() / 1000);
    auto friends = rt::Array::create();
    // 3601 seconds is one second over an hour; the row shows it rounded up, as "2h".
    friends->push(rt::Value(rt::Object::create({{"id", 50001}, {"name", "Resting"}, {"status", 1},
                                                {"friendBlessing", now + 3601}, {"relation", 0},
                                                {"captionCardTypeId", 999}, {"captionCardSkillId", 7}})));
    // Status 0 keeps this friend out of the list altogether: four people are set up in the two
    // lists and three rows appear.
    friends->push(rt::Value(rt::Object::create({{"id", 50002}, {"name", "Away"}, {"status", 0}})));
    friends->push(rt::Value(rt::Object::create({{"id", 50003}, {"name", "Ready"}, {"status", 1},
                                                {"friendBlessing", now}, {"relation", 1},
                                                {"captionCardTypeId", 1001}, {"captionCardSkillId", 7}})));
    info->set("friendList", rt::Value(friends));
    auto strangers = rt::Array::create();
    strangers->push(rt::Value(rt::Object::create({{"id", 60001}, {"name", "Stranger"}, {"captionCardTypeId", 1002}})));
    info->set("strangerList", rt::Value(strangers));
    // 100 points are far below the 2000 a clear costs, so a clear paid in points ends in the
    // shortage prompt unless a test raises this, as the paid clears do with 2500.
    info->get("user").objectRef()->set("friendship", 100);
    // Card types: 1001 of profession 2 and sect 3, 1002 outside both ranges; 999 has no row.
    table("cardRole", {{{"card_id", 1001}, {"Cprofession", 2}, {"Cmenpai", 3}},
                       {{"card_id", 1002}, {"Cprofession", 6}, {"Cmenpai", 13}}});
    // The skill's text is reached in steps: a friend's skill id 7 finds this row, name 8800 finds
    // the text "Wind", and quality 4 picks the "<%s>" style, which gives "<Wind>".
    table("zhengfaxiaoguo", {{{"id", 7}, {"name", 8800}, {"quality", 4}}});
    useTexts({{"GZA11001", "%s"}, {"GZA11003", "+%s"}, {"GZA11005", "%sh"}, {"GZA11007", "%s"},
              {"GWD004204", "<%s>"}, {"GWD004201", "(%s)"}, {"GWD006006", "None"}, {"8800", "Wind"}});
    // The prompts, recorded; "onCancel" closes the alert it is given, as the program's catalogue does.
    frame::g::event().addEventBridge(rt::Value(owner), "场景.购买提示", rt::makeFunction([this](rt::Args a) {
      // The first argument is the prompt's name; for "onCancel" the second is the alert to close.
      const std::string name = a.empty() ? "" : a[0].toString();
      if (name == "onCancel") {
        if (a.size() > 1) scene::closeWindow(a[1].nativeRef());
        // Leaving here keeps cancels out of the record, so a cancelled confirmation can be checked
        // as an empty list of prompts.
        return;
      }
      prompts.push_back(name);
    })).release();
    // Starting values that make a change visible. Id 7 belongs to nobody in either list, so a
    // later 7 means nothing was chosen and 0 means the choice was cleared. Type 2 is also what a
    // stranger's choice leaves, so there the id is the one that tells.
    copyRecord().set("helpFriendType", 2);
    copyRecord().set("helpFriendId", 7);
  }
  // Switches to the screen, lets it settle and returns the instance the loader holds under the
  // class name. The people in the lists have to be set before this call, since the rows are built
  // from them.
  std::shared_ptr<FightingFriends> open() {
    switchTo("view_FightingFriends");
    settle();
    return frame::g::loader().asset().asset().getAssetClassObj("view_FightingFriends").nativeRef<FightingFriends>();
  }
  std::vector<std::shared_ptr<FightFriendsComponent>> rows(const FightingFriends& screen) {
    return cells<FightFriendsComponent>(screen, "friends");
  }
  // Taps at a point of the list's content, not of the stage. Rows are 115 apart, so y = 50 falls
  // in row 0, 115 + 50 in row 1 and 2 * 115 + 50 in row 2; x = 100 hits the portrait and x = 300
  // the body of the row.
  void tapList(const FightingFriends& screen, double x, double y) {
    pressAndRelease(named<ui::ScrollPaneContent>(screen, "friends")->content()->localToGlobal({x, y}));
  }
  // This and the prompts have initialisers, so both exist before the constructor's body registers
  // the bridge that uses them.
  std::shared_ptr<rt::Object> owner = rt::Object::create();
  std::vector<std::string> prompts;
};

// The blocks come in a fixed order whatever the order of the data: the resting friend is first in
// the friend list but last on the screen.
TEST_F(FightingFriendsTest, ReadyFriendsThenStrangersThenRestingFriends) {
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  auto list = rows(*screen);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->friendId, 50003u);
  EXPECT_EQ(list[0]->text("friendPointTxt"), "+150");
  EXPECT_EQ(list[1]->friendId, 60001u);
  EXPECT_EQ(list[1]->text("friendPointTxt"), "");
  EXPECT_EQ(list[2]->friendId, 50001u);
  EXPECT_EQ(list[2]->text("hours"), "2h");
  EXPECT_EQ(list[2]->text("price"), "2000");
  // The screen's price in points is the same 2000 the resting row displays; the premium price is a
  // separate amount.
  EXPECT_EQ(screen->pointPrice(), 2000);
  EXPECT_EQ(screen->premiumPrice(), 20);
  EXPECT_TRUE(model::GuideAnchors::the().find("1_4"));
  EXPECT_TRUE(model::GuideAnchors::the().find("16_2"));
}

// Follows the captain's card type from the person's entry to the card table and on to the emblems.
// Type 1001 gives profession 2 and sect 3, type 1002 has values outside both ranges, and type 999
// has no row at all.
TEST_F(FightingFriendsTest, EmblemsAndTheFormationSkillFollowTheCaptainCardsType) {
  auto screen = open();
  auto list = rows(*screen);
  ASSERT_EQ(list.size(), 3u);
  // One expectation for each row, in screen order. An empty sect means no sect emblem may be
  // present. Friend 50001 does carry skill id 7, yet its line stays empty because its card type
  // has no row.
  struct Case {
    uint32_t id;
    bool vocation;
    std::string sect, skill;
  } cases[] = {
      {50003, true, "img_mp_3", "<Wind>"},  // the skill's row names it in the style of its grade
      {60001, false, "", "(None)"},         // a stranger has no skill: the fallback in the grade-0 style
      {50001, false, "", ""},               // no row of the card type: no emblem and no skill line
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.id);
    // The cases are paired with the rows by position, so a changed order stops the test here
    // instead of producing misleading emblem failures.
    ASSERT_EQ(list[i]->friendId, c.id);
    EXPECT_EQ(list[i]->getChildByName("vocation") != nullptr, c.vocation);
    if (!c.sect.empty()) {
      EXPECT_NE(list[i]->getChildByName(c.sect), nullptr);
    }
    // Looks for emblems that should not be there. The range runs to 13 because that is the sect of
    // type 1002, so an emblem wrongly made for it would be found.
    for (int sect = 0; sect <= 13; ++sect) {
      if ("img_mp_" + std::to_string(sect) != c.sect) {
        EXPECT_EQ(list[i]->getChildByName("img_mp_" + std::to_string(sect)), nullptr);
      }
    }
    EXPECT_EQ(list[i]->text("skill"), c.skill);
    EXPECT_NE(list[i]->getChildByName("skillMark"), nullptr) << "the skill's mark belongs to every row";
  }
  // The profession's emblem at 0.6 of its size.
  auto vocation = list[0]->getChildByName("vocation");
  ASSERT_NE(vocation, nullptr);
  EXPECT_EQ(vocation->scaleX(), 0.6);
  // The 2 in the picture's name is the profession of card type 1001.
  EXPECT_NE(std::find(requested.begin(), requested.end(), "art/vocation2.png"), requested.end());
  // Emptied rows keep nothing of their emblems.
  named<ui::ScrollPaneContent>(*screen, "friends")->removeAllContent();
  // The rows can still be examined after leaving the pane because the vector holds shared
  // ownership of them.
  EXPECT_EQ(list[0]->getChildByName("vocation"), nullptr);
  EXPECT_EQ(list[0]->getChildByName("img_mp_3"), nullptr);
  EXPECT_EQ(list[0]->text("skill"), "");
}

// Gives the pictures plain colours, so that one pixel tells which picture was drawn at a place.
// The colours are set before the screen opens, because pictures already made keep the colour they
// were made with.
TEST_F(FightingFriendsTest, Snapshot) {
  art["art/barbg_3.png"] = {610, 110, 0xFF4A6A3A};
  art["art/barbg_2.png"] = {610, 110, 0xFF505050};
  art["art/bar_yellow_end.png"] = {40, 110, 0xFFD0A020};
  art["art/bar_gray_end.png"] = {40, 110, 0xFF707070};
  art["art/bar_2_bg1.png"] = {240, 40, 0xFF206080};
  art["art/bar_2_bg4.png"] = {240, 40, 0xFF303030};
  art["art/zz_miyou.png"] = {60, 30, 0xFFE060A0};
  art["art/zz_guanzhu.png"] = {60, 30, 0xFFA0A0E0};
  art["art/zz_moshengren.png"] = {60, 30, 0xFF60E0A0};
  art["art/vocation2.png"] = {40, 40, 0xFFF04040};
  art["art/zhenfa.png"] = {24, 24, 0xFF40F0F0};
  art["art/icon_s_friendship.png"] = {24, 24, 0xFFF0F040};
  // Any icon asked for is the same blue square, whatever its arguments; the probe checks where the
  // icon lies, not whose it is.
  recorder->icons = [](int32_t, uint32_t) { return rt::BitmapData::create(95, 95, true, 0xFF2222AA); };
  auto screen = open();
  auto list = rows(*screen);
  ASSERT_EQ(list.size(), 3u);
  auto& r = snap("copy_assist_choice.png");
  // Reads the pixel under a point given in the row's own coordinates and drops the alpha byte, so
  // expected values are plain RGB.
  auto at = [&](const rt::DisplayObject& d, double x, double y) {
    const rt::Point p = d.localToGlobal({x, y});
    return r.pixel(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xFFFFFF;
  };
  // Points are relative to the row: 0 is the ready friend, 1 the stranger, 2 the resting friend.
  // The pair at x 182 and 196 proves the emblem's scale: the 40-pixel picture at 0.6 is 24 wide
  // and ends before 196, while at full size, covering 182 from the same left edge, it would reach
  // past 196.
  struct Probe {
    size_t row;
    double x, y;
    uint32_t rgb;
    const char* what;
  } probes[] = {
      {0, 450, 100, 0x4A6A3A, "a ready friend's background"},
      {1, 450, 100, 0x4A6A3A, "a stranger's background"},
      {2, 450, 100, 0x505050, "a resting friend's background"},
      {0, 600, 100, 0xD0A020, "the ready end piece"},
      {2, 600, 100, 0x707070, "the resting end piece"},
      {0, 163, 57, 0x206080, "the ready lower bar"},
      {2, 163, 57, 0x303030, "the resting lower bar"},
      {0, 100, 50, 0x2222AA, "the captain's icon in the portrait zone"},
      {0, 560, 27, 0xE060A0, "the close friend's badge"},
      {1, 560, 27, 0x60E0A0, "the stranger's badge"},
      {2, 560, 27, 0xA0A0E0, "the followed friend's badge"},
      {0, 182, 98, 0xF04040, "the profession emblem, scaled to 24 pixels"},
      {0, 196, 98, 0x4A6A3A, "the background right of the scaled emblem"},
      {1, 182, 98, 0x4A6A3A, "no emblem for a profession outside 1 to 5"},
      {0, 252, 98, 0x40F0F0, "the formation skill's mark"},
      {2, 342, 72, 0xF0F040, "the friendship icon beside the price"},
  };
  for (const auto& p : probes) EXPECT_EQ(at(*list[p.row], p.x, p.y), p.rgb) << p.what;
}

TEST_F(FightingFriendsTest, ChoosingAStrangerHandsItToTheFormation) {
  auto screen = open();
  // Fetched before the tap, because choosing somebody takes the list off the screen and a search
  // by name afterwards would not find it there.
  const auto friends = named<ui::ScrollPaneContent>(*screen, "friends");
  ASSERT_TRUE(friends);
  tapList(*screen, 300, 115 + 50);
  EXPECT_EQ(copyRecord().get("helpFriendType").toInt32(), 2);
  EXPECT_EQ(copyRecord().get("helpFriendId").toUint32(), 60001u);
  EXPECT_EQ(info->get("FightType").toUint32(), 0u);
  EXPECT_TRUE(logged("[事件桥:弹出窗口]获取失败"));  // "view_gameFormation" was asked for
  EXPECT_EQ(friends->parent(), nullptr);  // emptied before the hand-over
}

// Both fields go from the fixture's 2 and 7 to 0, which sets a skip apart from a tap that chose
// nobody and left them alone.
TEST_F(FightingFriendsTest, SkipClearsTheChoice) {
  auto screen = open();
  tapOn(*view::testing::named(*screen, "skip"));
  EXPECT_EQ(copyRecord().get("helpFriendType").toInt32(), 0);
  EXPECT_EQ(copyRecord().get("helpFriendId").toUint32(), 0u);
}

TEST_F(FightingFriendsTest, AClearWithoutEnoughPointsOffersThemAndChoosesNobody) {
  // With the confirmation for points turned off, the tap on the resting row goes straight to the
  // check of the balance, 100 against 2000.
  sys->get("asTemp").objectRef()->set("ShowPointClrFriendHint", false);
  auto screen = open();
  tapList(*screen, 300, 2 * 115 + 50);
  EXPECT_EQ(prompts, std::vector<std::string>{"friendPointNotEnoughAlert"});
  EXPECT_EQ(copyRecord().get("helpFriendId").toUint32(), 7u);
}

// The currency of a clear and its confirmation: a VIP above 3 short of points pays in premium currency,
// anyone else in points; the box ticked turns that currency's confirmation off, whichever button is pressed.
TEST_F(FightingFriendsTest, TheConfirmationNamesTheCurrencyAndItsBoxTurnsOnlyThatCurrencyOff) {
  useTexts({{"GVFTIP10004", "Pay %s ingots?"}, {"GVFTIP00004", "Pay %s points?"}, {"GZD10002", "[%s]"},
            {"GHZ00015", "Do not ask"}, {"GZA11001", "%s"}, {"GZA11005", "%sh"}, {"GZA11007", "%s"}});
  auto screen = open();
  // The cases share one screen and one set of settings, so their order matters. The third turns
  // the premium confirmation off and the fourth the one for points; run earlier, either would keep
  // a later case of its currency from showing an alert.
  struct Case {
    uint32_t vip;
    bool tick, confirm;
    std::string content, prompt;
    bool pointsAsk, premiumAsk;  // the flags afterwards
  } cases[] = {
      {3, false, true, "Pay 2000 points?", "friendPointNotEnoughAlert", true, true},
      {4, false, true, "Pay 20 ingots?", "RmbNotEnoughAlert", true, true},
      {4, true, false, "Pay 20 ingots?", "", true, false},
      {1, true, false, "Pay 2000 points?", "", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content + (c.tick ? " ticked" : "") + " vip " + std::to_string(c.vip));
    // Changed while the screen is open: the currency is decided at the tap, not when the rows are
    // built.
    info->get("user").objectRef()->set("vip", c.vip);
    prompts.clear();
    tapList(*screen, 300, 2 * 115 + 50);
    auto alert = view::testing::topOf<components::GameAlert>(*stage);
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->parent(), nullptr);
    EXPECT_EQ(alert->content(), c.content);
    auto box = view::testing::named<components::CheckBox>(*alert, "dontAsk");
    ASSERT_NE(box, nullptr);
    // The fourth case depends on this: a tick left over from the third would be removed by its
    // tap, and the flag for points would stay on.
    EXPECT_FALSE(box->checked()) << "unticked at each opening";
    if (c.tick) tapOn(*box);
    // Button 0 confirms and button 1 cancels. Both ticked cases cancel, which shows that the box
    // takes effect without a purchase.
    tapOn(*alert->button(c.confirm ? 0 : 1));
    EXPECT_EQ(alert->parent(), nullptr) << "closed by either button";
    // An empty name in the case stands for no prompt at all, not for a prompt with an empty name.
    EXPECT_EQ(prompts, c.prompt.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.prompt});
    EXPECT_EQ(view::services().settings().asTemp().ShowPointClrFriendHint(), c.pointsAsk);
    EXPECT_EQ(view::services().settings().asTemp().ShowRmbClrFriendHint(), c.premiumAsk);
    EXPECT_EQ(copyRecord().get("helpFriendId").toUint32(), 7u) << "nothing chosen";
  }
  // Both confirmations off: a tap goes straight to the request step.
  prompts.clear();
  // The last case left the VIP level at 1, so this clear is in points and stops at the shortage
  // prompt without an alert in between.
  tapList(*screen, 300, 2 * 115 + 50);
  EXPECT_EQ(prompts, std::vector<std::string>{"friendPointNotEnoughAlert"});
}

// Follows a clear from the tap through the request to the reply. Points are taken and the friend
// is chosen only when the reply names the friend that was asked for.
TEST_F(FightingFriendsTest, APaidClearGoesOnceAndOnlyTheNamedFriendIsUpdated) {
  expectErrorLine("请求清理好友CD失败啦！");
  auto socket = handle::testing::FakeSocket::install();
  sys->get("asTemp").objectRef()->set("ShowPointClrFriendHint", false);
  info->get("user").objectRef()->set("friendship", 2500);
  auto screen = open();
  tapList(*screen, 300, 2 * 115 + 50);
  ASSERT_EQ(socket->sent.size(), 1u);
  auto& rq = socket->front<game::net::CS_PACK_RESET_FIREND_CD_RQ>();
  EXPECT_EQ(rq.miFirendID, 50001u);
  EXPECT_EQ(rq.miType, 0u);
  // The id as four bytes, lowest first, then the type in one byte: 50001 is 0xC351, hence 51 C3 00
  // 00, and the type is 0 for this clear in points.
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{0x51, 0xC3, 0, 0, 0}));
  EXPECT_EQ(socket->sent.front().flags.repeat, 0u);  // a purchase is never sent again on its own
  // A reply naming another friend changes nobody.
  game::net::SC_PACK_RESET_FIREND_CD_RS other;
  other.miFirendID = 50003;
  socket->answer(other);
  EXPECT_EQ(info->get("user").objectRef()->get("friendship").toNumber(), 2500);
  EXPECT_EQ(copyRecord().get("helpFriendId").toUint32(), 7u);
  advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
  // The reply about the other friend used up the first request, so the clear has to be asked for
  // again before the right reply can be given.
  tapList(*screen, 300, 2 * 115 + 50);
  game::net::SC_PACK_RESET_FIREND_CD_RS right;
  right.miFirendID = 50001;
  socket->answer(right);
  // 2500 less the price of 2000, taken once although two requests were made.
  EXPECT_EQ(info->get("user").objectRef()->get("friendship").toNumber(), 500);
  // Type 1 marks a choice from the friend list, where a stranger gets type 2.
  EXPECT_EQ(copyRecord().get("helpFriendType").toInt32(), 1);
  EXPECT_EQ(copyRecord().get("helpFriendId").toUint32(), 50001u);
  const auto friends = info->get("friendList").arrayRef();
  // Entry 0 is friend 50001. Its time drops from an hour ahead to the current second, which by the
  // rule of the lists makes it ready.
  EXPECT_EQ(friends->get(0).objectRef()->get("friendBlessing").toNumber(), std::trunc(frame::g::wallClockMs() / 1000));
}

TEST_F(FightingFriendsTest, ARefusedClearTakesNothingAndChoosesNobody) {
  expectErrorLine("请求清理好友CD失败啦！");
  auto socket = handle::testing::FakeSocket::install();
  sys->get("asTemp").objectRef()->set("ShowPointClrFriendHint", false);
  info->get("user").objectRef()->set("friendship", 2500);
  auto screen = open();
  tapList(*screen, 300, 2 * 115 + 50);
  ASSERT_EQ(socket->sent.size(), 1u);
  game::net::SC_PACK_RESET_FIREND_CD_RS refused;
  // A result other than 0 refuses the clear even though the reply names the right friend; the code
  // is passed on to the recorder of socket errors.
  refused.miResult = 9;
  refused.miFirendID = 50001;
  socket->answer(refused);
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{9});
  EXPECT_TRUE(logged("请求清理好友CD失败啦！"));
  EXPECT_EQ(info->get("user").objectRef()->get("friendship").toNumber(), 2500);
  EXPECT_EQ(copyRecord().get("helpFriendId").toUint32(), 7u);
  EXPECT_GT(info->get("friendList").arrayRef()->get(0).objectRef()->get("friendBlessing").toNumber(),
            std::trunc(frame::g::wallClockMs() / 1000)) << "still resting";
  // After a successful choice the list is taken off the screen, so finding it here shows that no
  // hand-over began.
  EXPECT_TRUE(named<ui::ScrollPaneContent>(*screen, "friends")) << "the screen stays as it was";
}

// A portrait tap: a built-in helper (id below 10000) shows the big card of its captain's type, a cached
// army younger than "getFriendListSpace" seconds is shown as it is, an older one is fetched again; a
// refusal keeps the cache as it was.
TEST_F(FightingFriendsTest, ThePortraitShowsTheCaptainFromTheCacheWhileFreshAndAsksOtherwise) {
  vars["getFriendListSpace"] = "60";
  expectErrorLine("没有找到好友的阵容信息");  // the card pop-up reads armies through services this test leaves out
  auto socket = handle::testing::FakeSocket::install();
  const double nowSec = std::trunc(frame::g::wallClockMs() / 1000);
  // The helper stands in both lists with different card types, 1001 here and 1002 among the
  // strangers, so the card shown reveals which entry was used.
  info->get("friendList").arrayRef()->push(rt::Value(rt::Object::create(
      {{"id", 9001}, {"name", "Helper"}, {"status", 1}, {"friendBlessing", nowSec}, {"captionCardTypeId", 1001}})));
  info->get("strangerList").arrayRef()->push(
      rt::Value(rt::Object::create({{"id", 9001}, {"name", "Helper"}, {"captionCardTypeId", 1002}})));
  auto cached = std::make_shared<handle::ArmyData>();
  cached->userID = 50003;
  cached->army = std::make_shared<game::net::Stru_PLAYER_DETAIL_ARMY>();
  // Fetched just now, so its age is below the 60 seconds allowed and the first tap on this friend
  // needs no request.
  cached->fetchedMs = frame::g::wallClockMs();
  handle::PVPDataManager::addArmyData(cached);
  auto screen = open();
  auto list = rows(*screen);
  ASSERT_GE(list.size(), 2u);
  ASSERT_EQ(list[1]->friendId, 9001u);
  // Fetches the settings anew at each call, so the checks after a tap see what that tap wrote.
  auto temp = [] { return view::services().settings().asTemp(); };

  tapList(*screen, 100, 115 + 50);  // the helper: the stranger entry's card type wins
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_EQ(temp().DisplayBigHeroCardId(), 1002u);
  EXPECT_EQ(socket->windows.back(), "view_displayHeroCard");
  scene::closeAllWindows();  // the player closes the card

  tapList(*screen, 100, 50);  // friend 50003, fetched a moment ago
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_EQ(socket->windows.back(), "displaySelfHeroCard");
  EXPECT_EQ(temp().DisplayBigHeroServerId(), 50003u);
  EXPECT_FALSE(temp().DisplayBigHeroIsMineOrFriend());
  scene::closeAllWindows();

  // The cache holds this same object, so changing it here ages the entry in place: 61000 ms is
  // just over the limit of 60 seconds.
  cached->fetchedMs = frame::g::wallClockMs() - 61000;  // now too old
  tapList(*screen, 100, 50);
  ASSERT_EQ(socket->sent.size(), 1u);
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{0x53, 0xC3, 0, 0}));
  // Unlike the purchase of a clear, which has 0 here, this lookup costs nothing and may be
  // repeated.
  EXPECT_EQ(socket->sent.front().flags.repeat, 1u);
  game::net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS refused;
  refused.miResult = 4;
  refused.miDestPlayerID = 50003;
  // Counted before the reply, so that a window opened by the refusal would show as a difference.
  const size_t windows = socket->windows.size();
  socket->answer(refused);
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{4});
  // Compares pointers: the old entry itself must survive the refusal, not a copy or an emptied
  // one.
  EXPECT_EQ(handle::PVPDataManager::getArmyDataByID(50003), cached);
  // A refusal leaves the time of the last fetch unset; the successful reply further down sets it.
  EXPECT_EQ(temp().getFriendInfoLastTime(), 0);
  EXPECT_EQ(socket->windows.size(), windows) << "nothing shown";

  tapList(*screen, 100, 50);
  // The answered request has left the queue, so the single entry is a new one: a refusal does not
  // block the next attempt.
  ASSERT_EQ(socket->sent.size(), 1u);
  game::net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS rs;
  rs.miDestPlayerID = 50003;
  rs.mstrName = "Ready";
  socket->answer(rs);
  auto fetched = handle::PVPDataManager::getArmyDataByID(50003);
  ASSERT_NE(fetched, nullptr);
  EXPECT_NE(fetched, cached) << "the older entry is replaced";
  ASSERT_TRUE(fetched->pvpdata);
  EXPECT_EQ(fetched->pvpdata->strName(), "Ready");
  EXPECT_GT(temp().getFriendInfoLastTime(), 0);
  EXPECT_EQ(socket->windows.back(), "displaySelfHeroCard");
}

// The reply must name the player who was asked about. One for 60001 is stored neither under its
// own id nor under 50003, so a mismatched reply cannot put one player's army under another's name.
TEST_F(FightingFriendsTest, ADetailReplyAboutAnotherPlayerIsNotCached) {
  expectErrorLine("玩家具体信息出错");
  auto socket = handle::testing::FakeSocket::install();
  auto screen = open();
  tapList(*screen, 100, 50);  // the portrait of friend 50003
  ASSERT_EQ(socket->sent.size(), 1u);
  EXPECT_EQ(socket->front<game::net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ>().miDestPlayerID, 50003u);
  game::net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS rs;
  rs.miDestPlayerID = 60001;
  socket->answer(rs);
  EXPECT_EQ(handle::PVPDataManager::getArmyDataByID(60001), nullptr);
  EXPECT_EQ(handle::PVPDataManager::getArmyDataByID(50003), nullptr);
}

}  // namespace
}  // namespace view::testing
