// The prompt catalogue on the real game alert and window stack: texts from the language pack, the buttons
// in order, a caller's button that leaves the alert open and a closing one that takes it off.

#include <gtest/gtest.h>

#include "engine/value/Bind.h"
#include "game/app/BuyAlertController.h"
#include "game/control/ControlBuyAlert.h"
#include "game/view/components/GameAlert.h"
#include "tests/game/view/components/ComponentFixture.h"

namespace view::testing {
namespace {

using components::GameAlert;

class PromptAlertTest : public ComponentFixture {
 protected:
  PromptAlertTest() {
    useTexts({{"GZD00017", "Notice"}, {"GVFTIP00003", "+%s prestige, +%s points, %s left"},
              {"GVFTIP00001", "OK"}, {"GZD00021", "Buy"}, {"GZD00007", "Close"}, {"GZF00013", "Short"},
              {"GZD00022", "Pay to fight"}});
    sys->set("stageHeight", 960);
    sys->set("stageEndX", 640);
    sys->set("stageEndY", 960);
    info->set("user", rt::Value(rt::Object::create()));
    // The hooks are moved into the catalogue when it is created, so showAlert has to be set before
    // that.
    game::control::ControlBuyAlert::Hooks hooks;
    hooks.showAlert = app::showGameAlert;
    catalogue = game::control::ControlBuyAlert::create(model::InfoModel::getThis(info),
                                                       model::SystemModel::getThis(sys), std::move(hooks));
  }
  // Null when nobody answers the bridge; otherwise the first answer, read as a GameAlert.
  std::shared_ptr<GameAlert> prompt(std::vector<rt::Value> args) {
    auto r = frame::g::event().runEventBridge("场景.购买提示", rt::Args(args.data(), args.size()));
    return r.empty() ? nullptr : r[0].nativeRef<GameAlert>();
  }
  std::shared_ptr<game::control::ControlBuyAlert> catalogue;
};

TEST_F(PromptAlertTest, AGiftNoticeFillsItsTextInTheTextsOrderAndStaysOpenOnOk) {
  int ok = 0;
  // The caller passes 3 left, 40 prestige and 100 points, while the template asks for prestige,
  // points and then what is left, so the catalogue has to reorder them.
  auto alert = prompt({rt::Value("giftOkAlert"), rt::Value(rt::makeFunction([&ok](rt::Args) { ++ok; })),
                       rt::Value(3), rt::Value(40), rt::Value(100)});
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "Notice");
  EXPECT_EQ(alert->content(), "+40 prestige, +100 points, 3 left");
  EXPECT_FALSE(alert->clickClose());
  ASSERT_NE(alert->button(0), nullptr);
  EXPECT_EQ(alert->button(1), nullptr);
  // With clickClose false the click only runs the callback: it counts once and the alert keeps its
  // parent.
  click(*alert->button(0));
  EXPECT_EQ(ok, 1);
  EXPECT_NE(alert->parent(), nullptr);
  // The caller closes it through "onCancel".
  prompt({rt::Value("onCancel"), rt::Value(std::static_pointer_cast<rt::NativeObject>(alert))});
  EXPECT_EQ(alert->parent(), nullptr);
}

TEST_F(PromptAlertTest, AClosingButtonTakesThePromptOffTheStack) {
  frame::g::event().runEventBridge("场景.购买提示", "buyPKCDAlert", rt::Value(rt::makeFunction([](rt::Args) {})));
  // The bridge's answer is not used here; the catalogue keeps the open alert under its kind.
  auto shown = catalogue->remembered("buyPKCDAlert").nativeRef<GameAlert>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->title(), "Short");
  ASSERT_NE(shown->button(1), nullptr);
  // The caller's callback is empty, so it is the alert's own closing that takes it off the stack.
  click(*shown->button(1));
  EXPECT_EQ(shown->parent(), nullptr);
  // Closing also clears the remembered entry, so a later lookup does not return an alert that is
  // already off.
  EXPECT_TRUE(catalogue->remembered("buyPKCDAlert").isUndefined());
}

}  // namespace
}  // namespace view::testing
