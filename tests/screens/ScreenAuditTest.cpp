// Every screen of the asset list as a player meets it: opened on the running program against the
// development server, for a rich player (level 35, a guild he leads, friends, mail, cards and fragments),
// let settle, pictured under build/screens/<item>.png (with a contact sheet, index.png) and audited: what
// a player would see wrong fails the test, naming the screen and the widget.
//
// The screens are audited in groups, each on a program of its own, so that the groups run side by side.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/StageRenderer.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/control/ControlCopy.h"
#include "game/control/ControlKeys.h"
#include "game/control/Scene.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_root.h"
#include "game/model/read_card.h"
#include "game/model/read_copy.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/ViewSprite.h"
#include "game/view/copy/CampaignSource.h"
#include "game/view/copy/StoryPanel.h"
#include "game/view/evolution/EvolutionPanel.h"
#include "game/view/game/GameOverLose.h"
#include "game/view/game/GameOverWin.h"
#include "game/view/getreward/ShowOneRewardPanel.h"
#include "game/view/getreward/ShowTenRewardPanel.h"
#include "game/view/guide/GuideKeys.h"
#include "game/view/guide/UserGuidView.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/mainstage/VXStage.h"
#include "game/view/strengthen/StrengthenLists.h"
#include "ui/kit/Alert.h"
#include "tests/content/ProgramFixture.h"
#include "tests/screens/ScreenAudit.h"
#include "tests/support/Widgets.h"

// Fontconfig keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using namespace program_testing;
namespace audit = screen_audit;

constexpr int kGroups = 10;
constexpr int kOpenFrames = 60;
const std::string kLoginView = "view_loginview";
const std::string kGuide = "view_user_guide";

// Screens put in the centre by "场景.切换模块"; every other screen is a window.
const std::set<std::string> kModules = {
    "view_imperialPanel", "view_imperialExamPanel", "view_worldboss", "view_MyAllianceMainPanel",
    "view_MyAllianceMember", "view_bangZhan", "view_bangpailist", "view_MyAllianceEvent", "view_MyAllianceBuilding",
    "view_allianceBless", "view_pvp_panel", "view_AllianceMainPanel", "view_AllianceJoin", "view_AllianceRank",
    "view_AllianceMyApplication", "view_sectTaskPanel", "view_materialPanel", "view_evolutionPanel",
    "view_getRewardPanel", "view_showBangPaiRewardPanel", "view_messagePanel", "view_gm",
    "view_setPanel", "view_morePanel", "view_strategyPanel", "view_strategyContentPanel", "view_addpoint_card_list",
    "view_zhenfa_list", "view_zhenfa_info", "view_changeEquipPanel", "view_myShopPanel", "view_buyRmbPanel",
    "view_friendPanel", "view_strengthenPanel", "view_index", "view_CopyModule", "view_LevelListSprite",
    "view_FightingFriends", "view_fragmentPanel"};
// Items that are rows or parts of another screen, audited where they stand, and the main stage itself.
const std::set<std::string> kParts = {"view_fragmentComponent", "view_fragmentEquipComponent",
                                      "view_DecomposeComponent", "view_saleComponents", "view_materialComponent",
                                      "view_chuanchengMaterialCard", "view_friendComponent", "view_mainStart"};

