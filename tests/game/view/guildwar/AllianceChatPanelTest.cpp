// The guild chat window on the main stage, opened by its item name: the stored history drawn before lines
// that arrive, one newest-first order and the cap of 101, the send throttles and the poll delay on the
// manual clock, the row actions (befriending, the blessing jump), and a PNG with pixel probes.

#include "game/view/alliance/AllianceChatPanel.h"

#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/info_arena.h"
#include "game/model/info_friend.h"
#include "game/net/friend.h"
#include "game/view/alliance/ChatBar.h"
#include "game/view/cards/CardFactory.h"
#include "tests/game/view/guildwar/GuildFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

// fontconfig keeps its configuration for the life of the process (the screens lay out text); one
// declaration for the whole test program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::alliance {
namespace {

namespace net = game::net;

constexpr uint32_t kSystemColour = 0xFF30A0E0, kSeparatorColour = 0xFFE0E040, kActionColour = 0xFFE02020;

rt::Value line(uint32_t type, const std::string& content, uint32_t sender = 0) {
  auto o = rt::Object::create();
  o->set("type", static_cast<double>(type));
  o->set("content", content);
  o->set("time", "12:00");
  if (sender) {
    o->set("id", std::to_string(sender));
    o->set("name", "Mate");
    o->set("post", "3");
    o->set("headId", "1001");
  }
  return rt::Value(o);
}

class AllianceChatPanelTest : public guildwar::testing::GuildFixture {
 protected:
  AllianceChatPanelTest() {
    art["art/chat_system.png"] = {100, 100, kSystemColour};
    art["art/chat_line.png"] = {475, 2, kSeparatorColour};
    art["art/chat_action.png"] = {85, 50, kActionColour};
    art["art/tanchu_bg.png"] = {520, 700, 0xFF402010};
    useTexts({{"GGL00001", "Chat"}, {"GGL00002", "Send"}, {"GZE01013", "type here"}, {"GGL00003", "%s"},
              {"GGL00004", "%s"}, {"GGL00005", "[%s]%s: %s"}, {"GGL00013", "%s"}, {"GGL00010", "Add"},
              {"GGL00015", "Go"}, {"398003", "Elder"}});
  }
  void store(std::vector<rt::Value> lines) {
    auto arr = rt::Array::create();
    for (auto& l : lines) arr->push(l);
    view::services().info().alliance().setChat(arr);
  }
  // What "has_new_chat" does when lines come: stored in front, then the window hears of the batch.
  void arrive(std::vector<rt::Value> batch) {
    auto stored = view::services().info().alliance().chat();
    auto merged = rt::Array::create();
    auto fresh = rt::Array::create();
    for (auto& l : batch) {
      merged->push(l);
      fresh->push(l);
    }
    if (stored)
      for (const auto& l : stored->items()) merged->push(l);
    view::services().info().alliance().setChat(merged);
    frame::g::event().runEventBridge("getted_new_chat", rt::Value(fresh));
    loop().runFrame();
  }
  std::shared_ptr<AllianceChatPanel> open() {
    push("view_allianceChatPanel");
    settle();
    auto chat = item<AllianceChatPanel>("view_allianceChatPanel");
    bridges.erase(std::remove(bridges.begin(), bridges.end(), "场景.弹出窗口:view_allianceChatPanel"), bridges.end());
    return chat;
  }
  static std::vector<std::string> contents(const AllianceChatPanel& chat) {
    std::vector<std::string> out;
    for (const auto& l : chat.lines()) out.push_back(l.asObject()->get("content").toString());
    return out;
  }
  void send(AllianceChatPanel& chat, const std::string& text) {
    view::testing::named<rt::TextField>(chat, "input")->setText(text);
    tapOn(*view::testing::named(chat, "send"));
  }
};

TEST_F(AllianceChatPanelTest, HistoryIsDrawnFirstAndArrivalsJoinInOneNewestFirstOrderUpToTheCap) {
  store({line(4, "old1"), line(4, "old2")});
  view::services().info().indexTemp().setHas_new_chat(true);
  auto chat = open();
  ASSERT_NE(chat, nullptr);
  EXPECT_TRUE(view::services().info().alliance().usingChat());
  EXPECT_EQ(contents(*chat), (std::vector<std::string>{"old1", "old2"}));  // shown before the poll answers
  EXPECT_EQ(count("has_new_chat"), 1u);
  arrive({line(4, "a"), line(4, "b"), line(4, "c")});
  EXPECT_EQ(contents(*chat), (std::vector<std::string>{"a", "b", "c", "old1", "old2"}));
  // Reopening draws the same order from the store.
  close(chat);
  EXPECT_FALSE(view::services().info().alliance().usingChat());
  chat = open();
  EXPECT_EQ(contents(*chat), (std::vector<std::string>{"a", "b", "c", "old1", "old2"}));
  EXPECT_EQ(view::testing::cells<view::alliance::ChatBar>(*chat, "chat").front()->text()->text(), "a");

  std::vector<rt::Value> many;
  for (int i = 0; i < 100; ++i) many.push_back(line(4, "n" + std::to_string(i)));
  arrive(many);
  ASSERT_EQ(chat->lines().size(), 101u);
  EXPECT_EQ(contents(*chat).front(), "n0");
  EXPECT_EQ(contents(*chat).back(), "a");  // the oldest lines went
  arrive({});
  EXPECT_EQ(chat->lines().size(), 101u);
}

TEST_F(AllianceChatPanelTest, AnArrivalPutsOnlyItsRowsInAndTakesOnlyThoseOverTheCapOut) {
  std::vector<rt::Value> history;
  for (int i = 0; i < 101; ++i) history.push_back(line(4, "h" + std::to_string(i)));
  store(history);
  auto chat = open();
  ASSERT_NE(chat, nullptr);
  auto pane = view::testing::named<ui::ScrollPaneContent>(*chat, "chat");
  ASSERT_TRUE(pane);
  const std::vector<ui::ScrollPaneContent::Row> before = pane->fast_Lib;
  ASSERT_EQ(before.size(), 101u);
  std::vector<rt::Value> batch;
  for (int i = 0; i < 10; ++i) batch.push_back(line(4, "n" + std::to_string(i)));
  arrive(batch);
  // The lines kept keep their rows, ten places down; the ten oldest went.
  ASSERT_EQ(pane->fast_Lib.size(), 101u);
  for (size_t i = 0; i < 91; ++i) EXPECT_EQ(pane->fast_Lib[i + 10], before[i]) << i;
  EXPECT_EQ(contents(*chat).front(), "n0");
  EXPECT_EQ(contents(*chat).back(), "h90");
  // What the player reads: the new lines on top, then the old ones, each cell its own row's line.
  const auto shown = view::testing::cells<ChatBar>(*chat, "chat");
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.front()->text()->text(), "n0");
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i]->data().asObject()->get("content").toString(), contents(*chat)[static_cast<size_t>(pane->indexOf(shown[i]))]);
}

