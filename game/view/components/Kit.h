#pragma once
// The builder kit every screen makes its widgets with: one call per widget from a record with designated
// initializers, added to a parent, and one drop per kind that gives pooled parts back and takes the widget
// off its parent. Layout numbers stay in the screen that uses them.
//
// EXAMPLE (in a view object, ViewObject.h)
//   shown(title_, kit::label(*this, {.x = kWidth / 2, .y = 14, .text = keys::kZoneTitle, .centred = true}));
//   shown(back_, kit::button(*this, {.x = 66, .y = 32, .text = keys::kBtnReturn,
//                                    .skin = enums::ButtonSkinType::YELLOW_RETURN_BTN, .onTap = tap(&ZoneView::back)}));
//   ...
// The bag drops both when it empties (a list's cell: when the list takes it back); a widget kept for the
// object's whole life is dropped with kit::drop.
//
// Every drop (game/view/components/KitDrop.h) accepts a null widget and leaves it null.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Value.h"
#include "game/enums/ButtonSkinType.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/KitDrop.h"
#include "game/view/components/RowTap.h"
#include "lib/tool/ClassParameter.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentEvent.h"

namespace ui {
class BitmapText;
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
// A window's sheet: the alerts' light framed box, which the pack's dark texts read on; touches pass through.
std::shared_ptr<rt::DisplayObject> sheet(rt::DisplayObjectContainer& parent, const Frame& f);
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

// A text field made in code that takes no touches, its letters at kFieldSize unless a style gives its own.
inline constexpr double kFieldSize = 20;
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

// A virtual list of pooled rows of the cell class `Cell`: only the rows in view and one more have a cell,
// each filled by the cell's own member with its row, and placed by its index.
//   friends_ = kit::list<FriendComponent>(*this, {.name = "friends", .rect = {0, 101, 640, 700}, .rowHeight = 120},
//                                         rows_, &FriendComponent::setInfo);
//   ...
//   kit::fill(friends_, rows_, &FriendComponent::setInfo);   // again, after a change
// A tap on a row reaches the screen through `.onRow`, with the row's index and the part tapped (RowTap.h):
//   {... .onRow = tap(&FriendPanel::onRow)}
//   void FriendPanel::onRow(const kit::RowTap& tapped) { if (const auto* row = kit::clicked(rows_, tapped)) ... }
// A cell given back to the pool or filled again empties its bag (ViewObject.h) first, so what it showed per
// fill goes with it: a fill member need not empty it.
struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
};
struct List {
  std::string_view name = "list";
  Rect rect;
  double rowHeight = 0;
  // A grid's cell width: as many cells a row as fit the list's width. Zero: one cell a row, as wide as the list.
  double cellWidth = 0;
  // The cell's method the list calls when it takes a cell back into the pool, if the cell has one; the
  // cell's bag empties then as well.
  std::string_view release = "removeHandler";
  // Cells of rows that leave the view go to rows that enter it; off, a cell stays with its row once made.
  bool recycle = true;
  // A tap on a row, and a press on one before its tap (a row's press pulse): the row and the part tapped.
  std::function<void(const RowTap&)> onRow = {};
  std::function<void(const RowTap&)> onRowDown = {};
};
std::shared_ptr<ui::ScrollPaneContent> makeList(rt::DisplayObjectContainer& parent, const List& l, ui::CellClass cells);
void setCells(ui::ScrollPaneContent& list, const List& l, ui::CellClass cells);
// Turns a list over to rows of another cell class (a screen whose tabs list different things), empty and
// from the top; `l` as for list() (its rect gives the width).
template <typename Cell>
void turnTo(const std::shared_ptr<ui::ScrollPaneContent>& list, const List& l) {
  if (list) setCells(*list, l, ui::CellClass::of<Cell>());
}

struct Fill {
  // Scrolled back to the first row; otherwise the list stays where the player left it.
  bool fromTop = false;
};
// The record of one row: `fill` on whatever cell shows it.
template <typename Cell, typename Row, typename R, typename P>
ui::ScrollPaneContent::Row rowRecord(const Row& row, R (Cell::*fill)(P)) {
  auto record = lib::ClassParameter::create();
  record->fill = [row, fill](const rt::Value& target) {
    auto* cell = target.asNative<Cell>();
    if (!cell) return;
    // A cell may be filled again without a release between: what its last fill showed goes first.
    ViewObject::emptyBagOf(*cell);
    (cell->*fill)(row);
  };
  return record;
}

