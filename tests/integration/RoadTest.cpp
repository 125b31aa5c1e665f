// The game played headless: the real client on its manual clock against the development server on the
// packed content, from the login window through the first campaign fight and back home. The client reports
// each step it reached (the screen on top and what the player holds) and writes its picture; the server's
// state is checked after the run, and a second server started on the kept state continues from it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <mutex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "game/net/combat.h"
#include "tests/integration/Ledger.h"
#include "tests/integration/RoadFixture.h"
#include "tools/devserver/Sample.h"

namespace {

namespace fs = std::filesystem;
using devserver::arrayAt;
using road_testing::read;
using road_testing::Server;
using devserver::at;


// One line of the client's road report: "road: <step> top=<screen> cards=10 gold=52000 ...".
struct Reached {
  std::string step;
  std::map<std::string, std::string> fields;
  std::string operator[](const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
  }
  long number(const std::string& key) const { return std::atol((*this)[key].c_str()); }
};

std::vector<Reached> report(const fs::path& file) {
  std::vector<Reached> out;
  std::istringstream lines(read(file));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word;
    words >> word;  // "road:"
    Reached r;
    words >> r.step;
    while (words >> word) {
      if (auto eq = word.find('='); eq != std::string::npos) r.fields[word.substr(0, eq)] = word.substr(eq + 1);
      else r.fields["at"] = word;  // "road: stopped <step> ...": the step not reached
    }
    out.push_back(std::move(r));
  }
  return out;
}

