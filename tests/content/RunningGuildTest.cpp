// The own guild on the running program against the development server: the home screen's guild building
// opens the sample guild's hub, its members button the member list, and an application accepted there is
// kept by the server and sent once; its war button and a war declaration's row of its event log open the
// war hub.

#include "tests/content/ProgramFixture.h"

#include <algorithm>
#include <memory>

#include "game/model/info_guild.h"
#include "game/model/info_user.h"
#include "game/view/alliance/AllianceApplyHandler.h"
#include "game/view/alliance/AllianceAnnouncePop.h"
#include "game/view/alliance/AllianceMemberBar.h"
#include "game/view/alliance/MyAllianceMainPanel.h"
#include "game/view/alliance/AllianceEventBar.h"
#include "game/view/alliance/MyAllianceEvent.h"
#include "game/view/alliance/MyAllianceMember.h"
#include "game/view/bangzhan/WaiwuPanel.h"
#include "game/view/bangzhan/ZhandouView.h"
#include "game/view/home/HomeBt.h"
#include "game/view/home/Index.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "tools/devserver/Sample.h"

namespace {

using namespace program_testing;
using RunningGuildTest = ProgramTest;

// The sample player and his guild, at a level that opens the guild building.
devserver::DevServer::Player guildLevelSample() {
  auto player = sample();
  // The level stands in two places of the sample, the first entry of the roles list and the player
  // object. Both get 20, so what is read before and after the login agrees.
  player.data.asObject()->get("roles").asArray()->get(0).asObject()->set("miUserLv", 20);
  objectAt(player.data, "player").set("miLv", 20);
  return player;
}

// Each step taps, waits with a frame limit and then asserts the pointer, so a screen that does not
// come ends the test at its own message and is not dereferenced by the next step.
TEST_F(RunningGuildTest, TheGuildBuildingOpensTheHubAndTheMembersWhereAnApplicationIsAccepted) {
  start(guildLevelSample());
  loginRoad();
  untilRequested(kMailPoll);
  std::shared_ptr<view::home::Index> home;
  // The lambda stores what it finds, so the pointer that ended the wait is the one used
  // afterwards. The cast is needed because a shared_ptr converts to bool only explicitly.
  runUntil([&] { return static_cast<bool>(home = onStage<view::home::Index>()); }, kRoadFrames);
  ASSERT_TRUE(home);
  settled(*home);
  const auto& building = home->building(0);
  ASSERT_TRUE(building);
  // The bounds are in the building's own coordinates and need not begin at zero, so the origin is
  // added to the half size: x -40 and width 100 give the middle 10, where half the width alone
  // would give 50.
  const rt::Rectangle b = building->getBounds(building.get());
  tapAt(*building, b.x + b.width / 2, b.y + b.height / 2);
  std::shared_ptr<view::alliance::MyAllianceMainPanel> hub;
  runUntil([&] { return static_cast<bool>(hub = onStage<view::alliance::MyAllianceMainPanel>()); }, kRoadFrames);
  ASSERT_TRUE(hub) << "the own guild's hub";
  settled(*hub);
  EXPECT_EQ(info().alliance().name(), "凌云阁");

  auto members = hub->button("members");
  ASSERT_TRUE(members);
  tapAt(*members, 0, 0);
  std::shared_ptr<view::alliance::MyAllianceMember> screen;
  // The panel can be on the stage before its rows are, so the wait also asks for the seven cells.
  // The assignment comes first in the condition, which keeps a null screen from being
  // dereferenced.
  runUntil([&] { return (screen = onStage<view::alliance::MyAllianceMember>()) && view::testing::cells<rt::DisplayObject>(*screen, "members").size() == 7; },
           kRoadFrames);
  ASSERT_TRUE(screen) << "the member screen";
  settled(*screen);
  ASSERT_EQ(view::testing::cells<rt::DisplayObject>(*screen, "members").size(), 7u);
  // The cells counted above are what is drawn; this is the model's count, and the two must agree.
  EXPECT_EQ(info().alliance().count(), 7u);
  // The player's own row says the power his home screen says.
  bool own = false;
  // The flag proves that the loop met the player. Without it a list lacking his row would skip the
  // power comparison and still pass.
  for (const auto& m : info().alliance().members().getAll())
    if (m.id() == info().user().id()) {
      own = true;
      EXPECT_EQ(m.power(), info().user().combatPower());
    }
  EXPECT_TRUE(own) << "the player's own row";
  // Two powers of zero would also be equal, so the comparison above means something only with a
  // value above zero.
  EXPECT_GT(info().user().combatPower(), 0u);

  tapAt(*view::testing::named(*screen, "appsTab"), 20, 10);
  // The applications are shown in the same list, still named "members", so the content type is
  // checked together with the number of rows.
  runUntil([&] { return screen->contentType() == 2 && view::testing::cells<rt::DisplayObject>(*screen, "members").size() == 2; }, kRoadFrames);
  ASSERT_EQ(view::testing::cells<rt::DisplayObject>(*screen, "members").size(), 2u) << "the sample's applications";
  tapAt(*view::testing::cells<rt::DisplayObject>(*screen, "members").front(), 550, view::alliance::AllianceApplyBar::kHeight / 2);
  std::shared_ptr<view::alliance::AllianceApplyHandler> decision;
  runUntil([&] { return (decision = onStage<view::alliance::AllianceApplyHandler>()) && view::testing::named(*decision, "accept"); },
           kRoadFrames);
  ASSERT_TRUE(decision) << "the application";
  settled(*decision);
  tapAt(*view::testing::named(*decision, "accept"), 0, 0);
  // Accepting moves one entry from one list to the other: the members go from 7 to 8 and the
  // applications from 2 to 1.
  runUntil([&] { return info().alliance().count() == 8; }, kRoadFrames);
  EXPECT_EQ(info().alliance().count(), 8u) << "the accepted member comes with the member list";
  EXPECT_EQ(info().alliance().applys().getAll().size(), 1u);
  // The requests are held in one local so that begin and end belong to the same container.
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "144"), 1) << "the decision is sent once";
  EXPECT_EQ(errors(), "");
}

