#include "road/Road.h"
#include "road/StageAlerts.h"
#include "road/StageFinds.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <utility>

#include <time.h>
#include <unistd.h>

#include "engine/base/RuntimeLog.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/app/FrameTiming.h"
#include "engine/display/Stage.h"
#include "engine/render/StageRenderer.h"
#include "engine/shell/Shell.h"
#include "frame/log/Log.h"
#include "frame/g.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system/GuideAnchors.h"
#include "game/view/ScreenServices.h"
#include "game/view/copy/StoryPanel.h"
#include "game/view/home/Index.h"
#include "game/view/login/CreateRolePanel.h"
#include "game/view/login/EnterGameView.h"
#include "game/view/login/LoginView.h"
#include "game/view/login/ShouyeNotice.h"
#include "game/view/login/ShouyeNoticeBar.h"
#include "game/view/alliance/MyAllianceMainPanel.h"
#include "game/view/components/BaseButton.h"
#include "game/view/pvp/PVPRoleComponents.h"
#include "game/view/pvp/PvpPanel.h"
#include "game/view/worldboss/WorldBossPanel.h"
#include "game/view/alliance/AllianceMemberBar.h"
#include "game/view/alliance/MyAllianceMember.h"
#include "game/view/friend/FriendComponent.h"
#include "game/view/friend/FriendPanel.h"
#include "game/view/lineup/CardHome.h"
#include "game/view/lineup/CardHomeItem.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/sale/SaleComponents.h"
#include "game/view/sale/SaleRoleCard.h"
#include "game/view/user/MessageBar.h"
#include "game/view/user/MessagePanel.h"
#include "game/view/mainstage/VXStage.h"
// The battle screens last: their namespace view::game shadows ::game for the headers after them.
#include "game/view/game/GameHome.h"
#include "game/view/game/GameOverWin.h"
#include "game/view/game/PVPOver.h"

