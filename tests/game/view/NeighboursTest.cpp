// What the screen layer hands the shell: the login's handlers with the kit's tick box for the sweep
// confirmation, and a maker for every controller of the start-up table built above the shell.

#include <gtest/gtest.h>

#include "game/app/ControllerTable.h"
#include "game/handle/LoginHandlers.h"
#include "game/view/Neighbours.h"
#include "game/view/components/CheckBox.h"
#include "tests/support/FrameTest.h"

namespace view {
namespace {

class NeighboursTest : public frame::testing::FrameTest {};

TEST_F(NeighboursTest, TheLoginsHandlersShowTheKitsTickBox) {
  expectErrorLine("界面服务未接入");  // no screen services here: the box draws without its pictures
  auto handlers = makeLoginHandlers({});
  ASSERT_NE(handlers, nullptr);
  const auto& make = handle::LoginHandlers::current().parts().sweepCheckBox;
  ASSERT_TRUE(make) << "the sweep confirmation has its don't-ask box";
  handle::SweepCheckBox box = make();
  ASSERT_NE(std::dynamic_pointer_cast<components::CheckBox>(box.display), nullptr);
  EXPECT_FALSE(box.checked());
  box.setChecked(true);
  EXPECT_TRUE(box.checked());
}

TEST_F(NeighboursTest, EveryControllerOfTheTableHasAMaker) {
  app::StartupOptions options;
  fillStartup(options);
  EXPECT_TRUE(options.loginHandlers);
  for (const auto& slot : app::controllerTable())
    EXPECT_TRUE(slot.make || options.makers.count(std::string(slot.field))) << slot.field;
  EXPECT_TRUE(options.makers.count("roleCardCount"));
  EXPECT_TRUE(options.makers.count("controlRectUtils"));
}

}  // namespace
}  // namespace view
