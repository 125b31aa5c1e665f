/*
 * Shows a form for a prepaid card inside a game alert and passes what was entered to the payment
 * bridge. show() stores the order number, builds the form on first use and resets it; choose()
 * keeps the type code in step with the boxes; confirm() sends everything and then closes through
 * cancel(). The form outlives each alert, while the alert is dropped on closing.
 */
#include "game/view/shop/PayByCard.h"

#include "engine/display/Graphics.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/AlertManager.h"
#include "game/view/components/Kit.h"
#include "game/view/shop/ShopKeys.h"

namespace view::shop {

namespace {
constexpr double kFieldWidth = 380, kFieldHeight = 35, kFieldX = 20, kNumberY = 40, kPinY = 120, kTypeY = 175;
// Positions and texts run parallel to boxes_ and kCodes, so a new card type needs an entry in
// each. Index 2, for example, is the box at (20, 250) with code "120".
constexpr double kBoxX[] = {20, 210, 20, 210, 20}, kBoxY[] = {210, 210, 250, 250, 290};
constexpr const char* kBoxTexts[] = {"GVPT0006", "GVPT0007", "GVPT0008", "GVPT0009", "GVPT0010"};
}  // namespace

PayByCard& PayByCard::o() {
  static PayByCard instance;
  return instance;
}

void PayByCard::build() {
  content_ = rt::Sprite::create();
  content_->setName("cardEntry");
  auto& g = content_->graphics();
  g.beginFill(0xFFFFFF, 1);
  // The white plate reaches 4 pixels past the field on each side: x from 16 to 404 for a field
  // from 20 to 400.
  g.drawRoundRect(kFieldX - 4, kNumberY - 4, kFieldWidth + 8, kFieldHeight + 8, 12, 12);
  g.drawRoundRect(kFieldX - 4, kPinY - 4, kFieldWidth + 8, kFieldHeight + 8, 12, 12);
  g.endFill();
  kit::label(*content_, {.x = kFieldX, .y = kNumberY - 32, .text = keys::kCardNumber});
  kit::label(*content_, {.x = kFieldX, .y = kPinY - 32, .text = keys::kCardPin});
  auto field = [&](std::string_view name, double y, bool masked) {
    auto f = rt::TextField::create();
    f->setName(std::string(name));
    f->setType("input");
    f->setX(kFieldX);
    f->setY(y);
    f->setWidth(kFieldWidth);
    f->setHeight(kFieldHeight);
    f->setDisplayAsPassword(masked);
    f->setDefaultTextFormat(rt::TextFormat("_sans", 24, 0x000000));
    content_->addChild(f);
    return f;
  };
  number_ = field("cardNumber", kNumberY, false);
  pin_ = field("cardPin", kPinY, true);
  kit::label(*content_, {.x = kFieldX, .y = kTypeY, .text = keys::kCardType});
  for (size_t i = 0; i < boxes_.size(); ++i) {
    auto box = components::CheckBox::create();
    box->setName("type" + std::to_string(i + 1));
    box->setX(kBoxX[i]);
    box->setY(kBoxY[i]);
    content_->addChild(box);
    kit::label(*content_, {.x = kBoxX[i] + 40, .y = kBoxY[i], .text = kBoxTexts[i]});
    // After the box's own flip: the one tapped stays checked, the others clear.
    box->addEventListener(rt::MouseEvent::CLICK, rt::makeFunction([i] { PayByCard::o().choose(i); }));
    boxes_[i] = box;
  }
}

void PayByCard::show(const std::string& orderId) {
  orderId_ = orderId;
  alert_ = handle::AlertManager::getAlert();
  if (!alert_) return;
  alert_->setTitle(std::string(keys::kCardTitle));
  alert_->setContent(std::string(keys::kCardText));
  // Must come before the resets below, which use the fields that build() creates.
  if (!content_) build();
  alert_->addDisplay(content_);
  // The same fields serve each showing, so the previous entry is wiped here.
  number_->setText("");
  pin_->setText("");
  choose(0);
  alert_->addButton(std::string(keys::kCardConfirm), rt::makeFunction([] { PayByCard::o().confirm(); }));
  alert_->addButton(std::string(keys::kCardCancel), rt::makeFunction([] { PayByCard::o().cancel(); }));
}

// Sets each box outright instead of toggling, so tapping the box already chosen leaves it checked.
// The index must be below 5, as at() throws beyond that.
void PayByCard::choose(size_t box) {
  for (size_t i = 0; i < boxes_.size(); ++i)
    if (boxes_[i]) boxes_[i]->setChecked(i == box);
  selectType_ = kCodes.at(box);
}

void PayByCard::confirm() {
  // The PIN leaves the field as it is handed on.
  const std::string number = number_ ? number_->text() : "", pin = pin_ ? pin_->text() : "";
  if (pin_) pin_->setText("");
  // The order of arguments is the contract with the bridge's receiver: number, PIN, order, type
  // code, as in the parameters of BuyRmbPanel's cardPay.
  frame::g::event().runEventBridge(keys::kCardPay, rt::Value(number), rt::Value(pin), rt::Value(orderId_),
                                   rt::Value(selectType_));
  cancel();
}

void PayByCard::cancel() {
  // The member is emptied before the window closes, so a second call finds no alert and does
  // nothing.
  auto alert = std::move(alert_);
  alert_.reset();
  if (auto shown = std::dynamic_pointer_cast<rt::DisplayObject>(alert)) scene::closeWindow(shown);
}

}  // namespace view::shop
