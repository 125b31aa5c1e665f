// Washing, the blessing friend picker, formation skills and the inheritance picker: the costs a wash
// offers and the request it sends, the picker's rows and its clearance, the re-roll's charge and the reply
// applied to the card it names, and the picker's return.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/handle/RoleCardCount.h"
#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/view/addpoint/AddPointFriendComponent.h"
#include "game/view/addpoint/AddPointFriendPanel.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/addpoint/WashPointPanel.h"
#include "game/view/quest/ExchangeSelectPanel.h"
#include "game/view/zhenfa/ZhenfaInfoPanel.h"
#include "game/view/zhenfa/ZhenfaListPanel.h"
#include "lib/tool/ClassParameter.h"
#include "tests/game/view/training/TrainingFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapMovie.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::training::testing {
namespace {

namespace net = game::net;
using model::rules::training::WashKind;

class WashAndSkillsTest : public TrainingFixture {
 protected:
  WashAndSkillsTest() {
    cardType(1, {{"Cquality", 4}, {"Cstr", 30}, {"Cint", 30}, {"Cphy", 30}, {"Cagi", 30}});
    ownCard(100, 1, 10);
    ownCard(101, 1, 10);
    auto c = card();
    c.setPstr(3);
    c.setPmagic(0);
    c.setPphy(-10);
    c.setPotential(7);
    rows.upsert("zhengfaxiaoguo", "id", rt::Value(6002), {{"name", 1}, {"describe", 2}, {"quality", 5}});
    rows.upsert("zhengfaxiaoguo", "id", rt::Value(6003), {{"name", 1}, {"describe", 2}, {"quality", 2}});
    tablesReady();
    handle::RoleCardCount::updateCard(c);
    view::services().info().user().setRmb(100);
    vars["ResetArmySkillPointUse"] = "50";
    vars["ResetArmySkillMoneyUse"] = "20";
    useTrainingTexts();
  }
  model::InfoRoleCardModel card(uint32_t id = 100) {
    return *view::services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
  }
  template <typename T>
  std::shared_ptr<T> window(const std::string& item) {
    auto w = std::dynamic_pointer_cast<T>(push(item));
    settle();
    return w;
  }
  // The incense burner right of the card and its smoke above it.
  static std::shared_ptr<rt::Bitmap> burnerOf(const addpoint::WashPointPanel& w) {
    return view::testing::named<rt::Bitmap>(w, "burner");
  }
  static std::shared_ptr<ui::BitmapMovie> smokeOf(const addpoint::WashPointPanel& w) {
    return view::testing::named<ui::BitmapMovie>(w, "smoke");
  }
};

TEST_F(WashAndSkillsTest, TheWashOffersNormalSpecialOrNoneAndSendsItsPoints) {
  view::services().info().user().setRmb(200);
  temp().setAddPointServerID(100);
  auto w = window<addpoint::WashPointPanel>("view_washpoint");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->cost(1), (model::rules::training::WashCost{WashKind::Normal, 1, 5}));  // 33 over 30
  EXPECT_EQ(w->cost(2).kind, WashKind::Special);                                     // 30 over 30
  EXPECT_EQ(w->cost(3).kind, WashKind::None);                                        // 20 over 30
  const auto washOf = [&w](int attr) {
    return view::testing::named<components::DisplayIcoButton>(*w, "wash" + std::to_string(attr));
  };
  EXPECT_FALSE(washOf(3)->enabled());
  click(*view::testing::named(*w, addpoint::keys::kTextWashTen));
  EXPECT_EQ(w->cost(1), (model::rules::training::WashCost{WashKind::Normal, 3, 15}));
  tapOn(*washOf(3));  // nothing to wash
  EXPECT_TRUE(sends.empty());
  tapOn(*washOf(1));
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sentBytes<net::CS_PACK_PLAYER_WASH_POINT_RQ>(), (std::vector<uint8_t>{100, 0, 0, 0, 1, 3, 0}));
  net::SC_PACK_PLAYER_WASH_POINT_RS rs;
  rs.moCardCambatBaseInfo->miStr = 0;
  rs.moCardCambatBaseInfo->miPhy = -10;
  rs.moCardCambatBaseInfo->miPotential = 10;
  answer(rs);
  EXPECT_EQ(card().Pstr(), 0);
  EXPECT_EQ(card().str(), 30u);
  EXPECT_EQ(card().potential(), 10u);
  EXPECT_EQ(view::services().info().user().rmb(), 185);
  EXPECT_EQ(w->cost(1).kind, WashKind::Special);  // the cost follows the new total
  // A special wash on the ten tab: confirmed first, one point, and the one tab chosen.
  tapOn(*washOf(2));
  EXPECT_EQ(sends.size(), 1u);
  ASSERT_FALSE(recorder->alerts.empty());
  ASSERT_TRUE(recorder->alerts.back().yes);
  recorder->alerts.back().yes->run();
  ASSERT_EQ(sends.size(), 2u);
  EXPECT_EQ(sent<net::CS_PACK_PLAYER_WASH_POINT_RQ>()->miPointCount, 1);
  EXPECT_TRUE(view::testing::named<components::TabBtnComponent>(*w, addpoint::keys::kTextWashOne)->selected());
}

