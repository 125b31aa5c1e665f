/*
 * Draws the trough, then the preview up to prevars_, then the value's own fill on top. Both
 * setters store their number, settle their own redraw request and draw at once, and the timed
 * callbacks run the same draw(). The blink moves one step with each draw that shows a preview, so
 * a setter call advances it as well as a timer.
 */
#include "game/view/components/PreviewGreenBar.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Matrix.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"

namespace view::components {

PreviewGreenBar::~PreviewGreenBar() = default;

void PreviewGreenBar::request(double rate, bool on, rt::Subscription& redraw) {
  // A request already in the wanted state is left as it is, so repeated writes neither add a
  // second callback nor restart the running one.
  if (on == redraw.active()) return;
  if (on) redraw = frame::g::event().addFPSEnterFrame(rate, tap(&PreviewGreenBar::draw));
  else redraw.reset();
}

void PreviewGreenBar::setVars(double value) {
  vars_ = value;
  request(kValueRate, prevars_ > value && shine_, valueRedraw_);
  draw();
}

void PreviewGreenBar::setPrevars(double value) {
  prevars_ = value;
  request(kPreviewRate, value > vars_ && shine_, previewRedraw_);
  draw();
}

void PreviewGreenBar::draw() {
  auto& g = graphics();
  g.clear();
  rt::Matrix m;
  m.createGradientBox(width_, 21, -M_PI / 2, 0, 0);  // from the bottom up
  g.lineStyle(2, 0x623819, 1);
  g.lineGradientStyle(rt::GradientType::Linear, {0x623819, 0xA97026}, {1, 1}, {0, 200}, m);
  g.beginGradientFill(rt::GradientType::Linear, {0x221307, 0x020100}, {1, 1}, {0, 200}, m);
  g.drawRoundRect(0, 0, width_, 22, 25, 25);
  g.endFill();
  lastAlpha_ = -1;
  if (max_ == 0) return;
  if (prevars_ > vars_) {
    double length = fillLength(width_, max_, prevars_, 0);
    rt::Matrix pm;
    pm.createGradientBox(length, 18, M_PI / 2, 2, 2);
    g.lineStyle();
    g.beginGradientFill(rt::GradientType::Linear, {0xFFC73F, 0x622E00}, {preTempAlpha, preTempAlpha}, {0, 255}, pm);
    g.drawRoundRect(2, 2, length, 18, 20, 20);
    g.endFill();
    lastAlpha_ = preTempAlpha;
    // Rounded to hundredths, so that the sweep meets its ends exactly.
    preTempAlpha = std::round((preTempAlpha - alpahDel) * 100) / 100;
    // The step turns round at both ends: from 1 the alpha falls by 0.05 to 0.6 in eight draws,
    // then climbs back to 1 in eight more.
    if (preTempAlpha <= 0.6 || preTempAlpha >= 1) alpahDel = -alpahDel;
  }
  drawFill(g, fillLength(width_, max_, vars_, 0));
}

}  // namespace view::components