// The rows of a list, each filled by `fill` on whatever cell shows it; the list empties first and takes
// presses on the new cells after.
template <typename Cell, typename Row, typename R, typename P>
void fill(const std::shared_ptr<ui::ScrollPaneContent>& list, const std::vector<Row>& rows, R (Cell::*fill)(P),
          const Fill& how = {}) {
  if (!list) return;
  list->removeAllContent();
  std::vector<ui::ScrollPaneContent::Row> records;
  records.reserve(rows.size());
  for (const Row& row : rows) records.push_back(rowRecord(row, fill));
  list->fastAddListContent(records);
  if (how.fromTop) list->fastMoveIndex(0);
  list->reLoadConfig();  // the pass that sees the new cells, so the list takes presses
}

template <typename Cell, typename Row, typename Member>
  requires std::is_member_function_pointer_v<Member>
std::shared_ptr<ui::ScrollPaneContent> list(rt::DisplayObjectContainer& parent, const List& l,
                                            const std::vector<Row>& rows, Member fillRow) {
  auto made = makeList(parent, l, ui::CellClass::of<Cell>());
  fill(made, rows, fillRow);
  return made;
}
// An empty list, filled later.
template <typename Cell>
std::shared_ptr<ui::ScrollPaneContent> list(rt::DisplayObjectContainer& parent, const List& l) {
  return makeList(parent, l, ui::CellClass::of<Cell>());
}

// The cells of `list` showing rows now (those in view and one more), top first, as the player reads them.
template <typename Cell>
std::vector<std::shared_ptr<Cell>> shownCells(const ui::ScrollPaneContent* list) {
  std::vector<std::shared_ptr<Cell>> out;
  if (!list) return out;
  for (const auto& shown : list->shownCells())
    if (auto cell = std::dynamic_pointer_cast<Cell>(shown)) out.push_back(std::move(cell));
  return out;
}
template <typename Cell>
std::vector<std::shared_ptr<Cell>> shownCells(const std::shared_ptr<ui::ScrollPaneContent>& list) {
  return shownCells<Cell>(list.get());
}
// Every cell of type `Cell` the list holds for its rows now, shown or not (a list that keeps its cells holds
// those scrolled away too): for a change every made cell must follow.
template <typename Cell>
std::vector<std::shared_ptr<Cell>> madeCells(const std::shared_ptr<ui::ScrollPaneContent>& list) {
  std::vector<std::shared_ptr<Cell>> out;
  if (!list) return out;
  for (const auto& made : list->getAllContent())
    if (auto cell = std::dynamic_pointer_cast<Cell>(made)) out.push_back(std::move(cell));
  return out;
}
// Takes the rows at `indices` out of `list`, as ScrollPaneContent::removeRows says; the screen's own rows
// stay its to change.
void remove(const std::shared_ptr<ui::ScrollPaneContent>& list, std::vector<size_t> indices);
// Takes the rows at `removed` out of `list` and puts `inserted` in, each at its index of the list that
// results (ascending), filled by `fill`, as ScrollPaneContent::editRows says: a list of many rows that
// changes in a few moves only those. Without `refill` the rows kept are not filled again.
template <typename Cell, typename Row, typename R, typename P>
void edit(const std::shared_ptr<ui::ScrollPaneContent>& list, std::vector<size_t> removed,
          const std::vector<std::pair<size_t, Row>>& inserted, R (Cell::*fill)(P), bool refill = true) {
  if (!list) return;
  std::vector<std::pair<size_t, ui::ScrollPaneContent::Row>> records;
  records.reserve(inserted.size());
  for (const auto& [at, row] : inserted) records.emplace_back(at, rowRecord(row, fill));
  list->editRows(std::move(removed), std::move(records), refill);
}
// Empties `list` of its rows: their cells go back to the pool.
void clear(const std::shared_ptr<ui::ScrollPaneContent>& list);
// Fills every cell showing a row again with its row, where what the rows show of the player changed but
// not the rows themselves.
void redraw(const std::shared_ptr<ui::ScrollPaneContent>& list);
// Moves and sizes a list to `rect`, its rows kept (a screen whose list stands elsewhere per tab).
void place(const std::shared_ptr<ui::ScrollPaneContent>& list, const Rect& rect);
// A pane whose content the screen lays out itself: the content `w` by `h`, shown from its top.
void contentSize(const std::shared_ptr<ui::ScrollPaneContent>& pane, double w, double h);
// A list made without list() hands its taps to `handler` as a kit list hands them to `.onRow`.
void onRow(ui::ScrollPaneContent& list, std::function<void(const RowTap&)> handler);

// The row of `rows` a tap handed to `.onRow` names, or null.
template <typename Row>
const Row* clicked(const std::vector<Row>& rows, const RowTap& tapped) {
  if (tapped.index < 0 || static_cast<size_t>(tapped.index) >= rows.size()) return nullptr;
  return &rows[static_cast<size_t>(tapped.index)];
}

// The half-transparent black band across the top of a panel, with its 2-unit line at y 62.
void drawTopBand(rt::Sprite& panel, double width);

}  // namespace view::kit
