#pragma once
// ScrollPaneContent: the scroll pane's component. Screens put displays into its content container (plain
// mode), or hand it one row record per list row (grid mode): the pane then makes cells only for the rows
// in view, from the cell class's pool, fills each by replaying its row's record, and moves cells from
// rows that leave the view to rows that enter it as the content scrolls. The point grid instead finds
// displays that the screen placed itself by the grid cell under the pointer.
//
// The skin (IScrollPaneContent) tracks touches and calls the pointer entry points with the pointer in
// content coordinates; grid mode answers with ScrollPaneContentEvent events dispatched on the pane.
//
// EXAMPLE:
//   auto pane = MuroSkin::scrollPaneContent();
//   pane->config.contentWidth(610).contentHeight(575);
//   pane->fastSetContent(CellClass::of<CardCell>(), 610, 115, "removeHandler");
//   for (size_t i = 0; i < cards.size(); ++i) {
//     auto row = lib::ClassParameter::create();
//     row->push("serverId", cards[i]);
//     row->push("y", int(i * 115));
//     rows.push_back(row);
//   }
//   pane->fastAddListContent(rows);
//   pane->addEventListener(ScrollPaneContentEvent::Click, rt::bindWeak(self, &CardList::onRow));
//
// Cells are owned by the pane while bound to rows and by their pool once released. The window pass runs
// inside every setting of the content's y; listeners of the events may change the pane (a pressed row's Up
// is sent after the pass has finished).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/display/Point.h"
#include "engine/value/Function.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/PointDisplayLib.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/IScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentEvent.h"
#include "ui/kit/VarsScrollPaneContent.h"

namespace ui {

class ScrollPaneContent : public ComponentSprite {
  RT_CLASS(ScrollPaneContent, ComponentSprite, "cn.zuv.muroframe.ui.components.ScrollPaneContent")

 public:
  using Row = std::shared_ptr<lib::ClassParameter>;
  using Display = std::shared_ptr<rt::DisplayObject>;
  using DisplayCallback = std::function<void(const Display&)>;

  static std::shared_ptr<ScrollPaneContent> create();

  VarsScrollPaneContent config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }

  // False when the skin is not a scroll pane skin.
  bool isDroging() const { return paneSkin() && paneSkin()->isDroging(); }

  const std::shared_ptr<MoveRunSprite>& content() const { return config.content(); }
  const std::shared_ptr<MoveRunSprite>& getContent() const { return config.content(); }

  // Plain mode.
  void addContent(const Display& display);
  void removeContent(const Display& display);

  // All modes: plain, the content's children; grid mode, the shown cells (recycle mode) or every bound cell,
  // shown first (keep mode); point grid, every registered display.
  std::vector<Display> getAllContent() const;
  // Releases everything and returns what was released (the cells, the registered displays or the children).
  std::vector<Display> removeAllContent();
  // removeAllContent, then the grid and the point grid are dropped, then the kit's destroy. Once.
  void destroy() override;

  // Grid mode.
  void fastSetContent(CellClass cellClass, uint32_t width, uint32_t height, std::string destroyName = {},
                      bool autoPoolLength = true, bool autoDestroy = true, bool useOld = false,
                      bool destroyClearFactory = true, bool autoXY = false);
  // fastSetContent with its switches named, for callers that set more than the cell and its size.
  struct Cells {
    CellClass cellClass;
    uint32_t width = 0, height = 0;
    std::string release;             // the cell's method run when it is given back
    bool poolToView = true;          // the pool holds as many cells as the view shows
    bool recycle = false;            // cells move to the rows scrolled into view (else each row keeps one)
    bool clearPoolOnDestroy = true;  // the pool is emptied when the pane goes
    bool placeCells = false;         // the pane places cells by their row and column
    // Run on a cell given back, after its release method: true when it undid the cell (then the cell
    // needs no release method of its own).
    std::function<bool(rt::DisplayObject&)> onRelease = {};
  };
  void setCells(const Cells& cells);
  void fastAddListContent(const std::vector<Row>& rows);
  void fastAddContent(const Row& row);
  std::vector<Row>& fastGetListContent() { return fast_Lib; }
  void fastReSet();
  void fastLengthChange();
  void fastInfoChange();
  void fastRemoveOther();
  void fastMoveIndex(uint32_t index);

  // The rows in order; screens may edit it and then call fastReSet(). A row may be null (no cell, no hits).
  std::vector<Row> fast_Lib;
  // The Down event of the press in progress, or null.
  std::shared_ptr<ScrollPaneContentEvent> fast_DownEvent;