// Screens that show what their caller put in the scratch record or the models: the route writes what that
// caller writes (the first row of the hub that opens them) before the window opens.
using Route = void (*)(model::AS3TempModel);
uint32_t firstOf(const std::vector<uint32_t>& ids) { return ids.empty() ? 0 : ids.front(); }
template <typename Row>
uint32_t firstOf(const std::vector<Row>& rows) { return rows.empty() ? 0 : rows.front().serverId; }
void roleStrengthen(model::AS3TempModel temp) {
  auto& all = app::AllData::getInstance();
  temp.setStrengthenRoleCardId(firstOf(view::strengthen::StrengthenLists::roleOrder(all.info(), all.read(), temp)));
  temp.setStrengthenRoleMaterialList(rt::Array::create());
}
void equipStrengthen(model::AS3TempModel temp) {
  auto& all = app::AllData::getInstance();
  temp.setStrengthenEquipCardId(firstOf(view::strengthen::StrengthenLists::equipOrder(all.info(), all.read(), temp)));
  temp.setStrengthenEquipMaterialList(rt::Array::create());
}
template <bool Equipment>
void evolve(model::AS3TempModel temp) {
  using view::evolution::EvolutionPanel;
  auto& all = app::AllData::getInstance();
  temp.setEvolveRoleCardId(Equipment ? firstOf(EvolutionPanel::equipRows(all.info(), all.read()))
                                     : firstOf(EvolutionPanel::roleRows(all.info(), all.read())));
  temp.setEvolveRoleMaterialList(rt::Array::create());
  temp.setEvolveRoleMaterialIndex(0);
}
// The evolution hub opens the inheritance with its first card as the main one, and the inheritance opens
// its material picker with that main card still set.
void inherit(model::AS3TempModel) {
  using view::evolution::EvolutionPanel;
  auto& all = app::AllData::getInstance();
  auto c = all.info().chuancheng();
  c.setMain_server_id(static_cast<int32_t>(firstOf(EvolutionPanel::roleRows(all.info(), all.read()))));
  c.setState(1);
  c.setMaterial_server_id(0);
  c.setMaterial_plan_id(0);
  c.setShentong(true);
  c.setZhenfa(true);
}
// The card pop-up of a type shows the type its caller names: the album's first.
void heroCard(model::AS3TempModel temp) {
  for (const auto& row : app::AllData::getInstance().read().cardRole().getAll())
    if (row.Ctujian() > 0) return temp.setDisplayBigHeroCardId(static_cast<uint32_t>(row.card_id()));
}
// The stage list opens on the chapter the campaign screen's first tab names, as a tap there leaves it.
void firstChapter(model::AS3TempModel) {
  auto copy = app::AllData::getInstance().info().copy();
  const auto chapters = view::copy::CampaignSource::current().chapters(1);
  copy.setSeleteType(1);
  if (!chapters.empty()) copy.setBig(static_cast<uint32_t>(chapters.front().chapter_id()));
}
const std::map<std::string, Route> kRoutes = {
    {"view_chuanchengPanel", inherit}, {"view_chuanchengFukaPanel", inherit}, {"view_displayHeroCard", heroCard},
    {"view_LevelListSprite", firstChapter},
    {"view_roleCardStrengthenPanel", roleStrengthen}, {"view_roleCardsSelectPanel", roleStrengthen},
    {"view_equipCardStrengthenPanel", equipStrengthen}, {"view_equipCardsSelectPanel", equipStrengthen},
    {"view_roleCardEvolutionPanel", evolve<false>},     {"view_roleEvolutionSelectPanel", evolve<false>},
    {"view_equipCardEvolutionPanel", evolve<true>},     {"view_equipEvolutionSelectPanel", evolve<true>}};

// SCREEN_AUDIT_ONLY=<regex> audits only the items it matches (a folder's screens while they are mended).
std::vector<std::string> screenItems() {
  const std::string list = read(fs::path(CONTENT_SOURCE) / "assets.xml");
  std::vector<std::string> out;
  const std::regex item(R"re(<item name="(view_\w+)")re");
  const char* only = std::getenv("SCREEN_AUDIT_ONLY");
  const std::regex wanted(only && *only ? only : ".*");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), item); it != std::sregex_iterator(); ++it)
    if (!kParts.count((*it)[1]) && std::find(out.begin(), out.end(), (*it)[1]) == out.end() &&
        std::regex_search((*it)[1].str(), wanted))
      out.push_back((*it)[1]);
  return out;
}

fs::path screensDir() { return fs::path(SCREENS_DIR); }

// The sample player grown rich: level 35 in the guild he leads.
devserver::DevServer::Player richPlayer() {
  auto player = sample();
  objectAt(player.data, "player").set("miLv", 35);
  auto& role = *player.data.asObject()->get("roles").asArray()->get(0).asObject();
  role.set("miUserLv", 35);
  if (auto* guild = player.data.asObject()->get("guild").asObject())
    if (auto* member = guild->get("member").asObject()) member->set("miUserLV", 35);
  return player;
}