// Each price stands under its own button, clear of the others, and the window, its tabs too, above the bottom
// bar of a 640 x 960 stage. A finger on a button reaches it: a normal wash sends, a special one asks first, and
// the one with nothing to wash is reached but stays disabled.
TEST_F(WashAndSkillsTest, EachPriceStandsUnderItsButtonAndEachButtonTakesItsTaps) {
  art["art/addpointfriendbtn.png"] = {80, 30};  // the pack's sizes
  art["art/addpointrmbbtn.png"] = {80, 30};
  view::services().info().user().setRmb(200);
  temp().setAddPointServerID(100);
  auto w = window<addpoint::WashPointPanel>("view_washpoint");
  ASSERT_TRUE(w);
  expectButtonsAndPricesFit(*w, "wash", "price", {"tabsBg", "caption", "honour", addpoint::keys::kTextWashOne.data(),
                                                   addpoint::keys::kTextWashTen.data()});
  // The normal wash's reply takes one point of strength and leaves the rest as it was.
  net::SC_PACK_PLAYER_WASH_POINT_RS washed;
  washed.moCardCambatBaseInfo->miStr = 2;
  washed.moCardCambatBaseInfo->miPhy = -10;
  washed.moCardCambatBaseInfo->miPotential = 8;
  struct Case {
    int attr;
    size_t sends, alerts;
  };
  for (const Case c : {Case{1, 1, 0}, Case{2, 1, 1}, Case{3, 1, 1}, Case{4, 1, 2}}) {
    SCOPED_TRACE(c.attr);
    auto b = view::testing::named<components::DisplayIcoButton>(*w, "wash" + std::to_string(c.attr));
    ASSERT_TRUE(b);
    const rt::Rectangle box = b->getBounds(stage.get());
    auto target = stage->mouseTargetAt(box.x + box.width / 2, box.y + box.height / 2);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target.get() == b.get() || b->contains(target.get())) << target->name();
    tapOn(*b);
    EXPECT_EQ(sends.size(), c.sends);
    EXPECT_EQ(recorder->alerts.size(), c.alerts);
    if (c.attr == 1) answer(washed);
  }
}

