#pragma once

#include "ui/kit/VarsBase.h"

namespace ui {

// What the component may ask of an item scroll bar's skin.
class IScrollBar {
 public:
  virtual ~IScrollBar() = default;
  virtual void initialize() = 0;
  virtual void destroy() = 0;
  virtual void setStageRect(const rt::Rectangle& r) = 0;
  virtual const rt::Rectangle& stageRect() const = 0;
  virtual void stageRectChange() = 0;
  virtual void move(int x, int y) = 0;
  virtual void reSize(int width, int height) = 0;
  virtual void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) = 0;
};

}  // namespace ui