// The hub's announcement area opens the editor; a new announcement typed there is sent once, kept by the
// server and shown on the hub.
TEST_F(RunningGuildTest, TheAnnouncementEditedOnTheHubIsKeptByTheServer) {
  start(guildLevelSample());
  loginRoad();
  untilRequested(kMailPoll);
  std::shared_ptr<view::home::Index> home;
  runUntil([&] { return static_cast<bool>(home = onStage<view::home::Index>()); }, kRoadFrames);
  ASSERT_TRUE(home);
  settled(*home);
  tapMiddle(*home->building(0));
  std::shared_ptr<view::alliance::MyAllianceMainPanel> hub;
  runUntil([&] { return static_cast<bool>(hub = onStage<view::alliance::MyAllianceMainPanel>()); }, kRoadFrames);
  ASSERT_TRUE(hub) << "the own guild's hub";
  settled(*hub);
  tapAt(*view::testing::named(*hub, "announcementArea"), 40, 20);
  std::shared_ptr<view::alliance::AllianceAnnouncePop> editor;
  runUntil([&] { return static_cast<bool>(editor = onStage<view::alliance::AllianceAnnouncePop>()); }, kRoadFrames);
  // A missing editor gives a null input, so the one assertion below covers both the window and its
  // text field.
  auto input = editor ? view::testing::named<rt::TextField>(*editor, "announcement") : nullptr;
  ASSERT_TRUE(input) << "the announcement editor";
  settled(*editor);
  const std::string text = "今晚八点帮战，全员到齐！";
  input->setText(text);
  // The event is dispatched by hand after the text is set, so its listeners find the new text
  // already in the field.
  input->dispatchEvent(rt::Event::create(rt::Event::CHANGE));
  tapMiddle(*view::testing::named(*editor, "ok"));
  runUntil([&] { return info().alliance().announcement() == text; }, kRoadFrames);
  EXPECT_EQ(info().alliance().announcement(), text);
  // The wait above ends when the model changes. These frames give the hub time to draw the text
  // and a second request time to appear before the requests are counted.
  frames(20);
  EXPECT_NE(view::testing::named<rt::TextField>(*hub, "announcement")->text().find(text), std::string::npos) << "the hub shows it";
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "158"), 1) << "sent once";
  // This reads the server's own data, not the client's model, which could hold the text without
  // the server having kept it.
  EXPECT_EQ(devserver::at(devserver::at(devserver::at(server_->sample(), "guild"), "guild"), "miGuildAnnouncement")
                .toString(),
            text)
      << "the server keeps it";
  EXPECT_EQ(errors(), "");
}

