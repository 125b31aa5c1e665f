#pragma once
// ScaleRect: a nine-slice picture. Its record holds the cuts of a source picture and the nine pieces cut
// from it once by the registry; every picture of that path shares them. Stretching scales the middle
// column and row only, and a middle length is always even.

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"

namespace view::components {

struct NineRectData {
  std::string url;
  double a = 0, b = 0, c = 0, d = 0;  // left, right, top and bottom cut lines
  double w = 0, h = 0;                // size of the source picture
  // Pieces by row (top, middle, end) and column (left, middle, right); the middle ones only where the
  // cuts leave a middle.
  std::shared_ptr<rt::BitmapData> lt, mt, rt, lm, mm, rm, le, me, re;
};

class ScaleRect : public rt::Sprite {
  RT_CLASS(ScaleRect, rt::Sprite, "view.components.ScaleRect")

 public:
  static std::shared_ptr<ScaleRect> create() { return std::shared_ptr<ScaleRect>(new ScaleRect()); }

  // Builds the picture from a record; null changes nothing.
  void setData(std::shared_ptr<const NineRectData> data);
  const std::shared_ptr<const NineRectData>& data() const { return data_; }
  void setWidth(double value) override;
  void setHeight(double value) override;
  void setTransparent(bool value) { transparent_ = value; }
  // Takes the pieces off and forgets the record; the pieces stay with the registry.
  void clear();

  // The middle length for a wanted size: raised to the source, made even.
  static double middleLength(double value, double from, double to, double whole);

 protected:
  ScaleRect() = default;

 private:
  enum Piece { LT, MT, RT, LM, MM, RM, LE, ME, RE, kPieces };
  std::shared_ptr<const NineRectData> data_;
  std::shared_ptr<rt::Bitmap> pieces_[kPieces];
  bool transparent_ = false;
};

}  // namespace view::components