namespace road {
namespace {

// The first button of a kit's message box that stands on the display, or null.
std::shared_ptr<rt::DisplayObject> firstAlertButton(const std::shared_ptr<rt::DisplayObject>& alert) {
  for (const char* name : {"btYes", "btNo", "btExit"})
    if (auto button = namedIn(alert, name); button && button->parent() && shown(*button)) return button;
  return nullptr;
}

// The topmost of `rows` (list cells, whatever their order), or null.
template <typename Row>
std::shared_ptr<rt::DisplayObject> topRow(const std::vector<std::shared_ptr<Row>>& rows) {
  std::shared_ptr<rt::DisplayObject> top;
  for (const auto& r : rows)
    if (r && r->parent() && (!top || r->y() < top->y())) top = r;
  return top;
}

// The middle of the box a tutorial step points at (the first row of a list, a button), or the point `left`
// from the box's left edge at its middle height.
std::optional<rt::Point> anchorPoint(const char* key, std::optional<double> left = std::nullopt) {
  auto anchor = model::GuideAnchors::the().find(key);
  if (!anchor) return std::nullopt;
  const auto disp = anchor->disp.lock();
  if (!disp || !shown(*disp)) return std::nullopt;
  return disp->localToGlobal(rt::Point{anchor->x + left.value_or(anchor->width / 2), anchor->y + anchor->height / 2});
}

// A stage row's icon, where a press shows the stage's intro.
constexpr double kStageIconX = 70;
// The guild building, and the height of a building's label, which never hops.
constexpr int kGuildBuilding = 0;
constexpr double kBuildingLabelY = 15;

std::string nameOf(const std::shared_ptr<rt::DisplayObject>& object) {
  return object ? std::string(object->classInfo().shortName()) : std::string();
}

// The windows open over the main stage, the last on top (its window layer's children).
std::vector<std::shared_ptr<rt::DisplayObject>> windowsOf(const view::VXStage& stage) {
  const auto layer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(stage.getChildByName("win"));
  return layer ? layer->children() : std::vector<std::shared_ptr<rt::DisplayObject>>{};
}

}  // namespace

Road::Road(rt::Shell& shell, Options options) : shell_(shell), options_(std::move(options)) {
  buildSteps();
  std::error_code ignored;
  if (!options_.pictures.empty()) std::filesystem::create_directories(options_.pictures, ignored);
  if (!options_.report.empty()) {
    report_.open(options_.report, std::ios::binary | std::ios::trunc);
    if (!report_) rt::logError("road: cannot write the report {}", options_.report);
  }
  input_ = shell_.loop().onPhase(rt::FramePhase::Input, [this] { onInput(); });
  // After the shell's own render, which registered first: a picture shows the frame that reached its step.
  render_ = shell_.loop().onPhase(rt::FramePhase::Render, [this] { onRender(); });
}

Road::~Road() = default;

void Road::buildSteps() {
  steps_ = {
      // The start-up notice stands over the login window once its entries came in: it is closed first.
      {.name = "notice", .top = "LoginView", .point = [this]() -> std::optional<rt::Point> {
         const auto notice = findIn<view::login::ShouyeNotice>(findIn<view::login::LoginView>(shell_.stagePointer()));
         if (!notice || namedIn(notice, "waiting") || !findIn<view::login::ShouyeNoticeBar>(notice)) return std::nullopt;
         return centreOf(namedIn(notice, "close"));
       }, .settleFrames = 12},
      {.name = "login", .top = "LoginView", .point = [this]() -> std::optional<rt::Point> {
         const auto login = findIn<view::login::LoginView>(shell_.stagePointer());
         if (findIn<view::login::ShouyeNotice>(login)) return std::nullopt;
         return centreOf(namedIn(findIn<view::login::EnterGameView>(login), "enter"));
       }, .settleFrames = 12},
      {.name = "create-role", .top = "CreateRolePanel", .point = [this]() -> std::optional<rt::Point> {
         return centreOf(namedIn(findIn<view::login::CreateRolePanel>(shell_.stagePointer()), "create"));
       }, .settleFrames = 12, .optional = true},
  };
  std::vector<Step> route;
  switch (options_.route) {
    case Options::Route::Fight: route = fightSteps(); break;
    case Options::Route::Screens: route = screenSteps(); break;
    case Options::Route::Arena: route = arenaSteps(); break;
    case Options::Route::Boss: route = bossSteps(); break;
  }
  for (Step& step : route) steps_.push_back(std::move(step));
}

Road::Step Road::homeStep(std::function<std::optional<rt::Point>()> leave) {
  // The home screen stands once its origin, which slides in with the centre layer, has stood a second; the
  // road goes on by `leave`, a place that does not slide.
  auto home = [this]() -> std::optional<rt::Point> {
    const auto index = findIn<view::home::Index>(shell_.stagePointer());
    if (!index || !index->isAdded() || !shown(*index)) return std::nullopt;
    return index->localToGlobal(rt::Point{0, 0});
  };
  return {.name = "home", .top = "Index", .point = home, .settleFrames = 24, .actAt = std::move(leave)};
}

Road::Step Road::formationStep() {
  return {.name = "formation", .top = "GameFormation", .point = [] { return anchorPoint("1_5"); }};
}

Road::Step Road::battleStep() {
  return {.name = "battle", .top = "GameHome", .point = [this]() -> std::optional<rt::Point> {
            // The fight's screen, which puts both sides on its stage as it opens: the replay begins.
            if (!findIn<view::game::GameHome>(shell_.stagePointer())) return std::nullopt;
            return rt::Point{0, 0};
          }, .act = Act::None, .settleFrames = 24};
}

Road::Step Road::victoryStep(Act act) {
  return {.name = "victory", .top = "GameOverWin", .point = [this]() -> std::optional<rt::Point> {
            // Its way out stands once its tally has run.
            return centreOf(namedIn(findIn<view::battle::GameOverWin>(shell_.stagePointer()), "exit"));
          }, .act = act, .settleFrames = 12, .fightOver = true};
}

std::vector<Road::Step> Road::fightSteps() {
  Step home = homeStep([] { return anchorPoint("1_1"); });
  Step homeAgain = home;
  homeAgain.name = "home-again";
  homeAgain.act = Act::None;
  homeAgain.actAt = nullptr;
  Step idle = homeAgain;
  idle.name = "home-idle";
  idle.settleFrames = 96;
  idle.picture = false;
  return {
      home,
      {.name = "chapters", .top = "CopySpriteStart", .point = [] { return anchorPoint("1_2"); }},
      // A press on a stage's icon shows its intro beside it; the release closes it, and a tap on the row enters.
      {.name = "stages", .top = "LevelListSprite", .point = [] { return anchorPoint("1_3", kStageIconX); },
       .act = Act::Press},
      {.name = "stage-intro", .top = "IntroductionPanel", .point = [this]() -> std::optional<rt::Point> { return pressed_; },
       .act = Act::Release},
      {.name = "stage-enter", .top = "LevelListSprite", .point = [] { return anchorPoint("1_3"); }, .picture = false},
      // A player with nobody to call on goes straight to the formation.
      {.name = "assist", .top = "FightingFriends", .point = [] { return anchorPoint("1_4"); }, .optional = true},
      formationStep(),
      battleStep(),
      victoryStep(Act::Tap),
      // The victory's exit leads back to the stage list; the bottom bar's first tab leads home.
      {.name = "stages-again", .top = "LevelListSprite", .point = [] { return anchorPoint("2_1"); }, .settleFrames = 12},
      homeAgain,
      // Four seconds of the home screen on its own, its movies and polls running, for its frame costs.
      idle,
  };
}

std::vector<Road::Step> Road::arenaSteps() {
  constexpr int kArenaTab = 2;
  return {
      homeStep([this]() -> std::optional<rt::Point> {
        const auto bar = findIn<view::MenuEnd>(shell_.stagePointer());
        return bar ? centreOf(&bar->tab(kArenaTab)) : std::nullopt;
      }),
      // The first challenger's row, once the list has come (a first visit may tell of the rank reward first).
      {.name = "arena", .top = "PvpPanel", .point = [this]() -> std::optional<rt::Point> {
         std::vector<std::shared_ptr<view::pvp::PVPRoleComponents>> rows;
         allIn<view::pvp::PVPRoleComponents>(findIn<view::pvp::PvpPanel>(shell_.stagePointer()), rows);
         std::erase_if(rows, [](const auto& r) { return r->type() != view::pvp::PVPRoleComponents::FIGHT_PLAYER; });
         return centreOf(topRow(rows));
       }, .settleFrames = 12, .closesNotice = true},
      formationStep(),
      battleStep(),
      {.name = "duel-over", .top = "PVPOver", .point = [this]() -> std::optional<rt::Point> {
         return centreOf(namedIn(findIn<view::battle::PVPOver>(shell_.stagePointer()), "area"));
       }, .act = Act::None, .settleFrames = 12, .fightOver = true},
  };
}

std::vector<Road::Step> Road::bossSteps() {
  return {
      homeStep([this]() -> std::optional<rt::Point> {
        return centreOf(namedIn(findIn<view::home::Index>(shell_.stagePointer()), "worldBoss"));
      }),
      {.name = "world-boss", .top = "WorldBossPanel", .point = [this]() -> std::optional<rt::Point> {
         const auto fight = namedIn(findIn<view::worldboss::WorldBossPanel>(shell_.stagePointer()), "fight");
         // Enabled once the boss's state has come and no cool-down runs.
         const auto* button = dynamic_cast<const view::components::BaseButton*>(fight.get());
         if (!button || !button->enabled()) return std::nullopt;
         return centreOf(fight);
       }, .settleFrames = 12},
      formationStep(),
      battleStep(),
      victoryStep(Act::None),
  };
}

std::vector<Road::Step> Road::screenSteps() {
  // The home screen stands once its origin, which slides with it, has come to rest (its buildings hop).
  auto home = [this]() -> std::optional<rt::Point> {
    const auto index = findIn<view::home::Index>(shell_.stagePointer());
    if (!index || !index->isAdded() || !shown(*index)) return std::nullopt;
    return index->localToGlobal(rt::Point{0, 0});
  };
  // A building's label, which never hops.
  auto building = [this](int id) {
    return [this, id]() -> std::optional<rt::Point> {
      const auto bt = namedIn(findIn<view::home::Index>(shell_.stagePointer()), "bt" + std::to_string(id));
      if (!bt || !shown(*bt)) return std::nullopt;
      return bt->localToGlobal(rt::Point{0, kBuildingLabelY});
    };
  };
  auto tab = [this](int index) {
    return [this, index]() -> std::optional<rt::Point> {
      const auto bar = findIn<view::MenuEnd>(shell_.stagePointer());
      return bar ? centreOf(&bar->tab(index)) : std::nullopt;
    };
  };
  // A widget of the screen on top, by its name.
  auto named = [this]<typename Screen>(Screen*, std::string_view name) {
    return [this, name]() -> std::optional<rt::Point> {
      return centreOf(namedIn(findIn<Screen>(shell_.stagePointer()), name));
    };
  };
  auto hubButton = [this](std::string_view name) {
    return [this, name]() -> std::optional<rt::Point> {
      const auto hub = findIn<view::alliance::MyAllianceMainPanel>(shell_.stagePointer());
      return hub ? centreOf(std::shared_ptr<rt::DisplayObject>(hub->button(name))) : std::nullopt;
    };
  };
  // The top cell of a screen's list, by the cells' class.
  auto firstCell = [this]<typename Screen, typename Cell>(Screen*, Cell*) {
    return [this]() -> std::optional<rt::Point> {
      std::vector<std::shared_ptr<Cell>> cells;
      allIn<Cell>(findIn<Screen>(shell_.stagePointer()), cells);
      return centreOf(topRow(cells));
    };
  };
  constexpr int kHomeTab = 0, kFriendsTab = 3, kAlbum = 8, kBag = 6;
  // The fourth of the top buttons.
  auto mail = [this]() -> std::optional<rt::Point> {
    return centreOf(namedIn(findIn<view::home::Index>(shell_.stagePointer()), "topBt4"));
  };
  return {
      {.name = "home", .top = "Index", .point = home, .settleFrames = 24, .actAt = tab(kFriendsTab)},
      {.name = "friends", .top = "FriendPanel", .point = firstCell(static_cast<view::friends::FriendPanel*>(nullptr), static_cast<view::friends::FriendComponent*>(nullptr)),
       .actAt = tab(kHomeTab), .timed = true},
      {.name = "home-from-friends", .top = "Index", .point = home, .settleFrames = 12, .actAt = building(kGuildBuilding),
       .timed = true},
      {.name = "guild", .top = "MyAllianceMainPanel", .point = hubButton("members"), .timed = true},
      {.name = "guild-members", .top = "MyAllianceMember",
       .point = firstCell(static_cast<view::alliance::MyAllianceMember*>(nullptr), static_cast<view::alliance::AllianceMemberBar*>(nullptr)), .actAt = named(static_cast<view::alliance::MyAllianceMember*>(nullptr), "back"), .timed = true},
      {.name = "guild-again", .top = "MyAllianceMainPanel", .point = hubButton("members"), .actAt = hubButton("back")},
      {.name = "home-from-guild", .top = "Index", .point = home, .settleFrames = 12, .actAt = building(kAlbum)},
      {.name = "album", .top = "CardHome", .point = firstCell(static_cast<view::lineup::CardHome*>(nullptr), static_cast<view::lineup::CardHomeItem*>(nullptr)),
       .actAt = named(static_cast<view::lineup::CardHome*>(nullptr), "return"), .timed = true},
      {.name = "home-from-album", .top = "Index", .point = home, .settleFrames = 12, .actAt = building(kBag)},
      {.name = "bag", .top = "SaleRoleCard", .point = firstCell(static_cast<view::sale::SaleRoleCard*>(nullptr), static_cast<view::sale::SaleComponents*>(nullptr)),
       .actAt = named(static_cast<view::sale::SaleRoleCard*>(nullptr), "back"), .timed = true},
      {.name = "home-from-bag", .top = "Index", .point = home, .settleFrames = 12, .actAt = mail},
      {.name = "inbox", .top = "MessagePanel", .point = firstCell(static_cast<view::user::MessagePanel*>(nullptr), static_cast<view::user::MessageBar*>(nullptr)),
       .actAt = named(static_cast<view::user::MessagePanel*>(nullptr), "back"), .timed = true},
      {.name = "home-from-inbox", .top = "Index", .point = home, .act = Act::None, .settleFrames = 12, .timed = true},
  };
}

std::string Road::waitingFor() const { return finished() ? std::string() : steps_[next_].name; }

std::string Road::topScreen() const {
  const auto stage = findIn<view::VXStage>(shell_.stagePointer());
  if (stage) {
    const auto windows = windowsOf(*stage);
    if (!windows.empty()) return nameOf(windows.back());
    if (auto module = stage->module()) return nameOf(module);
  }
  return nameOf(findIn<view::login::LoginView>(shell_.stagePointer()));
}

std::string Road::holdings() const {
  std::ostringstream out;
  const auto info = view::services().info();
  const auto user = info.user();
  uint64_t clears = 0;
  const auto stages = info.copy().serverInfo().getAll();
  for (const auto& stage : stages) clears += stage.times();
  out << "cards=" << info.roleCard().getAll().size() << " gold=" << static_cast<int64_t>(user.gold())
      << " rmb=" << static_cast<int64_t>(user.rmb()) << " level=" << user.level() << " exp=" << user.exp()
      << " lead=" << user.consumption() << "/" << user.consumptionMax() << " power=" << user.combatPower() << " stages=" << stages.size() << " clears=" << clears << " inGame=" << (info.game().inGame() ? 1 : 0);
  return out.str();
}

// The processor time of the calling thread, in ms.
static double threadCpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The processor time of the whole program, in ms.
static double processCpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The resident memory of the program, in MB (0 where /proc is not there).
static long residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void Road::reach(const Step& step) {
  std::string line = "road: " + step.name + " top=" + topScreen();
  if (next_ >= 2) line.append(" ").append(holdings());  // the player's state once he has logged in
  // What it cost: the wall time since the road began, the memory, and the replay's frames once it ended.
  const auto wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began_).count();
  line.append(" wallMs=").append(std::to_string(static_cast<long>(wall)));
  line.append(" rssMb=").append(std::to_string(residentMb()));
  if (step.timed && actedAt_ && movedAt_) {
    char open[32];
    std::snprintf(open, sizeof(open), " openMs=%.1f",
                  std::chrono::duration<double, std::milli>(*movedAt_ - *actedAt_).count());
    line += open;
  }
  if (replay_.frames > 0 && step.fightOver) {
    char stats[128];
    std::snprintf(stats, sizeof(stats), " replayFrames=%lu replayMaxMs=%.2f replayMeanMs=%.2f replayCpuMaxMs=%.2f",
                  static_cast<unsigned long>(replay_.frames), replay_.maxMs, replay_.meanMs(), replayCpu_.maxMs);
    line += stats;
    line += " replayLongest=" + slowFrames(slowest_);
  }
  if (homeChanging_.frames + homeUnchanged_.frames > 0 && step.name == "home-idle") {
    char stats[192];
    std::snprintf(stats, sizeof(stats),
                  " homeFrames=%lu homeChangingMaxMs=%.2f homeChangingMeanMs=%.2f homeUnchangedMaxMs=%.3f"
                  " homeUnchangedCpuMaxMs=%.3f",
                  static_cast<unsigned long>(homeChanging_.frames + homeUnchanged_.frames), homeChanging_.maxMs,
                  homeChanging_.meanMs(), homeUnchanged_.maxMs, homeUnchangedCpu_.maxMs);
    line += stats;
    line += " homeUnchangedLongest=" + slowFrames(slowestUnchanged_);
    // The program's share of one processor while home stood on its own since the step before.
    const double standMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - reachedAt_).count();
    if (standMs > 0) {
      char idle[48];
      std::snprintf(idle, sizeof(idle), " homeIdleCpuPercent=%.2f", 100 * (processCpuMs() - reachedCpuMs_) / standMs);
      line += idle;
    }
  }
  rt::logInfo("{}", line);
  if (report_) {
    report_ << line << "\n";
    report_.flush();
  }
  if (options_.pictures.empty() || !step.picture) return;
  char file[64];
  std::snprintf(file, sizeof(file), "%02d-%s.png", ++pictures_, step.name.c_str());
  const rt::Status written = shell_.writeScreenshot((std::filesystem::path(options_.pictures) / file).string());
  pictureWritten_ = true;
  if (!written.ok()) rt::logError("road: {} not written: {}", file, written.toString());
}

