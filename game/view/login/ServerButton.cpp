#include "game/view/login/ServerButton.h"

#include "engine/display/Graphics.h"
#include "game/view/ScreenServices.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/LoginParts.h"
#include "ui/display/BitmapText.h"

namespace view::login {

std::shared_ptr<ServerButton> ServerButton::create() {
  auto p = std::shared_ptr<ServerButton>(new ServerButton());
  p->setMouseChildren(false);
  p->setButtonMode(true);
  return p;
}

std::string_view ServerButton::backgroundOf(int32_t state) {
  switch (state) {
    case NEW:
    case FAST: return keys::kPicZoneFast;
    case BUSY: return keys::kPicZoneBusy;
    case HOT: return keys::kPicZoneHot;
    case OFFLINE: return keys::kPicZoneOffline;
    case ZONE: return keys::kPicGroup;
    default: return "";
  }
}

void ServerButton::registerArt() {
  services().registerNineRect(keys::kPicGroup, 42, 47, 29, 37);
  for (auto path : {keys::kPicZoneOffline, keys::kPicZoneFast, keys::kPicZoneBusy, keys::kPicZoneHot})
    services().registerNineRect(path, 23, 35, 25, 42);
  services().registerNineRect(keys::kPicHeader, 1, 2, 20, 20);
  services().registerNineRect(keys::kPicHeaderLeft, 1, 2, 20, 20);
  services().registerNineRect(keys::kPicHeaderRecommend, 34, 35, 20, 20);
  services().registerNineRect(keys::kPicHeaderRecent, 34, 35, 20, 20);
}

void ServerButton::setButtonData(int32_t state, const std::string& label, double width, uint32_t id) {
  type = state;
  serverID = id;
  const auto art = backgroundOf(state);
  background_ = art.empty() ? nullptr : services().nineRect(art, width, kHeight);
  if (!background_) {
    // a state without art, or art not shipped: a plain plate keeps the button visible and tappable
    auto plate = rt::Sprite::create();
    plate->graphics().beginFill(0x3A2A1A, 1);
    plate->graphics().drawRect(0, 0, width, kHeight);
    plate->graphics().endFill();
    background_ = plate;
  }
  background_->setName("background");
  addChildAt(background_, 0);
  if (state == NEW) badge_ = addPicture(*this, keys::kPicNewZone, width - 40, -8);
  const std::string labelId(state == ZONE ? keys::kGroupLabel : keys::kZoneLabel);
  constexpr double kLabelY = 17;
  label_ = addTextCentred(*this, labelId, {rt::Value(label)}, width / 2, kLabelY);
}

void ServerButton::dispose() {
  dropText(label_);
  if (background_) {
    services().clearNineRect(background_);
    if (background_->parent()) removeChild(background_);
    background_.reset();
  }
  dropPicture(badge_);
}

}  // namespace view::login
