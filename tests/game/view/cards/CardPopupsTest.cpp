// The plan-id card pop-up, the item card pop-up with its lock, the sect-emblem pop-up and the equipment
// detail panel.

#include <gtest/gtest.h>

#include "game/control/SocketItem.h"
#include "game/net/card.h"
#include "game/view/cards/CardImages.h"
#include "game/view/cards/DisplayHeroCard.h"
#include "game/view/cards/DisplayPropsCard.h"
#include "game/view/cards/DisplaySelfHeroCardEquip.h"
#include "game/view/cards/MenpaiTip.h"
#include "lib/data/CustomByteArray.h"
#include "tests/game/view/cards/CardFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapSprite.h"
#include "ui/display/BitmapTextField.h"
#include "ui/language/LanguageManage.h"

namespace view::cards::testing {
namespace {

using view::testing::named;

// What the player sees on a pop-up, found by its name.
std::shared_ptr<components::DisplayButton> button(const rt::DisplayObjectContainer& in, std::string_view name) {
  return named<components::DisplayButton>(in, name);
}
// A pop-up's line as shown: drawn as a bitmap in its field's place.
std::string lineOf(const rt::DisplayObjectContainer& in, std::string_view name) {
  auto shown = named<ui::BitmapTextField>(in, name);
  return shown && shown->textField() ? shown->textField()->text() : "<not shown>";
}
std::shared_ptr<DisplaySelfHeroCardContent> face(const DisplayHeroCard& popup) {
  return named<DisplaySelfHeroCardContent>(popup, "face");
}

class CardPopupsTest : public CardFixture {
 protected:
  CardPopupsTest() {
    sys->set("stageHeight", 960);
    useTexts({{"GVD004001", "No.%s"}, {"GWD004000", "%s"}, {"GVM00004", "Sect %s"}, {"GVM00005", "Grade %s"},
              {"GWC010303", "Emei"}, {"GWD003021", "Purple"}, {"GVM00006", "%s"}, {"77", "Guards the pass"},
              {"GWD000007", "%s"}, {"GWD000010", "%s"}, {"GWD000011", "%s"}, {"GWD002001", "Attack"},
              {"GWD002005", "Hit"}, {"601", "Sword of A"}, {"602", "Sword of B"}});
    heard = [this](const Sent&) { bridges.push_back(game::control::keys::kSocketSend); };
    for (const char* key : {"数据.装备卡牌信息变化", "场景.切换模块"}) {
      std::string k = key;
      frame::g::event().addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args) {
        bridges.push_back(k);
      })).release();
    }
  }
  // Opens the window and lets a frame pass, in which a window that refuses its record closes.
  template <typename T>
  std::shared_ptr<T> open(const std::string& item) {
    auto w = std::dynamic_pointer_cast<T>(push(item));
    advanceWithFrames(50);
    return w;
  }
  static bool shown(const std::shared_ptr<rt::DisplayObject>& w) { return w && w->parent() != nullptr; }
  using Lock = game::net::CS_PACK_PLAYER_CARD_PROTECT_RQ;
  static std::vector<uint8_t> result(uint32_t code) {
    return {static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code >> 16),
            static_cast<uint8_t>(code >> 24)};
  }
  // Answers the waiting lock request with a reply of that id and result.
  void reply(uint32_t id, uint32_t code) { answerRaw<Lock>(id, result(code)); }
  std::shared_ptr<Lock> sent() { return StageFixture::sent<Lock>(); }

  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::vector<std::string> bridges;
  std::vector<uint32_t>& refusals = recorder->socketErrors;
};