// The burner stands while the window shows, its smoke playing on from its first frame at six frames a
// second; leaving gives both back, and showing again lights them anew, with one caption.
TEST_F(WashAndSkillsTest, TheIncenseBurnsWhileTheWindowShows) {
  movies["assets/movie/view.addPoint.smoke.as3Movie"] = {8, 40, 80, 0xFFC0C0C0};
  temp().setAddPointServerID(100);
  auto w = window<addpoint::WashPointPanel>("view_washpoint");
  ASSERT_TRUE(w);
  const auto burner = burnerOf(*w);
  const auto smoke = smokeOf(*w);
  ASSERT_TRUE(burner && smoke);
  EXPECT_EQ(burner->parent(), w);
  EXPECT_EQ(smoke->parent(), w);
  EXPECT_EQ(smoke->FPS(), 6);
  EXPECT_TRUE(smoke->isPlaying());
  const int from = smoke->currentFrame();
  advanceWithFrames(500);  // three frames at six a second
  EXPECT_EQ(smoke->currentFrame(), (from - 1 + 3) % 8 + 1);
  advanceWithFrames(5000);
  EXPECT_TRUE(smoke->isPlaying()) << "the smoke plays without end";

  close(w);
  settle();
  EXPECT_FALSE(burnerOf(*w));
  EXPECT_FALSE(smokeOf(*w));
  EXPECT_FALSE(burner->parent());
  EXPECT_FALSE(smoke->parent());
  EXPECT_FALSE(smoke->isPlaying());

  w = window<addpoint::WashPointPanel>("view_washpoint");
  ASSERT_TRUE(w && burnerOf(*w) && smokeOf(*w));
  int captions = 0;
  for (int i = 0; i < w->numChildren(); ++i) captions += w->getChildAt(i)->name() == "caption";
  EXPECT_EQ(captions, 1);
}

// The card's picture stands below the back arrow, in view.
TEST_F(WashAndSkillsTest, TheCardLeavesTheBackArrowInView) {
  for (int tier = 1; tier <= 6; ++tier) art["art/card_big_kuang_" + std::to_string(tier) + ".png"] = {190, 250};
  art["art/bt_back.png"] = {32, 32};  // the pack's sizes
  temp().setAddPointServerID(100);
  auto w = window<addpoint::WashPointPanel>("view_washpoint");
  ASSERT_TRUE(w);
  auto big = view::testing::named(*w, "big"), back = view::testing::named(*w, "back");
  ASSERT_TRUE(big && back);
  const rt::Rectangle card = big->getBounds(stage.get());
  EXPECT_TRUE(card.intersection(back->getBounds(stage.get())).isEmpty());
  EXPECT_GE(card.x, 0);
}

TEST_F(WashAndSkillsTest, Snapshot) {
  art["art/main_c_bt2.png"] = {110, 130, 0xFFC08020};
  movies["assets/movie/view.addPoint.smoke.as3Movie"] = {8, 60, 100, 0xFF8080F0};
  stage->setColor(0x101010);
  temp().setAddPointServerID(100);
  auto w = window<addpoint::WashPointPanel>("view_washpoint");
  ASSERT_TRUE(w && burnerOf(*w) && smokeOf(*w));
  auto& r = snap("washpoint.png");
  const auto burner = burnerOf(*w)->getBounds(stage.get());
  const auto smoke = smokeOf(*w)->getBounds(stage.get());
  EXPECT_LT(smoke.y, burner.y) << "the smoke rises above the burner";
  const auto at = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)); };
  EXPECT_EQ(at(burner.x + burner.width / 2, burner.y + burner.height - 10), 0xFFC08020u);  // the burner's foot
  // The top of the smoke shows the frame playing (the fixture's frames differ in shade).
  ASSERT_TRUE(smokeOf(*w)->bitmapData());
  const uint32_t shade = smokeOf(*w)->bitmapData()->getPixel32(static_cast<int>(smoke.width / 2), 10);
  EXPECT_EQ(at(smoke.x + smoke.width / 2, smoke.y + 10), shade);
  EXPECT_NE(at(smoke.x - 20, smoke.y + 10), shade);
  EXPECT_NE(at(burner.x + burner.width + 20, burner.y + burner.height - 10), 0xFFC08020u);  // beside the burner
}

