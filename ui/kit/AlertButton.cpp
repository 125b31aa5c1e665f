/*
 * Draws a button with a caption and closes the surrounding component when it is clicked. create()
 * wires the click to onClick(), which runs the stored callback first and then asks MuroSkin to do
 * the closing; destroy() unhooks all of this.
 */
#include "ui/kit/AlertButton.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/text/HtmlText.h"
#include "engine/display/text/TextFormat.h"
#include "engine/value/Bind.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SkinType.h"
#include "ui/kit/internal/FramedBox.h"

namespace ui {

using internal::drawFramed;

// ---- AlertButton

std::shared_ptr<AlertButton> AlertButton::create(double width, double height) {
  auto b = std::shared_ptr<AlertButton>(new AlertButton());
  drawFramed(*b, width, height, 0x8A5A2B, 0xE8C27A);
  b->setButtonMode(true);
  b->tx_ = rt::TextField::create();
  b->tx_->setName("tx");
  b->tx_->setMouseEnabled(false);
  b->tx_->setTextColor(0xFFFFFF);
  b->tx_->setWidth(width);
  b->tx_->setHeight(height);
  b->height_ = height;
  rt::TextFormat centred;
  centred.align = "center";
  centred.size = kCaptionSize;
  b->tx_->setDefaultTextFormat(centred);
  b->addChild(b->tx_);
  // Bound weakly because the button stores this listener itself; a strong binding would keep it
  // alive for good.
  b->listener_ = rt::bindWeak(b, &AlertButton::onClick);
  b->addEventListener(rt::MouseEvent::CLICK, b->listener_);
  return b;
}

void AlertButton::setText(std::string_view text) {
  SkinVer::applyFont(tx_);
  tx_->setText(text);
  // The caption sits in the middle of the button.
  const double box = tx_->textHeight() + 4;
  // A text height of 20 in a 44 high button gives a box of 24 at y 10; a taller caption stays at
  // 0.
  tx_->setHeight(box);
  tx_->setY(std::max(0.0, (height_ - box) / 2));
}

void AlertButton::onClick() {
  // The callback may drop the last outside reference, so this one keeps the button alive until the
  // close.
  auto keep = std::static_pointer_cast<AlertButton>(shared_from_this());
  if (method_) {
    // Called through a copy, since the callback may replace or clear method_ while it runs.
    auto m = method_;
    m();
  }
  MuroSkin::findComponentDestroy(keep);
}

void AlertButton::destroy() {
  if (listener_) removeEventListener(rt::MouseEvent::CLICK, listener_);
  listener_ = {};
  method_ = {};
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

}  // namespace ui