void Road::noteReached() {
  reachedAt_ = std::chrono::steady_clock::now();
  reachedCpuMs_ = processCpuMs();
}

void Road::onRender() {
  ++frames_;
  // The replay's frames and the home screen's, from this frame's input to its render.
  const uint64_t skipped = shell_.renderer().framesSkipped();
  // The frame after the road wrote a picture starts late and on caches the encoding filled: the road's cost,
  // not the program's, so it is not counted.
  const bool afterPicture = std::exchange(pictureWritten_, false);
  if (frameStart_ && !afterPicture) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - *frameStart_).count();
    const double cpuMs = threadCpuMs() - frameCpuStart_;
    const std::string top = topScreen();
    if (top == "GameHome") {
      replay_.add(ms);
      replayCpu_.add(cpuMs);
      noteSlowFrame(slowest_, ms, cpuMs);
    } else if (top == "Index" && waitingFor() == "home-idle") {
      const bool unchanged = skipped > skippedBefore_;
      (unchanged ? homeUnchanged_ : homeChanging_).add(ms);
      if (unchanged) {
        homeUnchangedCpu_.add(cpuMs);
        noteSlowFrame(slowestUnchanged_, ms, cpuMs);
      }
    }
  }
  skippedBefore_ = skipped;
  if (finished() || failed_ || pending_) return;
  const Step& step = steps_[next_];
  noteWindows();
  if (frames_ - stepStart_ > options_.stepFrames) {
    failed_ = true;
    // What stands instead: the screen on top and every window open.
    std::string windows, module;
    std::vector<std::shared_ptr<rt::DisplayObject>> open;
    if (const auto stage = findIn<view::VXStage>(shell_.stagePointer())) {
      open = windowsOf(*stage);
      module = nameOf(stage->module());
    }
    collectAlerts(shell_.stagePointer(), open);
    for (const auto& w : open) windows.append(windows.empty() ? "" : ",").append(nameOf(w));
    std::string opened;
    for (const auto& name : opened_) opened.append(opened.empty() ? "" : ",").append(name);
    const std::string line = "road: stopped " + step.name + " top=" + topScreen() + " module=" + module +
                             " windows=" + windows + " opened=" + opened;
    if (report_) report_ << line << "\n";
    report_.flush();
    rt::logError("road: the step {} was not reached in {} frames; the screen on top is {}", step.name,
                 options_.stepFrames, topScreen());
    return;
  }
  const std::string top = topScreen();
  // A notice the step allows for (the kit's message box) is closed by its first button once it stands; the
  // screen under it waits.
  if (step.closesNotice) {
    std::vector<std::shared_ptr<rt::DisplayObject>> alerts;
    collectAlerts(shell_.stagePointer(), alerts);
    if (!alerts.empty()) {
      const std::optional<rt::Point> button = centreOf(firstAlertButton(alerts.back()));
      const bool same = button && seen_ && std::abs(button->x - seen_->x) < 0.5 && std::abs(button->y - seen_->y) < 0.5;
      seen_ = button;
      still_ = same ? still_ + 1 : 0;
      if (button && still_ >= step.settleFrames) {
        pending_ = std::pair{Act::Tap, *button};
        seen_.reset();
        still_ = 0;
      }
      return;
    }
  }
  // A stage's story may stand between two steps (a new account's first stage tells one): it is read through,
  // a tap a line once the line stands, without being a step of its own.
  if (top == "StoryPanel" && step.top != top) {
    const auto story = findIn<view::copy::StoryPanel>(shell_.stagePointer());
    if (story && !story->revealing() && ++storyStill_ >= kStoryLineFrames) {
      storyStill_ = 0;
      if (const auto middle = centreOf(story)) pending_ = std::pair{Act::Tap, *middle};
    }
    return;
  }
  if (step.optional && next_ + 1 < steps_.size() && top == steps_[next_ + 1].top && top != step.top) {
    ++next_;
    stepStart_ = frames_;
    seen_.reset();
    still_ = 0;
    return;
  }
  std::optional<rt::Point> point = top == step.top ? step.point() : std::nullopt;
  const bool same = point && seen_ && std::abs(point->x - seen_->x) < 0.5 && std::abs(point->y - seen_->y) < 0.5;
  seen_ = point;
  still_ = same ? still_ + 1 : 0;
  if (!same) movedAt_ = std::chrono::steady_clock::now();
  if (!point || still_ < step.settleFrames) return;
  const std::optional<rt::Point> at = step.actAt ? step.actAt() : point;
  if (!at) return;
  reach(step);
  noteReached();
  if (step.act != Act::None) pending_ = std::pair{step.act, *at};
  ++next_;
  stepStart_ = frames_;
  opened_.clear();
  seen_.reset();
  still_ = 0;
}

