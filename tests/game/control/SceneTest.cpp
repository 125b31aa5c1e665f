// The typed scene calls reach the stage's bridges with the item, and openWindow finds the window among
// every handler's answers, whatever their order.

#include "game/control/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "tests/support/FrameTest.h"

namespace scene {
namespace {

class SceneTest : public frame::testing::FrameTest {
 protected:
  void answer(std::string_view key, std::function<rt::Value(rt::Args)> handler) {
    owners.push_back(rt::Object::create());
    frame::g::event().addEventBridge(rt::Value(owners.back()), key, rt::makeFunction(std::move(handler))).release();
  }
  std::vector<std::shared_ptr<rt::Object>> owners;
  std::vector<std::string> heard;
};

TEST_F(SceneTest, OpenWindowTakesTheOneWindowAmongTheAnswers) {
  auto window = rt::Sprite::create();
  // A handler that answers nothing and one that answers a text stand before the stage's answer.
  answer("场景.弹出窗口", [this](rt::Args a) {
    heard.push_back(a[0].toString());
    return rt::Value();
  });
  answer("场景.弹出窗口", [](rt::Args) { return rt::Value("not a window"); });
  answer("场景.弹出窗口", [window](rt::Args) { return rt::Value(window); });
  EXPECT_EQ(openWindow("view_gameAlert"), window);
  EXPECT_EQ(openWindowAs<rt::Sprite>("view_gameAlert"), window);
  EXPECT_EQ(openWindowAs<rt::Object>("view_gameAlert"), nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"view_gameAlert", "view_gameAlert", "view_gameAlert"}));
}

TEST_F(SceneTest, NoStageMeansNoWindow) { EXPECT_EQ(openWindow("view_gameAlert"), nullptr); }

TEST_F(SceneTest, SwitchAndCloseNameWhatTheStageIsGiven) {
  auto window = rt::Sprite::create();
  answer("场景.切换模块", [this](rt::Args a) {
    heard.push_back("switch " + a[0].toString() + (a.size() > 1 && a[1].toBoolean() ? " masked" : ""));
    return rt::Value();
  });
  answer("场景.关闭弹窗", [this, window](rt::Args a) {
    heard.push_back(a[0].nativeRef<rt::Sprite>() == window ? "close window" : "close other");
    return rt::Value();
  });
  answer("场景.关闭全部弹窗", [this](rt::Args) {
    heard.push_back("close all");
    return rt::Value();
  });
  switchModule("view_index");
  switchModule("view_index", true);
  closeWindow(window);
  closeWindow(nullptr);  // nothing to close: the stage is not asked
  closeAllWindows();
  EXPECT_EQ(heard,
            (std::vector<std::string>{"switch view_index", "switch view_index masked", "close window", "close all"}));
}

}  // namespace
}  // namespace scene
