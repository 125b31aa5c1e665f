/*
 * Draws two concentric rings round the origin, radius 66 and 72, and ignores the mouse so that
 * clicks reach the selector beneath.
 */
#include "game/view/login/ButtonEffectSprite.h"

#include "engine/display/Graphics.h"

namespace view::login {

std::shared_ptr<ButtonEffectSprite> ButtonEffectSprite::create() {
  auto p = std::shared_ptr<ButtonEffectSprite>(new ButtonEffectSprite());
  auto& g = p->graphics();
  g.lineStyle(6, 0xFFD76A, 0.9);
  g.drawCircle(0, 0, kRadius);
  g.lineStyle(2, 0xFFF3C0, 0.7);
  g.drawCircle(0, 0, kRadius + 6);
  p->setMouseEnabled(false);
  return p;
}

}  // namespace view::login
