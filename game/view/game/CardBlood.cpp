/*
 * Keeps the values of an HP bar and paints them into a bitmap that a card can show. The setters
 * update the vector shapes (the bar in drawBar, the pips by filter), and redraw then turns them
 * into pixels. redraw first looks in a store shared by all bars for one with the same width, fill
 * and rage level, and adds its own result when there is none. While held_ is set both drawing
 * steps do nothing, which lets setAll change four values for one drawing.
 */
#include "game/view/game/CardBlood.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/base/ClassWideState.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Graphics.h"
#include "engine/display/Matrix.h"
#include "engine/render/BitmapDrawing.h"
#include "ui/display/EasyFilter.h"

namespace view::game {

namespace {
// Distances of the pips from the bar's right edge, the first pip being the leftmost.
constexpr double kPipX[5] = {27, 22, 17, 14.3, 11.55};
constexpr int kPipsLength = 35;

// The pip as every bar draws it, its curve worked out once: each pip copies the commands.
const rt::Graphics& pipDrawing() {
  static const std::shared_ptr<rt::Shape> pip = [] {
    auto shape = rt::Shape::create();
    shape->graphics().beginFill(0xFFC000);
    shape->graphics().drawCircle(0, 5, 2);
    shape->graphics().endFill();
    return shape;
  }();
  return pip->graphics();
}

// The bars drawn lately, by all that decides their pixels: one of the same width, fill and lit pips is
// copied, not drawn again (at a wave's start every full bar of a width and rage level is the same).
struct DrawnBar {
  // These three fields are the whole key: anything new that affects the pixels must join them, or
  // a bar would copy a wrong picture.
  uint32_t width;
  int fill;
  int level;
  std::shared_ptr<rt::BitmapData> pixels;
};
constexpr size_t kDrawnBarsKept = 48;
std::deque<DrawnBar> drawnBars;

const DrawnBar* drawnBar(uint32_t width, int fill, int level) {
  for (const auto& bar : drawnBars)
    if (bar.width == width && bar.fill == fill && bar.level == level) return &bar;
  return nullptr;
}

}  // namespace

RT_CLASS_WIDE_STATE([] { drawnBars.clear(); });

// Width 135 leaves 100 for HP, so 50 of 200 fills 25. 1 of 200 would round down to 0 and is raised
// to 3, so a living card still shows some HP.
int bloodFill(uint32_t width, int64_t hp, int64_t maxHp) {
  const int room = int(width) - kPipsLength;
  if (maxHp == 0 || hp == 0 || room <= 0) return 0;
  if (hp >= maxHp) return room;
  const int length = int(std::floor(double(room) * double(hp) / double(maxHp)));
  return length < 3 ? 3 : length;
}

// One pip for each full 20: 59 gives 2, 60 gives 3, and 100 or more gives 5.
int rageLevel(int64_t rage) {
  if (rage >= 100) return 5;
  return int(std::floor(double(rage) / 20));
}

CardBlood::CardBlood()
    : sprite_(rt::Sprite::create()), bar_(rt::Shape::create()), bitmap_(rt::Bitmap::create()) {
  sprite_->addChild(bar_);
  for (auto& pip : pips_) {
    pip = rt::Shape::create();
    // The pips start grey, which matches the initial rage of 0; setRage relies on this, as it
    // touches only pips that change.
    pip->graphics().copyFrom(pipDrawing());
    ui::EasyFilter::setGrayscale(pip.get(), 50);
    sprite_->addChild(pip);
  }
  bitmap_->setSmoothing(true);
}

void CardBlood::setWidth(double width) {
  const auto w = uint32_t(width < 0 ? 0 : width);
  if (w == width_) return;
  width_ = w;
  for (size_t i = 0; i < pips_.size(); ++i) pips_[i]->setX(double(width_) - kPipX[i]);
  // The new bitmap data must be in place before redraw, which paints into it. Width 0 leaves none,
  // and redraw then returns early.
  bitmap_->setBitmapData(width_ > 0 ? rt::BitmapData::create(int(width_), 10, true, 0) : nullptr);
  drawBar();
  redraw();
}

void CardBlood::setHp(int64_t v) {
  if (v < 0) v = 0;
  if (v == hp_) return;
  // The maximum has to be set first: on a new bar it is 0, which would cut any HP to 0.
  if (v > maxHp_) v = maxHp_;
  const bool wasDead = hp_ == 0;
  hp_ = v;
  drawBar();
  redraw();
  if (die && bitmap_->parent() && (hp_ == 0) != wasDead) die(hp_ == 0);
}

void CardBlood::setMaxHp(int64_t v) {
  maxHp_ = v;
  // HP lowered here does not call die, even when it reaches 0.
  if (hp_ > maxHp_) hp_ = maxHp_;
  drawBar();
  redraw();
}

void CardBlood::setRage(int64_t v) {
  const int before = rageLevel(rage_);
  rage_ = v;
  const int level = rageLevel(v);
  if (level == before) return;
  for (int i = 1; i <= 5; ++i) {
    // Going from level 2 to 4 changes the filters of pips 3 and 4 only.
    if ((i <= level) == (i <= before)) continue;  // a pip that keeps its look keeps its filter
    auto* pip = pips_[size_t(i - 1)].get();
    if (i <= level)
      ui::EasyFilter::cleanFiler(pip);
    else
      ui::EasyFilter::setGrayscale(pip, 50);
  }
  redraw();
}

void CardBlood::setAll(double width, int64_t maxHp, int64_t hp, int64_t rage, bool drawLater) {
  held_ = true;
  const auto hook = std::exchange(die, nullptr);  // told once the bar is drawn
  setWidth(width);
  setMaxHp(maxHp);
  const bool wasDead = hp_ == 0;  // as setHp sees it
  setHp(hp);
  setRage(rage);
  die = hook;
  held_ = false;
  if (drawLater) {
    stale_ = true;
  } else {
    drawBar();
    redraw();
  }
  if (die && bitmap_->parent() && (hp_ == 0) != wasDead) die(hp_ == 0);
}

// Draws through a temporary bar, whose pixels stay in the shared store after it is gone. The HP is
// clamped as setHp would do it, so the lookup uses the key the card's own bar will have.
void CardBlood::prepare(double width, int64_t maxHp, int64_t hp, int64_t rage) {
  const auto w = uint32_t(width < 0 ? 0 : width);
  const int64_t shown = std::min(std::max<int64_t>(hp, 0), maxHp);
  if (w == 0 || drawnBar(w, bloodFill(w, shown, maxHp), rageLevel(rage))) return;
  CardBlood{}.setAll(width, maxHp, hp, rage);
}

void CardBlood::drawNow() {
  if (!stale_) return;
  drawBar();
  redraw();
}

void CardBlood::drawBar() {
  if (held_) return;
  // Only the vector shape is up to date now; the bitmap follows when the caller runs redraw.
  stale_ = false;
  auto& g = bar_->graphics();
  g.clear();
  g.beginFill(0x1A1A1A, 0.85);
  g.drawRoundRect(0, 0, width_, 10, 10);
  g.endFill();
  const int length = fill();
  if (length > 0) {
    rt::Matrix box;
    box.createGradientBox(length + 5, 6, M_PI / 2, 3, 2);
    g.beginGradientFill(rt::GradientType::Linear, {0x9CF27A, 0x1E7A12}, {1, 1}, {0, 255}, box);
    g.moveTo(3, 8);
    // The fill is a slanted strip: its top edge lies 5 to the right of its bottom edge, and both
    // are as long as the fill.
    g.lineTo(8, 2);
    g.lineTo(8 + length, 2);
    g.lineTo(3 + length, 8);
    g.lineTo(3, 8);
    g.endFill();
  }
}

void CardBlood::redraw() {
  if (held_) return;
  if (stale_) drawBar();  // a change that draws only the pips finds the bar itself not drawn yet
  const auto& data = bitmap_->bitmapData();
  if (!data) return;
  const int length = fill(), level = rageLevel(rage_);
  const rt::Rectangle whole{0, 0, double(data->width()), double(data->height())};
  if (const DrawnBar* drawn = drawnBar(width_, length, level)) {
    data->copyPixels(*drawn->pixels, whole, {0, 0});
    return;
  }
  data->fillRect(whole, 0);
  rt::DrawOptions options;
  options.smoothing = true;
  rt::drawDisplayObject(*data, *sprite_, options);
  // A copy is stored because this bar paints over its own data at the next change. Beyond 48
  // entries the oldest drawn goes first, however often it was copied.
  drawnBars.push_back({width_, length, level, data->clone()});
  if (drawnBars.size() > kDrawnBarsKept) drawnBars.pop_front();
}

}  // namespace view::game
