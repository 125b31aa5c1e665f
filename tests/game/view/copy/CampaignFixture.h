/*
 * Puts a scripted campaign behind the source interface that the screens read, and sets up the
 * stage, the player record, the tables and the texts around it. Table rows are built in one tree
 * first, then the same row objects are handed to the fake source, which is installed last and
 * removed again at the end. A test shapes its case by changing the open sets, adding progress
 * records or replacing a table, then drives the screens with simulated presses.
 */
#pragma once
// The campaign screens on the main stage: a campaign of two main chapters (100 with ten stages, 200 locked
// by level) and one activity, the tables as rows, the open chapters and stages given by a fake progression,
// and texts that show their ids and values.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "game/app/AllData.h"
#include "ui/kit/MuroSkin.h"
#include "game/view/copy/CampaignSource.h"
#include "tests/game/view/components/ComponentFixture.h"

namespace view::testing {

class FakeCampaign : public copy::CampaignSource {
 public:
  // The map runs upward by id and each match goes in at the front, so the newest chapter comes
  // first: 200, then 100. A chapter needs both a row of the asked kind and an entry in
  // openChapters.
  std::vector<model::CopyBigModel> chapters(int32_t kind) override {
    std::vector<model::CopyBigModel> out;
    for (const auto& [id, row] : chapterRows)
      if (row->get("play_id").toInt32() == kind && openChapters.count(id)) out.insert(out.begin(), model::CopyBigModel(row));
    return out;
  }
  std::vector<model::ActivityMessageModel> activities() override {
    std::vector<model::ActivityMessageModel> out;
    for (const auto& row : activityRows) out.emplace_back(row);
    return out;
  }
  // Walks the map backwards, so the highest stage comes first. The chapter follows from the id by
  // whole division: 104 / 100 * 100 is 100. With the default open set, chapter 100 gives 104, 103,
  // 102, 101.
  std::vector<model::CopySmallModel> stages(int32_t chapterId) override {
    std::vector<model::CopySmallModel> out;
    for (auto it = gateRows.rbegin(); it != gateRows.rend(); ++it)
      if (it->first / 100 * 100 == chapterId && openGates.count(it->first)) out.emplace_back(it->second);
    return out;
  }
  bool gateOpen(int32_t gateId) override { return openGates.count(gateId) > 0; }