  // Point grid.
  void pointVarsSize(int32_t width, int32_t height);
  void pointVarsClick(DisplayCallback callback) { pointClick_ = std::move(callback); }
  void pointVarsDownShow(DisplayCallback callback, uint32_t delay) {
    pointMouseDown_ = std::move(callback);
    pointOffTime_ = delay;
  }
  void pointContent(const Display& display, int32_t x, int32_t y);
  void pointClear();
  const DisplayCallback& pointMouseDown() const { return pointMouseDown_; }
  uint32_t pointOffTime() const { return pointOffTime_; }

  // The pointer contract: the skin calls these with the pointer in content coordinates.
  void mouseDown(rt::Point p);
  void mouseClick(rt::Point p);
  void mouseDownOver(rt::Point p);
  void mouseUP(std::optional<rt::Point> p = std::nullopt);

  // The grid's geometry and state.
  bool fast_isRun() const { return fast_isRun_; }
  int32_t fast_pNumber() const { return fast_pNumber_; }
  int32_t fast_yNumber() const { return fast_yNumber_; }
  int32_t fast_saveY() const { return fast_saveY_; }
  const std::vector<Display>& fast_DisplayLib() const { return fast_DisplayLib_; }
  // The cells on show bound to rows, in row order (top first): what a player reads of the list. Outside
  // grid mode, the displays on show in the order they were added.
  std::vector<Display> shownCells() const;
  // The cell bound to row `index` now, or null (a row out of view has none in recycle mode).
  Display cellAt(size_t index) const;
  // The index of the row `cell` shows; -1 when it shows none.
  int64_t indexOf(const Display& cell) const;
  // Takes the rows at `indices` out (any order, repeats ignored): the rows after them move up, the cells of
  // the rows taken out go back to the pool, those in view are filled again, and the list stays where it was.
  void removeRows(std::vector<size_t> indices);
  // Takes the rows at `removed` out as removeRows does and puts each row of `inserted` in at its index of
  // the list that then results (ascending; one past the end appends), in one pass: the rows around them
  // move, the cells in view are filled again, and the list stays where it was. Without `refill` the cells
  // of the rows kept show what they showed: only cells made for rows coming into view are filled.
  void editRows(std::vector<size_t> removed, std::vector<std::pair<size_t, Row>> inserted, bool refill = true);
  // The row index under a content point; -1 outside the grid.
  int32_t indexAt(rt::Point p) const;

 protected:
  ScrollPaneContent() = default;

 private:
  struct Binding {
    Display cell;
    Row row;
  };

  // The window pass; enforced passes run even when the first row in view is unchanged.
  void contentMove(bool enforced);
  void onContentYMove() { contentMove(false); }
  void keepPass(std::vector<Row>& window, const Display& pressedCell, bool& pressedLeft);
  void recyclePass(std::vector<Row>& window, const Display& pressedCell, bool& pressedLeft);
  void releaseAll(bool& pressedLeft, const Display& pressedCell);
  // Puts the shown cells of the rows in view in the rows' order.
  void orderCells();

  CellClass classOf(const Row& row) const;
  Display makeCell(const Row& row, std::vector<Binding>& leaving);
  void release(const Display& cell, const Row& row);
  void place(const Display& cell, const Row& row) const;
  void placeAt(const Display& cell, int64_t index) const;
  void setContentRect();
  void configPass();
  IScrollPaneContent* paneSkin() const { return dynamic_cast<IScrollPaneContent*>(skin().get()); }
  void setContentY(double y);
  bool isShown(const Display& cell) const;
  void eraseShown(const Display& cell);
  int64_t rowIndex(const Row& row) const;
  Row rowOf(const Display& cell) const;
  std::shared_ptr<ScrollPaneContentEvent> hitEvent(std::string_view type, rt::Point p) const;
  void dispatch(const std::shared_ptr<ScrollPaneContentEvent>& event);


  bool fast_isRun_ = false;
  CellClass fast_class_;
  std::string fast_destroy_;
  std::function<bool(rt::DisplayObject&)> fast_onRelease_;
  uint32_t fast_width_ = 0;
  uint32_t fast_height_ = 0;
  int32_t fast_pNumber_ = 1;
  int32_t fast_yNumber_ = 0;
  bool fast_autoXY_ = false;
  bool fast_useOld_ = false;
  bool fast_destroyClearFactory_ = true;
  std::vector<Display> fast_DisplayLib_;
  std::vector<Binding> fast_DisplayToParameter_;
  std::unordered_map<const lib::ClassParameter*, Display> fast_ParameterToDisplay_;
  int32_t fast_saveY_ = 0;
  bool passing_ = false;
  bool destroying_ = false;

  std::unique_ptr<PointDisplayLib> pointLib_;
  DisplayCallback pointClick_;
  DisplayCallback pointMouseDown_;
  uint32_t pointOffTime_ = 0;
};

}  // namespace ui
