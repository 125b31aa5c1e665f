// Writes PNG snapshots of an alert, the loading screens, a window and a scroll pane into the test's working folder, to be checked
// by looking; the test itself only checks that something was drawn.

#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/value/Array.h"
#include "engine/render/StageRenderer.h"
#include "tests/ui/kit/KitStage.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Loading.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/Window.h"
#include "engine/display/text/TextField.h"

extern "C" const char* __lsan_default_suppressions();

namespace ui {
namespace {

class SnapshotTest : public testing::KitStage {
 protected:
  void snap(const std::string& name) {
    rt::StageRenderer renderer(640, 960);
    renderer.render(*stage);
    auto png = renderer.encodePng();
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.value().size(), 1000u);
    EXPECT_TRUE(renderer.writePng(name).ok());
  }
};

TEST_F(SnapshotTest, AlertAndLoadingScreens) {
  auto a = MuroSkin::alert("", "提示", "连接服务器失败，请检查网络后重试。");
  a->config.hasBtYes(true).btYesText("重试").hasBtExit(true).btExitText("退出");
  a->reLoadConfig();
  snap("kit_alert.png");
  a->destroy();

  auto l = MuroSkin::loading();
  root->addChild(l);
  auto skin = std::dynamic_pointer_cast<LoadingSkin>(l->skin());
  auto captions = rt::Array::create();
  captions->push(rt::Value("正在加载资源文件"));
  l->config.itemSelectArr(rt::Value(captions)).itemSelectId(0);
  skin->backgroundArrived();
  l->setLoading(300, 440);
  advance(300);
  stepFrames(2);
  snap("kit_loading.png");
  l->destroy();

  auto m = MuroSkin::minLoading();
  root->addChild(m);
  m->setLoading(29, 100);
  m->setX(320);
  m->setY(480);
  snap("kit_minloading.png");
}

// A framed window with a title, buttons and clipped content, centred on the stage.
TEST_F(SnapshotTest, Window) {
  auto w = MuroSkin::window();
  root->addChild(w);
  auto picture = rt::Sprite::create();
  picture->graphics().beginFill(0x6699CC, 1);
  picture->graphics().drawRect(0, 0, 400, 400);  // larger than the content area: clipped
  picture->graphics().endFill();
  w->config.titleName("背包").canChangeBig(true).canChangeSmall(true).canClose(true).autoCenter(true);
  w->addContent(picture);
  w->reSize(360, 260);
  snap("kit_window.png");
}

// A list scrolled part-way: rows clipped by the view and the indicator at the matching place.
TEST_F(SnapshotTest, ScrollPane) {
  auto backdrop = rt::Sprite::create();
  backdrop->graphics().beginFill(0x1E1A18, 1);
  backdrop->graphics().drawRect(0, 0, 640, 960);
  backdrop->graphics().endFill();
  root->addChild(backdrop);
  auto pane = MuroSkin::scrollPaneContent("", 610, 575);
  pane->setX(15);
  pane->setY(200);
  root->addChild(pane);
  pane->config.contentStartY(0);
  for (int i = 0; i < 12; ++i) {
    auto row = rt::Sprite::create();
    row->graphics().lineStyle(2, 0x8A6A3A, 1);
    row->graphics().beginFill(i % 2 ? 0x3A302A : 0x2A2320, 1);
    row->graphics().drawRoundRect(0, 0, 600, 105, 12, 12);
    row->graphics().endFill();
    auto caption = rt::TextField::create();
    caption->setWidth(400);
    caption->setHeight(40);
    caption->setX(20);
    caption->setY(30);
    caption->setTextColor(0xF0E0C0);
    caption->setText("卡牌 " + std::to_string(i + 1));
    row->addChild(caption);
    row->setY(i * 115);
    pane->getContent()->addChild(row);
  }
  pane->reLoadConfig();
  pane->getContent()->setY(-300);
  pane->reLoadConfig();
  snap("kit_scrollpane.png");
}

}  // namespace
}  // namespace ui