  std::map<int32_t, std::shared_ptr<rt::Object>> chapterRows;
  std::vector<std::shared_ptr<rt::Object>> activityRows;
  std::map<int32_t, std::shared_ptr<rt::Object>> gateRows;
  // Ids without a row are left out of the lists, but gateOpen looks at openGates alone.
  std::set<int32_t> openChapters, openGates;
};

class CampaignFixture : public ComponentFixture {
 protected:
  CampaignFixture() {
    app::AllData::getInstance();  // made first, as in the program: making it later would reset the trees
    frame::g::bridge().setSwfRoot(rt::Value(stage));  // the panes' skins
    EXPECT_TRUE(ui::MuroSkin::init(stage).ok());
    // A main stage made now, from the program's asset list, has the tutorial overlay.
    stage->removeChild(main);
    main = VXStage::create();
    stage->addChild(main);
    runUntilIdle();
    expectErrorLine("语言包中未获取到ID");
    sys->set("stageWidth", 640);
    sys->set("stageHeight", 960);
    sys->set("heightCenter", 620);
    sys->set("stageScale", 1);
    auto asTemp = rt::Object::create();
    sys->set("asTemp", rt::Value(asTemp));
    // The serverInfo array has to exist from the start, because progress() appends to it without
    // checking.
    auto copy = rt::Object::create({{"seleteType", 1}, {"serverInfo", rt::Value(rt::Array::create())},
                                    {"activityServerInfo", rt::Value(rt::Array::create())}});
    info->set("copy", rt::Value(copy));
    info->set("user", rt::Value(rt::Object::create({{"level", 10}, {"power", 30}, {"exp", 5}})));
    table("copyBig", {{{"chapter_id", 100}, {"chapter_name", 8100}, {"chapter_name_sim", 8101}, {"play_id", 1}},
                      {{"chapter_id", 200}, {"chapter_name", 8200}, {"chapter_name_sim", 8201}, {"play_id", 1}}});
    table("activityMessage", {{{"chapter_id", 30000}, {"chapter_name", 8300}, {"chapter_name_sim", 8301}, {"play_id", 3}}});
    std::vector<std::vector<rt::Object::Entry>> connections, gates;
    // Text ids are derived from the stage id: stage 101 has the name 9101 and the content 9601.
    // Stage 103 alone has a number_of_times other than 0.
    for (int g = 101; g <= 110; ++g) {
      connections.push_back({{"chapter_id", 100}, {"gate_id", g}});
      gates.push_back({{"gate_id", g}, {"gate_name", 9000 + g}, {"need_power", 6}, {"need_tael", 100},
                       {"number_of_times", g == 103 ? 3 : 0}, {"gate_ico", 1001}, {"content", 9500 + g}});
    }
    connections.push_back({{"chapter_id", 200}, {"gate_id", 201}});
    // Its need_power of 40 is above the player's 30, where the stages of chapter 100 ask for 6.
    gates.push_back({{"gate_id", 201}, {"gate_name", 9201}, {"need_power", 40}, {"gate_ico", 1001}});
    table("copyConnection", connections);
    table("copySmall", gates);
    // Asks for 20 where the player's level is 10; this is what locks chapter 200, although it is
    // among the open chapters.
    table("copyCondition", {{{"chapter_or_gate_id", 200}, {"action_type", 71}, {"condition_value_min", 20},
                             {"condition_value_max", 20}}});
    // The rows are looked up in the tree, so this has to come after the table() calls.
    campaign->chapterRows[100] = rowOf("copyBig", "chapter_id", 100);
    campaign->chapterRows[200] = rowOf("copyBig", "chapter_id", 200);
    campaign->activityRows.push_back(rowOf("activityMessage", "chapter_id", 30000));
    for (int g = 101; g <= 110; ++g) campaign->gateRows[g] = rowOf("copySmall", "gate_id", g);
    campaign->gateRows[201] = rowOf("copySmall", "gate_id", 201);
    campaign->openChapters = {100, 200};
    // Stages 105 to 110 have rows but stay closed, so a screen can meet both kinds in one chapter.
    campaign->openGates = {101, 102, 103, 104, 201};
    copy::CampaignSource::install(campaign);
    // A new read model for each call, over the fixture's tree, so tables replaced during a test
    // are found.
    recorder->tables = [this] { return std::make_shared<model::ReadModel>(tree); };
    useTexts({{"GZA01001", "New %s"}, {"GZA01002", "%s"}, {"GZA01003", "Locked %s"}, {"GZA11101", "%s/%s"},
              {"GZA09002", "Opens at"}, {"GZA06002", "Level"}, {"GZA07002", "Lv %s"}, {"8100", "Chapter One"},
              {"8200", "Chapter Two"}, {"8300", "Festival"}, {"GZA00097", "Running%s"}, {"GZA00096", "Soon"},
              {"GZA00098", " (ended)"}, {"GZA00099", "Left: %s"}, {"GZA000991", "%sd"}, {"GZA000992", "%sh"},
              {"GZA000993", "%sm"}, {"GZA00066", "Main"}, {"GZA00067", "Fengyao"}, {"GZA00068", "Events"}});
  }
  // The installed source outlives a test unless taken out here; the next test would otherwise
  // start with this one's campaign.
  ~CampaignFixture() override {
    copy::CampaignSource::install(nullptr);
    rt::resetClassWideState();
  }

  // A second call with the same name puts a new array in the tree, but rows already given to the
  // fake campaign remain the old objects and must be looked up again.
  void table(const std::string& name, const std::vector<std::vector<rt::Object::Entry>>& rows) {
    auto array = rt::Array::create();
    for (const auto& r : rows) {
      auto o = rt::Object::create();
      for (const auto& [k, v] : r) o->set(k, v);
      array->push(rt::Value(o));
    }
    tree->set(name, rt::Value(array));
  }
  // Gives the row object itself, not a copy, so a change made through it shows in the tree too.
  // The first match wins, and null comes back when no row has the id.
  std::shared_ptr<rt::Object> rowOf(const std::string& name, const std::string& key, int32_t id) {
    for (const auto& v : tree->get(name).arrayRef()->items())
      if (v.objectRef()->get(key).toInt32() == id) return v.objectRef();
    return nullptr;
  }
  // Appends without looking for the id, so two calls for one stage leave two records.
  void progress(uint32_t id, uint32_t stars, uint32_t times = 0) {
    info->get("copy").objectRef()->get("serverInfo").arrayRef()->push(
        rt::Value(rt::Object::create({{"id", id}, {"quality", stars}, {"times", times}})));
  }
  // A press, a frame and a release at a stage point, as the panes need to tell a tap from a drag.
  void pressAndRelease(rt::Point p) {
    stage->injectMouseDown(p.x, p.y);
    loop().runFrame();
    stage->injectMouseUp(p.x, p.y);
  }
  // The live record in the player info: what a test sets here is what the screens read next.
  rt::Object& copyRecord() { return *info->get("copy").objectRef(); }

  std::shared_ptr<rt::Object> tree = rt::Object::create();
  std::shared_ptr<FakeCampaign> campaign = std::make_shared<FakeCampaign>();
};

}  // namespace view::testing
