/*
 * Changes a window's content or size options, then reloads so that the window is laid out again
 * from them.
 */
#include "ui/kit/Window.h"

namespace ui {

void Window::addContent(const std::shared_ptr<rt::DisplayObject>& d) {
  // A null display adds nothing, but the reload still runs.
  if (d) content()->addChild(d);
  reLoadConfig();
}

void Window::removeContent(const std::shared_ptr<rt::DisplayObject>& d) {
  if (d && d->parent() == content()) content()->removeChild(d);
  reLoadConfig();
}

void Window::removeAllContent() {
  content()->removeChildren();
  reLoadConfig();
}

void Window::reSize(double width, double height) {
  // Fractions are dropped: 300.9 becomes 300.
  config.width(static_cast<int>(width)).height(static_cast<int>(height));
  reLoadConfig(config.vars());
}

void Window::reSizeContent(double width, double height) {
  config.contentWidth(width).contentHeight(height);
  reLoadConfig(config.vars());
}

}  // namespace ui