TEST_F(WashAndSkillsTest, ThePickerListsFreeFriendsFirstAndClearsACoolDown) {
  addFriend(1, 1, 10, static_cast<uint32_t>(now() + 3601));  // F1 resting
  addFriend(2, 1, 10, 0);                                    // F2 free
  addFriend(3, 0, 10, 0);                                    // F3 offline
  addFriend(4, 1, 10, 0);                                    // F4 free
  std::vector<std::string> opened;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([&](rt::Args a) {
    opened.push_back(a.empty() ? "" : a[0].toString());
  })).release();
  auto w = window<addpoint::AddPointFriendPanel>("view_addpoint_friend_list");
  ASSERT_TRUE(w);
  std::vector<uint32_t> ids;
  for (const auto& row : view::testing::cells<addpoint::AddPointFriendComponent>(*w, "list")) ids.push_back(row->friendId());
  const auto pane = view::testing::named<ui::ScrollPaneContent>(*w, "list");
  ASSERT_TRUE(pane);
  ASSERT_EQ(pane->fast_Lib.size(), ids.size());
  EXPECT_EQ(ids, (std::vector<uint32_t>{2, 4, 1}));
  auto tap = [&](size_t row, double x = 300) {
    const double y = static_cast<double>(row) * 115 + 40;
    EXPECT_TRUE(view::testing::tapListAt(*stage, loop(), *pane, x, y));
    advanceWithFrames(20);
  };
  // The resting friend: VIP 4 short of points pays premium; the flag already off sends at once.
  view::services().info().user().setVip(4);
  view::services().info().user().setFriendship(100);
  view::services().info().user().setRmb(20);
  temp().setShowRmbClrFriendHint(false);
  tap(2, 50);  // the captain icon does nothing
  EXPECT_TRUE(sends.empty());
  tap(2);
  EXPECT_EQ(w->clearanceKind(), 1);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sentBytes<net::CS_PACK_RESET_FIREND_CD_RQ>(), (std::vector<uint8_t>{1, 0, 0, 0, 1}));
  net::SC_PACK_RESET_FIREND_CD_RS other;
  other.miFirendID = 2;  // names another friend: nothing changes
  answer(other);
  EXPECT_EQ(view::services().info().user().rmb(), 20);
  advanceWithFrames(kSecondTapMs + 100);  // a tap of its own, not the rest of a double tap
  tap(2);  // asked again
  ASSERT_EQ(sends.size(), 2u);
  net::SC_PACK_RESET_FIREND_CD_RS rs;
  rs.miFirendID = 1;
  answer(rs);
  EXPECT_EQ(view::services().info().user().rmb(), 0);  // exactly the cost leaves 0
  ids.clear();
  for (const auto& row : view::testing::cells<addpoint::AddPointFriendComponent>(*w, "list")) ids.push_back(row->friendId());
  ASSERT_EQ(pane->fast_Lib.size(), ids.size());
  EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 4}));  // free now, at its list place
  opened.clear();
  tap(0);
  EXPECT_EQ(temp().AddPointFriendID(), 1u);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "view_addpoint");
}

TEST_F(WashAndSkillsTest, AFreeRerollIsChargedOnceItsCardAnswers) {
  auto c = card();
  c.setZhenFaSkillCanStudysId(6003);
  temp().setZhenfaInfoID(100);
  switchTo("view_zhenfa_info");
  settle();
  auto w = std::dynamic_pointer_cast<zhenfa::ZhenfaInfoPanel>(
      frame::g::loader().asset().asset().getAssetClassObj("view_zhenfa_info").nativeRef<rt::DisplayObject>());
  ASSERT_TRUE(w);
  EXPECT_TRUE(view::testing::named<components::DisplayButton>(*w, "learn")->enabled());
  tapOn(*view::testing::named(*w, "reroll"));
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sentBytes<net::CS_PACK_PLAYER_CARD_ARMY_SKILL_RQ>(), (std::vector<uint8_t>{100, 0, 0, 0, 0}));
  net::SC_PACK_PLAYER_CARD_ARMY_SKILL_RS wrong;
  wrong.miCardID = 101;
  wrong.miAdvancedSkillLv = 6002;
  answer(wrong);  // another card's reply changes nothing
  EXPECT_EQ(card().zhenFaSkillCanStudysId(), 6003u);
  EXPECT_EQ(count("hand_finish_task"), 0u);
  advanceWithFrames(kSecondTapMs + 100);  // a tap of its own, not the rest of a double tap
  tapOn(*view::testing::named(*w, "reroll"));  // asked again
  ASSERT_EQ(sends.size(), 2u);
  net::SC_PACK_PLAYER_CARD_ARMY_SKILL_RS rs;
  rs.miCardID = 100;
  rs.miAdvancedSkillLv = 6002;
  answer(rs);
  EXPECT_EQ(card().zhenFaSkillCanStudysId(), 6002u);
  EXPECT_EQ(view::services().info().user().FreeResetArmySkillCount(), 1u);
  EXPECT_EQ(count("hand_finish_task"), 1u);
  // A grade-5 offer asks before it is re-rolled away.
  const size_t alerts = recorder->alerts.size();
  tapOn(*view::testing::named(*w, "reroll"));
  EXPECT_EQ(sends.size(), 2u);
  ASSERT_EQ(recorder->alerts.size(), alerts + 1);
  // Learning it over no current skill needs no confirmation.
  tapOn(*view::testing::named(*w, "learn"));
  ASSERT_EQ(sends.size(), 3u);
  EXPECT_EQ(sent<net::CS_PACK_PLAYER_CARD_ARMY_SKILL_RQ>()->miType, 1);
}

