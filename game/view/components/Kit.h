#pragma once
// The builder kit every screen makes its widgets with: one call per widget from a record with designated
// initializers, added to a parent, and one drop per kind that gives pooled parts back and takes the widget
// off its parent. Layout numbers stay in the screen that uses them.
//
// EXAMPLE
//   title_ = kit::label(*this, {.x = kWidth / 2, .y = 14, .text = keys::kZoneTitle, .centred = true});
//   back_ = kit::button(*this, {.x = 66, .y = 32, .text = keys::kBtnReturn,
//                               .skin = enums::ButtonSkinType::YELLOW_RETURN_BTN, .onTap = [weak] { ... }});
//   ...
//   kit::drop(title_);
//   kit::drop(back_);
//
// Every drop accepts a null widget and leaves it null.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Value.h"
#include "game/enums/ButtonSkinType.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace rt {
class Sprite;
}

namespace view::kit {

using Skin = enums::ButtonSkinType;

// A pooled picture of the data pack; its name is the path unless given.
struct Picture {
  std::string_view name;
  double x = 0, y = 0;
  std::string_view art;
  double scale = 1;
};
// Null when the path is missing from the pack.
std::shared_ptr<rt::Bitmap> picture(rt::DisplayObjectContainer& parent, const Picture& p);
void drop(std::shared_ptr<rt::Bitmap>& picture);

// The language pack's image `id` in a new bitmap named after it, placed on `parent` (redrawn on a change of
// pack).
std::shared_ptr<rt::Bitmap> languageImage(rt::DisplayObjectContainer& parent, const std::string& id, double x,
                                          double y, double scale);

// The panel frame of the registered nine-slice art, touches passing through; a plain outline without the art.
struct Frame {
  std::string_view name = "frame";
  double x = 0, y = 0, w = 0, h = 0;
};
std::shared_ptr<rt::DisplayObject> frame(rt::DisplayObjectContainer& parent, const Frame& f);
// Registers the cuts of the frame art; once, before the first frame.
void registerFrameArt();

// A bitmap text of a language id with its values, placed by its left edge or centred on x; named by the id
// unless given.
struct Label {
  std::string_view name;
  double x = 0, y = 0;
  std::string_view text;
  std::vector<rt::Value> values = {};
  bool centred = false;
};
// Null when the id has no text.
std::shared_ptr<ui::BitmapText> label(rt::DisplayObjectContainer& parent, const Label& l);
void drop(std::shared_ptr<ui::BitmapText>& label);

// A text field made in code that takes no touches.
struct Field {
  std::string_view name;
  double x = 0, y = 0, w = 0, h = 0;
  bool wrap = false;
};
std::shared_ptr<rt::TextField> field(rt::DisplayObjectContainer& parent, const Field& f);

// An input field of the account forms (222 x 40, white border) on its background picture.
struct Input {
  std::string_view name = "input";
  double x = 0, y = 0;
  bool masked = false;
};
std::shared_ptr<rt::TextField> input(rt::DisplayObjectContainer& parent, const Input& i);

// A shared button ("displayButton") placed by its centre; `onTap` runs on a click while it is enabled. Named
// by its label id, or "button" + skin without one, unless given.
struct Button {
  std::string_view name;
  double x = 0, y = 0;
  std::string_view text;
  int32_t skin = Skin::YELLOW_2;
  std::function<void()> onTap = {};
};
std::shared_ptr<components::DisplayButton> button(rt::DisplayObjectContainer& parent, const Button& b);
// Disposes the button and takes it off its parent.
void drop(std::shared_ptr<components::DisplayButton>& button);

// A scroll pane of the component kit scrolling one axis, its bar shown only while the content is longer
// than the view. The content is measured from its origin, so the margins a panel lays out stay in place.
enum class PaneAxis { Vertical, Sideways };
struct Pane {
  std::string_view name = "pane";
  double x = 0, y = 0, w = 0, h = 0;
  std::shared_ptr<rt::DisplayObject> content = nullptr;
  PaneAxis axis = PaneAxis::Vertical;
};
// Added to `parent`; see makePane for one not yet placed.
std::shared_ptr<ui::ScrollPaneContent> pane(rt::DisplayObjectContainer& parent, const Pane& p);
std::shared_ptr<ui::ScrollPaneContent> makePane(const Pane& p);
// Puts `content` back into its pane after a rebuild: measured again and scrolled to the top.
void refill(const std::shared_ptr<ui::ScrollPaneContent>& pane, const std::shared_ptr<rt::DisplayObject>& content);
// Empties and frees the pane.
void drop(std::shared_ptr<ui::ScrollPaneContent>& pane);

// The half-transparent black band across the top of a panel, with its 2-unit line at y 62.
void drawTopBand(rt::Sprite& panel, double width);

// Any other widget the kit made (frames, fields, inputs): taken off its parent.
template <typename T>
void drop(std::shared_ptr<T>& widget) {
  if (!widget) return;
  if (auto p = widget->parent()) p->removeChild(widget);
  widget.reset();
}

}  // namespace view::kit
