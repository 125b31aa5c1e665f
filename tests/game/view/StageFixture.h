#pragma once
// A main stage on a 640 x 960 headless stage with a manual clock: the settings and player trees published
// as "allSys" and "allInfo", a tween service on the loop, the recording screen services installed
// (`recorder`), and screens of the asset list compiled in.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/display/Stage.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Object.h"
#include "engine/value/XmlNode.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "ui/language/LanguageManage.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "game/model/system/GuideAnchors.h"
#include "game/view/ViewSprite.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/mainstage/MenuTop.h"
#include "game/view/mainstage/VXStage.h"
#include "tests/support/FrameTest.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/Widgets.h"

namespace view::testing {

// A screen that counts its module steps; its flags come from the class.
class CountingScreen : public ViewSprite {
  RT_CLASS(CountingScreen, ViewSprite, "test.CountingScreen")
 public:
  static std::shared_ptr<CountingScreen> create() { return std::shared_ptr<CountingScreen>(new CountingScreen()); }
  int inits = 0, activations = 0, departures = 0;

 protected:
  void moduleInit() override { ++inits; }
  void moduleAddStage() override { ++activations; }
  void moduleDelStage() override { ++departures; }
};

class BareScreen : public CountingScreen {
  RT_CLASS(BareScreen, CountingScreen, "test.BareScreen")
 public:
  static std::shared_ptr<BareScreen> create() {
    auto s = std::shared_ptr<BareScreen>(new BareScreen());
    s->showTop = s->showEnd = false;
    return s;
  }
};

class AlertScreen : public CountingScreen {
  RT_CLASS(AlertScreen, CountingScreen, "test.AlertScreen")
 public:
  static std::shared_ptr<AlertScreen> create() {
    auto s = std::shared_ptr<AlertScreen>(new AlertScreen());
    s->isAlert = true;
    return s;
  }
};

// An alert that puts the bars and the centre away while it stands.
class FullAlertScreen : public CountingScreen {
  RT_CLASS(FullAlertScreen, CountingScreen, "test.FullAlertScreen")
 public:
  static std::shared_ptr<FullAlertScreen> create() {
    auto s = std::shared_ptr<FullAlertScreen>(new FullAlertScreen());
    s->isAlert = true;
    s->showTop = s->showCenter = false;
    return s;
  }
};

class StageFixture : public frame::testing::FrameTest {
 protected:
  StageFixture() : tweens(loop()) {
    view::installServices(recorder);
    // No data pack, tutorial, badge or bar texts here: the screens log each missing one and go on.
    expectErrorLine("GFile 资源获取失败");
    expectErrorLine("getAssetClassObj 并未获取到");
    expectErrorLine("语言包中未获取到ID");
    expectErrorLine("任务数字显示出错");
    auto& registry = rt::ClassRegistry::instance();
    registry.add<CountingScreen>();
    registry.add<BareScreen>();
    registry.add<AlertScreen>();
    registry.add<FullAlertScreen>();
    ui::installLanguage();
    useTexts({{"GGR00001", "Notice: %s"}});
    frame::g::bridge().setObjByName("allSys", rt::Value(sys));
    frame::g::bridge().setObjByName("allInfo", rt::Value(info));
    item("modA", "test.CountingScreen", true);
    item("modB", "test.CountingScreen", true);
    item("full", "test.BareScreen", true);
    item("toast", "test.CountingScreen", true);
    item("winC", "test.CountingScreen", true);
    item("alert", "test.AlertScreen", true);
    item("fullAlert", "test.FullAlertScreen", true);
    item("fresh", "test.CountingScreen", false);
    stage = rt::Stage::create(loop(), 640, 960);
    main = VXStage::create();
    stage->addChild(main);
    // The bars as they stand at the start: a hidden bar leaves the stage, not the test.
    topBar = named<MenuTop>(*main, "menuTop");
    endBar = named<MenuEnd>(*main, "menuEnd");
  }
  ~StageFixture() override {
    stage.reset();
    main.reset();
    view::installServices(nullptr);
    rt::resetClassWideState();
    rt::ClassRegistry::instance().resetForTesting();
  }

  // A language pack of plain texts, made current.
  void useTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
    auto str = rt::Object::create();
    for (const auto& [id, text] : texts) str->set(id, text);
    auto pack = rt::Object::create();
    pack->set("str", rt::Value(str));
    ui::language().loadConfigByte("test", rt::Value(pack));
    runUntilIdle();
  }

  // The items of the program's asset list (content/assets.xml), as the loader reads them: names, classes,
  // isOnly and every other attribute. Nothing is fetched; pictures come from the test's hooks.
  static void loadAssetList() {
    std::ifstream in(ASSET_LIST);
    ASSERT_TRUE(in) << ASSET_LIST;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto xml = rt::parseXml(text);
    ASSERT_TRUE(xml.ok()) << xml.status().toString();
    for (const rt::XmlNode* file : xml.value().child("loader")->childrenNamed("file"))
      for (const rt::XmlNode* entry : file->childrenNamed("item")) {
        auto a = frame::g::loader().asset().asset().newAssetItem(entry->attribute("name"));
        a->config_className = entry->attribute("config_className");
        a->isOnly = entry->attribute("isOnly") == "1";
        for (const auto& [key, value] : entry->attributes()) a->attributes[key] = value;
      }
  }

  static void item(const std::string& name, const std::string& className, bool isOnly) {
    auto a = frame::g::loader().asset().asset().newAssetItem(name);
    a->config_className = className;
    a->isOnly = isOnly;
  }

  std::shared_ptr<CountingScreen> screen(const std::string& name) {
    return frame::g::loader().asset().asset().getAssetClassObj(name).nativeRef<CountingScreen>();
  }
  void switchTo(const std::string& name, bool topMask = false) {
    frame::g::event().runEventBridge("场景.切换模块", name, topMask);
  }
  std::shared_ptr<rt::DisplayObject> push(const std::string& name) {
    for (const auto& r : frame::g::event().runEventBridge("场景.弹出窗口", name))
      if (auto d = r.nativeRef<rt::DisplayObject>()) return d;
    return nullptr;
  }
  void close(const std::shared_ptr<rt::DisplayObject>& window) {
    frame::g::event().runEventBridge("场景.关闭弹窗", rt::Value(window));
  }
  // Runs frames until the tweens of the slides have ended.
  void settle() { advanceWithFrames(500); }

  bool topShown() const { return topBar && topBar->parent() == main; }
  bool endShown() const { return endBar && endBar->parent() == main; }
  std::shared_ptr<rt::DisplayObjectContainer> guideLayer() const {
    return named<rt::DisplayObjectContainer>(*main, "guideLayer");
  }

  std::shared_ptr<RecordingServices> recorder = std::make_shared<RecordingServices>();
  std::shared_ptr<rt::Object> sys = std::make_shared<rt::Object>();
  std::shared_ptr<rt::Object> info = std::make_shared<rt::Object>();
  rt::TweenManager tweens;
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<VXStage> main;
  std::shared_ptr<MenuTop> topBar;
  std::shared_ptr<MenuEnd> endBar;
};

}  // namespace view::testing
