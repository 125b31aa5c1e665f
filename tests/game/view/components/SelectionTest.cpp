/*
 * Clicks tab buttons, a radio mark and a check box and checks the selected state, the picture
 * files requested, the label text ids and the sounds played. The fixture puts three tabs in one
 * group with the first selected, so a tap on another tab has a selection to move. The click
 * callbacks write to a shared order list and compare the tap count with the sounds heard so far,
 * so grouped tabs must be tapped through the fixture's helper.
 */
#include <gtest/gtest.h>

#include "game/view/components/CheckBox.h"
#include "game/view/components/RadioSimpleSelect.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"
#include "tests/game/view/components/ComponentFixture.h"

namespace view::testing {
namespace {

using components::SelectGroup;
using components::TabBtnComponent;

class SelectionTest : public ComponentFixture {
 protected:
  SelectionTest() {
    useTexts({{"GZA11111", "[%s]"}, {"GZA11112", "%s"}, {"TAB", "卡牌"}});
    group = frame::g::loader().asset().asset().getAssetClassObj("selectGroup").nativeRef<SelectGroup>();
    // Emptied before the tabs are added, so the three tabs are the whole membership whatever the
    // group held.
    group->clearAll();
    for (int i = 0; i < 3; ++i) {
      auto t = frame::g::loader().asset().asset().getAssetClassObj("tabButton").nativeRef<TabBtnComponent>();
      t->setText("TAB");
      t->setOnMouseClick(rt::makeFunction([this, i](rt::Args) {
        order.push_back("click" + std::to_string(i));
        // the sound plays after the callback
        EXPECT_EQ(sounds.size() + 1, static_cast<size_t>(taps));
      }));
      group->addObj(t);
      tabs.push_back(t);
    }
    tabs[0]->setSelected(true);
  }
  // The count rises before the click because the callback compares it with the sounds so far: at
  // the first tap 0 sounds + 1 equals 1, at the second 1 + 1 equals 2. Clicking a grouped tab
  // directly would break that check.
  void tap(int i) {
    ++taps;
    click(*tabs[i]);
  }
  std::vector<bool> states() const {
    std::vector<bool> out;
    for (const auto& t : tabs) out.push_back(t->selected());
    return out;
  }

  std::shared_ptr<SelectGroup> group;
  std::vector<std::shared_ptr<TabBtnComponent>> tabs;
  std::vector<std::string> order;
  int taps = 0;
};

TEST_F(SelectionTest, ATapSelectsThroughTheGroupWithPictureAndLabelFormat) {
  tap(1);
  EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(textIdOf(*tabs[1]), "GZA11111");
  EXPECT_EQ(textIdOf(*tabs[0]), "GZA11112");
  EXPECT_EQ(requested.back(), "art/tab_up2.png");  // the first tab redrawn last, in member order
  EXPECT_EQ(order, (std::vector<std::string>{"click1"}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"s_bt@音效"}));
  tap(1);  // the selected tab stays selected and still calls back
  EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(SelectionTest, WithoutAGroupATapToggles) {
  auto t = TabBtnComponent::create();
  click(*t);
  EXPECT_TRUE(t->selected());
  click(*t);
  EXPECT_FALSE(t->selected());
  const size_t asked = requested.size();
  t->changeStatus(false);
  EXPECT_EQ(requested.size(), asked) << "the state it has: no picture fetched again";
}

TEST_F(SelectionTest, GroupMembership) {
  auto stranger = TabBtnComponent::create();
  // Selecting an object outside the group still clears the members' selection, and the stranger
  // itself is not selected.
  group->selectObj(stranger);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(stranger->selected());
  // Adding a member again leaves one entry for it: the size stays 3.
  group->addObj(tabs[0]);
  EXPECT_EQ(group->selectObjArr().size(), 3u);
  // Selected before the clearing, to show that clearAll empties the list but neither unselects a
  // former member nor cuts its link to the group.
  tabs[2]->setSelected(true);
  group->clearAll();
  EXPECT_TRUE(group->selectObjArr().empty());
  EXPECT_TRUE(tabs[2]->selected());
  EXPECT_EQ(tabs[2]->group(), std::dynamic_pointer_cast<components::ISelectGroup>(group));
  EXPECT_FALSE(group->delObj(tabs[2]));
}

TEST_F(SelectionTest, ARadioMarkChangesOnlyWhenItsOwnerSelectsIt) {
  auto r = components::RadioSimpleSelect::create("art/select_false.png", "art/select_true.png",
                                                 rt::Rectangle(0, 0, 400, 50));
  r->setX(100);
  r->setY(100);
  stage->addChild(r);
  // Hides the fixture's counter of the same name, which the tab callbacks use.
  int taps = 0;
  r->addEventListener(rt::MouseEvent::CLICK, rt::makeFunction([&](rt::Args) { ++taps; }));
  tapAt(100 + 390, 100 + 45);  // far from the 60 x 25 picture, inside the area
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(r->selected());
  r->setSelected(true);
  EXPECT_EQ(requested.back(), "art/select_true.png");
}

TEST_F(SelectionTest, ACheckBoxFlipsAtEachTap) {
  auto c = components::CheckBox::create();
  click(*c);
  EXPECT_TRUE(c->checked());
  EXPECT_EQ(requested.back(), "art/select_true.png");
  const size_t looked = requested.size();
  // The state it already has, so no picture is requested.
  c->setChecked(true);
  EXPECT_EQ(requested.size(), looked);
  click(*c);
  EXPECT_FALSE(c->checked());
  EXPECT_TRUE(sounds.empty());
}

}  // namespace
}  // namespace view::testing
