#pragma once
// The main stage with the home screen of the program's asset list, solid stand-in pictures, the client
// variables of a map, counters on the poll bridges and a player whose level and caps the test sets.

#include <string>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "game/handle/GetRewardCoolDown.h"
#include "game/model/info_guild.h"
#include "game/model/info_user.h"
#include "game/model/system_temp.h"
#include "game/view/home/Index.h"
#include "tests/game/view/components/ComponentFixture.h"

namespace view::home::testing {

class HomeFixture : public view::testing::ComponentFixture {
 protected:
  HomeFixture() {
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{{"mainBtOpen0", "15"}, {"mainBtOpen1", "10"}, {"mainBtOpen2", "15"},
                                     {"mainBtOpen3", "1"}, {"mainBtOpen4", "12"}, {"mainBtOpen5", "1"},
                                     {"mainBtOpen6", "1"}, {"mainBtOpen7", "20"}, {"mainBtOpen8", "5"},
                                     {"otherBtOpen3", "16"}, {"otherBtOpen4", "30"}, {"SectOpenLevel", "18"},
                                     {"sectCount", "20"}})
      vars[key] = value;
    auto& event = frame::g::event();
    for (const char* key : {"index_repeat_run", "index_repeat_run_chat"})
      event.addEventBridge(rt::Value(probe), key, rt::makeFunction([this, key](rt::Args) { polls.emplace_back(key); }))
          .release();
    event.addEventBridge(rt::Value(probe), "场景.切换模块", rt::makeFunction([this](rt::Args a) {
      switches.push_back(a.empty() ? "" : a[0].toString());
    })).release();
    // A plaza and a strip of the design's proportions: the plaza fits a 655-high centre unscaled.
    art["art/main_quanbg.png"] = {640, 420, 0xFF406040};
    art["art/mainStartTopBg.png"] = {640, 170, 0xFF202060};
    art["art/mainStartTopBt.png"] = {20, 10, 0xFF808080};
    for (int i = 1; i <= 4; ++i) art["art/main_topBt" + std::to_string(i) + ".png"] = {88, 88, 0xFFC08030};
    // Screens of later features are not built yet: the stage logs their skip.
    expectErrorLine("没有取出来内容,为null!");
    expectErrorLine("自定义");
    expectErrorLine("[事件桥:弹出窗口]获取失败");
    user().setLevel(20);
    user().setExp(50);
    view::services().settings().setHasTB(true);
  }
  ~HomeFixture() override { rt::resetClassWideState(); }

  model::UserModel user() { return view::services().info().user(); }
  model::AS3TempModel temp() { return view::services().settings().asTemp(); }

  // Opens the home module and lets the slide end.
  std::shared_ptr<Index> openHome() {
    switchTo("view_index");
    settle();
    return home();
  }
  std::shared_ptr<Index> home() {
    return frame::g::loader().asset().asset().getAssetClassObj("view_index").nativeRef<Index>();
  }
  // Another module takes the centre; the home screen leaves five frames later.
  void leaveHome() {
    switchTo("modA");
    settle();
  }
  // A stage point of a point of the home screen.
  rt::Point onStage(const rt::DisplayObject& d, double x, double y) { return d.localToGlobal({x, y}); }

  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::vector<std::string> polls;
  std::vector<std::string> switches;
};

}  // namespace view::home::testing