// Every picture of the folder, small, in rows: one sheet for a person to look over.
void writeContactSheet() {
  constexpr int kColumns = 10, kThumbWidth = 160, kThumbHeight = 284;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(screensDir()))
    if (e.path().extension() == ".png" && e.path().filename() != "index.png") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  if (files.empty()) return;
  const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
  rt::PixelImage sheet(kColumns * kThumbWidth, rows * kThumbHeight, 0xFF202020);
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string bytes = read(files[i]);
    auto image = rt::decodeImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (!image.ok() || image->width == 0 || image->height == 0) continue;
    const int left = int(i % kColumns) * kThumbWidth, top = int(i / kColumns) * kThumbHeight;
    for (int y = 0; y < kThumbHeight; ++y)
      for (int x = 0; x < kThumbWidth; ++x) {
        const int sx = x * image->width / kThumbWidth, sy = y * image->height / kThumbHeight;
        sheet.at(left + x, top + y) = image->at(sx, sy) | 0xFF000000;
      }
  }
  auto png = rt::encodePng(sheet.view());
  if (!png.ok()) return;
  // Groups finish side by side: each writes the whole sheet anew and puts it in place at once.
  const fs::path part = screensDir() / ("index.png." + std::to_string(::getpid()));
  std::ofstream(part, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), png->size());
  fs::rename(part, screensDir() / "index.png");
}

class ScreenAudit : public ProgramTest, public ::testing::WithParamInterface<int> {
 protected:
  std::shared_ptr<view::VXStage> mainStage() { return onStage<view::VXStage>(); }

  // Takes the notices off the stage, as a player answering them would, but for one that is `screen` itself.
  void answerNotices(const rt::DisplayObject* screen) {
    auto notice = [screen](const ui::Alert& a) { return &a != screen; };
    while (auto alert = onStage<ui::Alert>(notice))
      if (auto parent = alert->parent()) parent->removeChild(alert);
      else break;
  }

  // Back to the home screen with no window open.
  void home() {
    scene::closeAllWindows();
    // A notice the last screen raised (the arena's reward waiting, say) is not this screen's.
    answerNotices(nullptr);
    scene::switchModule("view_index");
    frames(20);
  }

  // The campaign's first stage as the stage list hands it over: a campaign fight with no assist.
  static void campaignStage(uint32_t gate) {
    auto info = view::services().info();
    auto copy = info.copy();
    copy.setSeleteType(1);
    copy.setBig(gate / 100 * 100);
    copy.setSmall(gate);
    copy.setHelpFriendType(0);
    copy.setHelpFriendId(0);
    info.setFightType(0);
  }

  // As the formation's start: the fetch of the fight `key` names, until every round is in.
  void fetchBattle(const char* key) {
    auto game = view::services().info().game();
    frame::g::bridge().delObjByName(game::control::keys::kPlayGameInfo);
    game.setInGame(true);
    game.setInGameReplay(false);
    bool fetched = false;
    auto end = rt::makeFunction([&fetched](rt::Args) {
      fetched = true;
      return rt::Value();
    });
    frame::g::event().runEventBridge(key, rt::Value(end), rt::Value(end));
    runUntil([&fetched] { return fetched; }, kRoadFrames);
  }