TEST_F(AllianceChatPanelTest, ThrottlesRefuseWithoutMovingTheClockAndTheDelayGrowsUntilASend) {
  advanceWithFrames(20000);  // past the first 15 s of the clock
  auto chat = open();
  const size_t polls = count("has_new_chat");
  arrive({line(4, "x")});
  send(*chat, "hello");
  EXPECT_EQ(toasts.back(), "GGTIP0025");  // within 4 s of lines
  advanceWithFrames(4100);
  send(*chat, "type here");
  EXPECT_EQ(toasts.back(), "GGTIP0024");
  send(*chat, "hello");
  EXPECT_EQ(view::services().info().alliance().curChatMsg(), "hello");
  EXPECT_EQ(count("has_new_chat"), polls + 1);
  EXPECT_EQ(view::testing::named<rt::TextField>(*chat, "input")->text(), "type here");
  advanceWithFrames(10000);
  send(*chat, "again");
  EXPECT_EQ(toasts.back(), "GGTIP0023");
  EXPECT_EQ(count("has_new_chat"), polls + 1);

  // The poll comes 30 s after the send, then 90 s after that.
  advanceWithFrames(19000);
  EXPECT_EQ(count("has_new_chat"), polls + 1);
  advanceWithFrames(1100);
  EXPECT_EQ(count("has_new_chat"), polls + 2);
  advanceWithFrames(89000);
  EXPECT_EQ(count("has_new_chat"), polls + 2);
  advanceWithFrames(1100);
  EXPECT_EQ(count("has_new_chat"), polls + 3);
  close(chat);
  advanceWithFrames(700000);
  EXPECT_EQ(count("has_new_chat"), polls + 3);  // no poll once closed
}

TEST_F(AllianceChatPanelTest, RowActionsBefriendTheSenderOrLeadToTheBlessing) {
  store({line(102, "hi", 77), line(7, "bless us"), line(4, "joined")});
  auto chat = open();
  auto rows = view::testing::cells<view::alliance::ChatBar>(*chat, "chat");
  ASSERT_EQ(rows.size(), 3u);
  pressIn(*rows[2], 240, 50);  // a row of another kind only clears the selection
  EXPECT_EQ(rows[2]->state(), 0);
  pressIn(*rows[0], 50, 50);
  EXPECT_EQ(rows[0]->state(), 1);
  EXPECT_NE(view::testing::named(*rows[0], "action"), nullptr);
  pressIn(*rows[1], 50, 50);  // selecting another row drops the first one's button
  EXPECT_EQ(rows[0]->state(), 0);
  EXPECT_EQ(rows[1]->state(), 1);

  pressIn(*rows[0], 50, 50);
  pressIn(*rows[0], 240, 50);
  ASSERT_EQ(sends.size(), 1u);
  ASSERT_NE(sends[0].as<net::CS_PACK_PLAYER_ADD_FRIEND_RQ>(), nullptr);
  EXPECT_EQ(sends[0].as<net::CS_PACK_PLAYER_ADD_FRIEND_RQ>()->miFriendID, 77u);
  net::SC_PACK_PLAYER_ADD_FRIEND_RS rs;
  rs.miFirendData->miFriendID = 77;
  answer(rs);
  EXPECT_TRUE(friendOf(77).has_value());
  EXPECT_EQ(toasts.back(), "GGTIP0012");
  EXPECT_EQ(count("AddFriends_event"), 1u);
  EXPECT_EQ(rows[0]->state(), 0);

  pressIn(*rows[1], 50, 50);
  pressIn(*rows[1], 240, 50);
  EXPECT_EQ(bridges.back(), "场景.切换模块:view_allianceBless");
}

