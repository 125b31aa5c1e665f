// Every screen of the asset list as a player meets it: opened on the running program against the
// development server, for a rich player (level 35, a guild he leads, friends, mail, cards and fragments) or
// his copy without a guild, brought to the state a player meets it in, let settle, pictured under
// build/screens/<item>.png (with a contact sheet, index.png) and audited: what a player would see wrong
// fails the test, naming the screen and the widget.
//
// How each screen is reached is one line of the table `kWays` below; a screen of the asset list without a
// line fails. The screens are audited in groups, each on a program of its own, so that the groups run side
// by side.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/StageRenderer.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/display/Event.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/control/ControlCopy.h"
#include "game/control/BattleFetch.h"
#include "game/control/ControlKeys.h"
#include "game/control/Scene.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read_card.h"
#include "game/model/read_copy.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/ViewSprite.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/changeEquip/ChangeEquipEquipCard.h"
#include "game/view/changeEquip/EquipSelectPanel.h"
#include "game/view/chuancheng/ChuanchengFukaPanel.h"
#include "game/view/components/DefaultTips.h"
#include "game/view/components/GameAlert.h"
#include "game/view/copy/IntroductionPanel.h"
#include "game/view/copy/LevelListSprite.h"
#include "game/view/fragment/DecomposeComponent.h"
#include "game/view/fragment/FragmentComponent.h"
#include "game/view/fragment/FragmentKeys.h"
#include "game/view/prize/GetPrizeResultView.h"
#include "game/view/pvp/PVPRoleComponents.h"
#include "game/view/quest/PrizeBar.h"
#include "game/view/copy/CampaignSource.h"
#include "game/view/copy/StoryPanel.h"
#include "game/view/evolution/EvolutionPanel.h"
#include "game/view/game/GameOverLose.h"
#include "game/view/game/GameOverWin.h"
#include "game/view/game/PVPOver.h"
#include "game/view/getreward/ShowOneRewardPanel.h"
#include "game/view/getreward/ShowTenRewardPanel.h"
#include "game/view/guide/GuideKeys.h"
#include "game/view/guide/UserGuidView.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/mainstage/VXStage.h"
#include "game/view/sale/SaleRoleCard.h"
#include "game/view/shop/BuyRmbBar.h"
#include "game/view/shop/ShopKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/user/MessageBar.h"
#include "game/handle/HandleKeys.h"
#include "game/handle/StrengthenLists.h"
#include "game/view/worldboss/HurtPlayerComponent.h"
#include "game/view/worldboss/WorldBossPanel.h"
#include "game/model/rules/Evolution.h"
#include "game/model/rules/Strengthening.h"
#include "game/model/rules/Training.h"
#include "game/model/rules/cards/CampaignRules.h"
#include "game/model/rules/cards/EvolutionRules.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "tests/support/ListCells.h"
#include "ui/kit/Alert.h"
#include "ui/kit/ScrollPaneContent.h"
#include "tests/content/ProgramFixture.h"
#include "tests/integration/Ledger.h"
#include "tests/screens/ScreenAudit.h"
#include "tests/support/RichPlayers.h"
#include "tests/support/Widgets.h"

// Fontconfig keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using namespace program_testing;
namespace audit = screen_audit;

constexpr int kLeaderGroups = 10, kGuildlessGroups = 1;
constexpr int kOpenFrames = 60;
const std::string kLoginView = "view_loginview";

// What a caller writes in the scratch record or the models before it opens a screen that shows it (the first
// row of the hub that opens them).
using Writes = void (*)(model::AS3TempModel);
uint32_t firstOf(const std::vector<uint32_t>& ids) { return ids.empty() ? 0 : ids.front(); }
template <typename Row>
uint32_t firstOf(const std::vector<Row>& rows) { return rows.empty() ? 0 : rows.front().serverId; }
using view::strengthen::arrayOf;
// The strengthening windows as a player leaves the picker: the hub's first card with the material the picker's
// automatic choice gives.
void roleStrengthen(model::AS3TempModel temp) {
  auto& all = app::AllData::getInstance();
  const uint32_t main = firstOf(handle::StrengthenLists::roleOrder(all.info(), all.read(), temp));
  temp.setStrengthenRoleCardId(main);
  temp.setStrengthenRoleMaterialList(arrayOf(model::rules::selectMaterial(all.info(), all.read(), main, true)));
}
// The equipment picker offers every unworn piece but the main one: the first two picked.
void equipStrengthen(model::AS3TempModel temp) {
  auto& all = app::AllData::getInstance();
  const uint32_t main = firstOf(handle::StrengthenLists::equipOrder(all.info(), all.read(), temp));
  temp.setStrengthenEquipCardId(main);
  std::vector<uint32_t> picked;
  for (const auto& row : model::rules::equipMaterialRows(all.info(), all.read(), main, {}))
    if (row.canSelect && picked.size() < 2) picked.push_back(row.serverId);
  temp.setStrengthenEquipMaterialList(arrayOf(picked));
}
// The evolution windows with the hub's first card; its material picker as a tap on a slot opens it: the first
// card of the hub and the first of its slots that the player owns something for.
template <bool Equipment>
void evolve(model::AS3TempModel temp) {
  using view::evolution::EvolutionPanel;
  auto& all = app::AllData::getInstance();
  const auto rows = Equipment ? EvolutionPanel::equipRows(all.info(), all.read()) : EvolutionPanel::roleRows(all.info(), all.read());
  temp.setEvolveRoleCardId(firstOf(rows));
  temp.setEvolveRoleMaterialList(rt::Array::create());
  temp.setEvolveRoleMaterialIndex(0);
  std::vector<uint32_t> cards, equips;
  for (const auto& c : all.info().roleCard().getAll()) cards.push_back(c.serverId());
  for (const auto& p : all.info().props().getAll())
    if (p.type() == 2) equips.push_back(p.serverId());
  const auto stock = model::rules::stockOf(all.info(), all.read(), cards, equips);
  for (const auto& row : rows) {
    std::optional<std::vector<model::cards::RecipeSlot>> recipe;
    const rt::Value id(static_cast<double>(row.serverId));
    if (Equipment) {
      const auto item = all.info().props().getItem("serverId", id);
      if (auto r = item ? all.read().cardEquipEvolution().getItem("equip_ID", rt::Value(static_cast<double>(item->planId())))
                        : std::nullopt)
        recipe = model::cards::recipeSlots(*r);
    } else {
      const auto card = all.info().roleCard().getItem("serverId", id);
      if (auto r = card ? all.read().cardRoleEvolution().getItem("card_ID", rt::Value(static_cast<double>(card->planId())))
                        : std::nullopt)
        recipe = model::cards::recipeSlots(*r);
    }
    if (!recipe) continue;
    const auto slots = model::rules::orderMInfo(*recipe);
    for (size_t index = 0; index < slots.size(); ++index)
      if (!model::rules::pickerRows(stock, slots, {}, index, row.serverId, !Equipment).empty()) {
        temp.setEvolveRoleCardId(row.serverId);
        temp.setEvolveRoleMaterialIndex(static_cast<uint32_t>(index));
        return;
      }
  }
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
// The inheritance with a material chosen, as its picker hands back the first card it offers.
void inheritMaterial(model::AS3TempModel temp) {
  inherit(temp);
  auto& all = app::AllData::getInstance();
  auto c = all.info().chuancheng();
  const auto offered = view::chuancheng::ChuanchengFukaPanel::candidates(
      all.info(), all.read(), static_cast<uint32_t>(c.main_server_id()));
  const auto card = offered.empty() ? std::nullopt
                                    : all.info().roleCard().getItem("serverId", rt::Value(static_cast<double>(offered.front())));
  if (!card) return;
  c.setZhenfa(card->zhenFaSkillsId() > 0);
  c.setMaterial_server_id(static_cast<int32_t>(card->serverId()));
  c.setState(2);
}
// The adding and washing windows of the card list's first card, as a tap on its row leaves them.
void trainingCard(model::AS3TempModel temp) {
  temp.setAddPointServerID(firstOf(view::addpoint::trainingCards()));
  temp.setAddPointFriendID(0);
}
// The equipment window of the line-up's first card, as the card list hands it over.
void equipChange(model::AS3TempModel temp) { temp.setChangeEquipRoleCardId(app::AllData::getInstance().info().team().item1()); }
// The formation skill detail of the line-up's first card, as the skill list hands it over.
void formationCard(model::AS3TempModel temp) { temp.setZhenfaInfoID(app::AllData::getInstance().info().team().item1()); }
// The card pop-up of a type shows the type its caller names: the album's first.
void heroCard(model::AS3TempModel temp) {
  for (const auto& row : app::AllData::getInstance().read().cardRole().getAll())
    if (row.Ctujian() > 0) return temp.setDisplayBigHeroCardId(static_cast<uint32_t>(row.card_id()));
}
// The equipment pop-up shows the piece its caller names: the album's first equipment.
void equipCard(model::AS3TempModel temp) {
  for (const auto& row : app::AllData::getInstance().read().cardEquip().getAll())
    if (row.display() == 1) {
      temp.setDisplayBigEquipServerId(static_cast<uint32_t>(row.Id()));
      temp.setDisplayBigEquipPlanOrSvr(true);
      return;
    }
}
// The stage list opens on the chapter the campaign screen's first tab names, as a tap there leaves it.
void firstChapter(model::AS3TempModel) {
  auto copy = app::AllData::getInstance().info().copy();
  const auto chapters = view::copy::CampaignSource::current().chapters(1);
  copy.setSeleteType(1);
  if (!chapters.empty()) copy.setBig(static_cast<uint32_t>(chapters.front().chapter_id()));
}
// The chapter the stage list opens on as the player has just reached it: its first stage open and not fought
// yet, as the server lists a stage newly opened. The campaign's row and the stage list mark both new.
void newChapter(model::AS3TempModel temp) {
  firstChapter(temp);
  auto& all = app::AllData::getInstance();
  const auto gates = model::cards::chapterGates(all.read().copyConnection(), static_cast<int32_t>(all.info().copy().big()));
  if (gates.empty()) return;
  if (auto row = all.info().copy().serverInfo().getItem("id", rt::Value(static_cast<double>(gates.front()))))
    row->setQuality(0);
}
// The exam lobby's start with a free try, then the subject list's first subject.
void examSubject(model::AS3TempModel) {
  auto exam = app::AllData::getInstance().info().exam();
  exam.setExamType(0);
  exam.setAnswerType(1);
}

// The view items of the asset list, each once, in its order.
std::vector<std::string> assetItems() {
  const std::string list = read(fs::path(CONTENT_SOURCE) / "assets.xml");
  std::vector<std::string> out;
  const std::regex item(R"re(<item name="(view_\w+)")re");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), item); it != std::sregex_iterator(); ++it)
    if (std::find(out.begin(), out.end(), (*it)[1]) == out.end()) out.push_back((*it)[1]);
  return out;
}