void Road::noteWindows() {
  // The main stage's windows, and the connection's own alerts (the kit's, over everything).
  std::vector<std::shared_ptr<rt::DisplayObject>> shown;
  if (const auto stage = findIn<view::VXStage>(shell_.stagePointer()))
    shown = windowsOf(*stage);
  collectAlerts(shell_.stagePointer(), shown);
  std::vector<const rt::DisplayObject*> now;
  for (const auto& w : shown) {
    now.push_back(w.get());
    if (std::find(shownWindows_.begin(), shownWindows_.end(), w.get()) == shownWindows_.end()) opened_.push_back(nameOf(w));
  }
  shownWindows_ = std::move(now);
}

void Road::noteSlowFrame(std::vector<SlowFrame>& slowest, double ms, double cpuMs) {
  constexpr size_t kKept = 4;
  // A frame past the fight's aim is placed in the log among what the program did about then.
  constexpr double kAimMs = 8;
  if (ms > kAimMs) rt::logInfo("road: frame {} took {:.2f} ms", shell_.loop().frameCount(), ms);
  if (slowest.size() == kKept && ms <= slowest.back().ms) return;
  const auto& loop = shell_.loop();
  SlowFrame slow{.ms = ms, .cpuMs = cpuMs, .clockStepMs = clockStepMs_, .frame = loop.frameCount()};
  const auto& timing = rt::frameTiming();
  std::copy(timing.phaseMs.begin(), timing.phaseMs.end(), slow.phaseMs.begin());
  // The render phase so far: the frame's time less the phases before it.
  double before = 0;
  for (int p = 0; p < static_cast<int>(rt::FramePhase::Render); ++p) before += slow.phaseMs[p];
  slow.phaseMs[static_cast<int>(rt::FramePhase::Render)] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - timing.began).count() - before;
  slowest.insert(std::upper_bound(slowest.begin(), slowest.end(), slow,
                                  [](const SlowFrame& a, const SlowFrame& b) { return a.ms > b.ms; }),
                 slow);
  if (slowest.size() > kKept) slowest.pop_back();
}

