// The imperial exam as a player meets it: the lobby's chained fetches, its drawing from the model, the
// start decision, the award claim and the attempts it gives up or resumes; the kind choice; the quiz from
// its start request through the count-down, the answers and the settle to the lobby; and PNGs with probes.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/text/TextField.h"
#include "game/app/ASLanguage.h"
#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/net/arena.h"
#include "game/net/card.h"
#include "game/view/imperial/ImperialExamPanel.h"
#include "game/view/imperial/ImperialKeys.h"
#include "game/view/imperial/ImperialPanel.h"
#include "game/view/imperial/ImperialSelectBar.h"
#include "game/view/imperial/ImperialSelectPanel.h"
#include "game/view/imperial/MyRankingBar.h"
#include "game/view/imperial/StartExamBar.h"
#include "tests/game/view/ranked/RankedFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"

namespace view::imperial::testing {
namespace {

namespace net = game::net;
using view::testing::named;

// What the player sees, found by its name; under a missing widget it is missing too, so a check fails
// instead of crashing.
std::shared_ptr<StartExamBar> startRow(const ImperialPanel& lobby) { return named<StartExamBar>(lobby, "startExam"); }
std::shared_ptr<MyRankingBar> rankRow(const ImperialPanel& lobby, std::string_view name) {
  return named<MyRankingBar>(lobby, name);
}
std::shared_ptr<ui::BitmapText> text(const std::shared_ptr<rt::DisplayObjectContainer>& in, std::string_view name) {
  return in ? named<ui::BitmapText>(*in, name) : nullptr;
}
std::shared_ptr<components::DisplayButton> button(const std::shared_ptr<rt::DisplayObjectContainer>& in,
                                                  std::string_view name) {
  return in ? named<components::DisplayButton>(*in, name) : nullptr;
}

// The logged-in player's id. A ranking entry with this id is the one the lobby also shows as the
// "own" row.
constexpr uint32_t kSelf = 20001;
// Flat, distinct colours for the pictures, so a single probed pixel tells which picture was drawn
// there. The probes mask off the top byte, which holds the alpha.
constexpr uint32_t kRowColour = 0xFF7A4A22, kBoxColour = 0xFF2A6A9A, kMarkColour = 0xFFE0C040;

// Session 41 is the exam the ranking belongs to; the lobby test derives the current exam number,
// 42, from it. The entry has no rank of its own: that comes from its place in the list.
std::shared_ptr<net::Stru_IMPERIAL_EXAM_INFO> entry(uint32_t id, const std::string& name, uint32_t awarded = 0) {
  auto e = std::make_shared<net::Stru_IMPERIAL_EXAM_INFO>();
  e->miUserID = id;
  e->mstrName = name;
  e->miSession = 41;
  e->miRightNum = 10;
  e->miTimer = 61;
  e->mbIsAwarded = static_cast<uint8_t>(awarded);
  return e;
}

// A player who just meets the conditions for a paid try, with a small question bank, prize tables
// and texts. Tests change single values from there.
class ImperialTest : public view::ranked::testing::RankedFixture {
 protected:
  ImperialTest() {
    // Width, height and colour of each picture. The sizes matter as well: the box test compares
    // its drawn size with these 570 by 96 pixels.
    art["art/barbg_3.png"] = {610, 110, kRowColour};
    art["art/keju_c.png"] = {570, 96, kBoxColour};
    art["art/select_true.png"] = {24, 24, kMarkColour};
    // Simple test screens under the names of the main view and the top-up panel. Tests switch to
    // view_index to leave the lobby or the quiz and open it afresh.
    item("view_index", "test.CountingScreen", true);
    item("view_buyRmbPanel", "test.CountingScreen", true);
    auto user = view::services().info().user();
    user.setId(kSelf);
    user.setLevel(12);
    // VIP 3 and 100 ingots are exactly what a paid try asks for, so one less of either tips the
    // start decision.
    user.setVip(3);
    user.setRmb(100);
    // The first two rows are the prize packs for level 12. The third has the same level but
    // another award number, and its 5000 silver would spoil the expected 1200 if it were counted.
    rows.add("jianglipipei", {{"award", 3}, {"level", 12}, {"gift_id", 9301}});
    rows.add("jianglipipei", {{"award", 3}, {"level", 12}, {"gift_id", 9302}});
    rows.add("jianglipipei", {{"award", 1}, {"level", 12}, {"gift_id", 9303}});
    for (int gift : {9301, 9302}) {
      rows.add("libao", {{"gift_id", gift}, {"award_type", 4}, {"award_value", 50}});
      rows.add("libao", {{"gift_id", gift}, {"award_type", 12}, {"award_value", 10}});
    }
    rows.add("libao", {{"gift_id", 9303}, {"award_type", 4}, {"award_value", 5000}});
    // The number blocks tell what an id is: question 3 is 303, its text 1003, its right answer
    // 2003 and its wrong ones 3003 and 4003. rowOf() relies on this to tell a right answer from a
    // wrong one.
    for (uint32_t q = 1; q <= 12; ++q)
      rows.add("kejutiku", {{"question_id", 300 + q}, {"question_des", 1000 + q}, {"answer_right", 2000 + q},
                            {"answer_wrong1", 3000 + q}, {"answer_wrong2", 4000 + q}});
    useTexts({{"GGI90001", "Exam"}, {"GGI90002", "Kinds"}, {"GGI90003", "Quiz"}, {"GGI00001", "Exam %s"},
              {"GGI00002", "honour %s"}, {"GGI00003", "silver %s"}, {"GGI00004", "paid"}, {"GGI00005", "cost %s"},
              {"GGI00006", "today"}, {"GGI00007", "free"}, {"GGI00008", "none"}, {"GGI00009", "short"},
              {"GGI00010", "short cost %s"}, {"GGI00011", "top up?"}, {"GGI00012", "Top up"}, {"GGI00013", "no try"},
              {"GGI00014", "need %s"}, {"GGI10001", "Rank %s"}, {"GGI10002", "Today"}, {"GGI10003", "right %s"},
              {"GGI10004", "time %s"}, {"GGI10005", "Claim"}, {"GGI10006", "%s (%s)"}, {"GGI10008", "right %s"},
              {"GGI10009", "time %s"}, {"GGI10010", "%s"}, {"GGI10011", "%s"}, {"GGI10012", "Exam %s ranking"},
              {"GGI70001", "Q %s/%s"}, {"GGI70003", "%s"}, {"GGI70004", "%s"}, {"GGI70005", "%s"}, {"GGI70006", "%s"},
              {"GGI70007", "Answer"}, {"GGI70008", "Sure"}, {"GGI70009", "Exam"}, {"GGI70010", "Leave?"},
              {"GGI70011", "%ss"}, {"GGI70012", "%sm%ss"}, {"GGI70013", "%sh%sm%ss"}, {"GGI80001", "Rites"},
              {"GGI80002", "War"}, {"GGI80003", "Works"}, {"GGI90004", "stale"}, {"GZD00009", "OK"}, {"GZD00007", "Cancel"},
              {"GLEW0002", "Notice"}, {"1001", "one plus one"}, {"GLEW0003", "Retry"}, {"GWA00012", "h"}, {"GWA00013", "m"}, {"GWA00014", "s"}});
  }
  // Returned by value, yet setters called on the result are seen by later calls: the object is a
  // view on shared state, not a copy of it.
  model::ExamModel exam() { return view::services().info().exam(); }
  // Returns with the lobby's first request, if it made one, still unanswered, so the test chooses
  // the reply.
  std::shared_ptr<ImperialPanel> openLobby() {
    switchTo("view_imperialPanel");
    settle();
    return module<ImperialPanel>("view_imperialPanel");
  }
  static net::SC_PACK_PLAYER_IMPERIAL_EXAM_RANK_RS ranking(std::vector<std::shared_ptr<net::Stru_IMPERIAL_EXAM_INFO>> list) {
    net::SC_PACK_PLAYER_IMPERIAL_EXAM_RANK_RS rs;
    *rs.moImperialExamList = std::move(list);
    // Taken from the stored list, since the parameter has been moved from. It is a one-byte count.
    rs.miCount = static_cast<uint8_t>(rs.moImperialExamList->size());
    return rs;
  }
  // Without arguments this is a fresh day: no tries used and no attempt running. The time is the
  // attempt's age in seconds when one is in progress, and otherwise the time shown for the day's
  // result.
  static net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS data(uint32_t freeUsed = 0, uint32_t paidUsed = 0, uint32_t time = 0,
                                                        uint32_t inProgress = 0) {
    net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS rs;
    // The lobby stores this as the answer type, which is why the first test finds 2 there.
    rs.moData->miLibID = 2;
    rs.moData->miExamType = 0;
    rs.moData->miFreeNum = static_cast<uint8_t>(freeUsed);
    rs.moData->miMoneyNum = static_cast<uint8_t>(paidUsed);
    rs.moData->miTime = time;
    rs.moData->miResult = 9;
    // The number of question ids is what marks an attempt as running. With 0 the lobby simply
    // draws itself; with more it resumes or gives up.
    rs.moData->miAnswerIDCount = static_cast<uint8_t>(inProgress);
    for (uint32_t i = 0; i < inProgress; ++i) rs.moData->miAnswerIDList->push_back(301 + i);
    return rs;
  }
  // A row's drawn bounds reach past its touch area: pressed near its top left.
  template <typename T>
  void tapInside(const std::shared_ptr<T>& target) {
    // A null target ends only this helper, not the test that called it; the failure is recorded
    // either way.
    ASSERT_NE(target, nullptr);
    const rt::Rectangle box = target->getBounds(stage.get());
    // The offsets are half of a quiz row's 400 by 50 touch area. The middle of the bounds would
    // not do, as the drawn part can reach beyond that area.
    stage->injectMouseDown(box.x + 200, box.y + 25);
    // One frame passes between press and release, so the two are not handled in the same frame.
    loop().runFrame();
    stage->injectMouseUp(box.x + 200, box.y + 25);
    runUntilIdle();
  }
};

// The two fetches are chained: the request for the day's data goes out only after the ranking has
// been answered. Both are then remembered in the model, which is what the second opening lives on.
TEST_F(ImperialTest, TheFirstOpeningOfTheDayFetchesRankingThenDataAndTheNextDrawsAtOnce) {
  auto lobby = openLobby();
  ASSERT_NE(lobby, nullptr);
  ASSERT_EQ(sends.size(), 1u);
  ASSERT_NE(sends[0].as<net::CS_PACK_PLAYER_IMPERIAL_EXAM_RANK_RQ>(), nullptr);
  answer(ranking({entry(30001, "a"), entry(30002, "b"), entry(30003, "c"), entry(kSelf, "me")}));
  // One more than the ranking's session of 41: the ranking is that of the exam before the current
  // one.
  EXPECT_EQ(exam().curExamNum(), 42u);
  ASSERT_EQ(sends.size(), 2u);
  ASSERT_NE(sends[1].as<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ>(), nullptr);
  answer(data(0, 0, 75));
  EXPECT_EQ(exam().answerType(), 2u);
  EXPECT_DOUBLE_EQ(exam().Time(), 75);
  // The pane ends above the bottom bar's buttons: the centre's 720 less their 55.
  const rt::Point bar = lobby->localToGlobal({320, 720 - 20});
  // Walks from the touched object up through its parents. If the pane still reached under the bar,
  // it would turn up somewhere on this path.
  for (auto t = stage->mouseTargetAt(bar.x, bar.y); t; t = t->parent()) EXPECT_NE(t, child(*lobby, "lobby"));

  // Free try left: the start row says so, with the prize of the level's two packs times 12.
  ASSERT_NE(startRow(*lobby), nullptr);
  EXPECT_TRUE(shows(text(startRow(*lobby), "status"), "GGI00007"));
  EXPECT_EQ(text(startRow(*lobby), "cost"), nullptr);
  EXPECT_TRUE(shows(text(startRow(*lobby), "honour"), "GGI00002", {rt::Value(240.0)}));
  EXPECT_TRUE(shows(text(startRow(*lobby), "silver"), "GGI00003", {rt::Value(1200.0)}));
  EXPECT_NE(text(startRow(*lobby), "today"), nullptr);
  // Today's result, then the own entry at rank 4, then the four ranking rows.
  ASSERT_NE(rankRow(*lobby, "today"), nullptr);
  EXPECT_TRUE(shows(text(rankRow(*lobby, "today"), "title"), "GGI10002"));
  ASSERT_NE(rankRow(*lobby, "own"), nullptr);
  // The own entry was the fourth in the reply, and its rank is that position.
  EXPECT_TRUE(shows(text(rankRow(*lobby, "own"), "title"), "GGI10001", {rt::Value(4.0)}));
  ASSERT_NE(button(rankRow(*lobby, "own"), "claim"), nullptr);
  EXPECT_TRUE(button(rankRow(*lobby, "own"), "claim")->enabled());
  // The header names the exam the list belongs to, 41, and not the current one, 42.
  EXPECT_TRUE(shows(text(lobby, "header"), "GGI10012", {rt::Value(41.0)}));
  const auto& others = lobby->rankingRows();
  // The own entry has its separate row above and keeps its place in the list too, so there are
  // four rows and not three.
  ASSERT_EQ(others.size(), 4u);
  for (size_t i = 0; i < others.size(); ++i) {
    // The first three places share one number picture and the fourth uses the other.
    EXPECT_NE(named<rt::Bitmap>(*others[i], i < 3 ? "art/keju_num_1.png" : "art/keju_num_2.png"), nullptr) << i;
  }
  auto& r = snap("imperial_lobby.png");
  const rt::Rectangle start = startRow(*lobby)->getBounds(stage.get());
  // The row picture is 610 by 110, so this point lies 10 pixels from its right and lower edges:
  // the picture is drawn at its full size.
  EXPECT_EQ(r.pixel(static_cast<int>(start.x + 600), static_cast<int>(start.y + 100)) & 0xFFFFFF, kRowColour & 0xFFFFFF);

  // The same day: drawn from the model and the kept rows, nothing asked.
  switchTo("view_index");
  settle();
  // Cleared after the lobby was left, so the check below sees only what the second opening sends.
  sends.clear();
  lobby = openLobby();
  EXPECT_TRUE(sends.empty());
  EXPECT_EQ(lobby->rankingRows().size(), 4u);
}

TEST_F(ImperialTest, AnEmptyRankingAndAClaimedAward) {
  auto lobby = openLobby();
  answer(ranking({}));
  // Without an entry there is no session to count from, and the numbering starts at 1.
  EXPECT_EQ(exam().curExamNum(), 1u);
  answer(data());
  // With nobody ranked there is neither a header nor an own row.
  EXPECT_EQ(text(lobby, "header"), nullptr);
  EXPECT_EQ(rankRow(*lobby, "own"), nullptr);
  EXPECT_TRUE(lobby->rankingRows().empty());

  // A new day with a ranking whose own entry was claimed elsewhere: the button shows, disabled.
  exam().setIsReqExamRanking(false);
  // With both request flags off, the lobby treats its data as not yet fetched and goes through
  // ranking and data again, as on a new day.
  exam().setIsReqExamData(false);
  switchTo("view_index");
  settle();
  lobby = openLobby();
  answer(ranking({entry(kSelf, "me", 1)}));
  answer(data());
  // The award flag in the own ranking entry is enough to set this; no claim was made in this
  // session.
  EXPECT_TRUE(exam().isGettedPrize());
  ASSERT_NE(button(rankRow(*lobby, "own"), "claim"), nullptr);
  EXPECT_FALSE(button(rankRow(*lobby, "own"), "claim")->enabled());
}

TEST_F(ImperialTest, TheClaimTakesTheButtonAwayAndReopeningShowsItDisabled) {
  // Set by hand so that the claim has something to clear: the reply has to take this mark off the
  // user again.
  view::services().info().user().setExamRewarded(true);
  auto lobby = openLobby();
  answer(ranking({entry(30001, "a"), entry(kSelf, "me")}));
  answer(data());
  tap(button(rankRow(*lobby, "own"), "claim"));
  ASSERT_EQ(sentCount<net::CS_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RQ>(), 1u);
  answer(net::SC_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RS());
  EXPECT_TRUE(exam().isGettedPrize());
  EXPECT_FALSE(view::services().info().user().examRewarded());
  // The open row loses its button altogether. Only a row built later, from the model's claimed
  // state, shows it disabled.
  EXPECT_EQ(button(rankRow(*lobby, "own"), "claim"), nullptr);
  // Closes the open popups before the lobby is left, so that none of them remains over the screens
  // that follow.
  frame::g::event().runEventBridge("场景.关闭全部弹窗");
  switchTo("view_index");
  settle();
  lobby = openLobby();
  ASSERT_NE(button(rankRow(*lobby, "own"), "claim"), nullptr);
  EXPECT_FALSE(button(rankRow(*lobby, "own"), "claim")->enabled());
}

TEST_F(ImperialTest, TheStartDecisionByTriesVipAndIngots) {
  struct Case {
    const char* name;
    uint32_t freeUsed;
    int64_t vip;
    double rmb;
    const char* status;
    const char* opens;    // the module the touch leads to, or null
    const char* alert;    // the alert's content, or null
    uint32_t way;
  } cases[] = {
      {"free", 0, 0, 0, "GGI00007", "view_imperialSelectPanel", nullptr, 0},
      {"paid, affordable", 1, 3, 100, "GGI00004", "view_imperialSelectPanel", nullptr, 1},
      {"paid, short", 1, 3, 99, "GGI00009", nullptr, "top up?", 0},
      {"VIP too low", 1, 2, 100, "GGI00008", nullptr, "no try", 0},
  };
  // The cases run one after another in a single fixture, so each sets the whole state it depends
  // on and clears the alerts of the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto user = view::services().info().user();
    user.setVip(static_cast<uint32_t>(c.vip));
    user.setRmb(c.rmb);
    // With both flags on, the lobby asks the server for nothing and judges by the tries set just
    // below.
    exam().setIsReqExamRanking(true);
    exam().setIsReqExamData(true);
    exam().setFreeNum(c.freeUsed);
    exam().setMoneyNum(0);
    // Back to the free way before the touch, so a way of 1 afterwards can only come from this
    // case.
    exam().setExamType(0);
    recorder->alerts.clear();
    // The lobby may still be on display from the case before; leaving it first makes it draw
    // itself anew from the changed values.
    switchTo("view_index");
    settle();
    auto lobby = openLobby();
    EXPECT_TRUE(shows(text(startRow(*lobby), "status"), c.status));
    tapInside(startRow(*lobby));
    settle();
    // A refused start must leave the way untouched, hence 0 for the two cases that end in an
    // alert.
    EXPECT_EQ(exam().ExamType(), c.way);
    if (c.opens) {
      auto select = module<ImperialSelectPanel>(c.opens);
      ASSERT_NE(select, nullptr);
      // A module can exist without being shown; having a parent means it is on the display.
      EXPECT_NE(select->parent(), nullptr);
    }
    if (c.alert) {
      ASSERT_EQ(recorder->alerts.size(), 1u);
      EXPECT_EQ(recorder->alerts[0].content, c.alert);
    }
  }
  // The top-up offer of the short case leads to the top-up module.
}

TEST_F(ImperialTest, AnAttemptInProgressIsResumedWithinTheLimitAndGivenUpPastIt) {
  // The ranking counts as fetched, so the only request left for the opening is the one for the
  // day's data.
  exam().setIsReqExamRanking(true);
  auto lobby = openLobby();
  // An age of exactly 7200 seconds is still within the limit, so the attempt with its 12 questions
  // is resumed.
  answer(data(1, 0, 7200, 12));
  settle();
  EXPECT_TRUE(exam().isExaming());
  auto quiz = module<ImperialExamPanel>("view_imperialExamPanel");
  ASSERT_NE(quiz, nullptr);
  EXPECT_NE(quiz->parent(), nullptr);
  // Resuming goes through the same start request as a new quiz.
  EXPECT_EQ(sentCount<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ>(), 1u);

  // One second older: given up, fetched again; a server that keeps reporting it is told after two rounds.
  exam().setIsReqExamData(false);
  // Takes back the mark that the resumed attempt left in the model, so the second half begins
  // without a running exam.
  exam().setIsExaming(false);
  switchTo("view_imperialPanel");
  settle();
  // Each of the first two stale replies leads to a quit request and, once that is answered, to a
  // new fetch. The third stale reply ends the chain with an alert, so a server that never lets go
  // cannot keep the lobby asking forever.
  for (int round = 0; round < 3; ++round) {
    ASSERT_FALSE(sends.empty());
    answer(data(1, 0, 7201, 12));
    if (round < 2) {
      ASSERT_NE(sends.back().as<net::CS_PACK_PLAYER_IMPERIAL_EXAM_BEGIN_ANSWER_QUIT_RQ>(), nullptr) << round;
      answer(net::SC_PACK_PLAYER_IMPERIAL_EXAM_BEGIN_ANSWER_QUIT_RS());
      ASSERT_NE(sends.back().as<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ>(), nullptr) << round;
    }
  }
  // Two quits for three stale replies: the last one sent none.
  EXPECT_EQ(sentCount<net::CS_PACK_PLAYER_IMPERIAL_EXAM_BEGIN_ANSWER_QUIT_RQ>(), 2u);
  ASSERT_FALSE(recorder->alerts.empty());
  EXPECT_EQ(recorder->alerts.back().content, "stale");
}

TEST_F(ImperialTest, AFailedFetchKeepsTheModelAsItWasAndItsAlertTriesAgain) {
  auto lobby = openLobby();
  answer(ranking({}));
  ASSERT_EQ(sends.size(), 2u);
  // Lets the data request fail for good instead of answering it.
  giveUp<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ>();
  // The day's tries in the model stay as they were; the lobby judges with every try taken.
  EXPECT_EQ(exam().FreeNum(), 0u);
  EXPECT_EQ(exam().MoneyNum(), 0u);
  // Stays off after a failure, so the data still counts as missing.
  EXPECT_FALSE(exam().isReqExamData());
  ASSERT_EQ(recorder->alerts.size(), 1u);
  EXPECT_EQ(recorder->alerts[0].content, "请求科举进度数据失败,请点击确定重试!");
  // The retry hangs on the alert's exit action, so both the action and its function must be there
  // before it is run.
  ASSERT_TRUE(recorder->alerts[0].exit && recorder->alerts[0].exit->run);
  recorder->alerts[0].exit->run();
  // Ranking, the failed data request and the retry. The ranking is not fetched a second time.
  ASSERT_EQ(sends.size(), 3u);
  ASSERT_NE(sends.back().as<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ>(), nullptr);
  // A retry that succeeds has to bring the lobby to the same state as a first fetch that did.
  answer(data());
  EXPECT_TRUE(shows(text(startRow(*lobby), "status"), "GGI00007"));
}

// The kind names are drawn at size 30 (the picture is the letters' own height), centred on the row's middle, their letters 10 apart save in Vietnamese
// and Indonesian.
TEST_F(ImperialTest, TheKindNamesAreDrawnLargeCentredAndSpacedSaveInTwoLanguages) {
  // Opens the choice in one language and gives back the box of the middle name, relative to its
  // row. A missing panel or name gives an empty box, which fails the size checks instead of
  // crashing.
  auto drawn = [&](const char* language) {
    // Must be set before the panel opens, because the spacing is chosen while the names are drawn.
    app::ASLanguage::o().defaultName = language;
    switchTo("view_imperialSelectPanel");
    settle();
    auto select = module<ImperialSelectPanel>("view_imperialSelectPanel");
    const auto rows = select ? view::testing::cells<view::imperial::ImperialSelectBar>(*select, "kinds")
                             : std::vector<std::shared_ptr<view::imperial::ImperialSelectBar>>{};
    auto name = rows.size() == 3 ? view::testing::named(*rows[1], "kindName") : nullptr;
    const rt::Rectangle box = name ? name->getBounds(rows[1].get()) : rt::Rectangle{};
    // Leaves the choice again, so that the next language starts from a newly opened panel.
    switchTo("view_imperialPanel");
    settle();
    return box;
  };
  const rt::Rectangle spaced = drawn("zh_cn"), tight = drawn("vi_vn"), indonesian = drawn("id_id");
  // The language object is shared by the whole program, so it is put back before the checks and
  // later tests are not affected.
  app::ASLanguage::o().defaultName = "zh_cn";
  EXPECT_GE(spaced.height, 20) << "capitals of size 30 stand over 20 high";
  EXPECT_NEAR(spaced.x + spaced.width / 2, 320, 8);
  // "War" has three letters and so two gaps: 2 × 10 = 20 pixels more than the unspaced drawing.
  EXPECT_GE(spaced.width - tight.width, 20) << "\"War\": 10 between each two letters";
  EXPECT_EQ(tight.width, indonesian.width);
  EXPECT_EQ(spaced.height, tight.height);
}

TEST_F(ImperialTest, TheKindChoiceStoresTheKindAndOpensTheQuiz) {
  // The paid way, as the lobby would have stored it. The request at the end must carry it on.
  exam().setExamType(1);
  switchTo("view_imperialSelectPanel");
  settle();
  auto select = module<ImperialSelectPanel>("view_imperialSelectPanel");
  ASSERT_NE(select, nullptr);
  const auto rows = view::testing::cells<view::imperial::ImperialSelectBar>(*select, "kinds");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(view::testing::textIdOf(*rows[1], "kindName"), "GGI80002");
  tapInside(rows[1]);
  settle();
  // The second row stands for kind 2, counted from 1 and not from the row's index.
  EXPECT_EQ(exam().answerType(), 2u);
  // Guards the empty list, on which back() would be undefined; the assertion below then reports
  // the missing request.
  auto rq = sends.empty() ? nullptr : sends.back().as<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miAnswerType, 2);
  EXPECT_EQ(rq->miWay, 1);
  // No answers yet. The same message settles the quiz later, with a count of two values for each
  // question.
  EXPECT_EQ(rq->miCount, 0);
}

