#include "game/view/components/ControlRectUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"
#include "game/view/ScreenServices.h"

namespace view::components {

std::shared_ptr<ControlRectUtils> ControlRectUtils::create(PictureLookup lookup) {
  if (!lookup) lookup = [](std::string_view path) { return services().picture(path); };
  return std::make_shared<ControlRectUtils>(std::move(lookup));
}

std::shared_ptr<NineRectData> ControlRectUtils::cut(std::string_view path, const rt::BitmapData& source, double a,
                                                    double b, double c, double d) {
  auto r = std::make_shared<NineRectData>();
  r->url = std::string(path);
  r->w = source.width();
  r->h = source.height();
  auto clamp = [](double v, double hi) { return std::clamp(std::trunc(v), 0.0, hi); };
  r->a = clamp(a, r->w);
  r->b = std::max(r->a, clamp(b, r->w));
  r->c = clamp(c, r->h);
  r->d = std::max(r->c, clamp(d, r->h));
  const double xs[4] = {0, r->a, r->b, r->w}, ys[4] = {0, r->c, r->d, r->h};
  std::shared_ptr<rt::BitmapData>* out[9] = {&r->lt, &r->mt, &r->rt, &r->lm, &r->mm, &r->rm, &r->le, &r->me, &r->re};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      int w = static_cast<int>(xs[col + 1] - xs[col]), h = static_cast<int>(ys[row + 1] - ys[row]);
      bool corner = col != 1 && row != 1;
      // A corner exists even when empty, so that the layout of the record stays whole.
      if (!corner && (w <= 0 || h <= 0)) continue;
      auto piece = rt::BitmapData::create(std::max(w, 1), std::max(h, 1), true, 0);
      if (w > 0 && h > 0) piece->copyPixels(source, rt::Rectangle(xs[col], ys[row], w, h), rt::Point(0, 0));
      *out[row * 3 + col] = piece;
    }
  }
  return r;
}

void ControlRectUtils::recut(const NineRectData& r, const rt::BitmapData& source) {
  if (source.width() != r.w || source.height() != r.h) return;
  const double xs[4] = {0, r.a, r.b, r.w}, ys[4] = {0, r.c, r.d, r.h};
  const std::shared_ptr<rt::BitmapData>* pieces[9] = {&r.lt, &r.mt, &r.rt, &r.lm, &r.mm, &r.rm, &r.le, &r.me, &r.re};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const auto& piece = *pieces[row * 3 + col];
      const int w = static_cast<int>(xs[col + 1] - xs[col]), h = static_cast<int>(ys[row + 1] - ys[row]);
      if (piece && w > 0 && h > 0) piece->copyPixels(source, rt::Rectangle(xs[col], ys[row], w, h), rt::Point(0, 0));
    }
  }
}

void ControlRectUtils::registerNineRect(std::string_view path, double a, double b, double c, double d) {
  if (records_.count(path)) return;
  auto source = lookup_ ? lookup_(path) : nullptr;
  if (!source) return;
  auto record = cut(path, *source, a, b, c, d);
  records_.emplace(std::string(path), record);
  // A packed picture decodes on a later turn into the same bitmap: its slices, and every picture made of
  // them, follow it.
  // The bitmap runs the watch itself, so it stands while the watch runs; it is not held, or it would hold
  // itself through its own watch.
  watches_[std::string(path)] = source->onChange([record, changed = source.get()] { recut(*record, *changed); });
}

std::shared_ptr<ScaleRect> ControlRectUtils::getNineRect(std::string_view path, double width, double height,
                                                         bool transparent) {
  auto r = record(path);
  if (!r) return nullptr;
  auto s = ScaleRect::create();
  s->setTransparent(transparent);
  s->setData(r);
  s->setWidth(width);
  s->setHeight(height);
  return s;
}

void ControlRectUtils::clearNineRect(const std::shared_ptr<rt::DisplayObject>& picture) {
  if (auto s = std::dynamic_pointer_cast<ScaleRect>(picture)) s->clear();
}

void ControlRectUtils::disposeRect(std::string_view path) {
  if (auto w = watches_.find(path); w != watches_.end()) watches_.erase(w);
  auto it = records_.find(path);
  if (it == records_.end()) return;
  const auto record = it->second;
  records_.erase(it);
  // Every picture made for the path shares these pieces: destroyed, they show nothing any more.
  for (const auto* piece : {&record->lt, &record->mt, &record->rt, &record->lm, &record->mm, &record->rm, &record->le,
                            &record->me, &record->re})
    if (*piece) (*piece)->dispose();
}

std::shared_ptr<const NineRectData> ControlRectUtils::record(std::string_view path) const {
  auto it = records_.find(path);
  return it == records_.end() ? nullptr : it->second;
}

}  // namespace view::components