class RoadTest : public ::testing::Test {
 protected:
  RoadTest() : root_(fs::temp_directory_path() / ("road_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~RoadTest() override {
    if (!HasFailure()) fs::remove_all(root_);
  }

  devserver::DevServer::Player sample(const char* file = "player/player.json") {
    auto player = devserver::DevServer::Player::fromJson(read(fs::path(CONTENT_SOURCE) / file));
    EXPECT_TRUE(player.ok());
    return std::move(player).value();
  }

  // The installation names the server's ports; each run's server has its own.
  void pointAt(const Server& server) {
    road_testing::install(root_, server);
  }

  // One run of the client along the road, on a data folder of its own; its exit code.
  int play(const std::string& name, int stepFrames = 2400) {
    const fs::path shots = root_ / name;
    const std::string command = std::string(ROAD_BINARY) + " --headless --manual-clock --road --frames 8000" +
                                " --road-step-frames " + std::to_string(stepFrames) +
                                " --install-dir " + (root_ / "install").string() + " --data-dir " +
                                (root_ / (name + "-data")).string() + " --screenshot-dir " + shots.string() +
                                " --log-file " + (shots / "client.log").string() + " --ledger " +
                                (shots / "ledger.txt").string() + " > " +
                                (root_ / (name + ".out")).string() + " 2>&1";
    fs::create_directories(shots);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string errors(const std::string& name) {
    std::string out;
    std::istringstream lines(read(root_ / name / "client.log"));
    for (std::string line; std::getline(lines, line);)
      if (line.find("[错误]") != std::string::npos) out += line + "\n";
    return out;
  }

  fs::path root_;
};

// The steps of the road and the screen on top at each.
const std::vector<std::pair<std::string, std::string>> kRoad = {
    {"notice", "LoginView"},         {"login", "LoginView"},           {"home", "Index"},
    {"chapters", "CopySpriteStart"}, {"stages", "LevelListSprite"},    {"stage-intro", "IntroductionPanel"},
    {"stage-enter", "LevelListSprite"}, {"assist", "FightingFriends"}, {"formation", "GameFormation"},
    {"battle", "GameHome"},          {"victory", "GameOverWin"},       {"stages-again", "LevelListSprite"},
    {"home-again", "Index"},         {"home-idle", "Index"},
};
// Steps without a picture of their own (the same screen as the step before).
constexpr int kStepsWithoutPicture = 2;

const Reached& stepNamed(const std::vector<Reached>& steps, const std::string& name) {
  static const Reached none;
  for (const auto& s : steps)
    if (s.step == name) return s;
  ADD_FAILURE() << "no step " << name;
  return none;
}

TEST_F(RoadTest, FromTheLoginWindowThroughTheFirstFightAndBackHomeThenAgainOnTheKeptState) {
  const fs::path state = root_ / "server/player-state.json";
  fs::create_directories(state.parent_path());
  long startCards = 0, cardsAfterFirst = 0, goldAfterFirst = 0, clearsAfterFirst = 0;
  {
    Server server(sample(), state);
    ASSERT_NE(server.port(), 0);
    // The sample's cards, as the server holds them once every feature has added its own.
    startCards = static_cast<long>(arrayAt(server.sample(), "cards").size());
    const road_testing::Ledger stored = road_testing::storedLedger(server.sample());
    pointAt(server);
    EXPECT_EQ(play("first"), 0) << read(root_ / "first.out");
    server.stop();
    // The assist row's friendship points, promised on the row and paid by the victory, are stored.
    const auto promises = road_testing::shownPromises(read(root_ / "first/ledger.txt"));
    ASSERT_EQ(promises.size(), 1u) << read(root_ / "first/ledger.txt");
    EXPECT_GT(promises.begin()->second.values.count("friendship"), 0u);
    EXPECT_EQ(road_testing::unkeptPromises(stored, road_testing::storedLedger(read(state)), promises.begin()->second), "");

    const auto steps = report(root_ / "first/road.txt");
    ASSERT_EQ(steps.size(), kRoad.size()) << read(root_ / "first/road.txt");
    for (size_t i = 0; i < kRoad.size(); ++i) {
      EXPECT_EQ(steps[i].step, kRoad[i].first);
      EXPECT_EQ(steps[i]["top"], kRoad[i].second) << steps[i].step;
    }
    const Reached& home = stepNamed(steps, "home");
    const Reached& victory = stepNamed(steps, "victory");
    const Reached& back = stepNamed(steps, "home-again");
    // The line-up the formation starts with is within the player's leadership.
    const Reached& formation = stepNamed(steps, "formation");
    const std::string lead = formation["lead"];
    EXPECT_LE(std::atoi(lead.c_str()), std::atoi(lead.substr(lead.find('/') + 1).c_str())) << lead;
    EXPECT_EQ(home.number("cards"), startCards);
    EXPECT_EQ(home["inGame"], "0");
    // The awards are credited once, when the victory screen stands, and home shows them.
    EXPECT_EQ(victory.number("cards"), home.number("cards") + 1);
    EXPECT_GT(victory.number("gold"), home.number("gold"));
    EXPECT_EQ(back.number("cards"), victory.number("cards"));
    EXPECT_EQ(back.number("gold"), victory.number("gold"));
    EXPECT_EQ(back.number("clears"), home.number("clears") + 1);
    EXPECT_EQ(back["inGame"], "0");
    EXPECT_EQ(stepNamed(steps, "battle")["inGame"], "1") << "the replay runs in the game";
    cardsAfterFirst = back.number("cards");
    goldAfterFirst = back.number("gold");
    clearsAfterFirst = back.number("clears");
    EXPECT_EQ(errors("first"), "");

    // One picture per step that has one.
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(root_ / "first"))
      if (const std::string name = entry.path().filename().string();
          entry.path().extension() == ".png" && name.size() > 3 && std::isdigit(name[0]) && name[2] == '-')
        ++pictures;
    EXPECT_EQ(pictures, static_cast<int>(kRoad.size()) - kStepsWithoutPicture);
    EXPECT_TRUE(fs::exists(root_ / "first/02-login.png"));

    // The server credited the same fight to the player's state.
    EXPECT_EQ(static_cast<long>(arrayAt(server.sample(), "cards").size()), startCards + 1);
    const auto requests = server.requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "218"), requests.end()) << "the fight's start";
  }

  // A second server on the kept state: the player logs in with what the first run won.
  auto kept = devserver::DevServer::Player::fromJson(read(state));
  ASSERT_TRUE(kept.ok()) << kept.status().toString();
  Server server(std::move(kept).value(), state);
  pointAt(server);
  EXPECT_EQ(play("second"), 0) << read(root_ / "second.out");
  server.stop();
  const auto steps = report(root_ / "second/road.txt");
  ASSERT_EQ(steps.size(), kRoad.size()) << read(root_ / "second/road.txt");
  EXPECT_EQ(stepNamed(steps, "home").number("cards"), cardsAfterFirst);
  EXPECT_EQ(stepNamed(steps, "home").number("gold"), goldAfterFirst);
  EXPECT_EQ(stepNamed(steps, "home").number("clears"), clearsAfterFirst);
  EXPECT_EQ(stepNamed(steps, "home-again").number("cards"), cardsAfterFirst + 1);
  EXPECT_EQ(static_cast<long>(arrayAt(server.sample(), "cards").size()), startCards + 2);
}

// The failure table along the road: the server refuses the fight, closes the connection while the rounds
// come, or answers a round late. A failure ends with one alert (it closes itself) over a screen the player can
// go on from; a late answer is waited for.
// How many distinct colours a block of a step's picture holds: a card's portrait has many, an empty slot's
// plain back a few.
size_t coloursIn(const fs::path& png, int left, int top, int size) {
  const std::string bytes = read(png);
  auto image = rt::decodeImage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  if (!image.ok()) return 0;
  std::set<uint32_t> colours;
  for (int y = top; y < top + size && y < image->height; ++y)
    for (int x = left; x < left + size && x < image->width; ++x) colours.insert(image->at(x, y));
  return colours.size();
}