// "ms@frame[cpu=..,step=..,input=..,timers=..,enter=..,tweens=..,exit=..,completions=..,render=..,collect=..]" for
// each slow frame, comma-separated.
std::string Road::slowFrames(const std::vector<SlowFrame>& slowest) {
  std::string out;
  for (const auto& f : slowest) {
    char one[256];
    const auto& p = f.phaseMs;
    std::snprintf(one, sizeof(one),
                  "%s%.2f@%lu[cpu=%.2f,step=%.1f,input=%.2f,timers=%.2f,enter=%.2f,tweens=%.2f,exit=%.2f,"
                  "completions=%.2f,render=%.2f,collect=%.2f]",
                  out.empty() ? "" : ";", f.ms, static_cast<unsigned long>(f.frame), f.cpuMs, f.clockStepMs, p[0], p[1],
                  p[2], p[3], p[4], p[5], p[6], p[7]);
    out += one;
  }
  return out;
}

void Road::onInput() {
  frameStart_ = std::chrono::steady_clock::now();
  frameCpuStart_ = threadCpuMs();
  const double now = shell_.loop().now();
  clockStepMs_ = now - lastClockMs_;
  lastClockMs_ = now;
  if (!pending_) return;
  const auto [act, point] = *pending_;
  pending_.reset();
  auto& stage = shell_.stage();
  actedAt_ = *frameStart_;
  if (act == Act::Tap || act == Act::Press) stage.injectMouseDown(point.x, point.y);
  if (act == Act::Tap || act == Act::Release) stage.injectMouseUp(point.x, point.y);
  if (act == Act::Press) pressed_ = point;
}

}  // namespace road