TEST_F(WashAndSkillsTest, PaidRerollsFollowTheSkillPoints) {
  view::services().info().user().setFreeResetArmySkillCount(2);
  view::services().info().user().setSkillPT(50);
  temp().setZhenfaInfoID(100);
  switchTo("view_zhenfa_info");
  settle();
  auto w = std::dynamic_pointer_cast<zhenfa::ZhenfaInfoPanel>(
      frame::g::loader().asset().asset().getAssetClassObj("view_zhenfa_info").nativeRef<rt::DisplayObject>());
  tapOn(*view::testing::named(*w, "reroll"));  // points exactly the cost: no alert
  ASSERT_EQ(sends.size(), 1u);
  net::SC_PACK_PLAYER_CARD_ARMY_SKILL_RS rs;
  rs.miCardID = 100;
  rs.miAdvancedSkillLv = 6003;
  answer(rs);
  EXPECT_EQ(view::services().info().user().skillPT(), 0u);
  EXPECT_EQ(view::services().info().user().rmb(), 100);
  // Short of points, the alert once; with it switched off and too little premium, the top-up prompt.
  view::services().info().setShowZhenFaAlert(1);
  view::services().info().user().setRmb(19);
  tapOn(*view::testing::named(*w, "reroll"));
  EXPECT_EQ(sends.size(), 1u);
  ASSERT_FALSE(prompts.empty());
  EXPECT_EQ(prompts.back(), "alertChongZhiTip");
}

