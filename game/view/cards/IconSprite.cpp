/*
 * Makes the parts that card icons are built from and takes them apart again. Each maker takes a
 * bitmap, names it and adds it as the top child, so the order of calls in an icon's redraw is its
 * stacking order. The icon keeps the returned handle and releases it before making that part
 * again; otherwise the old bitmap would stay on the display under the new one.
 */
#include "game/view/cards/IconSprite.h"

#include <cmath>

#include "frame/factory/IFactory.h"
#include "frame/factory/PooledDisplay.h"
#include "game/view/ScreenServices.h"
#include "ui/language/LanguageManage.h"

namespace view::cards {

namespace {
constexpr double kCell = 99;
}

IconSprite::IconSprite() {
  setMouseEnabled(false);
  setMouseChildren(false);
}

void IconSprite::release(Part& part) {
  if (!part) return;
  // The caller's handle is emptied before the part is given back, so nothing that runs during
  // dispose finds it still set.
  Part gone = std::move(part);
  part.reset();
  if (auto pooled = std::dynamic_pointer_cast<frame::IFactory>(gone)) {
    pooled->dispose();
  } else if (auto p = gone->parent()) {
    p->removeChild(gone);
  }
}

IconSprite::Part IconSprite::art(std::string_view path, double x, double y, bool smoothing, std::string_view name) {
  auto b = frame::FBitmap::instance(path.empty() ? nullptr : services().picture(path), rt::PixelSnapping::Auto,
                                    smoothing);
  b->setName(name);
  b->setX(x);
  b->setY(y);
  addChild(b);
  return b;
}

IconSprite::Part IconSprite::assetImage(std::string_view item, std::string_view name) {
  auto b = frame::FBitmap::instance(services().assetBitmap(item));
  b->setName(name);
  addChild(b);
  return b;
}

IconSprite::Part IconSprite::languageImage(const std::string& id, bool smoothing, std::string_view name) {
  auto b = frame::FBitmap::instance(nullptr, rt::PixelSnapping::Auto, smoothing);
  b->setName(name);
  addChild(b);
  ui::language().setBitmap(b, id);
  return b;
}

IconSprite::Part IconSprite::text(std::string_view id, const std::vector<rt::Value>& values, std::string_view name) {
  auto t = ui::language().getBitmapField(std::string(id), values);
  // The language manager may have no bitmap to give, so callers check this handle before they move
  // the part.
  if (!t) return nullptr;
  t->setName(name);
  addChild(t);
  return t;
}

// A part 50 wide goes to x 24, the floor of 24.5; one 120 wide overhangs the cell at x -11.
void IconSprite::centreInCell(const Part& part) {
  if (!part) return;
  part->setX(std::floor((kCell - part->width()) / 2));
  part->setY(std::floor((kCell - part->height()) / 2));
}

void IconSprite::resetDisplay() {
  // A pooled icon comes back as a new one stands: at its holder's origin, where the holder places it, and
  // without the name its last holder gave it.
  setName("");
  setX(0);
  setY(0);
  setScaleX(1);
  setScaleY(1);
  setAlpha(1);
  setVisible(true);
  setMouseEnabled(false);
  setMouseChildren(false);
}

void IconSprite::clearBoundTexts() { ui::language().bitmapFieldClear(sharedAs(this)); }

}  // namespace view::cards
