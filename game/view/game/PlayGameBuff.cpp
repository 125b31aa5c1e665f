/*
 * Pulses a card by cutting its running motion, putting it back at its home place and scale, and
 * queueing two 0.14 s tweens; the step's end runs on a separate frame timer.
 */
#include "game/view/game/PlayGameBuff.h"

#include <cmath>

#include "engine/tween/Ease.h"
#include "engine/value/Bind.h"
#include "game/view/game/MotionPlan.h"
#include "ui/tween/FrameManage.h"
#include "ui/tween/LiteManage.h"

namespace view::game {

// At speed 1 this gives 12 frames, at speed 5 it gives 2; a zero or negative speed counts as 1,
// which keeps the division valid.
uint32_t PlayGameBuff::doneFrames(double speed) { return uint32_t(std::floor(12 / (speed > 0 ? speed : 1))); }

void PlayGameBuff::add(RoundCard& card, StepDone done) {
  if (!game_.isPlay()) return;
  auto display = card.display();
  StepDone cut;  // the card's motion this cuts short, which still reports
  if (display) {
    cut = MotionPlan::takeReport(*display);
    ui::LiteManage::killTweensOf(display);
    if (auto parent = display->parent()) parent->setChildIndex(display, parent->numChildren() - 1);
    display->setScaleX(1);
    display->setScaleY(1);
    display->setX(card.home().x);
    display->setY(card.home().y);
    auto grow = ui::LiteInfo::create();
    grow->set("scaleX", 1.3).set("scaleY", 1.3);
    grow->ease = rt::Ease::circIn();
    ui::LiteManage::append(display, 0.14, grow);
    auto back = ui::LiteInfo::create();
    back->set("scaleX", 1).set("scaleY", 1);
    back->ease = rt::Ease::circOut();
    ui::LiteManage::append(display, 0.14, back);
  }
  if (done) ui::FrameManage::append(rt::makeFunction([done = std::move(done)] { done(); }), doneFrames(game_.playSpeed()));
  // Called last, so whatever the cut step starts finds the new pulse and its timer already in
  // place.
  if (cut) cut();
}

}  // namespace view::game