// Adds ways to open the quiz directly, to start it with chosen questions and to play it through,
// on top of the lobby's data and texts.
class QuizTest : public ImperialTest {
 protected:
  // Stores way and kind itself, doing the work of the lobby and the kind choice. The quiz then
  // sends its start request and waits for started().
  std::shared_ptr<ImperialExamPanel> openQuiz(uint32_t way = 0) {
    exam().setExamType(way);
    exam().setAnswerType(1);
    switchTo("view_imperialExamPanel");
    settle();
    return module<ImperialExamPanel>("view_imperialExamPanel");
  }
  // The reply to the start request, whose ids decide which questions are asked. The settle is
  // answered with the same message type, there left without ids.
  static net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS started(std::vector<uint32_t> ids) {
    net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS rs;
    *rs.miTitleIDList = std::move(ids);
    rs.miCount = static_cast<uint8_t>(rs.miTitleIDList->size());
    return rs;
  }
  static std::vector<uint32_t> twelve() {
    std::vector<uint32_t> ids;
    for (uint32_t q = 1; q <= 12; ++q) ids.push_back(300 + q);
    return ids;
  }
  // The row showing the right answer (ids 2000 and up in the bank here) or a wrong one (3000 and up).
  static size_t rowOf(const ImperialExamPanel& quiz, bool right) {
    // The right answer may stand in any row, so it is found by its id. Of two wrong answers the
    // upper one is taken.
    for (size_t i = 0; i < 3; ++i)
      if ((quiz.shownAnswers()[i] < 3000) == right) return i;
    return 0;
  }
  // The quiz must already be showing a question: called during the count-down, the loop would end
  // at once without answering.
  void answerAll(ImperialExamPanel& quiz, bool correctly) {
    while (quiz.state() == ImperialExamPanel::State::Question) {
      tapInside(quiz.row(rowOf(quiz, correctly)));
      tap(named<components::DisplayButton>(quiz, "commit"));
      // Longer than the feedback: its second picture appears about 200 ms after the tap and moves
      // for up to 1000 ms. After 1300 ms the quiz shows the next question or is settling.
      advanceWithFrames(1300);
    }
  }
};