  // What a caller writes before it opens `item`, and the web side the player's notices come from.
  void prepare(const std::string& item) {
    // The chapter list writes the line and the chapter a player taps before it switches to the stage list.
    if (item == "view_LevelListSprite") {
      auto copy = view::services().info().copy();
      copy.setSeleteType(1);
      const auto open = campaign()->getTypeList(1).value_or(std::vector<model::CopyBigModel>{});
      if (!open.empty()) copy.setBig(static_cast<uint32_t>(open.front().chapter_id()));
    }
    // The formation fetches the battle of its stage and opens the battle screen once every round is in; the
    // battle's end opens the victory over it.
    if (item == "view_game" || item == "view_gameOverWin") {
      campaignStage(101);
      fetchBattle(game::control::keys::kRoundKey);
    }
    // The arena's formation, for a duel with the first challenger of the list: its end opens the duel's result.
    if (item == "view_pkover") {
      stopPump();
      const rt::Value challenger =
          objectAt(server_->sample(), "ranked").get("arena").asObject()->get("duel").asArray()->get(0);
      startPump();
      auto temp = view::services().settings().asTemp();
      temp.setPvPFightID(challenger.asObject()->get("miUserID").toUint32());
      temp.setPvPFightName(challenger.asObject()->get("mstrName").toString());
      temp.setPvPUseGoldFight(0);
      view::services().info().copy().setHelpFriendId(0);
      view::services().info().setFightType(1);
      fetchBattle(game::control::keys::kPKKey);
    }
    // The world boss's formation, for a fight the server makes a defeat: its end opens the defeat.
    if (item == "view_gameOverLose") {
      stopPump();
      auto& boss = objectAt(server_->sample(), "worldBoss");
      boss.set("lose", true);
      const uint32_t gate = boss.get("gate").toUint32();
      startPump();
      auto info = view::services().info();
      view::services().settings().asTemp().setWorldBossID(gate);
      info.copy().setSmall(gate);
      info.copy().setHelpFriendType(0);
      info.copy().setHelpFriendId(0);
      info.setFightType(3);
      info.game().setField(0);
      fetchBattle(game::control::keys::kWorldBossKey);
    }
    // The bar's friends tab fetches the friend list first; the list writes the friend picked before it opens
    // the details, and the swap follows the details.
    if (item == "view_friendPanel" || item == "view_friendInfoWin" || item == "view_friendSwapWin") {
      bool fetched = false;
      view::services().refreshFriends([&fetched] { fetched = true; }, [&fetched] { fetched = true; });
      runUntil([&fetched] { return fetched; }, kRoadFrames);
      const auto friends = view::services().info().friendList().getAll();
      if (!friends.empty()) view::services().settings().asTemp().setFriendID(friends.front().id());
    }
    // The start-up's notice stays unanswered (the login road without a notice window); the in-game board is
    // answered by the test's web side.
    if (item == "view_noticePanel") {
      auto web = view::services().settings().webMessage();
      web.setNotice_url(replaced(web.notice_url(), kWebAddress, webAddress_));
    }
  }

  // The tutorial overlay the stage keeps in its guide layer, showing the first step as the bottom bar starts
  // it for a new role: boxing the campaign tab.
  std::shared_ptr<rt::DisplayObject> showGuide() {
    auto s = mainStage();
    auto layer = s ? view::testing::named<rt::DisplayObjectContainer>(*s, "guideLayer") : nullptr;
    if (!layer || layer->numChildren() == 0) return nullptr;
    auto overlay = std::dynamic_pointer_cast<view::guide::UserGuidView>(layer->getChildAt(0));
    if (!overlay) return nullptr;
    frame::g::event().runEventBridge(view::guide::keys::kSetGuideFlow, std::string("1_1"));
    frame::g::event().runEventBridge(view::guide::keys::kShowGuide);
    runUntil([&overlay] { return overlay->boxCorner().has_value(); }, kRoadFrames);
    return overlay;
  }

  // The screen shown for `item`: opened as its callers open it and let settle.
  std::shared_ptr<rt::DisplayObject> open(const std::string& item) {
    prepare(item);
    std::shared_ptr<rt::DisplayObject> screen;
    if (auto route = kRoutes.find(item); route != kRoutes.end()) route->second(app::AllData::getInstance().sys().asTemp());
    if (item == kGuide) {
      screen = showGuide();
    } else if (item == "view_storyPanel") {
      // The battle screen opens the story of its stage's wave through the program's call, which pops the
      // scene and hands it the lines.
      app::AllData::getInstance().openStory(101, 1);
      screen = onStage<view::copy::StoryPanel>();
      frames(kOpenFrames);
    } else if (item == "view_showOneRewardPanel" || item == "view_showTenRewardPanel") {
      // A draw's result opens on the reply to the lottery's draw button and reveals the award first; its
      // draw-again bar, with the way back, comes on at the end.
      const bool ten = item == "view_showTenRewardPanel";
      scene::switchModule("view_getRewardPanel");
      frames(kOpenFrames);
      if (auto button = named(ten ? "tenDraws" : "oneDraw")) tapMiddle(*button);
      runUntil([this] {
        auto bar = named("moreButtonGroup");
        return bar && bar->parent();
      }, kRoadFrames);
      if (ten) screen = onStage<view::getreward::ShowTenRewardPanel>();
      else screen = onStage<view::getreward::ShowOneRewardPanel>();
    } else if (kModules.count(item)) {
      scene::switchModule(item);
      frames(kOpenFrames);
      if (auto s = mainStage()) screen = s->module();
    } else {
      screen = std::dynamic_pointer_cast<rt::DisplayObject>(scene::openWindow(item));
      frames(kOpenFrames);
    }
    if (screen && screen->stage()) settled(*screen);
    return screen;
  }

