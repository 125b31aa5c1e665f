// Snapshots of an alert, the loading screens, a window and a scroll pane: each asserts the colours at points
// its layout fixes (a panel's fill, its frame, the background outside it, a bar's end) and is also written as
// PNG into the test's working folder for looking at.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "engine/display/Stage.h"
#include "engine/value/Array.h"
#include "engine/render/StageRenderer.h"
#include "tests/ui/kit/KitStage.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Loading.h"
#include "ui/kit/SheetLook.h"
#include "ui/kit/LoadingSkin.h"
#include "ui/kit/MinLoading.h"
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
    renderer = std::make_unique<rt::StageRenderer>(640, 960);
    renderer->render(*stage);
    EXPECT_TRUE(renderer->writePng(name).ok());
  }
  // The colour 0xRRGGBB at a stage point of the last snapshot.
  uint32_t rgb(int x, int y) const { return renderer->pixel(x, y) & 0xFFFFFF; }
  struct Point {
    int x, y;
    uint32_t colour;
    const char* what;
  };
  void expectColours(std::initializer_list<Point> points) const {
    for (const auto& p : points)
      EXPECT_EQ(rgb(p.x, p.y), p.colour) << p.what << " at " << p.x << "," << p.y;
  }

  std::unique_ptr<rt::StageRenderer> renderer;
};

TEST_F(SnapshotTest, AlertAndLoadingScreens) {
  auto a = MuroSkin::alert("", "提示", "连接服务器失败，请检查网络后重试。");
  a->config.hasBtYes(true).btYesText("重试").hasBtExit(true).btExitText("退出");
  a->reLoadConfig();
  snap("kit_alert.png");
  // The sheet is drawn at 0.96 over the dimmed stage.
  constexpr uint32_t kSheet = 0xE9D9B3;
  expectColours({{10, 10, 0x7F7F7F, "the dimmed stage outside the panel"},
                 {320, 480, kSheet, "the sheet's fill"},
                 {48, 480, sheet::kBorder, "the sheet's left frame"},
                 {240, 287, 0xF4E6C4, "the title's tab, left of the title"},
                 {320, 250, 0x7F7F7F, "above the tab"},
                 {195, 590, 0x8A5A2B, "the first button's fill"},
                 {317, 573, kSheet, "the gap between the buttons"}});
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
  // 300 of 440: the bar fills about two thirds of its track, which ends at x 541.
  expectColours({{320, 20, 0x000000, "the band above the screen"},
                 {320, 300, 0x1A1410, "the screen's fill"},
                 {102, 590, 0xD7C547, "the bar's start"},
                 {398, 590, 0xD7C547, "the bar's end"},
                 {402, 590, 0x3A2A1A, "the track past the bar"},
                 {541, 590, 0x3A2A1A, "the track's end"},
                 {545, 590, 0x1A1410, "the screen past the track"}});
  l->destroy();

  auto m = MuroSkin::minLoading();
  root->addChild(m);
  m->setLoading(29, 100);
  m->setX(320);
  m->setY(480);
  snap("kit_minloading.png");
  expectColours({{10, 10, 0xFFFFFF, "the stage outside the box"},
                 {230, 460, 0xDDE6F0, "the box's fill"},
                 {419, 460, 0xDDE6F0, "the box's right edge"},
                 {421, 460, 0xFFFFFF, "the stage right of the box"}});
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
  expectColours({{10, 10, 0xFFFFFF, "the stage outside the window"},
                 {320, 500, 0x6699CC, "the content"},
                 {200, 365, 0x6D5138, "the title bar"},
                 {141, 480, 0xC89B4A, "the left frame"},
                 {139, 480, 0xFFFFFF, "the stage left of the window"},
                 {497, 480, 0xC89B4A, "the right frame, over clipped content"},
                 {500, 480, 0xFFFFFF, "the stage right of the window"},
                 {320, 384, 0x6699CC, "the content's top, under the title bar"}});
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
  // The view spans y 200..775; the indicator stands at the right, about a third down its track.
  expectColours({{320, 100, 0x1E1A18, "the backdrop above the view"},
                 {320, 199, 0x1E1A18, "just above the view"},
                 {320, 201, 0x2A2320, "a row clipped at the view's top"},
                 {320, 300, 0x3A302A, "the next row's fill"},
                 {320, 774, 0x3A302A, "a row clipped at the view's bottom"},
                 {320, 776, 0x1E1A18, "just below the view"},
                 {622, 330, 0x4B4846, "the indicator's top part"},
                 {622, 560, 0x4B4846, "the indicator's bottom part"},
                 {622, 320, 0x1E1A18, "above the indicator"},
                 {622, 570, 0x1E1A18, "below the indicator"}});
}

}  // namespace
}  // namespace ui