TEST_F(CardPopupsTest, ThePlanIdPopupClosesForNoCardAndResetsItsFlagHoweverItCloses) {
  cardType(5, {{"Cname", 601}, {"Ctujianno", 12}, {"Cquality", 4}});
  cardType(6, {{"Cname", 602}, {"Ctujianno", 0}});
  expectErrorLine("没有图鉴ID");
  expectErrorLine("skillCommonModel");

  temp().setDisplayBigCardIsSP(true);
  auto popup = open<DisplayHeroCard>("view_displayHeroCard");
  ASSERT_TRUE(popup);
  EXPECT_FALSE(shown(popup));  // id 0 closes at once
  EXPECT_FALSE(temp().DisplayBigCardIsSP());

  // A plan id with no card row closes as 0 does instead of showing a blank card.
  temp().setDisplayBigHeroCardId(99);
  temp().setDisplayBigCardIsSP(true);
  popup = open<DisplayHeroCard>("view_displayHeroCard");
  EXPECT_FALSE(shown(popup));
  EXPECT_FALSE(temp().DisplayBigCardIsSP());

  // A card with number 12 shows it right of its name; the next card without one shows none.
  temp().setDisplayBigHeroCardId(5);
  temp().setDisplayBigCardIsSP(true);
  popup = open<DisplayHeroCard>("view_displayHeroCard");
  ASSERT_TRUE(shown(popup));
  EXPECT_EQ(popup->y(), 95);
  auto number = face(*popup)->text("NOTxt");
  EXPECT_EQ(number->text(), "No.12");
  auto name = face(*popup)->text("txtName");
  // 20 after the name as it reads, not after its whole field, which would push the number off the face.
  EXPECT_EQ(number->x(), name->x() + name->textWidth() + 4 + 20);
  EXPECT_LT(number->x(), name->x() + name->width());
  EXPECT_EQ(face(*popup)->text("txtName")->text(), "Sword of A");
  auto* picture = dynamic_cast<IBigCardImage*>(face(*popup)->picture().get());
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->values().isSp);
  EXPECT_EQ(face(*popup)->picture()->parent(), nullptr);  // only its copy is shown
  EXPECT_TRUE(named<ui::BitmapSprite>(*face(*popup), "cardImg"));

  // Closed by a module switch, not its button: the flag is put back all the same.
  frame::g::event().runEventBridge("场景.关闭全部弹窗");
  EXPECT_FALSE(shown(popup));
  EXPECT_FALSE(temp().DisplayBigCardIsSP());
  temp().setDisplayBigHeroCardId(6);
  popup = open<DisplayHeroCard>("view_displayHeroCard");
  EXPECT_EQ(face(*popup)->text("NOTxt")->text(), "");
  EXPECT_FALSE(dynamic_cast<IBigCardImage*>(face(*popup)->picture().get())->values().isSp);
  tapOn(*button(*popup, "close"));
  EXPECT_FALSE(shown(popup));
}

TEST_F(CardPopupsTest, TheItemLockSetsTheStateAskedForAndShowsARefusal) {
  equipType(300, {{"Type", 0}, {"Att", 100}, {"attXnum", 12}, {"Name", 601}, {"Image", "sword"}});
  auto item = ownItem(7, 300, 10);
  item.setProtect(true);
  temp().setDisplayBigEquipPlanOrSvr(false);
  temp().setDisplayBigEquipServerId(7);
  auto popup = open<DisplayPropsCard>("PropsCards");
  ASSERT_TRUE(shown(popup));
  EXPECT_EQ(popup->level, 10);
  EXPECT_EQ(popup->body()->text("tx1v")->text(), "+220");
  EXPECT_EQ(popup->lockLabel(), "GWD004046");
  EXPECT_TRUE(button(*popup, "lock")->visible());
  EXPECT_EQ(button(*popup, "close")->x(), 510);

  tapOn(*button(*popup, "lock"));
  ASSERT_EQ(bridges, std::vector<std::string>{game::control::keys::kSocketSend});
  EXPECT_EQ(sent()->miPropsProtect, 0);
  EXPECT_EQ(sent()->miPropsType, 2);
  EXPECT_EQ(sent()->miPropsID, 7u);
  reply(34, 0);
  EXPECT_FALSE(view::services().info().props().getItem("serverId", rt::Value(7))->protect());
  EXPECT_EQ(popup->lockLabel(), "GWD004926");
  EXPECT_EQ(bridges.back(), "数据.装备卡牌信息变化");
  // The same reply once more leaves the state as asked, where a flip would lock it again.
  answerRawAgain<Lock>(34, result(0));
  EXPECT_FALSE(view::services().info().props().getItem("serverId", rt::Value(7))->protect());

  // A refusal changes nothing and shows the server's text; another message id is only logged.
  advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
  tapOn(*button(*popup, "lock"));
  EXPECT_EQ(sent()->miPropsProtect, 1);
  reply(34, 0x80004E21);
  EXPECT_EQ(refusals, std::vector<uint32_t>{0x80004E21});
  EXPECT_FALSE(view::services().info().props().getItem("serverId", rt::Value(7))->protect());
  expectErrorLine("保护装备卡牌返回错误，包ID没有对应上35!=34");
  tapOn(*button(*popup, "lock"));
  reply(35, 0);
  EXPECT_TRUE(logged("保护装备卡牌返回错误，包ID没有对应上35!=34"));

  // Offline nothing is sent.
  bridges.clear();
  view::services().settings().setDebugOffNet(true);
  tapOn(*button(*popup, "lock"));
  EXPECT_TRUE(bridges.empty());

  // The jump resets the flags and switches to the equipment change screen (not compiled in here).
  expectErrorLine("框架 Error 模块");
  tapOn(*button(*popup, "jump"));
  EXPECT_FALSE(shown(popup));
  EXPECT_TRUE(temp().DisplayBigEquipPlanOrSvr());
  EXPECT_EQ(bridges.back(), "场景.切换模块");
}

