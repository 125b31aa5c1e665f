// The home line-up strip: open and locked slots by the level caps, the redraws its watches cause, the slot
// taps into the line-up editor and the half toggle with its level gate.

#include <gtest/gtest.h>

#include "game/model/info_user.h"
#include "game/view/cards/CardImages.h"
#include "game/view/home/IndexTeam.h"
#include "tests/game/view/home/HomeFixture.h"
#include "tests/support/Widgets.h"

namespace view::home::testing {
namespace {

class IndexTeamTest : public HomeFixture {
 protected:
  IndexTeamTest() {
    strip = IndexTeam::create();
    stage->addChild(strip);
  }
  ~IndexTeamTest() override {
    strip->remove();
    stage->removeChild(strip);
  }
  // The icon a slot shows, found by its name.
  std::shared_ptr<rt::DisplayObject> slotIcon(int slot) { return view::testing::named(*strip, "team" + std::to_string(slot)); }
  const cards::SmallRoleValues& values(int slot) {
    return dynamic_cast<cards::ICardImage&>(*slotIcon(slot)).values();
  }
  bool open(int slot) {
    auto* io = dynamic_cast<rt::InteractiveObject*>(slotIcon(slot).get());
    return io && io->mouseEnabled() && values(slot).showAdd && !values(slot).showCenterLock;
  }
  std::string opens() {
    std::string out;
    for (int slot = 1; slot <= model::rules::home::kStripSlots; ++slot) out += open(slot) ? 'o' : 'x';
    return out;
  }
  // Near the icon's corner, on its frame (the stand-in parts leave holes elsewhere).
  void tapSlot(int slot) {
    const rt::Point p = slotIcon(slot)->localToGlobal({10, 10});
    tapAt(p.x, p.y);

  }
  model::UserTeamModel team() { return view::services().info().team(); }
  std::shared_ptr<ButtonZR> halfToggle() { return view::testing::named<ButtonZR>(*strip, "tibu"); }

  std::shared_ptr<IndexTeam> strip;
};

TEST_F(IndexTeamTest, SlotsOpenByTheCapsOfTheHalfShown) {
  user().setBcard_max(3);
  user().setScard_max(2);
  team().setItem1(11);
  team().setItem2(12);
  team().setItem6(16);
  strip->show();
  EXPECT_EQ(opens(), "oooxx");
  EXPECT_EQ(values(1).serverId, 11u);
  EXPECT_EQ(values(2).serverId, 12u);
  EXPECT_EQ(slotIcon(2)->x(), 142);
  EXPECT_EQ(slotIcon(5)->y(), 95);
  auto toggle = halfToggle();
  ASSERT_TRUE(toggle);
  EXPECT_EQ(toggle->x(), 582);
  temp().setTeamChangeMode(false);  // the watch redraws the bench half
  EXPECT_EQ(opens(), "oooxx");      // scard_max 2: item1, item6, item7
  EXPECT_EQ(values(2).serverId, 16u);
  user().setScard_max(0);
  EXPECT_EQ(opens(), "oxxxx");
  team().setItem1(21);  // a line-up change redraws its slot
  EXPECT_EQ(values(1).serverId, 21u);
}

// One tap per showing: the editor it opens then covers the strip.
TEST_F(IndexTeamTest, ASlotTapOpensTheEditorAtTheMembersView) {
  user().setBcard_max(5);
  user().setScard_max(4);
  strip->show();
  tapSlot(3);
  EXPECT_EQ(temp().ChangeTeamNum(), 2u);
  EXPECT_EQ(sounds.back(), "s_bt@音效");
}

TEST_F(IndexTeamTest, ASlotTapOnTheBenchHalfOpensTheBenchView) {
  user().setBcard_max(5);
  user().setScard_max(4);
  temp().setTeamChangeMode(false);
  strip->show();
  tapSlot(4);
  EXPECT_EQ(temp().ChangeTeamNum(), 6u);
}

TEST_F(IndexTeamTest, TheCaptainsSlotTurnsTheStripToTheMainHalf) {
  user().setBcard_max(5);
  user().setScard_max(4);
  temp().setTeamChangeMode(false);
  strip->show();
  tapSlot(1);
  EXPECT_EQ(temp().ChangeTeamNum(), 1u);
  EXPECT_TRUE(temp().TeamChangeMode());
}

TEST_F(IndexTeamTest, ALockedSlotIgnoresTapsOnceTheBenchIsShown) {
  user().setBcard_max(5);
  user().setScard_max(0);
  strip->show();
  EXPECT_TRUE(open(3));
  temp().setTeamChangeMode(false);
  EXPECT_FALSE(open(3));
  sounds.clear();
  tapSlot(3);
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(temp().ChangeTeamNum(), 0u);
}

TEST_F(IndexTeamTest, TheToggleTurnsToTheBenchFromItsLevel) {
  art["img_home_team_zl"] = {50, 100, 0xFF00FF00};
  user().setLevel(15);
  strip->show();
  auto toggle = halfToggle();
  ASSERT_TRUE(toggle && toggle->listening());
  click(*toggle);
  EXPECT_EQ(toasts, (std::vector<std::string>{"GGTIP0030"}));
  EXPECT_EQ(recorder->toastFills.back().front().toInt32(), 16);
  EXPECT_TRUE(sounds.empty());  // no sound, the half stays
  EXPECT_TRUE(temp().TeamChangeMode());
  user().setLevel(16);
  click(*toggle);
  EXPECT_FALSE(temp().TeamChangeMode());
  EXPECT_EQ(sounds, (std::vector<std::string>{"s_bt@音效"}));
  click(*toggle);  // back to the main team always
  EXPECT_TRUE(temp().TeamChangeMode());
}

TEST_F(IndexTeamTest, WithoutItsRowTheToggleOpensAtAnyLevelAndSaysSo) {
  vars.erase("otherBtOpen3");
  user().setLevel(1);
  strip->show();
  auto toggle = halfToggle();
  ASSERT_TRUE(toggle);
  click(*toggle);
  EXPECT_FALSE(temp().TeamChangeMode());
  EXPECT_TRUE(toasts.empty());
  EXPECT_TRUE(logged("替补开放等级缺失,按0级开放"));
}

TEST_F(IndexTeamTest, AfterRemoveNothingRedraws) {
  user().setBcard_max(2);
  strip->show();
  strip->remove();
  EXPECT_EQ(slotIcon(1), nullptr);
  EXPECT_EQ(view::testing::named(*strip, "stripBg"), nullptr);
  auto toggle = halfToggle();
  ASSERT_TRUE(toggle);
  EXPECT_FALSE(toggle->listening());
  user().setBcard_max(5);
  temp().setTeamChangeMode(false);
  team().setItem1(5);
  EXPECT_EQ(slotIcon(1), nullptr);
  strip->show();
  EXPECT_EQ(opens(), "oxxxx");  // the bench half, as the scratch record says
}

}  // namespace
}  // namespace view::home::testing