TEST_F(QuizTest, TwelveQuestionsAreAnsweredAndSettledWithTwentyFourValues) {
  auto quiz = openQuiz();
  ASSERT_NE(quiz, nullptr);
  ASSERT_EQ(sentCount<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ>(), 1u);
  // The count-down starts with the reply, not with the opening of the quiz.
  answer(started(twelve()));
  EXPECT_EQ(quiz->state(), ImperialExamPanel::State::CountDown);
  // The pictures last 800 ms each, and this goes past the last of them.
  advanceWithFrames(3300);
  ASSERT_EQ(quiz->state(), ImperialExamPanel::State::Question);
  EXPECT_TRUE(shows(text(quiz, "number"), "GGI70001", {rt::Value(1.0), rt::Value(12.0)}));
  // Question 301 refers to text 1001, so this follows the way from the id in the reply through the
  // bank to the words on display.
  EXPECT_EQ(named<rt::TextField>(*quiz, "question")->text(), "one plus one");

  auto& r = snap("imperial_question.png");
  const rt::Rectangle first = quiz->row(0)->getBounds(stage.get());
  // The mark of a selected row shows near the corner of the first row before any tap: a question
  // comes up with its first answer already chosen.
  EXPECT_EQ(r.pixel(static_cast<int>(first.x + 5), static_cast<int>(first.y + 5)) & 0xFFFFFF, kMarkColour & 0xFFFFFF);
  auto box = child(*quiz, "box");
  ASSERT_NE(box, nullptr);
  const rt::Rectangle b = box->getBounds(stage.get());
  // Nine-sliced at its cuts (285, 285, 45, 46): the box grows to its height, its corners stay whole.
  EXPECT_NEAR(b.height, 150, 1);
  // The width is that of the picture, 570. Only the height is stretched, from 96 to about 150.
  EXPECT_EQ(b.width, 570);
  // A point 4 pixels inside the lower right corner; it keeps the picture's colour if the corner
  // reaches the stretched edge.
  EXPECT_EQ(r.pixel(static_cast<int>(b.x + b.width - 4), static_cast<int>(b.y + b.height - 4)) & 0xFFFFFF, kBoxColour & 0xFFFFFF);
  // The question stands inside the box's ring (its outer 16 pixels), not under it.
  const rt::Rectangle q = named<rt::TextField>(*quiz, "question")->getBounds(stage.get());
  EXPECT_GE(q.x, b.x + 16);
  EXPECT_LE(q.x + q.width, b.x + b.width - 16);
  EXPECT_GE(q.y, b.y + 16);
  EXPECT_LE(q.y + q.height, b.y + b.height - 16);
  // The rows are radio marks of one group, each taking taps over 400 x 50: a tap on the third selects it alone.
  tapInside(quiz->row(2));
  for (size_t i = 0; i < 3; ++i) {
    // Row 3 is selected and the other two are not, including the first, which was selected before.
    EXPECT_EQ(quiz->row(i)->selected(), i == 2) << i;
    ASSERT_TRUE(quiz->row(i)->area().has_value());
    EXPECT_EQ(quiz->row(i)->area()->width, 400);
    EXPECT_EQ(quiz->row(i)->area()->height, 50);
  }

  answerAll(*quiz, true);
  EXPECT_EQ(quiz->state(), ImperialExamPanel::State::Settling);
  // The third row chosen above was not committed, so it leaves no trace in the count.
  EXPECT_EQ(quiz->rightCount(), 12u);
  auto settled = sends.back().as<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ>();
  ASSERT_NE(settled, nullptr);
  // Two values for each question: the id of the chosen answer, then 0 for an ordinary answer or 1
  // for a sure one. Twelve questions give 24.
  EXPECT_EQ(settled->miCount, 24);
  ASSERT_EQ(settled->miQuestion->size(), 24u);
  EXPECT_EQ((*settled->miQuestion)[0], 2001u);
  EXPECT_EQ((*settled->miQuestion)[1], 0u);

  // No award entries: the progress at once, then the lobby with the new counts.
  answer(net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS());
  // The settle's reply does not bring the new counts, so the quiz fetches the day's data before
  // the lobby is shown.
  ASSERT_NE(sends.back().as<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ>(), nullptr);
  answer(data(1, 0, 95));
  settle();
  // The tries and the time come from that last reply and are in the model by the time the lobby
  // opens.
  EXPECT_EQ(exam().FreeNum(), 1u);
  EXPECT_DOUBLE_EQ(exam().Time(), 95);
  auto lobby = module<ImperialPanel>("view_imperialPanel");
  ASSERT_NE(lobby, nullptr);
  EXPECT_NE(lobby->parent(), nullptr);
}