TEST_F(CardPopupsTest, PlanModeShowsLevelOneWithTheCloseButtonAlone) {
  equipType(300, {{"Type", 0}, {"Att", 100}, {"attXnum", 12}, {"Name", 601}, {"tujianno", 0}, {"Image", "sword"}});
  temp().setDisplayBigEquipServerId(300);
  temp().setDisplayBigEquipIsSP(true);
  auto popup = open<DisplayPropsCard>("PropsCards");
  ASSERT_TRUE(shown(popup));
  EXPECT_EQ(popup->body()->text("tx1v")->text(), "+112");
  EXPECT_EQ(popup->body()->text("number")->text(), "No.0");
  EXPECT_FALSE(button(*popup, "lock")->visible());
  EXPECT_FALSE(button(*popup, "jump")->visible());
  EXPECT_EQ(button(*popup, "close")->x(), 320);
  EXPECT_TRUE(dynamic_cast<IBigEquipCardImage*>(named(*popup->body(), "picture").get())->values().isSp);
  tapOn(*button(*popup, "lock"));
  EXPECT_TRUE(bridges.empty());
  // Closed by the stage, the fragment flag goes back as the close button puts it.
  frame::g::event().runEventBridge("场景.关闭全部弹窗");
  EXPECT_FALSE(temp().DisplayBigEquipIsSP());
  // An unknown type closes the pop-up.
  temp().setDisplayBigEquipServerId(301);
  popup = open<DisplayPropsCard>("PropsCards");
  EXPECT_FALSE(shown(popup));
}

TEST_F(CardPopupsTest, TheSectEmblemPopupNamesSectQualityAndDescription) {
  rows.add("menpaika", {{"menpai", 3}, {"quality", 4}, {"stringid", 77}});
  temp().setDisplayBigMenpaiMenpaiId(65503 - 65500);
  temp().setDisplayBigMenpaiQualityId(4);
  auto popup = open<MenpaiTip>("displayMenpaiTip");
  ASSERT_TRUE(shown(popup));
  EXPECT_EQ(popup->y(), 200);
  EXPECT_EQ(lineOf(*popup, "sect"), "Sect Emei");
  EXPECT_EQ(lineOf(*popup, "quality"), "Grade Purple");
  EXPECT_EQ(lineOf(*popup, "desc"), "Guards the pass");
  auto first = named(*popup, "emblem");
  ASSERT_TRUE(first);
  EXPECT_EQ(dynamic_cast<IBigMenpaiIcon*>(first.get())->values().menpai, 3u);
  frame::g::event().runEventBridge("场景.关闭弹窗", rt::Value(popup));
  EXPECT_EQ(first->parent(), nullptr);

  temp().setDisplayBigMenpaiMenpaiId(13);
  temp().setDisplayBigMenpaiQualityId(7);
  popup = open<MenpaiTip>("displayMenpaiTip");
  EXPECT_EQ(lineOf(*popup, "sect"), "Sect ");
  EXPECT_EQ(lineOf(*popup, "quality"), "Grade ");
  EXPECT_EQ(lineOf(*popup, "desc"), "");
}