// A new account: the role is created, the starting cards lead the line-up, and the tutorial's road through
// the first fight (no assist choice for a newcomer) ends back home with the fight credited.
TEST_F(RoadTest, ANewAccountCreatesItsRoleThenPlaysTheFirstFight) {
  const fs::path state = root_ / "newcomer-server/player-state.json";
  fs::create_directories(state.parent_path());
  Server server(sample("player/newcomer.json"), state);
  ASSERT_NE(server.port(), 0);
  const long starters = static_cast<long>(arrayAt(server.sample(), "starterCards").size());
  pointAt(server);
  EXPECT_EQ(play("newcomer"), 0) << read(root_ / "newcomer.out");
  server.stop();

  const auto steps = report(root_ / "newcomer/road.txt");
  const std::vector<std::string> expected = {"notice", "login", "create-role", "home", "chapters", "stages",
                                             "stage-intro", "stage-enter", "formation", "battle", "victory",
                                             "stages-again", "home-again", "home-idle"};
  ASSERT_EQ(steps.size(), expected.size()) << read(root_ / "newcomer/road.txt");
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(steps[i].step, expected[i]);
  EXPECT_EQ(stepNamed(steps, "create-role")["top"], "CreateRolePanel");
  const Reached& home = stepNamed(steps, "home");
  const Reached& back = stepNamed(steps, "home-again");
  EXPECT_EQ(home.number("cards"), starters);
  EXPECT_EQ(home.number("level"), 1);
  const std::string lead = stepNamed(steps, "formation")["lead"];
  EXPECT_LE(std::atoi(lead.c_str()), std::atoi(lead.substr(lead.find('/') + 1).c_str())) << lead;
  EXPECT_GT(back.number("gold"), home.number("gold"));
  EXPECT_EQ(back.number("clears"), home.number("clears") + 1);
  EXPECT_EQ(back["inGame"], "0");
  EXPECT_EQ(errors("newcomer"), "");
  // A starting card's portrait stands in the home strip's second slot (the first is under the tutorial's
  // guide): the icons are cut from the card pictures at start-up, before those pictures' decoding turn.
  EXPECT_GT(coloursIn(root_ / "newcomer/04-home.png", 160, 258, 60), 500u);
}

// A new account's line-up has one power: the one the creation shows, the one the next start shows on the kept
// state (its starting cards wear what its bag holds).
TEST_F(RoadTest, ANewAccountsPowerIsTheSameAfterARestart) {
  const fs::path state = root_ / "restart-server/player-state.json";
  fs::create_directories(state.parent_path());
  long created = 0;
  {
    Server server(sample("player/newcomer.json"), state);
    ASSERT_NE(server.port(), 0);
    pointAt(server);
    EXPECT_EQ(play("created"), 0) << read(root_ / "created.out");
    server.stop();
    const auto steps = report(root_ / "created/road.txt");
    ASSERT_FALSE(steps.empty()) << read(root_ / "created/road.txt");
    created = stepNamed(steps, "home").number("power");
    EXPECT_GT(created, 0);
  }
  auto kept = devserver::DevServer::Player::fromJson(read(state));
  ASSERT_TRUE(kept.ok()) << kept.status().toString();
  Server server(std::move(kept).value(), state);
  pointAt(server);
  EXPECT_EQ(play("restarted"), 0) << read(root_ / "restarted.out");
  server.stop();
  const auto steps = report(root_ / "restarted/road.txt");
  ASSERT_FALSE(steps.empty()) << read(root_ / "restarted/road.txt");
  EXPECT_EQ(stepNamed(steps, "home").number("power"), created);
}

// A fight the player cannot win: the enemies hold out the server's rounds, the replay ends on the defeat
// screen (where the road, waiting for a victory, stops), and nothing of a victory is credited.
TEST_F(RoadTest, ALostFightEndsOnTheDefeatScreenWithNothingCredited) {
  long cards = 0;
  Server server(sample(), root_ / "lost-state.json", [&cards](devserver::DevServer& s) {
    cards = static_cast<long>(arrayAt(s.sample(), "cards").size());
    const rt::Array& enemies = arrayAt(at(s.sample(), "battle"), "enemies");
    for (size_t i = 0; i < enemies.size(); ++i)
      if (rt::Object* enemy = enemies.get(i).asObject(); enemy && enemy->get("miHP").toNumber() > 0)
        enemy->set("miHP", 100000000.0);
    // Two rounds held out are a lost fight, as thirty are, in a fraction of the frames.
    if (rt::Object* battle = at(s.sample(), "battle").asObject()) battle->set("maxRounds", 2.0);
  });
  pointAt(server);
  EXPECT_EQ(play("lost"), 4) << read(root_ / "lost.out");
  server.stop();
  const auto steps = report(root_ / "lost/road.txt");
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(stepNamed(steps, "battle")["inGame"], "1");
  const Reached& last = steps.back();
  EXPECT_EQ(last.step, "stopped");
  EXPECT_EQ(last["at"], "victory");
  EXPECT_EQ(last["top"], "GameOverLose") << "the defeat screen stands";
  EXPECT_EQ(static_cast<long>(arrayAt(server.sample(), "cards").size()), cards) << "no card won";
  EXPECT_EQ(errors("lost"), "");
}

