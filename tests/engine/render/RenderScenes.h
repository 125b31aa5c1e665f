#pragma once
// What the render tests build their scenes of, and how they compare two frames.

#include <memory>
#include <string>

#include "engine/display/Shape.h"
#include "engine/display/text/TextField.h"
#include "engine/render/StageRenderer.h"

namespace rt::render_test {

inline std::shared_ptr<Shape> box(double x, double y, double w, double h, uint32_t rgb) {
  auto shape = Shape::create();
  shape->graphics().beginFill(rgb);
  shape->graphics().drawRect(0, 0, w, h);
  shape->graphics().endFill();
  shape->setX(x);
  shape->setY(y);
  return shape;
}

// A rounded, outlined panel: a drawing that a clip alters.
inline std::shared_ptr<Shape> panel(double x, double y, double w, double h, uint32_t rgb) {
  auto shape = Shape::create();
  shape->graphics().lineStyle(1, 0x806040);
  shape->graphics().beginFill(rgb);
  shape->graphics().drawRoundRect(0, 0, w, h, 6);
  shape->graphics().endFill();
  shape->setX(x);
  shape->setY(y);
  return shape;
}

inline std::shared_ptr<TextField> caption(double x, double y, const std::string& text) {
  auto field = TextField::create();
  field->setX(x);
  field->setY(y);
  field->setWidth(50);
  field->setHeight(12);
  field->setText(text);
  return field;
}

// The first pixel where the two frames differ, or "" when none does; `as` and `against` name them.
inline std::string firstDifference(const StageRenderer& a, const StageRenderer& b, const char* as,
                                   const char* against) {
  if (a.width() != b.width() || a.height() != b.height()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixels().at(x, y) != b.pixels().at(x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(a.pixel(x, y)) + " " +
               as + ", " + std::to_string(b.pixel(x, y)) + " " + against;
  return "";
}

}  // namespace rt::render_test
