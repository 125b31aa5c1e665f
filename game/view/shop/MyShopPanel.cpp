/*
 * Puts the shop hub's picture entries on the stage and routes a tap on one of them to a module
 * switch or a prompt. The entries are built through entry(), which moduleInit uses to have
 * something to measure and moduleAddStage uses again to restore what moduleDelStage took away.
 * layout() runs last, since it reads the billboard's height and needs all four sprites to exist.
 */
#include "game/view/shop/MyShopPanel.h"

#include <string>

#include "engine/display/MouseEvent.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/system/GuideAnchors.h"
#include "game/view/Lang.h"
#include "game/view/shop/ShopKeys.h"
#include "ui/language/LanguageManage.h"

namespace view::shop {

namespace {

// The pack's image of the id; the stand-in picture of the same name where the pack has none.
void showImage(const std::shared_ptr<rt::Bitmap>& bitmap, std::string_view id) {
  ui::language().setBitmap(bitmap, std::string(id));
  if (!bitmap->bitmapData()) bitmap->setBitmapData(services().findPicture("art/" + std::string(id) + ".png"));
}

}  // namespace

// The three checks are independent, so a repeated call supplies only what is missing: the sprite,
// its picture or its parent. Smoothing applies to a newly made bitmap; a call on a filled sprite
// leaves its picture as it was.
std::shared_ptr<rt::Sprite> MyShopPanel::entry(std::shared_ptr<rt::Sprite>& sprite, std::string_view image, bool smooth) {
  if (!sprite) {
    sprite = rt::Sprite::create();
    sprite->setName(std::string(image));
  }
  if (sprite->numChildren() == 0) {
    auto bitmap = rt::Bitmap::create();
    bitmap->setSmoothing(smooth);
    showImage(bitmap, image);
    sprite->addChild(bitmap);
  }
  if (sprite->parent().get() != this) addChild(sprite);
  return sprite;
}

void MyShopPanel::moduleInit() {
  billboard_ = components::ChangeWindow::create(std::string(keys::kBillboard));
  billboard_->setName("billboard");
  entry(lottery_, keys::kImgLottery, true);
  const bool smooth = services().settings().stageScale() != 1;
  entry(topUp_, keys::kImgTopUp, smooth);
  entry(bag_, keys::kImgBag, smooth);
  entry(power_, keys::kImgPower, smooth);
  auto sys = services().settings();
  const double centre = sys.heightCenter();
  setX((static_cast<double>(sys.stageWidth()) - width()) / 2);
  setY((centre - height()) / 2 - billboard_->height() - lottery_->height() - kGap);
  const model::GuideAnchor anchor{.disp = lottery_, .width = kAnchorWidth, .height = kAnchorHeight,
                                  .arrx = kArrowX, .arry = kArrowY, .arrdir = 4, .guanyiny = kGuideY};
  // Both tutorial steps share this one anchor, which holds the lottery sprite itself; replacing
  // that sprite later would leave the anchors pointing at the old one.
  model::GuideAnchors::the().put(keys::kGuideLottery, anchor);
  model::GuideAnchors::the().put(keys::kGuideEquipLottery, anchor);
}

void MyShopPanel::moduleAddStage() {
  addChild(billboard_);
  billboard_->play();
  const bool smooth = services().settings().stageScale() != 1;
  entry(lottery_, keys::kImgLottery, smooth);
  entry(topUp_, keys::kImgTopUp, smooth);
  entry(bag_, keys::kImgBag, smooth);
  entry(power_, keys::kImgPower, smooth);
  auto on = [&](const std::shared_ptr<rt::Sprite>& sprite, std::string_view which) {
    listen(sprite, rt::MouseEvent::CLICK, tap(&MyShopPanel::clicked, which));
  };
  on(lottery_, keys::kImgLottery);
  on(topUp_, keys::kImgTopUp);
  on(bag_, keys::kImgBag);
  on(power_, keys::kImgPower);
  layout();
}

// The lower row is measured from the lottery's top, not from its picture's height: with a
// billboard 200 high, the lottery sits at 200 and the row at 380.
void MyShopPanel::layout() {
  billboard_->setX(kBillboardX);
  billboard_->setY(0);
  lottery_->setX(0);
  lottery_->setY(billboard_->height());
  const double row = lottery_->y() + kRowBelow;
  topUp_->setX(0);
  topUp_->setY(row);
  bag_->setX(kBagX);
  bag_->setY(row);
  power_->setX(kPowerX);
  power_->setY(row);
}

void MyShopPanel::moduleDelStage() {
  if (billboard_) billboard_->stop();
  for (auto* s : {&topUp_, &bag_, &power_}) {
    if (!*s) continue;
    if (auto p = (*s)->parent()) p->removeChild(*s);
    s->reset();
  }
  // Here only the picture goes and the sprite stays for the anchors. With no children left,
  // entry() fills it again on the next visit.
  if (lottery_ && lottery_->numChildren() == 1) lottery_->removeChildAt(0);
}

void MyShopPanel::clicked(std::string_view which) {
  services().playSound(keys::kSoundButton, keys::kSoundGroup);
  auto note = [this](std::string_view line) { log(frame::LogType::_Ordinary, line, this); };
  if (which == keys::kImgLottery) {
    note(keys::kLogLottery);
    scene::switchModule(keys::kItemLottery);
  } else if (which == keys::kImgTopUp) {
    note(keys::kLogTopUp);
    scene::switchModule(keys::kItemTopUp);
  } else if (which == keys::kImgBag) {
    note(keys::kLogBag);
    prompt(prompts::BuyBag{});
  } else {
    note(keys::kLogPower);
    auto user = services().info().user();
    // A player at 119 of 120 gets the purchase prompt; at 120, or above it, the notice that
    // stamina is full.
    if (user.power() < user.powerMax()) prompt(prompts::BuyPower{.type = 1});
    else prompt(prompts::PowerFull{});
  }
}

}  // namespace view::shop