TEST_F(WashAndSkillsTest, LearningOverAHigherGradeAsksFirst) {
  useTexts({{"GHZ00018", "lower grade"}, {"GHZ00019", "learn a lower grade?"}});
  rows.upsert("zhengfaxiaoguo", "id", rt::Value(6004), {{"name", 1}, {"describe", 2}, {"quality", 5}});
  tablesReady();
  card().setZhenFaSkillCanStudysId(6003);  // a skill offered: the learn button is live
  temp().setZhenfaInfoID(100);
  switchTo("view_zhenfa_info");
  settle();
  auto w = std::dynamic_pointer_cast<zhenfa::ZhenfaInfoPanel>(
      frame::g::loader().asset().asset().getAssetClassObj("view_zhenfa_info").nativeRef<rt::DisplayObject>());
  ASSERT_TRUE(w);
  ASSERT_TRUE(view::testing::named<components::DisplayButton>(*w, "learn")->enabled());
  struct Case {
    uint32_t now, next;
    bool asks;
  };
  // 6002 and 6004 are of grade 5, 6003 of grade 2; 9999 has no row.
  for (const auto& c : {Case{0, 6003, false}, Case{6003, 6002, false}, Case{6004, 6002, false}, Case{9999, 6003, false},
                        Case{6002, 6003, true}}) {
    SCOPED_TRACE(::testing::Message() << c.now << " over " << c.next);
    auto owned = card();
    owned.setZhenFaSkillsId(c.now);
    owned.setZhenFaSkillCanStudysId(c.next);
    const size_t sent = sends.size(), alerts = recorder->alerts.size();
    advanceWithFrames(kSecondTapMs + 100);  // each press its own
    tapOn(*view::testing::named(*w, "learn"));
    if (!c.asks) {
      EXPECT_EQ(recorder->alerts.size(), alerts);
      ASSERT_EQ(sends.size(), sent + 1);
      EXPECT_EQ(sentBytes<net::CS_PACK_PLAYER_CARD_ARMY_SKILL_RQ>(), (std::vector<uint8_t>{100, 0, 0, 0, 1}));
      giveUp<net::CS_PACK_PLAYER_CARD_ARMY_SKILL_RQ>();  // ended, so the next press is the player's again
      continue;
    }
    EXPECT_EQ(sends.size(), sent);
    ASSERT_EQ(recorder->alerts.size(), alerts + 1);
    const auto alert = recorder->alerts.back();
    EXPECT_EQ(alert.title, "lower grade");
    EXPECT_EQ(alert.content, "learn a lower grade?");
    ASSERT_TRUE(alert.no && alert.yes);
    if (alert.no->run) alert.no->run();
    EXPECT_EQ(sends.size(), sent);
    alert.yes->run();
    ASSERT_EQ(sends.size(), sent + 1);
    EXPECT_EQ(sentBytes<net::CS_PACK_PLAYER_CARD_ARMY_SKILL_RQ>(), (std::vector<uint8_t>{100, 0, 0, 0, 1}));
    giveUp<net::CS_PACK_PLAYER_CARD_ARMY_SKILL_RQ>();
  }
  // Nothing offered: nothing to learn.
  card().setZhenFaSkillCanStudysId(0);
  const size_t sent = sends.size();
  tapOn(*view::testing::named(*w, "learn"));
  EXPECT_EQ(sends.size(), sent);
}

TEST_F(WashAndSkillsTest, TheDetailStandsOnTheFadedPlazaUnderItsPanelsAndTheCardUnderThem) {
  temp().setZhenfaInfoID(100);
  switchTo("view_zhenfa_info");
  settle();
  auto w = std::dynamic_pointer_cast<zhenfa::ZhenfaInfoPanel>(
      frame::g::loader().asset().asset().getAssetClassObj("view_zhenfa_info").nativeRef<rt::DisplayObject>());
  ASSERT_TRUE(w);
  auto backdrop = std::dynamic_pointer_cast<rt::Bitmap>(w->getChildByName("backdrop"));
  ASSERT_TRUE(backdrop && backdrop->bitmapData());
  EXPECT_NE(std::find(requested.begin(), requested.end(), "art/main_quanbg.png"), requested.end());
  EXPECT_DOUBLE_EQ(backdrop->scaleY(), 0.6);
  EXPECT_DOUBLE_EQ(backdrop->scaleX(), 1);
  EXPECT_DOUBLE_EQ(backdrop->alpha(), 0.5);
  // Above the dark panel, below everything the screen draws on it.
  ASSERT_TRUE(w->middleBg());
  EXPECT_EQ(w->getChildIndex(backdrop), w->getChildIndex(w->middleBg()) + 1);
  for (const char* name : {"nowBg", "nextBg", "big", "reroll", "learn"}) {
    SCOPED_TRACE(name);
    auto child = w->getChildByName(name);
    ASSERT_TRUE(child);
    EXPECT_LT(w->getChildIndex(backdrop), w->getChildIndex(child));
  }
  // The card stands between the panels, under them: their headings, the skills and the buttons over it.
  for (const char* name : {"nowBg", "nextBg", "now", "next", "nowName", "nextName", "reroll", "learn"}) {
    SCOPED_TRACE(name);
    auto child = w->getChildByName(name);
    ASSERT_TRUE(child);
    EXPECT_LT(w->getChildIndex(w->getChildByName("big")), w->getChildIndex(child));
  }
  // Coming back to it draws no second one.
  switchTo("view_zhenfa_list");
  settle();
  switchTo("view_zhenfa_info");
  settle();
  int backdrops = 0;
  for (int i = 0; i < w->numChildren(); ++i) backdrops += w->getChildAt(i)->name() == "backdrop";
  EXPECT_EQ(backdrops, 1);
}

