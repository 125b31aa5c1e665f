// The big role-card picture with its own pool and flattened copy, and the big equipment picture.

#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "game/view/cards/BigEquipIcon.h"
#include "game/view/cards/BiglHeroIcon.h"
#include "game/view/cards/CardFactory.h"
#include "tests/game/view/cards/CardFixture.h"
#include "ui/display/BitmapSprite.h"

namespace view::cards::testing {
namespace {

class BigPicturesTest : public CardFixture {
 protected:
  BigPicturesTest() {
    art["art/card_big_kuang_1.png"] = {200, 280, 0xFF884422};
    art["art/card_big_kuang_5.png"] = {200, 280, 0xFF228844};
    art["art/nobody.png"] = {180, 260, 0xFF666666};
    art["assets/img/card/big/hero7.png"] = {180, 260, 0xFFCC3333};
  }
};

TEST_F(BigPicturesTest, TheRolePictureStacksItsPartsAroundTheOrigin) {
  cardType(7, {{"Cquality", 5}, {"CImage", 70}, {"Cprofession", 6}, {"Cmenpai", 2}, {"CtupoLV", 0}});
  rows.add("cardRoleSize", {{"id", 70}, {"name", "hero7"}});
  auto icon = std::dynamic_pointer_cast<BiglHeroIcon>(view::cards::createBigRoleIcon({.planId = 7, .isSp = true, .isBed = true}));
  ASSERT_TRUE(icon);
  // No profession sign for 6, no breakthrough badge for 0; the sect badge stays.
  EXPECT_EQ(names(*icon), (std::vector<std::string>{"backing", "frame", "picture", "sp", "menpai"}));
  EXPECT_TRUE(asked("assets/img/card/big/hero7.png"));
  EXPECT_TRUE(asked("art/card_big_kuang_5.png"));
  EXPECT_EQ(child(*icon, "picture")->x(), -90);
  EXPECT_EQ(child(*icon, "menpai")->x(), 56);

  // A named picture missing from the packs: the fallback and the line for the artists.
  expectErrorLine("[通知:策划/美术]文件中获取到url为: assets/img/card/big/gone.png 的大图头像!");
  missing.insert("assets/img/card/big/gone.png");
  rows.add("cardRoleSize", {{"id", 71}, {"name", "gone"}});
  cardType(8, {{"Cquality", 3}, {"CImage", 71}, {"Cprofession", 2}, {"CtupoLV", 3}});
  requested.clear();
  view::cards::changeBigRoleIcon(icon, {.planId = 8});
  EXPECT_TRUE(asked("art/nobody.png"));
  EXPECT_EQ(names(*icon), (std::vector<std::string>{"frame", "picture", "vocation", "menpai", "tupo"}));
  EXPECT_EQ(child(*icon, "tupo")->x(), -107);

  // Plan id 0: the lowest frame with the fallback picture, no signs.
  requested.clear();
  view::cards::changeBigRoleIcon(icon, {});
  EXPECT_TRUE(asked("art/card_big_kuang_1.png"));
  EXPECT_EQ(names(*icon), (std::vector<std::string>{"frame", "picture"}));
}

TEST_F(BigPicturesTest, TheCopyIsOneObjectShowingTheCurrentCard) {
  cardType(7, {{"Cquality", 5}});
  auto icon = view::cards::createBigRoleIcon({.planId = 7});
  auto first = view::cards::getBigRoleBitmap(icon);
  ASSERT_TRUE(first);
  auto firstPixels = first->bitmapData();
  ASSERT_TRUE(firstPixels);
  EXPECT_EQ(firstPixels->width(), 200);
  // The copy placed at a point puts the picture's centre there.
  first->setX(300);
  EXPECT_DOUBLE_EQ(first->rt::Bitmap::x(), 200);
  auto shelf = rt::Sprite::create();
  shelf->addChild(first);

  view::cards::changeBigRoleIcon(icon, {});
  auto second = view::cards::getBigRoleBitmap(icon);
  EXPECT_EQ(second, first);
  EXPECT_DOUBLE_EQ(second->x(), 300);
  EXPECT_NE(second->bitmapData(), firstPixels);
  EXPECT_EQ(firstPixels->width(), 0);  // the first copy's pixels are freed

  // Disposing the picture takes its copy off whatever shows it; the picture goes into no pool.
  EXPECT_EQ(view::cards::disposeBigRoleIcon(icon), icon);
  EXPECT_EQ(second->parent(), nullptr);
  EXPECT_EQ(BiglHeroIcon::pool().stackCount(), 0u);
  EXPECT_EQ(view::cards::getBigRoleBitmap(icon)->parent(), nullptr);
}

TEST_F(BigPicturesTest, TheRolePictureHasItsOwnPoolOfSix) {
  EXPECT_EQ(BiglHeroIcon::__m(), 6u);
  std::vector<std::shared_ptr<BiglHeroIcon>> made;
  for (int i = 0; i < 7; ++i) made.push_back(BiglHeroIcon::instance());
  cardType(7, {{"Cquality", 5}, {"Cmenpai", 2}});
  made[0]->values().planId = 7;
  made[0]->redraw();
  for (const auto& m : made) m->recover();
  EXPECT_EQ(BiglHeroIcon::pool().stackCount(), 6u);
  // Back from the pool in the state of a new picture; drawn again it shows its badge as a new one does.
  auto again = BiglHeroIcon::instance();
  EXPECT_EQ(again->numChildren(), 0);
  EXPECT_EQ(again->values().planId, 0);
  auto fresh = view::cards::createBigRoleIcon({.planId = 7});
  EXPECT_TRUE(child(*dynamic_cast<rt::DisplayObjectContainer*>(fresh.get()), "menpai"));
  EXPECT_EQ(BiglHeroIcon::pool().stackCount(), 4u);
}

TEST_F(BigPicturesTest, TheEquipmentPictureResolvesByKind) {
  art["art/equip_big_bg_5.png"] = {240, 240, 0xFF555599};
  art["art/suipian2.png"] = {100, 100, 0x80FFFFFF};
  equipType(300, {{"quality", 5}, {"Image", "sword"}});
  rows.upsert("itemData", "Itemid", rt::Value(400), {{"quality", 3}, {"Image", "ore"}});
  rows.upsert("fragmentCompose", "Itemid", rt::Value(500), {{"Type", 2}, {"Cardid", 300}});
  auto big = [](const std::shared_ptr<rt::DisplayObject>& o) { return std::dynamic_pointer_cast<BigEquipIcon>(o); };

  auto fragment = big(view::cards::creatBigEquipIcon({.serverType = 7, .planId = 500}));
  EXPECT_EQ(names(*fragment), (std::vector<std::string>{"bg", "picture", "sp"}));
  EXPECT_TRUE(asked("art/equip_big_bg_5.png"));
  EXPECT_TRUE(asked("assets/img/equip/big/sword.png"));
  EXPECT_TRUE(fragment->values().isSp);
  EXPECT_EQ(child(*fragment, "bg")->x(), -120);
  EXPECT_EQ(child(*fragment, "sp")->x(), -53);
  EXPECT_EQ(child(*fragment, "sp")->y(), -42);

  requested.clear();
  view::cards::changeBigEquipIcon(fragment, {.serverType = 3, .planId = 400, .typeId = 4});
  EXPECT_TRUE(asked("assets/img/equip/big/ore.png"));  // materials draw from the equipment folder
  EXPECT_FALSE(child(*fragment, "sp"));

  view::cards::changeBigEquipIcon(fragment, {.serverType = 1, .planId = 300});
  EXPECT_EQ(fragment->numChildren(), 0);
  requested.clear();
  view::cards::changeBigEquipIcon(fragment, {.serverType = 0});
  EXPECT_TRUE(asked("art/equip_big_bg_0.png"));
}

}  // namespace
}  // namespace view::cards::testing