// The hub's war button opens the war hub, which fetches the war state; back on the hub, the event log's
// row of a declared war leads there too and the state is fetched again.
TEST_F(RunningGuildTest, TheWarButtonAndTheDeclaredWarsEventOpenTheWarHub) {
  auto player = guildLevelSample();
  // The event is added before the start, because the player is moved into the server there. Its
  // type, 101, is what the search for the row uses further down.
  player.data.asObject()->get("guildEvents").asArray()->push(rt::Value(rt::Object::create(
      {{"miType", 101}, {"miTime", 600}, {"miContentList", rt::Value(rt::Array::create({rt::Value("天剑阁")}))}})));
  start(std::move(player));
  loginRoad();
  untilRequested(kMailPoll);
  std::shared_ptr<view::home::Index> home;
  runUntil([&] { return static_cast<bool>(home = onStage<view::home::Index>()); }, kRoadFrames);
  ASSERT_TRUE(home);
  settled(*home);
  tapMiddle(*home->building(0));
  std::shared_ptr<view::alliance::MyAllianceMainPanel> hub;
  runUntil([&] { return static_cast<bool>(hub = onStage<view::alliance::MyAllianceMainPanel>()); }, kRoadFrames);
  ASSERT_TRUE(hub) << "the own guild's hub";
  settled(*hub);

  auto warHub = [&] {
    std::shared_ptr<view::bangzhan::WaiwuPanel> war;
    // The wait goes on until the panel also has its "zhandou" view, not merely until the panel is
    // on the stage.
    runUntil([&] {
      return (war = onStage<view::bangzhan::WaiwuPanel>()) && view::testing::named<view::bangzhan::ZhandouView>(*war, "zhandou");
    }, kRoadFrames);
    return war;
  };
  auto fetches = [&] {
    auto all = requests();
    return std::count(all.begin(), all.end(), "196");
  };
  // The count covers the whole run, so it is compared with its value before the tap: from 1, the
  // war button must make it 2 and the event row 3.
  const auto before = fetches();
  tapMiddle(*hub->button("war"));
  auto war = warHub();
  ASSERT_TRUE(war) << "the war hub from the war button";
  EXPECT_EQ(fetches(), before + 1) << "the war state is fetched";
  settled(*war);
  tapMiddle(*view::testing::named(*war, "back"));
  // The hub is looked up again because the earlier pointer could still be set for a panel that has
  // left the stage.
  runUntil([&] { return static_cast<bool>(hub = onStage<view::alliance::MyAllianceMainPanel>()); }, kRoadFrames);
  ASSERT_TRUE(hub) << "back on the guild hub";
  settled(*hub);

  tapMiddle(*hub->button("events"));
  std::shared_ptr<view::alliance::MyAllianceEvent> log;
  runUntil([&] { return (log = onStage<view::alliance::MyAllianceEvent>()) && !view::testing::cells<view::alliance::AllianceEventBar>(*log, "events").empty(); }, kRoadFrames);
  ASSERT_TRUE(log) << "the event log";
  settled(*log);
  std::shared_ptr<view::alliance::AllianceEventBar> declared;
  // The row is found by its type, since the sample's log may hold other events and the position is
  // not fixed. With no match the pointer stays null and the assertion stops the test.
  for (const auto& row : view::testing::cells<view::alliance::AllianceEventBar>(*log, "events"))
    if (row->type() == 101) declared = row;
  ASSERT_TRUE(declared) << "the declared war's row";
  tapMiddle(*declared);
  war = warHub();
  ASSERT_TRUE(war) << "the war hub from the event row";
  EXPECT_EQ(fetches(), before + 2) << "the state is fetched anew";
  EXPECT_EQ(errors(), "");
}

}  // namespace
