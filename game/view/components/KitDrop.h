#pragma once
// The kit's drops, declared apart from the kit so that a screen's own bag (ViewSprite::shown) reaches them
// without the kit's header: each gives pooled parts back, takes the widget off its parent and empties the
// pointer; a null widget is left alone. Defined with the kit (Kit.cpp).

#include <memory>

namespace rt {
class Bitmap;
}  // namespace rt

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::components {
class DisplayButton;
}  // namespace view::components

namespace view::kit {

void drop(std::shared_ptr<rt::Bitmap>& picture);
void drop(std::shared_ptr<ui::BitmapText>& label);
// Disposes the button and takes it off its parent.
void drop(std::shared_ptr<components::DisplayButton>& button);
// Empties and frees the pane.
void drop(std::shared_ptr<ui::ScrollPaneContent>& pane);

// Any other widget the kit made (frames, fields, inputs): taken off its parent.
template <typename T>
void drop(std::shared_ptr<T>& widget) {
  if (!widget) return;
  if (auto p = widget->parent()) p->removeChild(widget);
  widget.reset();
}

}  // namespace view::kit
