#pragma once
// Widgets found the way a player finds them: by the name the screen gives them, under the screen, and
// tapped through the stage, so that a tap reaches only what is on top at that point.
//
// EXAMPLE:
//   auto fight = view::testing::named<view::components::DisplayButton>(*panel, "fight");
//   view::testing::tapOn(*stage, *fight);

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/InteractiveObject.h"
#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "ui/language/LanguageManage.h"

namespace view::testing {

// The first widget named `name` under `root`, depth first, as the type asked for; null when there is none.
template <typename T = rt::DisplayObject>
std::shared_ptr<T> named(const rt::DisplayObjectContainer& root, std::string_view name) {
  for (int i = 0; i < root.numChildren(); ++i) {
    auto child = root.getChildAt(i);
    if (!child) continue;
    if (child->name() == name)
      if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
    if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
      if (auto found = named<T>(*inner, name)) return found;
  }
  return nullptr;
}

// Every widget of type T under `root`, in drawing order (what is drawn later stands on top); the insides of a
// widget found are not searched.
template <typename T>
std::vector<std::shared_ptr<T>> allOf(const rt::DisplayObjectContainer& root) {
  std::vector<std::shared_ptr<T>> out;
  for (int i = 0; i < root.numChildren(); ++i) {
    auto child = root.getChildAt(i);
    if (!child) continue;
    if (auto found = std::dynamic_pointer_cast<T>(child)) {
      out.push_back(found);
      continue;
    }
    if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) {
      auto more = allOf<T>(*inner);
      out.insert(out.end(), more.begin(), more.end());
    }
  }
  return out;
}

// The widget of type T drawn last under `root`, the one on top; null when there is none.
template <typename T>
std::shared_ptr<T> topOf(const rt::DisplayObjectContainer& root) {
  auto all = allOf<T>(root);
  return all.empty() ? nullptr : all.back();
}

// The text `widget` shows, as a player reads it: its text fields' texts and the texts of the language pack's
// pictures under it, in drawing order.
inline std::string textOf(const rt::DisplayObject& widget) {
  if (!widget.visible()) return {};
  if (auto* field = dynamic_cast<const rt::TextField*>(&widget)) return field->text();
  std::string out;
  if (auto* b = dynamic_cast<const rt::Bitmap*>(&widget); b && b->bitmapData())
    if (const auto* shown = ui::language().textLib().shownText(b->bitmapData())) out += shown->text;
  if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&widget))
    for (int i = 0; i < c->numChildren(); ++i)
      if (auto child = c->getChildAt(i)) out += textOf(*child);
  return out;
}

// The text of the widget named `name` under `root`; empty when there is none.
inline std::string textOf(const rt::DisplayObjectContainer& root, std::string_view name) {
  auto widget = named(root, name);
  return widget ? textOf(*widget) : std::string();
}

// The language id of the first pack text under `widget`; empty when it shows none.
inline std::string textIdOf(const rt::DisplayObject& widget) {
  if (auto* b = dynamic_cast<const rt::Bitmap*>(&widget); b && b->bitmapData())
    if (const auto* shown = ui::language().textLib().shownText(b->bitmapData()); shown && !shown->id.empty())
      return shown->id;
  if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&widget))
    for (int i = 0; i < c->numChildren(); ++i)
      if (auto child = c->getChildAt(i))
        if (auto id = textIdOf(*child); !id.empty()) return id;
  return {};
}

// The language id the widget named `name` under `root` shows: a field's bound text, else the first pack
// text under it; empty when it shows none.
inline std::string textIdOf(const rt::DisplayObjectContainer& root, std::string_view name) {
  auto widget = named(root, name);
  if (!widget) return {};
  if (const auto* bound = ui::language().textLib().binding(widget)) return bound->id;
  return textIdOf(*widget);
}

// A press and release at the centre of where `widget` is drawn on `stage`.
inline void tapOn(rt::Stage& stage, const rt::DisplayObject& widget) {
  const rt::Rectangle box = widget.getBounds(&stage);
  const double x = box.x + box.width / 2, y = box.y + box.height / 2;
  stage.injectMouseDown(x, y);
  stage.injectMouseUp(x, y);
}

// Whether a finger at (x, y) of `stage` reaches `widget` (or a part of it).
inline bool reachedAt(rt::Stage& stage, const rt::DisplayObject& widget, double x, double y) {
  for (auto at = std::static_pointer_cast<const rt::DisplayObject>(stage.mouseTargetAt(x, y)); at; at = at->parent())
    if (at.get() == &widget) return true;
  return false;
}

// Whether a finger on `widget`, at its middle and `inset` in from the middle of each edge of where it is drawn,
// reaches it (or a part of it) rather than a widget standing over part of it.
// With `face`, the points are over that part of the widget (a button's picture, inside its touch square).
inline bool reachedAcross(rt::Stage& stage, const rt::DisplayObject& widget, const rt::DisplayObject& face,
                          double inset = 4) {
  const rt::Rectangle box = face.getBounds(&stage);
  const double midX = box.x + box.width / 2, midY = box.y + box.height / 2;
  const rt::Point points[] = {{midX, midY}, {midX, box.y + inset}, {box.right() - inset, midY},
                              {midX, box.bottom() - inset}, {box.x + inset, midY}};
  return std::all_of(std::begin(points), std::end(points), [&](const rt::Point& p) { return reachedAt(stage, widget, p.x, p.y); });
}
inline bool reachedAcross(rt::Stage& stage, const rt::DisplayObject& widget, double inset = 4) {
  return reachedAcross(stage, widget, widget, inset);
}

// Whether the top edge of `below`, just under the picture `face` that stands over it (a back arrow's), is
// `below`'s: a finger aimed at a list's first row or a tab there reaches it.
inline bool reachedUnder(rt::Stage& stage, const rt::DisplayObject& face, const rt::DisplayObject& below) {
  const rt::Rectangle drawn = face.getBounds(&stage), box = below.getBounds(&stage);
  const double x = drawn.x + drawn.width / 2, y = std::max(drawn.bottom(), box.y) + 4;
  return box.contains(x, y) && reachedAt(stage, below, x, y);
}

}  // namespace view::testing
