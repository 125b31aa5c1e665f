#pragma once
// The card fixture with a player who owns a few role cards of real types, a line-up, the limits of the
// player record, the global root over the same trees (the card counts and sorts read it), and the bridges
// of the quests and the tutorial recorded.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "game/app/AllData.h"
#include "game/control/Scene.h"
#include "game/model/rules/LineUp.h"
#include "game/net/card.h"
#include "game/view/lineup/BarUserTeam.h"
#include "game/view/lineup/ChangeTeam.h"
#include "game/view/lineup/ChangeTeamInfo.h"
#include "game/view/lineup/LineUpKeys.h"
#include "tests/game/view/cards/CardFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/MuroSkin.h"

namespace view::lineup::testing {

class LineUpFixture : public view::cards::testing::CardFixture {
 protected:
  LineUpFixture() {
    // The global root over the fixture's trees, as the program has one; made first, as its defaults reset them.
    app::AllData::getInstance();
    sys->set("stageWidth", 640);
    sys->set("stageHeight", 960);
    sys->set("hasTB", true);
    useTexts({{"GWB02001", "Captain"}, {"GWB02002", "Members"}, {"GWB02003", "Bench"}, {"GWB02004", "OK"},
              {"GWB02005", "Line-up"}, {"GWB02006", "Lead"}, {"GWB02016", "Bench lead"}, {"GWB02007", "Power %s"},
              {"GWB02008", "%s/%s"}, {"GWB02009", "%s/%s!"}, {"GWD006001", "Same card"},
              {"GWD006002", "Too heavy"}, {"GWD006003", "%s"}, {"GWD006004", "%s"}, {"GVSBA0006", "None"},
              {"GGTIP0030", "Lv %s"}, {"GZE00027", "Equips"}, {"GZE00028", "Cards"}, {"GWD005003", "No.%s"}});
    // The row art at its installed sizes (drawn doubled): a row's picture is what takes its taps.
    art[std::string(keys::kArtRowBg)] = {305, 57, 0xFF6A4A2A};
    art[std::string(keys::kArtRowBgDisabled)] = {305, 57, 0xFF505050};
    art[std::string(keys::kArtStripOn)] = {335, 44, 0xFF2A6A2A};
    art[std::string(keys::kArtStripOff)] = {335, 44, 0xFF303030};
    art[std::string(keys::kArtRowEnd)] = {120, 72, 0xFF2A4AA0};
    art[std::string(keys::kArtRowEndDisabled)] = {120, 72, 0xFF707070};
    art[std::string(keys::kArtSelectOn)] = {24, 24, 0xFF20E020};
    art[std::string(keys::kArtSelectOff)] = {24, 24, 0xFFE02020};
    art[std::string(keys::kArtBadgeCaptain)] = {64, 32, 0xFFE0C020};
    art[std::string(keys::kArtBadgeMember)] = {64, 32, 0xFF20C0E0};
    art[std::string(keys::kArtBadgeBench)] = {64, 32, 0xFFC020E0};
    // As the glow stands around the submit button: over its middle too.
    movies[std::string(keys::kMovieButtonGlow)] = {4, 180, 72, 0xFFFFE000};
    // Card types: quality decides the order of the free cards.
    cardType(1001, {{"Cquality", 3}, {"Cleadership", 4}, {"Cunique", 1}, {"Cname", 1}});
    cardType(1002, {{"Cquality", 3}, {"Cleadership", 4}, {"Cunique", 2}, {"Cname", 2}});
    cardType(1003, {{"Cquality", 4}, {"Cleadership", 5}, {"Cunique", 3}, {"Cname", 3}});
    cardType(1004, {{"Cquality", 5}, {"Cleadership", 5}, {"Cunique", 4}, {"Cname", 4}});
    cardType(1005, {{"Cquality", 6}, {"Cleadership", 6}, {"Cunique", 5}, {"Cname", 5}});
    cardType(1006, {{"Cquality", 2}, {"Cleadership", 3}, {"Cunique", 2}, {"Cname", 6}});
    ownCard(11, 1001, 30);
    ownCard(21, 1002, 20);
    ownCard(22, 1003, 20);
    ownCard(31, 1004, 10);
    ownCard(40, 1005, 10);  // free, the highest quality
    ownCard(41, 1006, 10);  // free, of card 21's unique group
    auto team = view::services().info().team();
    const uint32_t slots[9] = {11, 21, 22, 0, 0, 31, 0, 0, 0};
    for (uint32_t k = 1; k <= 9; ++k) model::rules::setSlotCard(team, k, slots[k - 1]);
    auto user = view::services().info().user();
    user.setLevel(30);
    user.setBcard_max(5);
    user.setScard_max(3);
    user.setConsumptionMax(100);
    user.setTB_consumptionMax(100);
    app::AllData::getInstance().setRead(
        std::shared_ptr<model::ReadModel>(std::shared_ptr<void>(), const_cast<model::ReadModel*>(&rows.read())));
    // The program's skins, as the start-up sets them: the lists' skins then know their panes.
    EXPECT_TRUE(ui::MuroSkin::init(stage).ok());
    for (const char* key : {"hand_finish_task", "场景.关闭新手引导"}) {
      std::string k = key;
      frame::g::event()
          .addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args a) {
                            bridges.push_back(k);
                            if (k == "hand_finish_task" && !a.empty()) quests.push_back(a[0].toInt32());
                          }))
          .release();
    }
  }
  ~LineUpFixture() override {
    ui::MuroSkin::resetForTesting();
    rt::resetClassWideState();
  }

  // Opens the editor in a view as the home strip does.
  std::shared_ptr<ChangeTeam> open(uint32_t changeTeamNum, bool mainMode) {
    auto t = temp();
    t.setChangeTeamNum(changeTeamNum);
    t.setTeamChangeMode(mainMode);
    auto w = std::dynamic_pointer_cast<ChangeTeam>(push(std::string(keys::kItemChangeTeam)));
    settle();
    return w;
  }
  static bool shown(const std::shared_ptr<rt::DisplayObject>& w) { return w && w->parent() != nullptr; }

  std::vector<uint32_t> slots() {
    auto team = view::services().info().team();
    std::vector<uint32_t> out;
    for (uint32_t k = 1; k <= 9; ++k) out.push_back(model::rules::slotCard(team, k));
    return out;
  }
  // What the player sees, found by its name.
  template <typename T = rt::DisplayObject>
  static std::shared_ptr<T> named(const rt::DisplayObjectContainer& in, std::string_view name) {
    return view::testing::named<T>(in, name);
  }
  static std::shared_ptr<ChangeTeamInfo> panelOf(const ChangeTeam& editor) {
    return named<ChangeTeamInfo>(editor, "changeTeamInfo");
  }
  // The glow around the submit button, while the tutorial points at it.
  static bool hintShown(const ChangeTeam& editor) {
    auto panel = panelOf(editor);
    return panel && named(*panel, "glow");
  }
  static std::shared_ptr<components::DisplayButton> submitOf(const ChangeTeam& editor) {
    return named<components::DisplayButton>(editor, "submit");
  }
  // The row showing a card, or null.
  static std::shared_ptr<BarUserTeam> rowOf(const ChangeTeam& editor, uint32_t serverId) {
    for (const auto& r : view::testing::cells<view::lineup::BarUserTeam>(editor, "cards"))
      if (r->serverId() == serverId) return r;
    return nullptr;
  }
  // A tap on a row at x inside it (the portrait band is 20 to 120).
  void tapRow(const ChangeTeam& editor, uint32_t serverId, double x = 300) {
    auto row = rowOf(editor, serverId);
    ASSERT_TRUE(row) << serverId;
    const rt::Point p = row->localToGlobal({x, BarUserTeam::kHeight / 2});
    // The list tells a tap from a drag over a frame.
    stage->injectMouseDown(p.x, p.y);
    loop().runFrame();
    stage->injectMouseUp(p.x, p.y);
  }

  // Answers as the connection does, then lets the editor play what follows.
  template <typename Rs>
  void answer(Rs rs, uint32_t id = Rs::ID) {
    view::testing::StageFixture::answer(rs, id);
    advanceWithFrames(50);
  }
  int sendCount() const { return static_cast<int>(sends.size()); }

  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::vector<std::string> bridges;
  std::vector<int32_t> quests;
};

}  // namespace view::lineup::testing
