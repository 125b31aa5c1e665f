/*
 * Works out rectangles for dragging, fitting and measuring displays. A display passed as a source
 * is measured in its own coordinates and a null one counts as an empty rectangle, while a plain
 * rectangle is used as given.
 */
#include "ui/display/DisplayRectUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/display/BitmapData.h"
#include "engine/render/BitmapDrawing.h"

namespace ui {
namespace {

rt::Rectangle rectOf(const DisplayRectUtil::RectSource& s) {
  if (const auto* r = std::get_if<rt::Rectangle>(&s)) return *r;
  const auto& d = std::get<std::shared_ptr<rt::DisplayObject>>(s);
  return d ? d->getRect(d.get()) : rt::Rectangle{};
}

}  // namespace

rt::Rectangle DisplayRectUtil::getDrag(const RectSource& mask, const RectSource& drag) {
  const rt::Rectangle m = rectOf(mask), d = rectOf(drag);
  // Point a puts the content's right and bottom edges on the window's, point b its left and top
  // edges. For a window 0, 0, 100, 100 and content 0, 0, 300, 200, a is -200, -100 and b is 0, 0,
  // so the result is -200, -100, 200, 100: x may run from -200 to 0.
  const double ax = d.x + m.right() - d.right(), ay = d.y + m.bottom() - d.bottom();
  const double bx = m.x, by = m.y;
  // The union of two rectangles of the same size, empty ones included.
  const double ux = std::min(ax, bx), uy = std::min(ay, by);
  const double uw = std::max(ax, bx) + d.width - ux, uh = std::max(ay, by) + d.height - uy;
  return {ux - d.x, uy - d.y, uw - d.width, uh - d.height};
}

void DisplayRectUtil::setInOther(rt::DisplayObject& mc, rt::DisplayObject& otherMc, double size, double maxScale) {
  otherMc.setVisible(false);
  // An empty mc would divide by zero below; the placeholder is hidden by then.
  if (mc.width() <= 0 || mc.height() <= 0) return;
  // The smaller ratio keeps the proportions and fits both sides: 100 by 100 into 200 by 100 at 0.9
  // gives min(1.8, 0.9) = 0.9. A maxScale of 0 means no limit.
  double s = std::min(otherMc.width() * size / mc.width(), otherMc.height() * size / mc.height());
  if (maxScale != 0 && s > maxScale) s = maxScale;
  mc.setWidth(mc.width() * s);
  mc.setHeight(mc.height() * s);
  const rt::Rectangle b = mc.getBounds(&mc), p = otherMc.getBounds(&otherMc);
  mc.setX(otherMc.x() - p.x * otherMc.scaleX() + (otherMc.width() - mc.width()) / 2 - b.x * mc.scaleX());
  mc.setY(otherMc.y() - p.y * otherMc.scaleY() + (otherMc.height() - mc.height()) / 2 - b.y * mc.scaleY());
}

rt::Rectangle DisplayRectUtil::getDisplayBlankRect(const rt::DisplayObject& display, bool transparent,
                                                   uint32_t fillColor) {
  rt::Rectangle r = display.getBounds(&display);
  // Rounds to the nearest whole pixel, so -10.4 becomes -10. The drawing is shifted by this
  // amount, and adding it back at the end returns to the display's coordinates: a first drawn
  // column at 3 gives -7.
  const double ox = std::floor(r.x + 0.5), oy = std::floor(r.y + 0.5);
  if (r.isEmpty()) r.width = r.height = 1;
  auto canvas = rt::BitmapData::create(int(std::ceil(r.width)), int(std::ceil(r.height)), transparent, fillColor);
  const rt::Matrix m(1, 0, 0, 1, -ox, -oy);
  rt::DrawOptions options;
  options.matrix = &m;
  options.smoothing = true;
  rt::drawDisplayObject(*canvas, display, options);
  // The mask keeps only alpha, and false asks for the area of pixels that differ from 0.
  const rt::Rectangle c = canvas->getColorBoundsRect(0xFF000000, 0, false);
  return {ox + c.x, oy + c.y, c.width, c.height};
}

}  // namespace ui