struct Drill {
  const char* name;
  std::function<void(devserver::DevServer&)> prepare;
  int exit;               // the client's exit code: 4 when the road stopped
  const char* stoppedAt;  // the step the road waited for at the end
  const char* top;        // the screen on top then
  const char* under;      // the centre module under it
  const char* opened;     // the one alert that opened while the road waited
  const char* windows;    // what stands at the end
  int rounds = 1;         // the round requests the server saw
  int stepFrames = 480;   // frames the road gives a step
};

void PrintTo(const Drill& drill, std::ostream* out) { *out << drill.name; }

const Drill kDrills[] = {
    {"refused",
     [](devserver::DevServer& s) {
       if (rt::Object* battle = at(s.sample(), "battle").asObject())
         battle->set("refuse", static_cast<double>(devserver::kNotLoggedIn));
     },
     // The refusal's alert closes itself; the formation stands.
     4, "battle", "GameFormation", "FightingFriends", "GameAlert", "GameFormation"},
    // The rounds are asked again on fresh connections, then the connection's alert offers to retry.
    {"closed", [](devserver::DevServer& s) { s.setFault(29, {.close = true}); }, 4, "battle", "GameFormation",
     "FightingFriends", "Alert", "GameFormation,Alert"},
    // Round replies that never bring a round: the download stops with its alert; the formation stands.
    {"stalled",
     [](devserver::DevServer& s) {
       s.answer<game::net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, game::net::SC_PACK_PLAYER_COMBAT_ROUND_RS>(
           [](const auto&, auto& rs) { rs.miTotalRoundCount = 255; });
     },
     4, "battle", "GameFormation", "FightingFriends", "Alert", "GameFormation,Alert"},
    {"late", [](devserver::DevServer& s) { s.setFault(29, {.delayMs = 1500}); }, 0, "", "Index", "", "", "", 1, 1440},
    // A round answered after the reply's time-out: the rounds are asked again on a fresh connection, the
    // late answer on the old one never lands, and the fight goes on to its end.
    {"timedOut", [](devserver::DevServer& s) { s.setFault(29, {.delayMs = 20000, .times = 1}); }, 0, "", "Index", "",
     "", "", 2, 2400},
};

class RoadDrillTest : public RoadTest, public ::testing::WithParamInterface<Drill> {};

TEST_P(RoadDrillTest, EndsInOneAlertOverAUsableScreenOrIsWaitedFor) {
  const Drill& drill = GetParam();
  Server server(sample(), root_ / (std::string(drill.name) + "-state.json"), drill.prepare);
  pointAt(server);
  // Twenty seconds of the game's time for a step that does not come.
  EXPECT_EQ(play(drill.name, drill.stepFrames), drill.exit) << read(root_ / (std::string(drill.name) + ".out"));
  server.stop();
  // The fight's start changes the player's state: whatever befell it, it was sent once.
  const auto requests = server.requests();
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "218"), 1);
  if (drill.exit == 0) {
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "29"), drill.rounds);
  }
  const auto steps = report(root_ / drill.name / "road.txt");
  ASSERT_FALSE(steps.empty());
  const Reached& last = steps.back();
  if (drill.exit == 0) {
    EXPECT_EQ(last.step, "home-idle");
    EXPECT_EQ(last["top"], drill.top);
    EXPECT_EQ(errors(drill.name), "");
    return;
  }
  EXPECT_EQ(last.step, "stopped");
  EXPECT_EQ(last["at"], drill.stoppedAt);
  EXPECT_EQ(last["top"], drill.top);
  EXPECT_EQ(last["module"], drill.under);
  EXPECT_EQ(last["opened"], drill.opened) << "one alert, and nothing else opened";
  EXPECT_EQ(last["windows"], drill.windows);
}

INSTANTIATE_TEST_SUITE_P(Failures, RoadDrillTest, ::testing::ValuesIn(kDrills),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
