#pragma once
// The strengthening fixture (cards, tables, the global root and the recorded bridges) with what the bag
// screens add: a bag room, the alert on top, the scene pops seen, and taps on a list at a point of its
// content, through the stage.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/view/components/GameAlert.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"
#include "tests/support/ListCells.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::bag::testing {

class BagFixture : public view::strengthen::testing::StrengthenFixture {
 protected:
  BagFixture() {
    rows.add("userExp", {{"lv", 1}, {"role_max", 50}, {"equip_max", 50}});
    view::services().info().user().setLevel(1);
    frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([this](rt::Args a) {
      opened.push_back(a.empty() ? "" : a[0].toString());
    })).release();
  }

  // A tap at a point of the list's content, through the stage; the list must stand under the finger there.
  void tapList(const ui::ScrollPaneContent& list, double x, double y) {
    EXPECT_TRUE(view::testing::tapListAt(*stage, loop(), list, x, y)) << "the list is covered or scrolled away at " << x << ", " << y;
  }
  // The game alert shown last, or null.
  std::shared_ptr<components::GameAlert> topAlert() {
    std::shared_ptr<components::GameAlert> found;
    std::function<void(const rt::DisplayObjectContainer&)> walk = [&](const rt::DisplayObjectContainer& c) {
      for (int i = 0; i < c.numChildren(); ++i) {
        auto child = c.getChildAt(i);
        if (auto a = std::dynamic_pointer_cast<components::GameAlert>(child)) found = a;
        if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) walk(*inner);
      }
    };
    walk(*stage);
    return found;
  }
  void pressAlert(int button) {
    auto a = topAlert();
    ASSERT_TRUE(a);
    tapOn(*a->button(button));
    advanceWithFrames(5);
  }
  size_t sendCount() const { return sends.size(); }
  std::optional<model::PropsModel> prop(uint32_t id) {
    return view::services().info().props().getItem("serverId", rt::Value(static_cast<double>(id)));
  }

  std::vector<std::string> opened;
};

}  // namespace view::bag::testing