  // Whether the bottom bar stands in view.
  bool barShown() {
    auto s = mainStage();
    auto found = s ? view::testing::named<view::MenuEnd>(*s, "menuEnd") : nullptr;
    if (!found) return false;
    const auto& bar = *found;
    return bar.visible() && bar.stage() && bar.localToGlobal({0, 0}).y < shell_->stage().stageHeight() - 10;
  }

  // Screens with no way back of their own that give way by themselves, played on: the story taps through
  // its lines and closes, the battle plays to its result, which has the way back. Whether it did.
  bool leadsOn(const std::string& item, const std::shared_ptr<rt::DisplayObject>& screen) {
    auto tapStory = [this] {
      auto story = onStage<view::copy::StoryPanel>();
      if (!story || !story->parent()) return false;
      frames(10);
      tapMiddle(*story);
      return true;
    };
    if (item == "view_storyPanel") {
      for (int taps = 0; taps < 40 && screen->stage(); ++taps) tapStory();
      frames(5);
      return !screen->stage();
    }
    if (item == "view_game") {
      auto result = [this] {
        auto won = onStage<view::battle::GameOverWin>();
        auto lost = onStage<view::battle::GameOverLose>();
        return (won && won->exitButton() && won->exitButton()->parent()) ||
               (lost && lost->exitButton() && lost->exitButton()->parent());
      };
      runUntil([&] { return tapStory() ? false : result(); }, 4 * kRoadFrames);
      return result();
    }
    return false;
  }

  std::vector<audit::Finding> auditScreen(const std::string& item, const std::shared_ptr<rt::DisplayObject>& root) {
    // A window over the stage may hold the bar under its veil; a module must leave it usable.
    audit::Screen screen{.item = item, .root = root, .barShown = kModules.count(item) > 0 && barShown(),
                         .first = item == kLoginView};
    for (int i = 0; i < view::MenuEnd::kTabs; ++i) screen.isTab = screen.isTab || view::MenuEnd::moduleOfTab(i) == item;
    if (auto s = mainStage()) screen.bar = view::testing::named<view::MenuEnd>(*s, "menuEnd");
    auto& stage = shell_->stage();
    auto findings = audit::treeFindings(stage, screen);

    // The frame as shown, and again with the screen's texts hidden: the letters are where the two differ.
    auto& renderer = shell_->renderer();
    renderer.invalidate();
    renderer.render(stage);
    const int w = renderer.width(), h = renderer.height();
    auto copy = [&] {
      std::vector<uint32_t> out(size_t(w) * h);
      const rt::PixelView v = renderer.pixels();
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out[size_t(y) * w + x] = v.at(x, y);
      return out;
    };
    const auto shown = copy();
    (void)renderer.writePng((screensDir() / (item + ".png")).string());
    const auto texts = audit::textsOf(stage, *root);
    for (const auto& t : texts) t.object->setVisible(false);
    renderer.invalidate();
    renderer.render(stage);
    const auto bare = copy();
    for (const auto& t : texts) t.object->setVisible(true);
    renderer.invalidate();
    renderer.render(stage);
    // The stage is drawn at the renderer's size: its texts are measured in stage points.
    const double scale = w / stage.stageWidth();
    std::vector<audit::ShownText> scaled = texts;
    for (auto& t : scaled) {
      t.drawn = {t.drawn.x * scale, t.drawn.y * scale, t.drawn.width * scale, t.drawn.height * scale};
      t.clip = {t.clip.x * scale, t.clip.y * scale, t.clip.width * scale, t.clip.height * scale};
    }
    for (auto& f : audit::contrastFindings(scaled, shown, bare, w, h)) findings.push_back(std::move(f));
    return findings;
  }
};