TEST_F(AllianceChatPanelTest, AHeadIdThatIsNoCardTypeShowsNoIconAndKeepsTheWords) {
  struct Case {
    const char* headId;
    bool icon;
  };
  const Case cases[] = {{"1001", true}, {"1e20", false}, {"x", false}, {"0", false}, {"-3", false},
                        {"99999999999", false}, {"12x", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headId);
    auto l = line(102, "hello", 77);
    l.asObject()->set("headId", c.headId);
    auto row = ChatBar::create();
    row->updateView(l);
    EXPECT_EQ(row->icon() != nullptr, c.icon);
    ASSERT_TRUE(row->text());
    EXPECT_NE(row->text()->text().find("Mate: hello"), std::string::npos);
    row->dispose();
  }
}

// Small icons are pooled: one last shown lower down elsewhere still stands at the top of the member's row.
TEST_F(AllianceChatPanelTest, AMemberLinesHeadStandsInItsRowWhereverItsIconWasLastShown) {
  auto used = cards::createSmallRoleIcon({.planId = 1001});
  ASSERT_TRUE(used);
  used->setY(95);
  cards::disposeSmallRoleIcon(used);
  used.reset();
  auto row = ChatBar::create();
  row->updateView(line(102, "hello", 77));
  ASSERT_TRUE(row->icon());
  EXPECT_EQ(row->icon()->y(), 0);
  EXPECT_EQ(row->icon()->x(), 0);
  row->dispose();
}

TEST_F(AllianceChatPanelTest, PngOfEventAndMemberLinesWithAButton) {
  store({line(4, "joined"), line(102, "hello", 77)});
  auto chat = open();
  auto rows = view::testing::cells<view::alliance::ChatBar>(*chat, "chat");
  ASSERT_EQ(rows.size(), 2u);
  pressIn(*rows[1], 50, 50);
  auto& r = snap("guild_chat.png");
  auto rgb = [&](const rt::DisplayObject& row, double x, double y) {
    const rt::Rectangle b = row.getBounds(stage.get());
    return r.pixel(static_cast<int>(b.x + x), static_cast<int>(b.y + y)) & 0xFFFFFF;
  };
  EXPECT_EQ(rgb(*rows[0], 20, 20), kSystemColour & 0xFFFFFF);
  EXPECT_EQ(rgb(*rows[0], 300, 99), kSeparatorColour & 0xFFFFFF);
  EXPECT_EQ(rgb(*rows[1], 200, 75), kActionColour & 0xFFFFFF);
  EXPECT_NE(rgb(*rows[0], 200, 75), kActionColour & 0xFFFFFF);
}

// The window's art, however small its picture, spans the panel: every line, the input and the send button
// stand on it, inside the stage.
TEST_F(AllianceChatPanelTest, LinesAndTheInputStandOnTheWindowArt) {
  art["art/tanchu_bg.png"] = {300, 200, 0xFF402010};
  std::vector<rt::Value> lines;
  for (int i = 0; i < 8; ++i) lines.push_back(line(102, "line " + std::to_string(i), 77));
  store(lines);
  auto chat = open();
  ASSERT_NE(chat, nullptr);
  auto window = view::testing::named(*chat, "window");
  ASSERT_NE(window, nullptr);
  const rt::Rectangle ground = window->getBounds(stage.get());
  EXPECT_GE(ground.x, 0);
  EXPECT_LE(ground.x + ground.width, 640);
  auto inside = [&](const rt::Rectangle& b) {
    return b.x >= ground.x && b.y >= ground.y && b.x + b.width <= ground.x + ground.width &&
           b.y + b.height <= ground.y + ground.height;
  };
  const rt::Point view = chat->localToGlobal({AllianceChatPanel::kListX, AllianceChatPanel::kListY});
  EXPECT_TRUE(inside({view.x, view.y, AllianceChatPanel::kListW, AllianceChatPanel::kListH})) << "the list's view";
  EXPECT_TRUE(inside(view::testing::named(*chat, "input")->getBounds(stage.get()))) << "the input";
  EXPECT_TRUE(inside(view::testing::named(*chat, "send")->getBounds(stage.get()))) << "the send button";
}

}  // namespace
}  // namespace view::alliance
