/*
 * Tests the server dialog and the picture billboard, each with its own fixture. The dialog takes
 * its fields from the system settings, a go button writes them back, and closing it raises an
 * event that the fixture counts. The billboard reads a list of file names from a configuration
 * variable, requests the pictures from the art folder and turns the pages on a timer. Settings and
 * variables are therefore put in place before the object under test is created.
 */
#include <gtest/gtest.h>

#include "game/view/components/ChangeServer.h"
#include "game/view/components/ChangeWindow.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/support/Widgets.h"

namespace view::testing {
namespace {

using components::ChangeServer;
using components::ChangeWindow;

class ServerTest : public ComponentFixture {
 protected:
  ServerTest() {
    sys->set("Debug", true);
    sys->set("serverIp", "10.0.0.5");
    sys->set("serverPort", 8888);
    // Starts as true, so that a preset button can be seen to clear it and the close cross to leave
    // it alone.
    sys->set("DebugOffNet", true);
    sys->set("serverPreset2", "192.168.1.20");
    frame::g::event().addEventBridge(rt::Value(probe), "选择完毕服务器",
                                     rt::makeFunction([this](rt::Args) { ++chosen; })).release();
    dialog = ChangeServer::create();
    stage->addChild(dialog);
  }
  // Asked for at each check rather than kept from before a click.
  model::SystemModel settings() { return model::SystemModel::getThis(sys); }
  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::shared_ptr<ChangeServer> dialog;
  int chosen = 0;
};

TEST_F(ServerTest, OpensWithTheConfiguredServerAndPresetsOnlyFillTheFields) {
  EXPECT_EQ(dialog->x(), 320);
  EXPECT_EQ(named<rt::TextField>(*dialog, "txIp")->text(), "10.0.0.5");
  EXPECT_EQ(named<rt::TextField>(*dialog, "txPort")->text(), "8888");
  click(*dialog->button("bt2"));
  EXPECT_EQ(named<rt::TextField>(*dialog, "txIp")->text(), "192.168.1.20");
  EXPECT_EQ(named<rt::TextField>(*dialog, "txPort")->text(), "3000");
  EXPECT_EQ(settings().serverIp(), "10.0.0.5");
  EXPECT_FALSE(settings().DebugOffNet());  // cleared by any button
  EXPECT_EQ(chosen, 0);
}

TEST_F(ServerTest, GoStoresTheValuesAndTheOfflineGoAlsoSetsTheFlag) {
  named<rt::TextField>(*dialog, "txIp")->setText("game.test");
  // Text that is no number is stored as port 0.
  named<rt::TextField>(*dialog, "txPort")->setText("port");
  // One past the 32-bit range and more: 4294967301 is 4294967296 + 5, so the stored value is 5.
  named<rt::TextField>(*dialog, "txMac")->setText("4294967301");
  click(*dialog->button("btGo2"));
  EXPECT_EQ(settings().serverIp(), "game.test");
  EXPECT_EQ(settings().serverPort(), 0u);
  EXPECT_EQ(settings().inpotID(), 5u);
  EXPECT_TRUE(settings().DebugOffNet());
  EXPECT_EQ(dialog->parent(), nullptr);
  EXPECT_EQ(chosen, 1);
  click(*dialog->button("btGo"));  // no longer listening
  EXPECT_EQ(chosen, 1);
}

TEST_F(ServerTest, TheCloseCrossGoesOnWithTheSettingsAsTheyStand) {
  // Typed values that the cross must drop: afterwards the address is still the configured one and
  // the id still 0.
  named<rt::TextField>(*dialog, "txIp")->setText("game.test");
  named<rt::TextField>(*dialog, "txMac")->setText("77");
  auto cross = std::dynamic_pointer_cast<components::DisplayButton>(dialog->getChildByName("close"));
  ASSERT_TRUE(cross);
  click(*cross);
  EXPECT_EQ(settings().serverIp(), "10.0.0.5");
  EXPECT_EQ(settings().serverPort(), 8888u);
  EXPECT_EQ(settings().inpotID(), 0u);
  EXPECT_TRUE(settings().DebugOffNet());
  EXPECT_EQ(dialog->parent(), nullptr);
  EXPECT_EQ(chosen, 1);
  click(*cross);  // once only
  EXPECT_EQ(chosen, 1);
}

TEST_F(ServerTest, WithoutTheDebugSettingNothingIsStored) {
  // Switched off after the dialog was made, so the setting has to be honoured at the press and not
  // just at creation. The dialog still reports its choice.
  sys->set("Debug", false);
  named<rt::TextField>(*dialog, "txMac")->setText("77");
  click(*dialog->button("btGo"));
  EXPECT_EQ(settings().inpotID(), 0u);
  EXPECT_EQ(chosen, 1);
}

// Gives three pictures of one plain opaque colour, so a single pixel tells which page is up. The
// delay of 2 matches the 2000 ms the tests advance for a page.
class BillboardTest : public ComponentFixture {
 protected:
  BillboardTest() {
    art["art/a.png"] = {200, 100, 0xFFFF0000};
    art["art/b.png"] = {200, 100, 0xFF00FF00};
    art["art/c.png"] = {200, 100, 0xFF0000FF};
    vars["changeWindowDelay"] = "2";
  }
  static std::shared_ptr<rt::Bitmap> currentOf(const ChangeWindow& w) { return named<rt::Bitmap>(w, "current"); }
  // Needs a picture in place: after stop, or when no picture loaded, the bitmap data is null and
  // this must not be called.
  uint32_t shown(const ChangeWindow& w) { return currentOf(w)->bitmapData()->getPixel32(0, 0); }
  // The pictures a billboard of that variable asks for when it starts playing.
  std::vector<std::string> picturesFor(const std::string& variable) {
    // Cleared before the billboard is created, so that requests from an earlier call don't count.
    requested.clear();
    auto w = ChangeWindow::create(variable);
    w->play();
    std::vector<std::string> asked;
    for (const auto& p : requested)
      if (p.rfind("art/", 0) == 0) asked.push_back(p);
    // Ends the cycle, so this billboard asks for nothing more during the next call.
    w->stop();
    return asked;
  }
};

TEST_F(BillboardTest, NamesAreReadWithOrWithoutQuotesAndStayInTheArtFolder) {
  expectErrorLine("广告牌文件名不可用");
  const std::vector<std::string> both{"art/a.png", "art/b.png"};
  vars["changeWindowShop"] = "\"a.png,b.png\"";
  EXPECT_EQ(picturesFor("changeWindowShop"), both);
  vars["changeWindowShop"] = "a.png,b.png";
  EXPECT_EQ(picturesFor("changeWindowShop"), both);
  // The names that lead out of the folder are dropped one by one; the good names around them keep
  // their order.
  vars["changeWindowShop"] = "a.png,../secret,/etc/x,b.png";
  EXPECT_EQ(picturesFor("changeWindowShop"), both);
  vars.erase("changeWindowShop");
  vars["changeWindowGetPrize"] = "c.png";
  EXPECT_EQ(picturesFor("changeWindowShop"), std::vector<std::string>{"art/c.png"});  // missing: the prize row serves
}

TEST_F(BillboardTest, CyclesInOrderAndPlayTwiceKeepsOneCycle) {
  vars["changeWindowShop"] = "a.png,b.png,c.png";
  auto w = ChangeWindow::create("changeWindowShop");
  stage->addChild(w);
  w->play();
  w->play();
  EXPECT_EQ(shown(*w), 0xFFFF0000u);
  std::vector<size_t> order;
  // Four rounds for three pictures, to see the wrap: from page 0 the index goes 1, 2, 0, 1. A
  // second cycle left running by the repeated play would move the index too far.
  for (int i = 0; i < 4; ++i) {
    advanceWithFrames(2000);
    stepFrames(120);  // the cross-fade, about 100 frames
    order.push_back(w->index());
  }
  EXPECT_EQ(order, (std::vector<size_t>{1, 2, 0, 1}));
  w->stop();
  EXPECT_FALSE(w->playing());
  ASSERT_TRUE(currentOf(*w));
  EXPECT_EQ(currentOf(*w)->bitmapData(), nullptr);
  // The cycle had stopped on page 1; playing again starts over from page 0.
  w->play();
  EXPECT_EQ(w->index(), 0u);
  EXPECT_EQ(shown(*w), 0xFFFF0000u);
}

TEST_F(BillboardTest, NoNamesLogAndNoPicturesChangeNothing) {
  expectErrorLine("配置文件中没找到对应的广告牌字符串");
  auto w = ChangeWindow::create("nothing");
  EXPECT_TRUE(logged("配置文件中没找到对应的广告牌字符串"));
  w->play();
  EXPECT_FALSE(w->playing());
  vars["changeWindowShop"] = "gone.png";
  // The name is accepted but its picture can't be had, so the timer passes its 2000 ms without
  // moving the index.
  missing.insert("art/gone.png");
  auto empty = ChangeWindow::create("changeWindowShop");
  empty->play();
  advanceWithFrames(2500);
  EXPECT_EQ(empty->index(), 0u);
  EXPECT_EQ(currentOf(*empty)->bitmapData(), nullptr);
}

// The billboard over a dark stage: the current picture, the larger white dot of the current page.
TEST_F(BillboardTest, SnapshotOfTheDots) {
  vars["changeWindowShop"] = "a.png,b.png,c.png";
  auto w = ChangeWindow::create("changeWindowShop");
  w->setX(100);
  w->setY(100);
  stage->addChild(w);
  w->play();
  auto& r = snap("components_billboard.png");
  EXPECT_EQ(r.pixel(110, 110) & 0xFFFFFF, 0xFF0000u);
  // Dots 20 apart centred at x 100 + 100, 10 above the bottom: the first (current) at 180, radius 6.
  EXPECT_EQ(r.pixel(100 + 80, 100 + 90) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(r.pixel(100 + 80 + 4, 100 + 90) & 0xFFFFFF, 0xFFFFFFu);  // inside radius 6
  // Read from the green channel: the red picture has 0 there, so half white gives about 0x80,
  // while the red channel would be 0xFF with or without the dot.
  EXPECT_NEAR(static_cast<int>((r.pixel(100 + 100, 100 + 90) >> 8) & 0xFF), 0x80, 3);  // the second: half white
}

}  // namespace
}  // namespace view::testing