TEST_F(CardPopupsTest, TheDetailPanelShowsTheSameLinesAsTheItemPopup) {
  equipType(300, {{"Type", 0}, {"Att", 50}, {"attXnum", 5}, {"Hit", 300}, {"tenacity", 7}, {"Image", "sword"}});
  ownItem(7, 300, 10);
  auto panel = DisplaySelfHeroCardEquip::create();
  panel->setInfo(7, std::nullopt);
  EXPECT_EQ(panel->body()->rowLabel(0)->text(), "Attack");
  EXPECT_EQ(panel->body()->text("tx1v")->text(), "+100");
  EXPECT_EQ(panel->body()->text("tx2v")->text(), "+3.00%");
  EXPECT_EQ(panel->body()->text("tx3v")->text(), "+0.07%");
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(panel->body()->plate(i)->visible()) << i;
  EXPECT_EQ(panel->body()->plate(0)->x(), 129);
  EXPECT_EQ(panel->body()->plate(0)->y(), 326);
  EXPECT_FALSE(panel->mouseEnabled());

  // Another player's item comes from the list handed in; nothing valued leaves the row plates hidden.
  equipType(301, {{"Type", 1}, {"Image", "shield"}});
  model::PropsModel theirs;
  theirs.setServerId(9);
  theirs.setPlanId(301);
  theirs.setType(2);
  panel->setInfo(9, std::vector<model::PropsModel>{theirs});
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(panel->body()->plate(i)->visible()) << i;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(panel->body()->text("tx" + std::to_string(i) + "v")->text(), "") << i;
}

// The piece made in code draws its name large, its album number small and every other text at 22, whatever
// the language pack's texts say of size; the pop-up's fields keep their own.
TEST_F(CardPopupsTest, TheEquipmentPieceDrawsItsTextsAtItsOwnSizes) {
  useTexts({{"GLSTI0002", "%s"}, {"GVD004001", "No.%s"}, {"GLSTI0003", "%s"}, {"GWD000001", "Type"},
            {"GWD101010", "%s"}, {"GWD000002", "Level"}, {"GZH00011", "%s/%s"}, {"GWD000007", "%s"},
            {"GWD000010", "%s"}, {"GWD002001", "Attack"}, {"GWD002005", "Hit"}, {"601", "Sword of A"},
            {"602", "Cuts"}});
  equipType(300, {{"Type", 0}, {"Att", 50}, {"Hit", 300}, {"Name", 601}, {"describe", 602}, {"tujianno", 12},
                  {"Image", "sword"}});
  auto piece = PropsCardsContent::create();
  main->addChild(piece);
  piece->setInfo(300);
  struct Case {
    const char* field;
    double size;
  };
  auto body = piece->body();
  for (const Case& c : {Case{"name", 30}, Case{"number", 20}, Case{"description", 22}, Case{"typeLabel", 22},
                        Case{"levelValue", 22}, Case{"tx1", 22}, Case{"tx1v", 22}, Case{"tx2v", 22}}) {
    auto f = body->text(c.field);
    ASSERT_TRUE(f) << c.field;
    EXPECT_EQ(f->defaultTextFormat().size, c.size) << c.field;
    ASSERT_GT(f->length(), 0) << c.field;
    EXPECT_EQ(f->getTextFormat(0, 1).size, c.size) << c.field;
    // One line of text is about as high as its size; the bitmap drawn of it, trimmed to its ink, a little
    // less (at the default 12 it would be about 10).
    EXPECT_GT(f->textHeight(), c.size * 0.9) << c.field;
    EXPECT_LT(f->textHeight(), c.size * 1.6) << c.field;
    auto drawn = ui::language().bitmapFieldOf(f);
    ASSERT_TRUE(drawn && drawn->bitmapData()) << c.field;
    EXPECT_GT(drawn->height(), c.size * 0.65) << c.field;
    EXPECT_LT(drawn->height(), c.size * 1.6) << c.field;
  }
  auto popup = makePropsBody(false);
  popup->show(300, 1, false);
  EXPECT_LT(popup->text("name")->textHeight(), body->text("name")->textHeight());
  piece->dispose();
}

}  // namespace
}  // namespace view::cards::testing