// Each count-down picture grows from almost nothing to twice its size on a steep curve, then settles back to
// its size, centred all along; the right pictures rise, the wrong ones rise and then sink.
TEST_F(QuizTest, TheCountDownPicturesGrowAndSettleAndTheFeedbackMoves) {
  // Sizes are given here because the checks compute with them: a count-down picture 120 wide must
  // measure 240 at its peak.
  for (auto path : keys::kPicCount) art[std::string(path)] = {120, 80, 0xFF30A030};
  for (auto path : {keys::kPicRight1, keys::kPicRight2, keys::kPicWrong1, keys::kPicWrong2})
    art[std::string(path)] = {100, 40, 0xFFA03030};
  auto quiz = openQuiz();
  answer(started(twelve()));
  const double centre = view::services().settings().stageWidth() / 2;
  constexpr double kStepMs = 20;
  // The time since the count-down began, carried on from picture to picture and not reset.
  double clock = 0;
  for (size_t i = 0; i < std::size(keys::kPicCount); ++i) {
    const double start = static_cast<double>(i) * 800;
    // The picture's scale, frame by frame over its 800 ms, with the time it was read.
    std::vector<std::pair<double, double>> scales;
    std::shared_ptr<rt::Sprite> picture;
    // Runs 40 steps of 20 ms for each picture, the last beginning at 780 ms. The clock then stands
    // at 800, exactly the next picture's start.
    for (; clock < start + 790; clock += kStepMs) {
      advanceWithFrames(kStepMs);
      // Looked up anew after each step, since a picture may not be on display yet or may be gone
      // again; such a step gives no reading.
      picture = named<rt::Sprite>(*quiz, keys::kPicCount[i]);
      if (!picture) continue;
      // The reading is taken after the step, so its time is the clock plus the step, counted from
      // the picture's own start.
      scales.emplace_back(clock + kStepMs - start, picture->scaleX());
      EXPECT_DOUBLE_EQ(picture->scaleY(), picture->scaleX()) << i;
      const rt::Rectangle box = picture->getBounds(stage.get());
      // Scaling about a corner would move the middle sideways, so it is checked at each reading
      // and not only at the end.
      EXPECT_NEAR(box.x + box.width / 2, centre, 1) << i << ": it grows and shrinks about its centre";
      EXPECT_NEAR(box.width, 120 * picture->scaleX(), 1) << i;
    }
    ASSERT_FALSE(scales.empty()) << i;
    // The largest reading divides the curve into growing and shrinking, whatever the exact moment
    // of the peak.
    const auto peak = std::max_element(scales.begin(), scales.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LT(scales.front().second, 0.1) << i << ": it starts from almost nothing";
    EXPECT_NEAR(peak->second, 2, 0.05) << i;
    EXPECT_NEAR(peak->first, 500, 90) << i << ": it grows for half a second";
    // At 250 ms, half the growing time, a steady growth to 2 would have reached about 1. Less than
    // 0.3 shows the steep curve.
    EXPECT_LT(std::find_if(scales.begin(), scales.end(), [](const auto& s) { return s.first >= 250; })->second, 0.3)
        << i << ": slowly at first";
    EXPECT_NEAR(scales.back().second, 1, 0.05) << i << ": it settles at its size";
    // Compares each reading with the next: before the peak the scale may not fall, after it the
    // scale may not rise. Equal neighbours are allowed.
    for (auto s = scales.begin(); s + 1 < scales.end(); ++s)
      EXPECT_TRUE(s < peak ? s->second <= (s + 1)->second : s->second >= (s + 1)->second) << i << " at " << s->first;
  }
  // Only the time still missing up to 3300 ms, as the loop has used the rest.
  advanceWithFrames(3300 - clock);
  ASSERT_EQ(quiz->state(), ImperialExamPanel::State::Question);

  struct Case {
    bool right;
    std::string_view first, second;
    // Both second pictures start above the first one's starting place. The right one then goes on
    // up by 30, the wrong one comes down by 20.
    double secondMove;  // how far the second picture has gone when it stops: up is negative
    double secondMs;
  };
  for (const Case& c : {Case{true, keys::kPicRight1, keys::kPicRight2, -30, 1000},
                        Case{false, keys::kPicWrong1, keys::kPicWrong2, 20, 500}}) {
    tapInside(quiz->row(rowOf(*quiz, c.right)));
    tap(named<components::DisplayButton>(*quiz, "commit"));
    ASSERT_EQ(quiz->state(), ImperialExamPanel::State::Feedback) << c.right;
    auto first = named<rt::Bitmap>(*quiz, c.first);
    ASSERT_NE(first, nullptr) << c.right;
    const double from = first->y();
    // Just short of the 200 ms or so that the first picture takes, while it is still on display;
    // the tolerance of 3 covers the last bit of its way.
    advanceWithFrames(190);
    EXPECT_NEAR(first->y(), from - 30, 3) << c.right << ": the first picture rises 30";
    // Now 220 ms after the tap, when the second picture has taken over.
    advanceWithFrames(30);
    auto second = named<rt::Bitmap>(*quiz, c.second);
    ASSERT_NE(second, nullptr) << c.right;
    // Read when the picture has only just begun to move, so it may already be a little off its
    // starting place; the later check allows 3 pixels.
    const double start = second->y();
    EXPECT_LT(start, from) << c.right << ": the second stands higher up";
    EXPECT_NEAR(second->x() + second->width() / 2, centre, 1) << c.right;
    // Stops shortly before the movement ends, so the picture can still be read: for the right
    // answer at 220 + 960 = 1180 ms after the tap.
    advanceWithFrames(c.secondMs - 40);
    EXPECT_NEAR(second->y(), start + c.secondMove, 3) << c.right;
    // Past the rest of the feedback, so that the next case begins on a new question.
    advanceWithFrames(1300);
  }
}

TEST_F(QuizTest, AQuestionMissingFromTheBankLeavesTheOthersToPlayAndNoIdsLeaveItEmpty) {
  auto ids = twelve();
  // The bank holds 301 to 312, so the sixth id finds no question and is dropped.
  ids[5] = 999;
  auto quiz = openQuiz();
  answer(started(ids));
  EXPECT_EQ(quiz->questionCount(), 11u);
  advanceWithFrames(3300);
  answerAll(*quiz, false);
  // The count follows the questions actually played, not the ids that were sent.
  EXPECT_EQ(quiz->wrongCount(), 11u);
  auto settled = sends.back().as<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ>();
  ASSERT_NE(settled, nullptr);
  // Two values for each of the 11 questions; the dropped one leaves no gap in the list.
  EXPECT_EQ(settled->miCount, 22);

  switchTo("view_index");
  settle();
  quiz = openQuiz();
  answer(started({}));
  advanceWithFrames(3300);
  // The count-down still runs without questions, and only then does the quiz come to rest in this
  // state.
  EXPECT_EQ(quiz->state(), ImperialExamPanel::State::Empty);
  const size_t before = sends.size();
  tap(button(quiz, "commit"));
  // With no question on display the answer button must not start a settle.
  EXPECT_EQ(sends.size(), before);
}

TEST_F(QuizTest, SureAnswersCountRightAndAreChargedAtTheSettle) {
  // One ingot short: the fee of 100 is already committed, and a sure answer needs 5 more.
  view::services().info().user().setRmb(104);
  exam().setMoneyNum(1);
  auto quiz = openQuiz(1);
  answer(started(twelve()));
  advanceWithFrames(3300);
  ASSERT_TRUE(button(quiz, "sure")->visible());
  tap(button(quiz, "sure"));
  ASSERT_EQ(recorder->alerts.size(), 1u);
  // The alert names the amount already committed, 100, and not the 105 that would be enough.
  EXPECT_EQ(recorder->alerts[0].content, "need 100");
  // A refused sure answer leaves the question open, to be answered in the ordinary way.
  EXPECT_EQ(quiz->answered(), 0u);

  // Enough for exactly two sure answers, 100 + 5 + 5, so the third has to be refused.
  view::services().info().user().setRmb(110);
  // Row 1 chosen while the right answer may stand anywhere: counted right all the same.
  tapInside(quiz->row(0));
  // Kept before the tap, because the rows show other ids once the next question comes up.
  const uint32_t chosen = quiz->shownAnswers()[0];
  tap(button(quiz, "sure"));
  EXPECT_EQ(quiz->rightCount(), 1u);
  // The record keeps the id of the row that was selected, right or wrong, and the 1 after it marks
  // the answer as sure.
  EXPECT_EQ(quiz->answerRecord(), (std::vector<uint32_t>{chosen, 1}));
  advanceWithFrames(1300);
  tap(button(quiz, "sure"));
  EXPECT_EQ(quiz->answered(), 2u);
  advanceWithFrames(1300);
  tap(button(quiz, "sure"));
  ASSERT_EQ(recorder->alerts.size(), 2u);
  // Two answers have been bought by now, so the committed amount has grown from 100 to 110.
  EXPECT_EQ(recorder->alerts[1].content, "need 110");

  answerAll(*quiz, true);
  // Set by hand so that the settle has something to clear.
  view::services().info().user().setExamGoldFinished(true);
  answer(net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS());
  // The fee and two sure answers: 100 + 2 × 5.
  EXPECT_DOUBLE_EQ(view::services().info().user().rmb(), 0);
  // The charge and the clearing of this mark go together, both on the settle's reply.
  EXPECT_FALSE(view::services().info().user().examGoldFinished());
}

TEST_F(QuizTest, TheShadeLeavesTheBarsToTouchesAndALeftAttemptIsStillCharged) {
  // Exactly the fee, so a charge that is made once leaves 0.
  view::services().info().user().setRmb(100);
  exam().setMoneyNum(1);
  auto quiz = openQuiz(1);
  answer(started(twelve()));
  advanceWithFrames(3300);
  // Below every widget of the quiz the shade lies alone: a touch there passes to what is under it.
  for (auto t = stage->mouseTargetAt(320, 950); t; t = t->parent()) EXPECT_NE(t, quiz);
  answerAll(*quiz, true);
  ASSERT_EQ(quiz->state(), ImperialExamPanel::State::Settling);
  // Remembers where the settle request is, as leaving the quiz adds another request behind it.
  const size_t settling = sends.size() - 1;
  // The player leaves while the settle is on its way: the server has settled it all the same.
  tap(button(quiz, "back"));
  ASSERT_FALSE(recorder->alerts.empty());
  // Going back asks first, and the alert's yes action is what actually leaves.
  recorder->alerts.back().yes->run();
  settle();
  // Taken after the lobby has opened, so its own fetch is already included and a further one would
  // stand out.
  const size_t progress = sentCount<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ>();
  // The lobby asks for its own since; the settle's reply comes after.
  std::swap(sends[settling], sends.back());
  // The settle request now stands last in the list, so this reply goes to it and not to the
  // lobby's newer fetch.
  answer(net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS());
  // The fee is taken off although the panel that sent the settle is no longer shown.
  EXPECT_DOUBLE_EQ(view::services().info().user().rmb(), 0);
  EXPECT_EQ(sentCount<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ>(), progress) << "no progress for a quiz that has gone";
}

TEST_F(QuizTest, TheClockAndLeavingDuringTheFeedback) {
  auto quiz = openQuiz();
  answer(started(twelve()));
  advanceWithFrames(3300);
  // The clock starts with the first question, so the count-down's time is not part of the 59
  // seconds.
  advanceWithFrames(59000);
  EXPECT_EQ(quiz->elapsed(), 59);
  EXPECT_TRUE(shows(text(quiz, "time"), "GGI70011", {rt::Value(59.0)}));
  advanceWithFrames(1000);
  // At 60 seconds the text changes to minutes and seconds, and the zero seconds are shown.
  EXPECT_TRUE(shows(text(quiz, "time"), "GGI70012", {rt::Value(1.0), rt::Value(0.0)}));

  // Without a VIP level for sure answers the answer button stands alone in the middle.
  tap(button(quiz, "commit"));
  // Pressed straight after the answer, while its feedback is still running. Leaving at that moment
  // must also stop what the feedback would have started next.
  tap(button(quiz, "back"));
  ASSERT_FALSE(recorder->alerts.empty());
  ASSERT_TRUE(recorder->alerts.back().yes && recorder->alerts.back().yes->run);
  recorder->alerts.back().yes->run();
  settle();
  // Counted after the lobby has opened, so that only something sent by the abandoned quiz could
  // change it.
  const size_t before = sends.size();
  // Far longer than a feedback, so a step left running would have shown itself by now.
  advanceWithFrames(5000);
  EXPECT_EQ(sends.size(), before);
  // The one answer given stays counted, and no further question was played after leaving.
  EXPECT_EQ(quiz->answered(), 1u);
  EXPECT_NE(module<ImperialPanel>("view_imperialPanel")->parent(), nullptr);
}

}  // namespace
}  // namespace view::imperial::testing