TEST_F(WashAndSkillsTest, TheFormationSkillListOpensTheDetailOrTheCard) {
  cardType(2, {{"Cquality", 15}});
  ownCard(102, 2, 1);  // never listed
  std::vector<std::string> opened;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([&](rt::Args a) {
    opened.push_back(a.empty() ? "" : a[0].toString());
  })).release();
  switchTo("view_zhenfa_list");
  settle();
  auto list = std::dynamic_pointer_cast<zhenfa::ZhenfaListPanel>(
      frame::g::loader().asset().asset().getAssetClassObj("view_zhenfa_list").nativeRef<rt::DisplayObject>());
  ASSERT_TRUE(list);
  const auto pane = view::testing::named<ui::ScrollPaneContent>(*list, "list");
  ASSERT_TRUE(pane);
  EXPECT_EQ(pane->fast_Lib.size(), 2u);
  auto tap = [&](double x) {
    EXPECT_TRUE(view::testing::tapListAt(*stage, loop(), *pane, x, 40));
    advanceWithFrames(50);
  };
  tap(120);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front(), "displaySelfHeroCard");
  EXPECT_EQ(temp().ZhenfaInfoID(), 0u);
  close(main->modleWindow("displaySelfHeroCard"));
  advanceWithFrames(50);
  tap(121);
  settle();
  EXPECT_NE(temp().ZhenfaInfoID(), 0u);
  EXPECT_EQ(main->module(),
            frame::g::loader().asset().asset().getAssetClassObj("view_zhenfa_info").nativeRef<rt::DisplayObject>());
}

TEST_F(WashAndSkillsTest, TheInheritancePickerReturnsWithoutAMaterial) {
  auto record = view::services().info().chuancheng();
  record.setMaterial_server_id(55);
  record.setState(0);
  auto w = window<quest::ExchangeSelectPanel>("view_exchangeSelectPanel");
  ASSERT_TRUE(w);
  expectErrorLine("获取失败");  // the inheritance window is another feature's item, not in this asset list yet
  w->doReturn();
  EXPECT_EQ(view::services().info().chuancheng().material_server_id(), 0);
  EXPECT_EQ(view::services().info().chuancheng().state(), 1);
}

TEST_F(WashAndSkillsTest, TheFormationListShowsTheCardOnItsPortraitAndItsSkillsElsewhere) {
  switchTo("view_zhenfa_list");
  settle();
  auto w = std::dynamic_pointer_cast<zhenfa::ZhenfaListPanel>(
      frame::g::loader().asset().asset().getAssetClassObj("view_zhenfa_list").nativeRef<rt::DisplayObject>());
  ASSERT_TRUE(w);
  const auto pane = view::testing::named<ui::ScrollPaneContent>(*w, "list");
  ASSERT_TRUE(pane);
  // A tap at a point of the list's content, through the stage.
  auto tap = [&](double x, double y) {
    EXPECT_TRUE(view::testing::tapListAt(*stage, loop(), *pane, x, y));
  };
  struct Case {
    double x;
    bool portrait;
  };
  for (const auto& c : {Case{20, true}, Case{120, true}, Case{121, false}}) {
    SCOPED_TRACE(c.x);
    temp().setDisplayBigHeroServerId(0);
    temp().setZhenfaInfoID(0);
    tap(c.x, 40);
    EXPECT_EQ(temp().DisplayBigHeroServerId(), c.portrait ? 100u : 0u);
    EXPECT_EQ(temp().ZhenfaInfoID(), c.portrait ? 0u : 100u);
    // The card stands over the list: the player closes it before the next tap.
    if (c.portrait) close(main->modleWindow("displaySelfHeroCard"));
    advanceWithFrames(view::kSecondTapMs + 100);
  }
}

}  // namespace
}  // namespace view::training::testing