fs::path screensDir() { return fs::path(SCREENS_DIR); }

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

struct Way;
const Way* wayOf(std::string_view item);

class ScreenAudit : public ProgramTest, public ::testing::WithParamInterface<int> {
 public:
  // --- What a caller does before the screen opens ---------------------------------------------------------

  // The formation fetches the battle of its stage and opens the battle screen once every round is in; the
  // battle's end opens the victory over it.
  void campaignBattle() {
    campaignStage(101);
    fetchBattle(game::control::keys::kRoundKey);
  }
  // The arena's formation, for a duel with the first challenger of the list: its end opens the duel's result.
  void duel() {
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
  // A war the guild declared a moment ago, and the guild-war formation for an attack on its first stronghold,
  // as the stronghold list writes it: its end opens the fight's result.
  void guildWarFight() {
    guildWarDeclared();
    auto info = view::services().info();
    auto temp = view::services().settings().asTemp();
    stopPump();
    const rt::Value defender = objectAt(server_->sample(), "guildWar").get("enemyDefenders").asArray()->get(0);
    startPump();
    info.setFightType(2);
    temp.setAttackJuDianID(1);
    temp.setComparePlayerID(defender.asObject()->get("miUserID").toUint32());
    temp.setPvPFightName(defender.asObject()->get("miName").toString());
    info.copy().setHelpFriendId(0);
    info.copy().setHelpFriendType(0);
    fetchBattle(game::control::keys::kBangZhanKey);
  }
  // A war the guild declared a moment ago, on the server.
  void guildWarDeclared() {
    stopPump();
    auto& war = objectAt(server_->sample(), "guildWar");
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    war.set("war", rt::Value(rt::Object::create({{"guildId", 1}, {"name", "G1"},
                                                  {"openedAt", static_cast<double>(now.count())}, {"loot", 0},
                                                  {"captures", rt::Value(rt::Array::create())}})));
    startPump();
  }
  // The world boss's formation, for a fight the server makes a defeat: its end opens the defeat.
  void bossDefeat() { bossFight(true); }
  // The same for a fight the server makes a victory: its end opens the victory.
  void bossVictory() { bossFight(false); }
  void bossFight(bool lose) {
    stopPump();
    auto& boss = objectAt(server_->sample(), "worldBoss");
    boss.set("lose", lose);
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
  void friends() {
    bool fetched = false;
    view::services().refreshFriends([&fetched] { fetched = true; }, [&fetched] { fetched = true; });
    runUntil([&fetched] { return fetched; }, kRoadFrames);
    const auto list = view::services().info().friendList().getAll();
    if (!list.empty()) view::services().settings().asTemp().setFriendID(list.front().id());
  }
  // The adding window with a friend to bless the training, as the friend picker hands him back: the first the
  // picker lets the player choose.
  void blessingFriend() {
    friends();
    auto& s = view::services();
    const auto pick = model::rules::training::pickBlessingFriend(s.info().friendList().getAll(),
                                                                 model::rules::training::nowSeconds(s.nowMs()));
    s.settings().asTemp().setAddPointFriendID(pick.value_or(0));
  }
  // The guild's screens are reached from its hub, which asks for the guild's news and chat on arrival; the
  // player then leaves it for the others.
  void guildHub() {
    scene::switchModule("view_MyAllianceMainPanel");
    frames(kOpenFrames);
    if (auto s = mainStage(); s && s->module()) settled(*s->module());
  }
  // The inbox as a player opens it from home after a visit to the guild hub, which asks for the mail again.
  void backFromGuildHub() {
    guildHub();
    scene::switchModule("view_index");
    frames(kOpenFrames);
    if (auto s = mainStage(); s && s->module()) settled(*s->module());
  }
  // The arena's top list opens the comparison with the player of the row tapped: its first.
  void compareTopPlayer() {
    stopPump();
    const rt::Value top = objectAt(server_->sample(), "ranked").get("arena").asObject()->get("top").asArray()->get(0);
    startPump();
    view::services().settings().asTemp().setComparePlayerID(top.asObject()->get("miUserID").toUint32());
  }
  // The start-up's notice stays unanswered (the login road without a notice window); the in-game board is
  // answered by the test's web side.
  void noticeBoard() {
    auto web = view::services().settings().webMessage();
    web.setNotice_url(replaced(web.notice_url(), kWebAddress, webAddress_));
  }

  // --- Screens opened by the road a player takes rather than by a scene call ------------------------------

  // The tutorial overlay the stage keeps in its guide layer, showing the first step as the bottom bar starts
  // it for a new role: boxing the campaign tab.
  std::shared_ptr<rt::DisplayObject> guide() {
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
  // The battle screen opens the story of its stage's wave through the program's call, which pops the scene
  // and hands it the lines.
  std::shared_ptr<rt::DisplayObject> story() {
    app::AllData::getInstance().openStory(101, 1);
    auto screen = onStage<view::copy::StoryPanel>();
    frames(kOpenFrames);
    return screen;
  }
  // A draw's result opens on the reply to the lottery's draw button and reveals the award first; its
  // draw-again bar, with the way back, comes on at the end.
  std::shared_ptr<rt::DisplayObject> draw(bool ten) {
    scene::switchModule("view_getRewardPanel");
    frames(kOpenFrames);
    if (auto button = named(ten ? "tenDraws" : "oneDraw")) act(*button);
    runUntil([this] {
      auto bar = named("moreButtonGroup");
      return bar && bar->parent();
    }, kRoadFrames);
    if (ten) return onStage<view::getreward::ShowTenRewardPanel>();
    return onStage<view::getreward::ShowOneRewardPanel>();
  }
  // The lobby's entry `index` (found, join, ranking, applications) tapped: the join list and the ranking ask
  // for their guilds before they open.
  std::shared_ptr<rt::DisplayObject> lobbyEntry(size_t index) {
    scene::switchModule("view_AllianceMainPanel");
    frames(kOpenFrames);
    auto lobby = mainStage() ? mainStage()->module() : nullptr;
    auto* hub = dynamic_cast<rt::DisplayObjectContainer*>(lobby.get());
    auto list = hub ? view::testing::named<ui::ScrollPaneContent>(*hub, "entries") : nullptr;
    if (!list) return nullptr;
    settled(*lobby);
    const auto rows = view::testing::cells<rt::DisplayObject>(*list);
    if (rows.size() <= index) return nullptr;
    return leaveBy(*rows[index], lobby);
  }
  // The hub's button `name` tapped: the events ask for the guild's log before they open.
  std::shared_ptr<rt::DisplayObject> hubEntry(std::string_view name) {
    guildHub();
    auto hub = mainStage() ? mainStage()->module() : nullptr;
    auto* panel = dynamic_cast<rt::DisplayObjectContainer*>(hub.get());
    auto button = panel ? view::testing::named(*panel, std::string(name)) : nullptr;
    if (!button) return nullptr;
    return leaveBy(*button, hub);
  }
  // A tap on `widget` of the module `from`: the module it leads to, once it stands.
  std::shared_ptr<rt::DisplayObject> leaveBy(const rt::DisplayObject& widget, const std::shared_ptr<rt::DisplayObject>& from) {
    tapMiddle(widget);
    runUntil([&] {
      auto s = mainStage();
      return s && s->module() && s->module() != from;
    }, kRoadFrames);
    frames(kOpenFrames);
    return mainStage() ? mainStage()->module() : nullptr;
  }
  std::shared_ptr<rt::DisplayObject> guildEvents() { return hubEntry("events"); }
  std::shared_ptr<rt::DisplayObject> joinList() { return lobbyEntry(1); }
  std::shared_ptr<rt::DisplayObject> guildRanking() { return lobbyEntry(2); }
  std::shared_ptr<rt::DisplayObject> drawOne() { return draw(false); }
  std::shared_ptr<rt::DisplayObject> drawTen() { return draw(true); }

  // --- The taps of a screen's main action: once, or as a player's double tap -----------------------------

  // A tap on the action at the middle of `target`, or at a point of it.
  void act(const rt::DisplayObject& target) {
    const rt::Rectangle box = target.getBounds(&target);
    actAt(target, box.x + box.width / 2, box.y + box.height / 2);
  }
  // In the double-tap run the spot is tapped again 100 ms after the first tap went down, where the finger
  // was, whatever the first tap put there: one intention, which must act once.
  void actAt(const rt::DisplayObject& target, double x, double y) {
    if (!doubleTaps_) return tapAt(target, x, y);
    const rt::Point p = target.localToGlobal({x, y});
    auto& stage = shell_->stage();
    const int gap = std::max(2, static_cast<int>(std::lround(kSecondTapAfterMs / shell_->loop().frameIntervalMs())));
    const int held = std::min(2, gap - 1);
    stage.injectMouseDown(p.x, p.y);
    frames(held);
    stage.injectMouseUp(p.x, p.y);
    frames(gap - held);
    stage.injectMouseDown(p.x, p.y);
    frames(held);
    stage.injectMouseUp(p.x, p.y);
    frames(5);
  }
  static constexpr double kSecondTapAfterMs = 100;
  // Whether the acting way being played taps its action twice.
  bool doubleTaps_ = false;

  // --- A screen's main action, played as the window tour plays it: what it opens is audited ---------------

  // The fragments' first row that composes, tapped, and the composition confirmed: the gains panel.
  std::shared_ptr<rt::DisplayObject> composed() {
    auto panel = moduleStanding("view_fragmentPanel");
    auto row = firstRow<view::fragment::FragmentComponent>(panel, [](const auto& r) { return r.isCanFragment == 1; });
    if (!row) return nullptr;
    tapMiddle(*row);
    return answered(1, true) ? gainsHeld() : nullptr;
  }
  // The decomposition tab's first card, tapped, and its decomposition confirmed: the gains panel.
  std::shared_ptr<rt::DisplayObject> decomposed() {
    auto [panel, tab] = moduleWith("view_fragmentPanel", std::string(view::fragment::keys::kTextTabDecompose));
    if (!tab) return nullptr;
    tapMiddle(*tab);
    frames(20);
    auto row = firstRow<view::fragment::DecomposeComponent>(panel);
    if (!row) return nullptr;
    tapMiddle(*row);
    return answered(1, true) ? gainsHeld() : nullptr;
  }
  // The task rewards' first claimable row claimed: the window as the claim leaves it, its gains flown off.
  void claimOne(const std::shared_ptr<rt::DisplayObject>& screen) {
    auto row = firstRow<view::quest::PrizeBar>(screen, [](const auto& r) { return r.isOpen(); });
    if (!row) return;
    actAt(*row, view::quest::PrizeBar::kWidth - 70, view::quest::PrizeBar::kHeight / 2);
    gainsHeld();
    runUntil([this] { return !onStage<view::prize::GetPrizeResultView>(); }, kRoadFrames);
    frames(20);
  }
  // The window `item` opened and standing, with its widget `name`; both null when either is missing.
  std::pair<std::shared_ptr<rt::DisplayObject>, std::shared_ptr<rt::DisplayObject>> windowWith(const std::string& item,
                                                                                              const std::string& name) {
    auto screen = std::dynamic_pointer_cast<rt::DisplayObject>(scene::openWindow(item));
    frames(kOpenFrames);
    auto* window = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    auto widget = window ? view::testing::named(*window, name) : nullptr;
    if (!widget) return {};
    settled(*screen);
    return {screen, widget};
  }
  // The task rewards' claim-all: the gains panel.
  std::shared_ptr<rt::DisplayObject> claimedAll() {
    auto [screen, button] = windowWith("view_quest_getPrizePanel", "claimAll");
    if (!button) return nullptr;
    act(*button);
    return gainsHeld();
  }
  // The equipment picker's first piece chosen (a tap shows its button) and put on the line-up's first card: what
  // stands once the reply is in.
  std::shared_ptr<rt::DisplayObject> putOn() {
    auto screen = std::dynamic_pointer_cast<rt::DisplayObject>(scene::openWindow("view_equipSelectPanel"));
    if (!screen) return nullptr;
    frames(kOpenFrames);
    settled(*screen);
    std::shared_ptr<view::changeEquip::ChangeEquipEquipCard> row;
    runUntil([&] { return (row = firstRow<view::changeEquip::ChangeEquipEquipCard>(screen)) != nullptr; }, kRoadFrames);
    if (!row) return nullptr;
    tapAt(*row, view::changeEquip::ChangeEquipEquipCard::kWidth / 2, view::changeEquip::ChangeEquipEquipCard::kHeight / 2);
    frames(10);
    auto button = view::testing::named(*row, std::string(view::changeEquip::ChangeEquipEquipCard::kButtonPart));
    if (!button) return nullptr;
    const size_t before = requests().size();
    act(*button);
    runUntil([&] { return requests().size() > before; }, kRoadFrames);
    frames(kOpenFrames);
    if (screen->stage()) return screen;
    auto s = mainStage();
    return s ? s->module() : nullptr;
  }
  // The strengthening's button pressed with the material chosen (and a notice it raises answered): the window
  // once the success has played.
  void strengthen(const std::shared_ptr<rt::DisplayObject>& screen) {
    auto* window = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    auto button = window ? view::testing::named(*window, "main") : nullptr;
    if (!button) return;
    const size_t before = requests().size();
    act(*button);
    frames(10);
    if (onStage<view::components::GameAlert>()) answered(1, true);
    runUntil([&] { return requests().size() > before; }, kRoadFrames);
    frames(6 * kOpenFrames);
  }
  // The stage list's first stage pressed on its icon, the finger held: the stage's intro beside it.
  std::shared_ptr<rt::DisplayObject> stageIntro() {
    auto list = std::dynamic_pointer_cast<view::copy::LevelListSprite>(moduleStanding("view_LevelListSprite"));
    if (!list) return nullptr;
    const auto rows = view::testing::cells<rt::DisplayObject>(*list, "stages");
    if (rows.empty()) return nullptr;
    const rt::Rectangle box = rows.front()->getBounds(rows.front().get());
    const rt::Point at = rows.front()->localToGlobal({kStageIconX, box.y + box.height / 2});
    shell_->stage().injectMouseDown(at.x, at.y);
    held_ = at;
    frames(kOpenFrames);
    return onStage<view::copy::IntroductionPanel>();
  }
  // The module `item` switched to, standing.
  std::shared_ptr<rt::DisplayObject> moduleStanding(const std::string& item) {
    scene::switchModule(item);
    frames(kOpenFrames);
    auto s = mainStage();
    auto module = s ? s->module() : nullptr;
    if (module) settled(*module);
    return module;
  }
  // The module `item` switched to and standing, with its widget `name`; both null when either is missing.
  std::pair<std::shared_ptr<rt::DisplayObject>, std::shared_ptr<rt::DisplayObject>> moduleWith(const std::string& item,
                                                                                              const std::string& name) {
    auto module = moduleStanding(item);
    auto* root = dynamic_cast<rt::DisplayObjectContainer*>(module.get());
    auto widget = root ? view::testing::named(*root, name) : nullptr;
    if (!widget) return {};
    return {module, widget};
  }
  // The first row in view of the screen's lists that is a `Row` and passes `test`.
  template <typename Row>
  std::shared_ptr<Row> firstRow(const std::shared_ptr<rt::DisplayObject>& screen,
                                const std::function<bool(const Row&)>& test = {}) {
    auto* root = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    if (!root) return nullptr;
    std::shared_ptr<Row> found;
    std::function<void(const rt::DisplayObjectContainer&)> walk = [&](const rt::DisplayObjectContainer& c) {
      for (int i = 0; i < c.numChildren() && !found; ++i) {
        auto child = c.getChildAt(i);
        if (auto list = std::dynamic_pointer_cast<ui::ScrollPaneContent>(child)) {
          for (const auto& row : view::testing::cells<Row>(*list))
            if (!found && (!test || test(*row))) found = row;
        } else if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) {
          walk(*inner);
        }
      }
    };
    walk(*root);
    return found;
  }
  // Button `n` (from 1) of the alert on top tapped, once it stands; as the action's tap when it commits it.
  bool answered(int n, bool action = false) {
    std::shared_ptr<view::components::GameAlert> alert;
    runUntil([&] { return (alert = onStage<view::components::GameAlert>()) && alert->button(n - 1); }, kRoadFrames);
    if (!alert || !alert->button(n - 1)) return false;
    settled(*alert);
    if (action) act(*alert->button(n - 1));
    else tapMiddle(*alert->button(n - 1));
    return true;
  }
  // The gains panel once it holds, its texts shown, before its icons fly off.
  std::shared_ptr<rt::DisplayObject> gainsHeld() {
    using Panel = view::prize::GetPrizeResultView;
    std::shared_ptr<Panel> panel;
    runUntil([&] { return (panel = onStage<Panel>()) && panel->phase() == Panel::Phase::Holding; }, kRoadFrames);
    return panel && panel->phase() == Panel::Phase::Holding ? panel : nullptr;
  }

  // --- The toasts a player's action raises: the toast audited once it has faded in ------------------------

  // The toast standing, wholly faded in.
  std::shared_ptr<rt::DisplayObject> toastShown() {
    using Toast = view::components::DefaultTips;
    std::shared_ptr<Toast> toast;
    runUntil([&] { return (toast = onStage<Toast>()) && toast->playing() && toast->alpha() >= 1; }, kRoadFrames);
    return toast && toast->playing() ? toast : nullptr;
  }
  // The ticked cards sold, their confirmation answered.
  std::shared_ptr<rt::DisplayObject> soldToast() {
    auto screen = std::dynamic_pointer_cast<rt::DisplayObject>(scene::openWindow("view_saleRoleCard"));
    frames(kOpenFrames);
    if (!screen) return nullptr;
    settled(*screen);
    tickForSale(screen);
    auto* window = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    auto sell = window ? view::testing::named(*window, "sell") : nullptr;
    if (!sell) return nullptr;
    act(*sell);
    frames(10);
    if (onStage<view::components::GameAlert>()) answered(1, true);
    return toastShown();
  }
  // `text` typed into the field `field` of the window `item` and its button `button` tapped: the toast it raises.
  std::shared_ptr<rt::DisplayObject> typedToast(const std::string& item, const std::string& field,
                                                const std::string& button, const std::string& text) {
    auto screen = std::dynamic_pointer_cast<rt::DisplayObject>(scene::openWindow(item));
    frames(kOpenFrames);
    auto* window = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    auto input = window ? view::testing::named<rt::TextField>(*window, field) : nullptr;
    auto tapped = window ? view::testing::named(*window, button) : nullptr;
    if (!input || !tapped) return nullptr;
    settled(*screen);
    input->setText(text);
    input->dispatchEvent(rt::Event::create(rt::Event::CHANGE));
    act(*tapped);
    return toastShown();
  }
  // A new name typed and confirmed.
  std::shared_ptr<rt::DisplayObject> renamedToast() { return typedToast("view_changeNamePanel", "input", "confirm", "云中客"); }
  // A purchase the server credited, as the top-up poller asks after it.
  std::shared_ptr<rt::DisplayObject> toppedUpToast() {
    // A toast still showing takes no other until it has gone.
    runUntil([this] {
      auto shown = onStage<view::components::DefaultTips>();
      return !shown || !shown->playing();
    }, kRoadFrames);
    stopPump();
    auto& player = objectAt(server_->sample(), "player");
    player.set("miRechargeValue", player.get("miRechargeValue").toNumber() + 60);
    startPump();
    frame::g::event().runEventBridge(game::control::keys::kTopUpQueryTimer);
    return toastShown();
  }
  // The formation of the campaign's first stage, its start pressed: the fight fetched and played to its
  // result, which is audited.
  std::shared_ptr<rt::DisplayObject> startedFight() {
    campaignStage(101);
    auto [screen, start] = windowWith("view_gameFormation", "start");
    if (!start) return nullptr;
    act(*start);
    if (!leadsOn("view_game", screen)) return nullptr;
    if (auto won = onStage<view::battle::GameOverWin>()) return won;
    return onStage<view::battle::GameOverLose>();
  }
  // A short name typed into the founding window and the guild founded: the notice the founding raises.
  std::shared_ptr<rt::DisplayObject> founded() {
    auto [screen, create] = windowWith("view_AllianceCreate", "create");
    auto* window = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    auto name = window ? view::testing::named<rt::TextField>(*window, "name") : nullptr;
    if (!create || !name) return nullptr;
    name->setText("abc");
    name->dispatchEvent(rt::Event::create(rt::Event::CHANGE));
    frames(5);
    const size_t before = requests().size();
    act(*create);
    runUntil([&] { return requests().size() > before; }, kRoadFrames);
    std::shared_ptr<view::components::GameAlert> notice;
    runUntil([&] { return (notice = onStage<view::components::GameAlert>()) != nullptr; }, kRoadFrames);
    if (notice) settled(*notice);
    return notice;
  }
  // The shop's first goods (60 ingots) tapped: the stand-in store pays the order, and the top-up query that
  // follows credits it: the toast that says so.
  std::shared_ptr<rt::DisplayObject> boughtToast() {
    auto panel = moduleStanding("view_buyRmbPanel");
    std::shared_ptr<view::shop::BuyRmbBar> row;
    runUntil([&] { return (row = firstRow<view::shop::BuyRmbBar>(panel)) != nullptr; }, kRoadFrames);
    if (!row) return nullptr;
    runUntil([this] {
      auto shown = onStage<view::components::DefaultTips>();
      return !shown || !shown->playing();
    }, kRoadFrames);
    act(*row);
    return toastShown();
  }
  // The shop's energy entry tapped and the purchase confirmed: the shop once the reply is in.
  std::shared_ptr<rt::DisplayObject> boughtEnergy() {
    auto [shop, entry] = moduleWith("view_myShopPanel", std::string(view::shop::keys::kImgPower));
    if (!entry) return nullptr;
    tapMiddle(*entry);
    const size_t before = requests().size();
    if (!answered(1, true)) return nullptr;
    runUntil([&] { return requests().size() > before; }, kRoadFrames);
    frames(kOpenFrames);
    return shop;
  }
  // A message typed to the first friend and sent.
  std::shared_ptr<rt::DisplayObject> messageToast() { return typedToast("view_friendInfoWin", "message", "btSend", "明日同去论剑"); }

  // --- The state a player brings a screen to once it stands ----------------------------------------------

  // The inbox's first row of a message of `kind` with its action button, the button tapped.
  bool tapMessageAction(uint32_t kind) {
    // The inbox holds its rows in a holder of their own within its pane.
    auto row = onStage<view::user::MessageBar>([kind](const auto& r) {
      return r.data() && r.data()->message_type() == kind && r.data()->finshState() == 0;
    });
    auto button = row ? view::testing::named(*row, std::string(view::user::MessageBar::kActionPart)) : nullptr;
    if (!button) {
      ADD_FAILURE() << "the inbox shows no message of kind " << kind << " with its button";
      return false;
    }
    act(*button);
    return true;
  }
  // The friend's message answered: the reply sheet the inbox opens over itself.
  std::shared_ptr<rt::DisplayObject> replySheet() {
    auto inbox = moduleStanding("view_messagePanel");
    if (!inbox || !tapMessageAction(2)) return nullptr;
    frames(10);
    auto* panel = dynamic_cast<rt::DisplayObjectContainer*>(inbox.get());
    return panel ? view::testing::named(*panel, "replyBox") : nullptr;
  }
  // The daily reward's mail claimed: the inbox once its gains have flown off.
  void mailClaimed(const std::shared_ptr<rt::DisplayObject>&) {
    const size_t before = requests().size();
    if (!tapMessageAction(8)) return;
    runUntil([&] { return requests().size() > before; }, kRoadFrames);
    // The gains, when the reply carries some, fly off first.
    runUntil([this] { return onStage<view::prize::GetPrizeResultView>() != nullptr; }, kOpenFrames);
    runUntil([this] { return !onStage<view::prize::GetPrizeResultView>(); }, kRoadFrames);
    frames(20);
  }

  // The adding window's first attribute pressed: the window once the reply is in.
  void addAttribute(const std::shared_ptr<rt::DisplayObject>& screen) {
    auto* window = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    auto button = window ? view::testing::named(*window, "attr1") : nullptr;
    if (!button) return;
    const size_t before = requests().size();
    act(*button);
    runUntil([&] { return requests().size() > before; }, kRoadFrames);
    frames(kOpenFrames);
  }

  // The guild war's hub on its war tab: the running war's opponent, captures and strongholds.
  void warTab(const std::shared_ptr<rt::DisplayObject>& screen) {
    auto* hub = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    auto tab = hub ? view::testing::named(*hub, "tab1") : nullptr;
    if (!tab) return;
    tapMiddle(*tab);
    frames(kOpenFrames);
    runUntil([&] { return view::testing::named(*hub, "attack") != nullptr; }, kRoadFrames);
    settled(*screen);
  }

  // The arena's list dragged up, a row at a time as a finger does, until the player's own row stands whole in
  // its pane.
  void ownRow(const std::shared_ptr<rt::DisplayObject>& screen) {
    using Row = view::pvp::PVPRoleComponents;
    auto* root = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    auto list = root ? view::testing::named<ui::ScrollPaneContent>(*root, "arenaList") : nullptr;
    if (!list) {
      ADD_FAILURE() << "the arena shows no list";
      return;
    }
    // The pane's view as it was configured: its content reaches below it.
    auto view = [&] {
      const rt::Point at = list->localToGlobal({0, 0});
      return rt::Rectangle{at.x, at.y, list->config.contentWidth().toNumber(), list->config.contentHeight().toNumber()};
    };
    auto whole = [&] {
      const rt::Rectangle pane = view();
      for (const auto& row : view::testing::cells<Row>(*list))
        if (row->type() == Row::SELF && pane.containsRect(row->getBounds(nullptr))) return true;
      return false;
    };
    // The first-rank notice the screen raised on arrival is answered first, as the player does.
    answerNotices(nullptr);
    auto& stage = shell_->stage();
    for (int drags = 0; drags < 20 && !whole(); ++drags) {
      const rt::Rectangle pane = view();
      const double x = pane.x + pane.width / 2, from = pane.y + pane.height * 0.6;
      constexpr int kSteps = 10;
      stage.injectMouseDown(x, from);
      frames(2);
      for (int step = 1; step <= kSteps; ++step) {
        stage.injectMouseMove(x, from - Row::kHeight * step / kSteps);
        frames(1);
      }
      // Held still before the lift: the list stops where the finger left it, with no throw.
      frames(10);
      stage.injectMouseUp(x, from - Row::kHeight);
      frames(20);
    }
    // What the state is there for: a list that never showed the row audits nothing of it.
    if (!whole()) ADD_FAILURE() << "the arena's own row never came into view";
  }

  // The exam counts down, then shows its first question with its answers.
  void firstQuestion(const std::shared_ptr<rt::DisplayObject>& screen) {
    auto* panel = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    runUntil([&] {
      auto question = panel ? view::testing::named<rt::TextField>(*panel, "question") : nullptr;
      return question && question->visible() && !question->text().empty() && !view::testing::named(*panel, "countDown");
    }, kRoadFrames);
  }
  // The boss screen asks for the fight's state and its ranking on arrival.
  void bossRanking(const std::shared_ptr<rt::DisplayObject>& screen) {
    auto boss = std::dynamic_pointer_cast<view::worldboss::WorldBossPanel>(screen);
    runUntil([&] { return boss && !view::testing::cells<view::worldboss::HurtPlayerComponent>(*boss, "ranking").empty(); }, kRoadFrames);
  }
  // The sale window with the rows a player ticks: a tap on each row in view (the line-up's own take none).
  void tickForSale(const std::shared_ptr<rt::DisplayObject>& screen) {
    auto window = std::dynamic_pointer_cast<view::sale::SaleRoleCard>(screen);
    if (!window) return;
    for (const auto& row : view::testing::cells<rt::DisplayObject>(*window, "list"))
      tapAt(*row, view::sale::SaleRoleCard::kListWidth / 2, view::sale::SaleRoleCard::kRowHeight / 3);
  }
  // The sale window's material tab tapped: its own strip takes the card strip's place.
  void materialTab(const std::shared_ptr<rt::DisplayObject>& screen) {
    auto window = std::dynamic_pointer_cast<view::sale::SaleRoleCard>(screen);
    if (!window || !window->tabButton(2)) return;
    tapMiddle(*window->tabButton(2));
    frames(10);
  }
  // A name longer than a guild's typed into the founding window's name field, as the keyboard leaves it.
  void longName(const std::shared_ptr<rt::DisplayObject>& screen) {
    auto* window = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    auto name = window ? view::testing::named<rt::TextField>(*window, "name") : nullptr;
    if (!name) return;
    name->setText("凌云阁青云门天下第一");
    name->dispatchEvent(rt::Event::create(rt::Event::CHANGE));
    frames(5);
  }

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
    if (held_) {
      shell_->stage().injectMouseUp(held_->x, held_->y);
      held_.reset();
      frames(5);
    }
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

  // The screen shown for `way`: prepared and opened as its callers open it, let settle, brought to its state.
  std::shared_ptr<rt::DisplayObject> open(const Way& way);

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
    // What stands while the finger is held (the stage intro) goes when it is lifted.
    if (held_) {
      shell_->stage().injectMouseUp(held_->x, held_->y);
      held_.reset();
      frames(10);
      return !screen->stage();
    }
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

  std::vector<audit::Finding> auditScreen(const Way& way, const std::shared_ptr<rt::DisplayObject>& root);
  // The screen `root` as the audit reads it for `way`.
  audit::Screen screenOf(const Way& way, const std::shared_ptr<rt::DisplayObject>& root);
  // The screen opened again as the first time, from home: what it shows otherwise.
  std::vector<audit::Finding> secondOpening(const Way& way, const std::vector<audit::Look>& first);

  // What an acting way's action did: the state changes the server took for it, by request name, the gains
  // panels played, and what it changed of the player the server stored (the ledger's values and items by how
  // much, the tasks by their new state). The change, not the player: his power and energy grow with the wall
  // clock, which the two runs do not share.
  struct ActionPlay {
    audit::Played played;
    road_testing::Ledger stored;
  };
  struct ActionMark {
    bool acts = false;
    size_t serverLines = 0, logLines = 0;
    road_testing::Ledger before;
  };
  static road_testing::Ledger changeOf(const road_testing::Ledger& before, const road_testing::Ledger& after) {
    road_testing::Ledger out;
    auto moved = [](const auto& from, const auto& to, auto& into) {
      for (const auto& [key, v] : to) {
        const auto it = from.find(key);
        if (it == from.end() || it->second != v) into[key] = v - (it == from.end() ? 0 : it->second);
      }
      for (const auto& [key, v] : from)
        if (!to.count(key)) into[key] = -v;
    };
    moved(before.values, after.values, out.values);
    moved(before.items, after.items, out.items);
    for (const auto& [task, claimed] : after.claimed)
      if (const auto it = before.claimed.find(task); it == before.claimed.end() || it->second != claimed)
        out.claimed[task] = claimed;
    return out;
  }
  ActionMark actionBegins(const Way& way);
  ActionPlay actionEnds(const ActionMark& mark) {
    ActionPlay out;
    if (!mark.acts) return out;
    // A second request the first one's answer let through comes within these frames.
    frames(kOpenFrames);
    stopPump();
    server_->logChanges(false);
    {
      std::lock_guard lock(mutex_);
      for (size_t i = mark.serverLines; i < serverLines_.size(); ++i)
        if (std::istringstream words(serverLines_[i]); serverLines_[i].rfind("<> ", 0) == 0) {
          std::string arrow, id, name;
          words >> arrow >> id >> name;
          out.played.changes.push_back(name);
        }
    }
    out.stored = changeOf(mark.before, road_testing::storedLedger(server_->sample()));
    startPump();
    for (size_t i = mark.logLines; i < lines_.size(); ++i) out.played.gains += lines_[i] == handle::keys::kAwardApplied;
    return out;
  }
  // How two stored players differ, a line each; empty when alike.
  static std::string storedDifferences(const road_testing::Ledger& once, const road_testing::Ledger& twice) {
    std::ostringstream out;
    auto compare = [&out](const char* what, const auto& a, const auto& b) {
      std::map<std::string, std::pair<std::string, std::string>> both;
      for (const auto& [key, v] : a) both[std::string(what) + " " + toText(key)].first = toText(v);
      for (const auto& [key, v] : b) both[std::string(what) + " " + toText(key)].second = toText(v);
      for (const auto& [key, v] : both)
        if (v.first != v.second) out << key << ": once " << v.first << ", twice " << v.second << "\n";
    };
    compare("value", once.values, twice.values);
    compare("item", once.items, twice.items);
    compare("task claimed", once.claimed, twice.claimed);
    return out.str();
  }
  template <typename T>
  static std::string toText(const T& v) {
    if constexpr (std::is_convertible_v<T, std::string>) return v;
    else return std::to_string(v);
  }

  // Where a finger stays pressed for the screen audited (the stage intro stands while it does).
  std::optional<rt::Point> held_;
  // The stage row's icon, where the road presses it.
  static constexpr double kStageIconX = 70;
};

// How the player reaches a screen, and as whom.
enum class Reach {
  Window,  // "场景.弹出窗口"
  Module,  // put in the centre by "场景.切换模块"
  Part,    // a row or a part of another screen, audited where it stands, or the main stage itself
};
enum class As {
  Leader,     // the rich player, leading his guild
  Guildless,  // his copy without a guild
};
struct Way {
  std::string_view item;
  // A state past the one the screen opens in that a player brings it to (a card chosen, rows ticked), audited
  // as a line of its own: "<item>.<state>" names its picture and its findings.
  std::string_view state;
  Reach reach = Reach::Window;
  Writes writes = nullptr;                       // what the caller writes in the scratch record and the models
  void (ScreenAudit::*prepare)() = nullptr;      // what the caller does first (a fight fetched, a list asked for)
  std::shared_ptr<rt::DisplayObject> (ScreenAudit::*opens)() = nullptr;  // a road other than the scene calls
  void (ScreenAudit::*then)(const std::shared_ptr<rt::DisplayObject>&) = nullptr;  // the state a player brings it to
  As as = As::Leader;
  bool noEntries = false;  // the player has nothing for its main list to show
  bool alikeRows = false;  // its entries may read the same (two cards of one kind and level)
  // A screen's main action played (a claim, a fight, a draw): audited after the screens that are only looked at,
  // whose player it changes, and not opened a second time.
  bool acts = false;
  // What it shows is picked anew at each opening (the server's choice of guilds, a quiz's answers in a random
  // order): a second opening shows others.
  bool anew = false;
};

using A = ScreenAudit;
constexpr Reach M = Reach::Module, P = Reach::Part;
// One line a screen, in the asset list's order.
const Way kWays[] = {
    {.item = "view_PromotionPanel"},
    {.item = "view_imperialPanel", .reach = M},
    {.item = "view_imperialSelectPanel"},
    {.item = "view_imperialExamPanel", .reach = M, .writes = examSubject, .then = &A::firstQuestion},
    {.item = "view_worldboss", .reach = M, .then = &A::bossRanking},
    // Back from a fight: the cool-down runs.
    {.item = "view_worldboss", .state = "cooling", .reach = M, .prepare = &A::bossVictory, .then = &A::bossRanking,
     .acts = true},
    {.item = "view_AllianceDetail", .as = As::Guildless},
    {.item = "view_AllianceApply", .as = As::Guildless},
    {.item = "view_MyAllianceMainPanel", .reach = M},
    {.item = "view_MyAllianceMember", .reach = M},
    {.item = "view_AllianceAppHandler"},
    {.item = "view_allianceInfoPop"},
    {.item = "view_allianceUpgradePop"},
    {.item = "view_allianceGoldSend"},
    {.item = "view_allianceAnnouncePop"},
    {.item = "view_AllianceMemberDetail"},
    {.item = "view_allianceChangePosition"},
    {.item = "view_bangZhan", .reach = M},
    {.item = "view_bangZhan", .state = "war", .reach = M, .prepare = &A::guildWarDeclared, .then = &A::warTab,
     .acts = true},
    {.item = "view_bangpailist", .reach = M, .anew = true},  // the server picks other targets at each asking
    {.item = "view_fangshouPlayer"},
    {.item = "view_allianceChatPanel", .prepare = &A::guildHub},
    {.item = "view_MyAllianceEvent", .reach = M, .opens = &A::guildEvents},
    {.item = "view_MyAllianceBuilding", .reach = M},
    {.item = "view_allianceBless", .reach = M},
    {.item = "view_pvp_panel", .reach = M},
    // The player's own row, further down the list.
    {.item = "view_pvp_panel", .state = "own", .reach = M, .then = &A::ownRow},
    {.item = "view_ZhenRongCompare", .prepare = &A::compareTopPlayer},
    {.item = "view_AllianceMainPanel", .reach = M, .as = As::Guildless},
    {.item = "view_AllianceCreate", .then = &A::longName, .as = As::Guildless},
    {.item = "view_AllianceCreate", .state = "founded", .opens = &A::founded, .as = As::Guildless, .acts = true},
    {.item = "view_AllianceJoin", .reach = M, .opens = &A::joinList, .as = As::Guildless, .anew = true},  // other guilds each asking
    {.item = "view_AllianceRank", .reach = M, .opens = &A::guildRanking, .as = As::Guildless},
    {.item = "view_AllianceMyApplication", .reach = M, .as = As::Guildless, .noEntries = true},  // applied nowhere yet
    {.item = "view_quest_getPrizePanel"},
    {.item = "view_quest_getPrizePanel", .state = "claimed", .then = &A::claimOne, .acts = true},
    {.item = "view_quest_getPrizePanel", .state = "claimedAll", .opens = &A::claimedAll, .acts = true},
    {.item = "view_sectTaskPanel", .reach = M, .anew = true},  // the quiz's answers shuffled at each showing
    {.item = "view_everydayPanel"},
    {.item = "view_fragmentPanel", .reach = M},
    {.item = "view_fragmentPanel", .state = "composed", .opens = &A::composed, .acts = true},
    {.item = "view_fragmentPanel", .state = "decomposed", .opens = &A::decomposed, .acts = true},
    {.item = "view_fragmentComponent", .reach = P},
    {.item = "view_fragmentEquipComponent", .reach = P},
    {.item = "view_DecomposeComponent", .reach = P},
    {.item = "view_saleRoleCard"},
    {.item = "view_saleRoleCard", .state = "ticked", .then = &A::tickForSale},
    {.item = "view_saleRoleCard", .state = "materials", .then = &A::materialTab},
    {.item = "view_saleRoleCard", .state = "soldToast", .opens = &A::soldToast, .acts = true},
    {.item = "view_saleComponents", .reach = P},
    {.item = "view_materialPanel", .reach = M},
    {.item = "view_materialComponent", .reach = P},
    {.item = "view_materialTip"},
    {.item = "view_chuanchengPanel", .writes = inherit},
    {.item = "view_chuanchengPanel", .state = "material", .writes = inheritMaterial},
    {.item = "view_chuanchengFukaPanel", .writes = inherit},
    {.item = "view_chuanchengMaterialCard", .reach = P},
    {.item = "view_evolutionPanel", .reach = M},
    {.item = "view_roleCardEvolutionPanel", .writes = evolve<false>},
    {.item = "view_roleEvolutionSelectPanel", .writes = evolve<false>},
    // The content's equipment recipes take items only, which the window's slots never hand to the picker.
    {.item = "view_equipEvolutionSelectPanel", .writes = evolve<true>, .noEntries = true},
    {.item = "view_equipCardEvolutionPanel", .writes = evolve<true>},
    {.item = "view_getRewardPanel", .reach = M},
    {.item = "view_showOneRewardPanel", .opens = &A::drawOne, .acts = true},
    {.item = "view_showTenRewardPanel", .opens = &A::drawTen, .acts = true},
    {.item = "view_showTurnTable"},
    {.item = "view_showBangPaiRewardPanel", .reach = M},
    {.item = "view_PersonalInfo"},
    {.item = "view_changeNamePanel"},
    {.item = "view_changeNamePanel", .state = "renamedToast", .opens = &A::renamedToast, .acts = true},
    {.item = "view_messagePanel", .reach = M, .prepare = &A::backFromGuildHub},
    {.item = "view_messagePanel", .state = "reply", .reach = M, .prepare = &A::backFromGuildHub, .opens = &A::replySheet},
    {.item = "view_messagePanel", .state = "claimed", .reach = M, .prepare = &A::backFromGuildHub,
     .then = &A::mailClaimed, .acts = true},
    {.item = "view_gm", .reach = M},
    {.item = "view_setPanel", .reach = M},
    {.item = "view_morePanel", .reach = M},
    {.item = "view_noticePanel", .prepare = &A::noticeBoard},
    {.item = "view_spreadPanel"},
    {.item = "view_strategyPanel", .reach = M},
    {.item = "view_strategyContentPanel", .reach = M},
    {.item = "view_addpoint_card_list", .reach = M},
    {.item = "view_addpoint", .writes = trainingCard},
    {.item = "view_addpoint", .state = "added", .writes = trainingCard, .then = &A::addAttribute, .acts = true},
    {.item = "view_addpoint", .state = "blessing", .writes = trainingCard, .prepare = &A::blessingFriend},
    {.item = "view_washpoint", .writes = trainingCard},
    {.item = "view_addpoint_friend_list", .prepare = &A::friends},
    {.item = "view_zhenfa_list", .reach = M},
    {.item = "view_zhenfa_info", .reach = M, .writes = formationCard},
    {.item = "view_exchangeSelectPanel"},
    {.item = "view_changeEquipPanel", .reach = M},
    {.item = "view_equipSelectPanel", .writes = equipChange},
    {.item = "view_equipSelectPanel", .state = "putOn", .writes = equipChange, .opens = &A::putOn, .acts = true},
    {.item = "view_myShopPanel", .reach = M},
    {.item = "view_myShopPanel", .state = "energy", .reach = M, .opens = &A::boughtEnergy, .acts = true},
    {.item = "view_buyRmbPanel", .reach = M},
    {.item = "view_buyRmbPanel", .state = "boughtToast", .reach = M, .opens = &A::boughtToast, .acts = true},
    {.item = "view_buyRmbPanel", .state = "toppedUpToast", .opens = &A::toppedUpToast, .acts = true},
    {.item = "view_friendPanel", .reach = M, .prepare = &A::friends},
    {.item = "view_friendComponent", .reach = P},
    {.item = "view_friendInfoWin", .prepare = &A::friends},
    {.item = "view_friendInfoWin", .state = "messageToast", .prepare = &A::friends, .opens = &A::messageToast, .acts = true},
    {.item = "view_friendAddPanel"},
    {.item = "view_friendSwapWin", .prepare = &A::friends},
    {.item = "view_strengthenPanel", .reach = M},
    {.item = "view_roleCardStrengthenPanel", .writes = roleStrengthen},
    {.item = "view_roleCardStrengthenPanel", .state = "strengthened", .writes = roleStrengthen, .then = &A::strengthen,
     .acts = true},
    {.item = "view_roleCardsSelectPanel", .writes = roleStrengthen, .alikeRows = true},
    {.item = "view_equipCardStrengthenPanel", .writes = equipStrengthen},
    {.item = "view_equipCardsSelectPanel", .writes = equipStrengthen},
    {.item = "view_gameFormation"},
    {.item = "view_gameFormation", .state = "started", .opens = &A::startedFight, .acts = true},
    {.item = "view_game", .prepare = &A::campaignBattle},
    {.item = "view_index", .reach = M},
    {.item = "view_gameOverWin", .prepare = &A::campaignBattle},
    {.item = "view_gameOverWin", .state = "boss", .prepare = &A::bossVictory, .acts = true},
    {.item = "view_gameOverLose", .prepare = &A::bossDefeat, .acts = true},
    {.item = "view_pkover", .prepare = &A::duel},
    {.item = "view_pkover", .state = "guildWar", .prepare = &A::guildWarFight, .acts = true},
    {.item = "view_changeTeam"},
    {.item = "view_home"},
    {.item = "view_user_guide", .opens = &A::guide},
    {.item = "view_CopyModule", .reach = M},
    {.item = "view_CopyModule", .state = "newChapter", .reach = M, .writes = newChapter, .acts = true},
    {.item = "view_LevelListSprite", .reach = M, .writes = firstChapter},
    {.item = "view_LevelListSprite", .state = "newStage", .reach = M, .writes = newChapter, .acts = true},
    // The headless road's stage intro: the stage list's row pressed on its icon.
    {.item = "view_LevelListSprite", .state = "intro", .writes = firstChapter, .opens = &A::stageIntro, .acts = true},
    {.item = "view_storyPanel", .opens = &A::story},
    {.item = "view_FightingFriends", .reach = M},
    {.item = "view_mainStart", .reach = P},
    {.item = "view_gameAlert"},
    {.item = "view_changeServer"},
    {.item = "view_RoleCardNumOutPanel"},
    {.item = "view_GoldNotEnoughPanel"},
    {.item = "view_BuyRoleCardBag"},
    {.item = "view_RoleCardExpandFailed"},
    {.item = "view_AddFriends"},
    {.item = "view_displayHeroCard", .writes = heroCard},
    {.item = "view_roleCardReviewer", .writes = heroCard},
    {.item = "view_equipCardReviewer", .writes = equipCard},
    {.item = kLoginView},
    {.item = "view_creatrole"},
};

const Way* wayOf(std::string_view item) {
  for (const Way& way : kWays)
    if (way.item == item) return &way;
  return nullptr;
}

// What names a line's picture, findings and known findings: its item, and its state past the opening one.
std::string titleOf(const Way& way) {
  return way.state.empty() ? std::string(way.item) : std::string(way.item) + "." + std::string(way.state);
}

// The items audited as `as`, in the asset list's order: SCREEN_AUDIT_ONLY=<regex> narrows them (a folder's
// screens while they are mended).
std::vector<const Way*> screens(As as) {
  const char* only = std::getenv("SCREEN_AUDIT_ONLY");
  const std::regex wanted(only && *only ? only : ".*");
  std::vector<const Way*> out;
  for (const auto& item : assetItems())
    for (const Way& way : kWays)
      if (way.item == item && way.reach != Reach::Part && way.as == as && std::regex_search(titleOf(way), wanted))
        out.push_back(&way);
  std::stable_partition(out.begin(), out.end(), [](const Way* way) { return !way->acts; });
  return out;
}

// Every item of the asset list has its line, and every line its item.
TEST(ScreenAuditWays, EveryScreenOfTheAssetListHasItsWay) {
  const auto items = assetItems();
  for (const auto& item : items) EXPECT_TRUE(wayOf(item)) << item << " has no line in the audit's ways";
  std::set<std::string> titles;
  for (const Way& way : kWays) {
    EXPECT_NE(std::find(items.begin(), items.end(), way.item), items.end()) << way.item << " is no item of the asset list";
    EXPECT_TRUE(titles.insert(titleOf(way)).second) << titleOf(way) << " has two lines";
  }
}

// A card at its level cap wears a mark that says so (full, or ready to evolve): a blank bar there reads as
// something missing over the portrait.
TEST(ScreenAuditWays, TheMarksOfACardAtItsCapCarryTheirWords) {
  const auto pictures = audit::artList(read(fs::path(CONTENT_SOURCE) / "art" / "pictures.txt"));
  namespace cards = model::cards;
  for (std::string_view mark : {cards::kFullMarkBig, cards::kEvolvableMarkBig, cards::kFullMarkSmall, cards::kEvolvableMarkSmall}) {
    const auto art = std::find_if(pictures.begin(), pictures.end(), [&](const audit::Art& a) { return a.path == mark; });
    ASSERT_NE(art, pictures.end()) << mark;
    EXPECT_FALSE(art->word.empty()) << mark << " carries no word";
  }
}

ScreenAudit::ActionMark ScreenAudit::actionBegins(const Way& way) {
  if (!way.acts) return {};
  ActionMark mark{.acts = true, .logLines = lines_.size()};
  stopPump();
  server_->logChanges(true);
  mark.before = road_testing::storedLedger(server_->sample());
  {
    std::lock_guard lock(mutex_);
    mark.serverLines = serverLines_.size();
  }
  startPump();
  return mark;
}

std::shared_ptr<rt::DisplayObject> ScreenAudit::open(const Way& way) {
  const std::string item(way.item);
  if (way.writes) way.writes(app::AllData::getInstance().sys().asTemp());
  if (way.prepare) (this->*way.prepare)();
  std::shared_ptr<rt::DisplayObject> screen;
  if (way.opens) {
    screen = (this->*way.opens)();
  } else if (way.reach == Reach::Module) {
    scene::switchModule(item);
    frames(kOpenFrames);
    if (auto s = mainStage()) screen = s->module();
  } else {
    screen = std::dynamic_pointer_cast<rt::DisplayObject>(scene::openWindow(item));
    frames(kOpenFrames);
  }
  if (screen && screen->stage()) {
    settled(*screen);
    if (way.then) {
      (this->*way.then)(screen);
      settled(*screen);
    }
  }
  return screen;
}

// The content's pictures as the program hands them out: a stand-in is told by its pixels.
const audit::ArtOf& contentArt() {
  static const audit::ArtOf art = [] {
    // The data pack's pictures: the installed files are no picture a screen asks the pack for.
    auto list = audit::artList(read(fs::path(CONTENT_SOURCE) / "art" / "pictures.txt"));
    std::erase_if(list, [](const audit::Art& a) { return a.installed; });
    return audit::artOf(std::move(list), [](std::string_view path) { return view::services().picture(path); });
  }();
  return art;
}

// What a fight's result on show was handed by the fight's reply, of the kinds its lines show: the last amount of
// each (the victory's silver and exp, the defeat's silver and prestige, the duel's and the guild war's six).
std::vector<audit::Carried> carriedBy(const rt::DisplayObject& root) {
  struct Line {
    uint32_t kind;
    const char* what;
  };
  std::vector<Line> lines;
  if (dynamic_cast<const view::battle::GameOverWin*>(&root)) lines = {{4, "silver"}, {17, "exp"}};
  else if (dynamic_cast<const view::battle::GameOverLose*>(&root)) lines = {{4, "silver"}, {11, "prestige"}};
  else if (dynamic_cast<const view::battle::PVPOver*>(&root))
    lines = {{10, "ingots"}, {4, "silver"}, {12, "honour"}, {11, "prestige"}, {24, "guild coins"}, {25, "contribution"}};
  const auto battle = game::control::publishedBattle();
  std::vector<audit::Carried> out;
  if (lines.empty() || !battle || !battle->award) return out;
  for (const Line& line : lines) {
    std::optional<int64_t> last;
    for (const auto& change : *battle->award->moAwardValueList)
      if (change->miChgPropertyType == line.kind) last = change->miTargetValue;
    if (last) out.push_back({line.what, *last});
  }
  return out;
}

audit::Screen ScreenAudit::screenOf(const Way& way, const std::shared_ptr<rt::DisplayObject>& root) {
  const std::string item(way.item);
  // A window over the stage may hold the bar under its veil; a module must leave it usable.
  audit::Screen screen{.item = titleOf(way), .root = root, .barShown = way.reach == Reach::Module && barShown(),
                       .first = item == kLoginView, .hasEntries = !way.noEntries,
                       .distinctRows = !way.alikeRows, .art = contentArt()};
  for (int i = 0; i < view::MenuEnd::kTabs; ++i) screen.isTab = screen.isTab || view::MenuEnd::moduleOfTab(i) == item;
  if (auto s = mainStage()) screen.bar = view::testing::named<view::MenuEnd>(*s, "menuEnd");
  return screen;
}

std::vector<audit::Finding> ScreenAudit::secondOpening(const Way& way, const std::vector<audit::Look>& first) {
  auto screen = open(way);
  if (!screen || !screen->stage()) return {{titleOf(way), "does not open a second time", ""}};
  answerNotices(screen.get());
  frames(2);
  return audit::secondOpeningFindings(first, audit::looksOf(shell_->stage(), screenOf(way, screen)));
}

std::vector<audit::Finding> ScreenAudit::auditScreen(const Way& way, const std::shared_ptr<rt::DisplayObject>& root) {
  const std::string title = titleOf(way);
  const audit::Screen screen = screenOf(way, root);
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
  (void)renderer.writePng((screensDir() / (title + ".png")).string());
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
  for (auto& f : audit::rewardFindings(texts, carriedBy(*root), title)) findings.push_back(std::move(f));
  return findings;
}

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
  // The first groups play the leader, the others his copy without a guild.
  const bool leader = GetParam() < kLeaderGroups;
  const int group = leader ? GetParam() : GetParam() - kLeaderGroups;
  const int groups = leader ? kLeaderGroups : kGuildlessGroups;
  std::vector<const Way*> ways;
  const auto all = screens(leader ? As::Leader : As::Guildless);
  for (size_t i = static_cast<size_t>(group); i < all.size(); i += static_cast<size_t>(groups)) ways.push_back(all[i]);
  if (ways.empty()) return;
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
  const auto player = [leader] { return leader ? richPlayer(sample()) : guildlessPlayer(sample()); };
  start(player());
  for (const Way* way : ways)
    if (way->item == kLoginView) {
      frames(kPanelFrames);
      std::vector<audit::Finding> findings;
      if (auto s = mainStage(); s && s->windowLayer()->numChildren() > 0)
        findings = auditScreen(*way, s->windowLayer()->getChildAt(s->windowLayer()->numChildren() - 1));
      else
        findings.push_back({kLoginView, "does not open", ""});
      errorsSince(kLoginView, 0, findings);
      audited(kLoginView, std::move(findings));
    }
  loginRoad();
  untilRequested(kMailPoll);
  frames(20);

  std::map<std::string, ActionPlay> once;
  std::set<std::string> ledOn;  // the ways played on to their end, which the double-tap run plays alike
  for (const Way* way : ways) {
    const std::string item = titleOf(*way);
    if (way->item == kLoginView) continue;
    const size_t errorsBefore = errors_.size();
    const auto mark = actionBegins(*way);
    auto screen = open(*way);
    std::vector<audit::Finding> findings;
    if (!screen || !screen->stage()) {
      findings.push_back({item, "does not open", ""});
    } else {
      // A notice the screen raises on arrival (the arena's first-rank notice) is answered first, as the player
      // does: its veil dims the screen on purpose until then.
      answerNotices(screen.get());
      frames(2);
      findings = auditScreen(*way, screen);
    }
    const auto looks = screen && screen->stage() ? audit::looksOf(shell_->stage(), screenOf(*way, screen))
                                                 : std::vector<audit::Look>{};
    const auto noWayBack = std::find_if(findings.begin(), findings.end(),
                                        [](const audit::Finding& f) { return f.what == "no way back"; });
    if (noWayBack != findings.end()) {
      ledOn.insert(item);
      if (leadsOn(std::string(way->item), screen)) findings.erase(noWayBack);
    }
    home();
    if (way->acts) once[item] = actionEnds(mark);
    // A screen only looked at shows the same again; one whose action was played shows what the action changed.
    if (!looks.empty() && !way->acts && !way->anew) {
      for (auto& f : secondOpening(*way, looks)) findings.push_back(std::move(f));
      home();
    }
    errorsSince(item, errorsBefore, findings);
    audited(item, std::move(findings));
  }
  writeContactSheet();

  // The same player on a program of his own plays the same ways in the same order, each acting way's action
  // tapped twice, 100 ms apart: what the server took and stored, and the gains shown, are the single tap's.
  restartProgram();
  start(player());
  loginRoad();
  untilRequested(kMailPoll);
  frames(20);
  for (const Way* way : ways) {
    if (way->item == kLoginView) continue;
    const std::string item = titleOf(*way);
    const size_t errorsBefore = errors_.size();
    const auto mark = actionBegins(*way);
    doubleTaps_ = way->acts;
    auto screen = open(*way);
    doubleTaps_ = false;
    std::vector<audit::Finding> findings;
    answerNotices(nullptr);
    if (screen && ledOn.count(item)) leadsOn(std::string(way->item), screen);
    home();
    if (way->acts) {
      const ActionPlay twice = actionEnds(mark);
      const ActionPlay& single = once[item];
      auto names = [](const audit::Played& p) {
        std::string out;
        for (const auto& n : p.changes) out += " " + n;
        return out + " | gains " + std::to_string(p.gains);
      };
      std::printf("played: %s once:%s; twice:%s\n", item.c_str(), names(single.played).c_str(), names(twice.played).c_str());
      findings = audit::doubleTapFindings(item, single.played, twice.played);
      if (const std::string differs = storedDifferences(single.stored, twice.stored); !differs.empty())
        findings.push_back({item, "a double tap changes the stored player otherwise than one tap", differs});
    }
    errorsSince(item, errorsBefore, findings);
    if (way->acts || !findings.empty()) audited(item + ".doubleTap", std::move(findings));
  }
  EXPECT_EQ(report, "") << "what a player would see wrong, not known before (pictures under " << screensDir().string()
                        << ")";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenAudit, ::testing::Range(0, kLeaderGroups + kGuildlessGroups));

}  // namespace