// Findings not mended yet, one "item | widget | what" a line: they are printed, not failed, so that the audit
// guards every screen against new faults while the known ones are mended. A mended one is taken off the list.
std::set<std::string> knownFindings() {
  std::set<std::string> out;
  std::istringstream in(read(fs::path(SCREENS_SOURCE) / "known-findings.txt"));
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.insert(line);
  return out;
}

std::string keyOf(const std::string& item, const audit::Finding& f) { return item + " | " + f.widget + " | " + f.what; }

TEST_P(ScreenAudit, EveryScreenAsAPlayerMeetsIt) {
  fs::create_directories(screensDir() / "findings");
  web_ = true;  // the shop's goods, the notices and the guides are answered too
  const auto known = knownFindings();
  const auto items = screenItems();
  std::string report;
  auto audited = [&](const std::string& item, std::vector<audit::Finding> findings) {
    std::set<std::string> seen;
    std::string lines;
    size_t fresh = 0;
    for (const auto& f : findings) {
      const std::string key = keyOf(item, f);
      if (!seen.insert(key).second) continue;
      const bool isKnown = known.count(key) > 0;
      lines += std::string(isKnown ? "  known " : "  NEW   ") + f.widget + ": " + f.what +
               (f.detail.empty() ? "" : ": " + f.detail) + "\n";
      if (!isKnown) {
        ++fresh;
        report += key + "\n";
      }
    }
    // Every finding's line, for the list of known ones (build/screens/findings/<item>.txt).
    std::ofstream(screensDir() / "findings" / (item + ".txt"), std::ios::binary) << [&] {
      std::string keys;
      for (const auto& k : seen) keys += k + "\n";
      return keys;
    }();
    std::printf("audit: %s %s\n%s", item.c_str(),
                findings.empty() ? "ok" : fresh == 0 ? "known findings only" : "findings:", lines.c_str());
  };
  auto errorsSince = [&](const std::string& item, size_t before, std::vector<audit::Finding>& findings) {
    for (size_t e = before; e < errors_.size(); ++e) findings.push_back({item, "error in the log", errors_[e]});
  };

  // The login window stands before the login: audited there, in the group it falls to.
  start(richPlayer());
  for (size_t i = static_cast<size_t>(GetParam()); i < items.size(); i += kGroups)
    if (items[i] == kLoginView) {
      frames(kPanelFrames);
      std::vector<audit::Finding> findings;
      if (auto s = mainStage(); s && s->windowLayer()->numChildren() > 0)
        findings = auditScreen(kLoginView, s->windowLayer()->getChildAt(s->windowLayer()->numChildren() - 1));
      else
        findings.push_back({kLoginView, "does not open", ""});
      errorsSince(kLoginView, 0, findings);
      audited(kLoginView, std::move(findings));
    }
  loginRoad();
  untilRequested(kMailPoll);
  frames(20);

  for (size_t i = static_cast<size_t>(GetParam()); i < items.size(); i += kGroups) {
    const std::string& item = items[i];
    if (item == kLoginView) continue;
    const size_t errorsBefore = errors_.size();
    auto screen = open(item);
    std::vector<audit::Finding> findings;
    if (!screen || !screen->stage()) {
      findings.push_back({item, "does not open", ""});
    } else {
      // A notice the screen raises on arrival (the arena's first-rank notice) is answered first, as the player
      // does: its veil dims the screen on purpose until then.
      answerNotices(screen.get());
      frames(2);
      findings = auditScreen(item, screen);
    }
    const auto noWayBack = std::find_if(findings.begin(), findings.end(),
                                        [](const audit::Finding& f) { return f.what == "no way back"; });
    if (noWayBack != findings.end() && leadsOn(item, screen)) findings.erase(noWayBack);
    errorsSince(item, errorsBefore, findings);
    audited(item, std::move(findings));
    home();
  }
  writeContactSheet();
  EXPECT_EQ(report, "") << "what a player would see wrong, not known before (pictures under " << screensDir().string()
                        << ")";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenAudit, ::testing::Range(0, kGroups));

}  // namespace
