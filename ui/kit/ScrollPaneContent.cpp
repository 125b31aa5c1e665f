/*
 * Fills a scroll pane's content container in one of three ways: plain children, a grid of pooled
 * cells bound to row records, or displays registered in a point grid. In grid mode fastSetContent
 * must come first, since it fixes the class, cell size, column count and window length; rows then
 * go into fast_Lib and fastReSet re-measures the content and forces a window pass. Moving the
 * content's y calls contentMove, which compares the first row in view with fast_saveY_ and hands
 * the window of rows to keepPass or recyclePass. Cells are given back to their pools through
 * release.
 */
#include "ui/kit/ScrollPaneContent.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>

#include "engine/value/Bind.h"
#include "engine/value/ClassRegistry.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"

namespace ui {
namespace {

using Row = ScrollPaneContent::Row;
using Display = ScrollPaneContent::Display;

void takeOff(const Display& display) {
  if (auto parent = display->parent()) parent->removeChild(display);
}

const std::string& ownClassName(const Row& row) {
  static const std::string none;
  return row ? row->classObj : none;
}

}  // namespace

VarsScrollPaneContent& VarsScrollPaneContent::lockContentRect(std::optional<rt::Rectangle> r) {
  setOption("lockContentRect", r ? std::optional<rt::Value>(rectangleValue(*r)) : std::nullopt);
  return *this;
}

std::shared_ptr<ScrollPaneContent> ScrollPaneContent::create() {
  return std::shared_ptr<ScrollPaneContent>(new ScrollPaneContent());
}

void ScrollPaneContent::configPass() {
  if (skin()) skin()->reLoadConfig();
}

// In grid mode this also runs the window pass, through the hook fastSetContent puts on the
// content's y, so the row list and the bindings must be consistent before the call.
void ScrollPaneContent::setContentY(double y) { content()->setY(y); }

// ---- plain mode ----

void ScrollPaneContent::addContent(const Display& display) {
  if (!display) return;
  content()->addChild(display);
  configPass();
}

void ScrollPaneContent::removeContent(const Display& display) {
  if (!display || display->parent() != content()) return;
  content()->removeChild(display);
  configPass();
}

std::vector<Display> ScrollPaneContent::getAllContent() const {
  if (fast_isRun_) {
    std::vector<Display> out = fast_DisplayLib_;
    if (!fast_useOld_)
      for (const Binding& b : fast_DisplayToParameter_)
        if (!isShown(b.cell)) out.push_back(b.cell);
    return out;
  }
  if (pointLib_) return pointLib_->getAllDisplay();
  return content()->children();
}

std::vector<Display> ScrollPaneContent::removeAllContent() {
  // Dropped first, so that no pass run from here on sends an Up for a press on a cell being
  // released.
  fast_DownEvent = nullptr;
  if (paneSkin()) paneSkin()->dragStop();
  std::vector<Display> collected;
  if (fast_isRun_) {
    // Shown cells first and in shown order; in keep mode the off-screen bound cells follow.
    const std::vector<Binding> bound = fast_DisplayToParameter_;
    for (const Display& cell : std::vector<Display>(fast_DisplayLib_)) {
      collected.push_back(cell);
      // rowOf searches the binding list, so that list is cleared only after both loops.
      release(cell, rowOf(cell));
    }
    for (const Binding& b : bound) {
      if (std::find(collected.begin(), collected.end(), b.cell) != collected.end()) continue;
      collected.push_back(b.cell);
      release(b.cell, b.row);
    }
    fast_DisplayToParameter_.clear();
    fast_ParameterToDisplay_.clear();
    fast_DisplayLib_.clear();
    // Emptied before the content's y is reset below, so a pass started by that finds no rows and
    // makes no cells.
    fast_Lib.clear();
    if (fast_destroyClearFactory_ && fast_class_) fast_class_.setPrototype(0);
  } else if (pointLib_) {
    collected = pointLib_->getAllDisplay();
    for (const Display& d : collected) takeOff(d);
    pointLib_->clear();
  } else {
    collected = content()->children();
    for (const Display& d : collected) content()->removeChild(d);
  }
  setContentY(0);
  configPass();
  return collected;
}

void ScrollPaneContent::destroy() {
  if (isDestroyed() || destroying_) return;
  // Set before anything is released, because release runs methods of the cells and one of them
  // could call destroy again.
  destroying_ = true;
  // Must run while fast_isRun_ and fast_class_ still hold: the first selects the grid branch, the
  // second names the pool that cells go back to.
  removeAllContent();
  content()->setYRun();
  fast_isRun_ = false;
  fast_class_ = CellClass();
  fast_DisplayLib_.clear();
  fast_DisplayToParameter_.clear();
  fast_ParameterToDisplay_.clear();
  pointLib_.reset();
  pointClick_ = nullptr;
  pointMouseDown_ = nullptr;
  ComponentSprite::destroy();
}

// ---- grid mode ----

void ScrollPaneContent::fastSetContent(CellClass cellClass, uint32_t width, uint32_t height, std::string destroyName,
                                       bool autoPoolLength, bool /*autoDestroy*/, bool useOld,
                                       bool destroyClearFactory, bool autoXY) {
  // Both sizes are divisors further down, so a zero is refused before any state changes.
  if (width == 0 || height == 0 || !cellClass) {
    frame::g::log().pushLog(this, frame::LogType::_Warning, "fastSetContent: cell class and size required", width,
                            height);
    return;
  }
  // Cells of an earlier fill would otherwise stay on the content with no row behind them.
  if (fast_isRun_ && !fast_DisplayToParameter_.empty()) {
    // Must come before the fields below are replaced: release reads the old class, clean-up name
    // and callback, which are the ones these cells were made under.
    for (const Binding& b : std::vector<Binding>(fast_DisplayToParameter_)) release(b.cell, b.row);
  }
  fast_isRun_ = true;
  content()->setYRun(rt::bindWeak(sharedAs(this), &ScrollPaneContent::onContentYMove));
  fast_class_ = cellClass;
  fast_destroy_ = std::move(destroyName);
  fast_onRelease_ = nullptr;
  fast_width_ = width;
  fast_height_ = height;
  fast_useOld_ = useOld;
  fast_autoXY_ = autoXY;
  fast_destroyClearFactory_ = destroyClearFactory;
  fast_Lib.clear();
  fast_DisplayLib_.clear();

  const int64_t viewHeight = int64_t(std::max(config.number("contentHeight").value_or(0), config.number("height").value_or(0)));
  const int64_t viewWidth = int64_t(std::max(config.number("contentWidth").value_or(0), config.number("width").value_or(0)));
  // At least one column, even when a cell is wider than the view, since the count is used as a
  // divisor.
  fast_pNumber_ = std::max<int32_t>(1, int32_t(std::max<int64_t>(0, viewWidth) / width));
  const int64_t rowsInView = viewHeight > 0 ? (viewHeight + height - 1) / height : 0;
  // One row more than fit, because a scrolled view can cut a row at both ends. A view of 610 by
  // 575 with cells of 610 by 115 gives 1 column and 5 rows, so 6 cells.
  fast_yNumber_ = int32_t((rowsInView + 1) * fast_pNumber_);
  if (autoPoolLength) fast_class_.setPrototype(uint32_t(fast_yNumber_));

  fast_DisplayToParameter_.clear();
  fast_ParameterToDisplay_.clear();
  setContentRect();
  setContentY(0);
  if (paneSkin()) paneSkin()->useContentRectSetBar();
  configPass();
}

void ScrollPaneContent::setCells(const Cells& c) {
  fastSetContent(c.cellClass, c.width, c.height, c.release, c.poolToView, /*autoDestroy=*/true, c.recycle,
                 c.clearPoolOnDestroy, c.placeCells);
  // Set after the call because fastSetContent clears the callback.
  if (fast_isRun_) fast_onRelease_ = c.onRelease;
}

void ScrollPaneContent::setContentRect() {
  const int64_t rows = int64_t(fast_Lib.size());
  // Rounds up so that a part-filled last row counts: 7 records in 3 columns give (7 + 2) / 3 = 3
  // grid rows.
  const int64_t gridRows = (rows + fast_pNumber_ - 1) / fast_pNumber_;
  config.lockContentRect(rt::Rectangle(0, 0, double(fast_width_) * fast_pNumber_, double(gridRows * fast_height_)));
}

void ScrollPaneContent::fastAddListContent(const std::vector<Row>& rows) {
  fast_Lib.insert(fast_Lib.end(), rows.begin(), rows.end());
  fastReSet();
}

void ScrollPaneContent::fastAddContent(const Row& row) {
  fast_Lib.push_back(row);
  fastReSet();
}

void ScrollPaneContent::fastReSet() {
  if (!fast_isRun_) return;
  if (fast_autoXY_) {
    // Only the bound rows (one cell each) are looked for, each at its first place: a long list makes no
    // index of its own.
    std::unordered_map<const lib::ClassParameter*, const Display*> bound;
    for (const Binding& b : fast_DisplayToParameter_) bound.emplace(b.row.get(), &b.cell);
    for (size_t i = 0; i < fast_Lib.size() && !bound.empty(); ++i) {
      auto it = bound.find(fast_Lib[i].get());
      if (it == bound.end()) continue;
      placeAt(*it->second, int64_t(i));
      bound.erase(it);
    }
  }
  setContentRect();
  configPass();
  // Enforced, because the rows may have changed while the index of the first one in view stayed
  // the same.
  contentMove(true);
}

void ScrollPaneContent::fastLengthChange() {
  if (fast_isRun_) {
    contentMove(false);
    return;
  }
  if (!pointLib_) return;
  const double contentY = content()->y();
  const double viewHeight = config.number("contentHeight").value_or(0);
  for (const Display& d : pointLib_->getAllDisplay()) {
    // A display touching an edge still counts as in view. With the content's y at -200, one at y
    // 100 and 80 high ends at -20 and is taken off.
    const bool inView = d->y() + pointLib_->displayHeight() + contentY >= 0 && d->y() + contentY <= viewHeight;
    if (inView) {
      if (d->parent() != content()) content()->addChild(d);
    } else {
      takeOff(d);
    }
  }
}

void ScrollPaneContent::fastInfoChange() {
  if (!fast_isRun_) return;
  // In keep mode a hidden cell returns to view without its record being replayed, so the hidden
  // ones are released here and their rows get newly filled cells later.
  fastRemoveOther();
  for (const Display& cell : std::vector<Display>(fast_DisplayLib_)) {
    const Row row = rowOf(cell);
    lib::ClassParameter::run(rt::Value(cell), row);
    place(cell, row);
  }
}

void ScrollPaneContent::fastRemoveOther() {
  // Recycle mode keeps no bound cell out of view, so there is nothing to release.
  if (!fast_isRun_ || fast_useOld_) return;
  std::vector<Binding> kept;
  std::vector<Binding> released;
  // Splits the bindings first, so the binding list is already in its final state when release runs
  // the cells' own methods.
  for (Binding& b : fast_DisplayToParameter_) (isShown(b.cell) ? kept : released).push_back(std::move(b));
  fast_DisplayToParameter_ = std::move(kept);
  for (const Binding& b : released) {
    fast_ParameterToDisplay_.erase(b.row.get());
    release(b.cell, b.row);
  }
}

void ScrollPaneContent::fastMoveIndex(uint32_t index) {
  if (!fast_isRun_ || !config.lockContentRect()) return;
  const rt::Rectangle r = *config.lockContentRect();
  bool moved = false;
  if (config.number("contentHeight") && r.height > *config.number("contentHeight")) {
    double y = -(double(index / uint32_t(fast_pNumber_)) * fast_height_);
    // Stops at the last full view: 20 rows of 115 make 2300, so in a view of 575 index 18 asks for
    // -2070 and gets -1725.
    y = std::max(y, -(r.height - *config.number("contentHeight")));
    y = std::min(y, 0.0);
    setContentY(std::trunc(y));
    moved = true;
  }
  if (config.number("contentWidth") && r.width > *config.number("contentWidth")) {
    double x = -(double(index % uint32_t(fast_pNumber_)) * fast_width_);
    x = std::max(x, -(r.width - *config.number("contentWidth")));
    x = std::min(x, 0.0);
    content()->setX(std::trunc(x));
    moved = true;
  }
  if (moved && paneSkin()) paneSkin()->useContentRectSetBar();
}

// ---- the window pass ----

void ScrollPaneContent::contentMove(bool enforced) {
  // A cell's record or clean-up method may set the content's y during a pass; passing_ stops that
  // from starting a second pass over lists in mid-change.
  if (!fast_isRun_ || passing_) return;
  const double top = std::max(0.0, -content()->y());
  // Counts the whole grid rows above the view: at y -250 with rows of 115 this is 2, so with 3
  // columns the window starts at index 6. It stays a double until compared with the list length,
  // as a huge position would not fit the integer.
  const double firstRow = std::floor(top / fast_height_);
  const int64_t rows = int64_t(fast_Lib.size());
  // A position far past the list counts as past the end.
  const int64_t first = firstRow * fast_pNumber_ > double(rows) ? rows : int64_t(firstRow) * fast_pNumber_;
  // Scrolling within one grid row changes nothing, so passes that are not enforced end here.
  if (first == fast_saveY_ && !enforced) return;
  fast_saveY_ = int32_t(first);

  const Display pressedCell = fast_DownEvent ? fast_DownEvent->mouseDisplay : nullptr;
  bool pressedLeft = false;
  passing_ = true;
  if (first < rows) {
    std::vector<Row> window(fast_Lib.begin() + first,
                            fast_Lib.begin() + std::min<int64_t>(rows, first + fast_yNumber_));
    if (fast_useOld_) recyclePass(window, pressedCell, pressedLeft);
    else keepPass(window, pressedCell, pressedLeft);
  } else {
    // Reached past the end or with an empty list; in keep mode this also gives up the hidden
    // cells.
    releaseAll(pressedLeft, pressedCell);
  }
  passing_ = false;
  // Listeners of the Up may change the pane, so it goes out once the pass is complete.
  if (pressedLeft && fast_DownEvent) mouseUP();
}

void ScrollPaneContent::keepPass(std::vector<Row>& window, const Display& pressedCell, bool& pressedLeft) {
  const std::unordered_set<const lib::ClassParameter*> inWindow = [&] {
    std::unordered_set<const lib::ClassParameter*> set;
    for (const Row& row : window) set.insert(row.get());
    return set;
  }();
  for (const Binding& b : std::vector<Binding>(fast_DisplayToParameter_)) {
    if (!inWindow.count(b.row.get())) {
      if (isShown(b.cell)) {
        takeOff(b.cell);
        eraseShown(b.cell);
        if (b.cell == pressedCell) pressedLeft = true;
      }
      // The binding stays, so the row finds the same cell, with its state, when it scrolls back.
      continue;
    }
    std::erase(window, b.row);
    if (!isShown(b.cell)) {
      fast_DisplayLib_.push_back(b.cell);
      content()->addChild(b.cell);
    }
  }
  // Stays empty: in keep mode no cell changes rows, so makeCell has to turn to the pool.
  std::vector<Binding> noLeaving;
  for (const Row& row : window) {
    if (!row || fast_ParameterToDisplay_.count(row.get())) continue;  // no row, or listed twice
    Display cell = makeCell(row, noLeaving);
    if (!cell) continue;
    fast_DisplayToParameter_.push_back({cell, row});
    fast_ParameterToDisplay_[row.get()] = cell;
    fast_DisplayLib_.push_back(cell);
    place(cell, row);
    content()->addChild(cell);
  }
}

void ScrollPaneContent::orderCells() {
  const size_t first = std::min(fast_Lib.size(), size_t(std::max(0, fast_saveY_)));
  const size_t end = std::min(fast_Lib.size(), first + size_t(std::max(0, fast_yNumber_)));
  int at = 0;
  for (size_t i = first; i < end; ++i) {
    if (!fast_Lib[i]) continue;
    auto b = std::find_if(fast_DisplayToParameter_.begin(), fast_DisplayToParameter_.end(),
                          [&](const Binding& bound) { return bound.row == fast_Lib[i] && isShown(bound.cell); });
    if (b == fast_DisplayToParameter_.end() || b->cell->parent() != content()) continue;
    // Moves a cell only when it stands wrong. For rows A, B, C on the content as B, C, A, moving A
    // to 0 already puts the other two right.
    if (content()->getChildIndex(b->cell) != at) content()->setChildIndex(b->cell, at);
    ++at;
  }
}

void ScrollPaneContent::recyclePass(std::vector<Row>& window, const Display& pressedCell, bool& pressedLeft) {
  std::unordered_set<const lib::ClassParameter*> inWindow;
  for (const Row& row : window) inWindow.insert(row.get());
  std::vector<Binding> leaving;
  std::vector<Binding> staying;
  for (Binding& b : fast_DisplayToParameter_) {
    if (!inWindow.count(b.row.get())) {
      // Off the shown list at once but still on the content: the cell is either reused below, and
      // listed again, or released at the end.
      eraseShown(b.cell);
      if (b.cell == pressedCell) pressedLeft = true;
      leaving.push_back(std::move(b));
    } else {
      std::erase(window, b.row);
      staying.push_back(std::move(b));
    }
  }
  fast_DisplayToParameter_ = std::move(staying);
  std::unordered_set<const lib::ClassParameter*> made;
  for (const Row& row : window) {
    if (!row || !made.insert(row.get()).second) continue;
    // With a window of six single-column rows, scrolling down by one takes row 0 out and brings
    // row 6 in, so row 6 gets the cell of row 0.
    Display cell = makeCell(row, leaving);
    if (!cell) continue;
    fast_DisplayToParameter_.push_back({cell, row});
    content()->addChild(cell);
    fast_DisplayLib_.push_back(cell);
    place(cell, row);
  }
  window.clear();
  for (const Binding& b : leaving) release(b.cell, b.row);
}

void ScrollPaneContent::releaseAll(bool& pressedLeft, const Display& pressedCell) {
  // The lists are emptied first, so a clean-up method that asks the pane finds no cell that is
  // about to be released.
  const std::vector<Binding> bound = std::move(fast_DisplayToParameter_);
  fast_DisplayToParameter_.clear();
  fast_ParameterToDisplay_.clear();
  fast_DisplayLib_.clear();
  for (const Binding& b : bound) {
    if (b.cell == pressedCell) pressedLeft = true;
    release(b.cell, b.row);
  }
}

// ---- cells ----

CellClass ScrollPaneContent::classOf(const Row& row) const {
  // Asked both when a cell is made and when it is released, so classObj must not change while the
  // row is bound, or the cell goes to another pool.
  const std::string& own = ownClassName(row);
  if (own.empty()) return fast_class_;
  if (CellClass named = CellClass::find(own)) return named;
  frame::g::log().pushLog(this, frame::LogType::_Warning, "unknown cell class, using the pane's", own);
  return fast_class_;
}

Display ScrollPaneContent::makeCell(const Row& row, std::vector<Binding>& leaving) {
  Display cell;
  const std::string& own = ownClassName(row);
  for (auto it = leaving.begin(); it != leaving.end(); ++it) {
    // Only a cell made under the same class name is taken over, so it fits the row and release
    // later finds the right pool.
    if (ownClassName(it->row) == own) {
      cell = std::move(it->cell);
      leaving.erase(it);
      break;
    }
  }
  if (!cell) cell = classOf(row).getInstance();
  if (!cell) return nullptr;
  // A cell taken over has not been through release, so the record must set whatever the former
  // row's record set.
  lib::ClassParameter::run(rt::Value(cell), row);
  return cell;
}

void ScrollPaneContent::release(const Display& cell, const Row& row) {
  if (!cell) return;
  classOf(row).addRecover(cell);
  takeOff(cell);
  const std::string& name = row && !row->destroyName.empty() ? row->destroyName : fast_destroy_;
  bool ranOwn = false;
  if (!name.empty()) {
    auto& registry = rt::ClassRegistry::instance();
    const rt::MemberInfo* member = registry.findMember(cell->classInfo(), name);
    if (member && member->call) {
      registry.call(*cell, name);
      ranOwn = true;
    }
  }
  // Runs after the cell's own method; the result only decides whether the warning below is logged.
  const bool undone = fast_onRelease_ && fast_onRelease_(*cell);
  if (!name.empty() && !ranOwn && !undone)
    frame::g::log().pushLog(this, frame::LogType::_Warning, "cell has no clean-up method", name);
}

void ScrollPaneContent::place(const Display& cell, const Row& row) const {
  if (!fast_autoXY_) return;
  const int64_t index = rowIndex(row);
  if (index >= 0) placeAt(cell, index);
}

void ScrollPaneContent::placeAt(const Display& cell, int64_t index) const {
  // Index 7 in 3 columns of 100 by 115 is column 1, row 2: x 100, y 230.
  const double x = double(index % fast_pNumber_) * fast_width_;
  const double y = double(index / fast_pNumber_) * fast_height_;
  if (cell->x() != x) cell->setX(x);
  if (cell->y() != y) cell->setY(y);
}

bool ScrollPaneContent::isShown(const Display& cell) const {
  return std::find(fast_DisplayLib_.begin(), fast_DisplayLib_.end(), cell) != fast_DisplayLib_.end();
}

void ScrollPaneContent::eraseShown(const Display& cell) { std::erase(fast_DisplayLib_, cell); }

// A record listed twice gives its place at or after the saved first row when it has one there,
// otherwise the earlier place.
int64_t ScrollPaneContent::rowIndex(const Row& row) const {
  // Cells are placed while the pass walks the window, which starts at the saved first row.
  const int64_t start = std::min<int64_t>(fast_saveY_, int64_t(fast_Lib.size()));
  for (int64_t i = start; i < int64_t(fast_Lib.size()); ++i)
    if (fast_Lib[size_t(i)] == row) return i;
  for (int64_t i = 0; i < start; ++i)
    if (fast_Lib[size_t(i)] == row) return i;
  return -1;
}

Row ScrollPaneContent::rowOf(const Display& cell) const {
  for (const Binding& b : fast_DisplayToParameter_)
    if (b.cell == cell) return b.row;
  return nullptr;
}

std::vector<Display> ScrollPaneContent::shownCells() const {
  std::vector<Display> out;
  if (!fast_isRun_) {
    // Displays the screen placed itself, in the order it added them.
    for (const Display& d : getAllContent())
      if (d && d->parent()) out.push_back(d);
    return out;
  }
  std::vector<std::pair<int64_t, Display>> byRow;
  for (const Binding& b : fast_DisplayToParameter_)
    if (b.cell && b.cell->parent())
      if (const int64_t at = rowIndex(b.row); at >= 0) byRow.emplace_back(at, b.cell);
  // Bindings stand in the order the cells were bound, so after scrolling up the cell of row 0 can
  // come last.
  std::sort(byRow.begin(), byRow.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [at, cell] : byRow) out.push_back(std::move(cell));
  return out;
}

Display ScrollPaneContent::cellAt(size_t index) const {
  if (index >= fast_Lib.size() || !fast_Lib[index]) return nullptr;
  for (const Binding& b : fast_DisplayToParameter_)
    if (b.row == fast_Lib[index]) return b.cell;
  return nullptr;
}

int64_t ScrollPaneContent::indexOf(const Display& cell) const {
  const Row row = rowOf(cell);
  return row ? rowIndex(row) : -1;
}

void ScrollPaneContent::removeRows(std::vector<size_t> indices) { editRows(std::move(indices), {}); }

// Indices in removed refer to the list before the edit, those in inserted to the list after it.
void ScrollPaneContent::editRows(std::vector<size_t> removed, std::vector<std::pair<size_t, Row>> inserted,
                                 bool refill) {
  if (!fast_isRun_) return;
  std::sort(removed.begin(), removed.end());
  removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
  while (!removed.empty() && removed.back() >= fast_Lib.size()) removed.pop_back();
  std::erase_if(inserted, [](const auto& r) { return !r.second; });
  if (removed.empty() && inserted.empty()) return;
  if (removed.size() == 1 && inserted.size() == 1) {  // one row moved: the rows between it and its place move
    const auto from = fast_Lib.begin() + static_cast<std::ptrdiff_t>(removed[0]);
    const auto to = fast_Lib.begin() + static_cast<std::ptrdiff_t>(std::min(inserted[0].first, fast_Lib.size() - 1));
    // The length stays the same, so the target index is already the final one. In A, B, C, D, E,
    // removing 1 and inserting X at 3 shifts C and D down and gives A, C, D, X, E.
    if (to < from) std::move_backward(to, from, from + 1);
    else std::move(from + 1, to + 1, from);
    *to = std::move(inserted[0].second);
  } else {
    // One pass that closes the gaps and opens the new places, so a long list moves its records once.
    std::vector<Row> next;
    next.reserve(fast_Lib.size() - removed.size() + inserted.size());
    auto gone = removed.begin();
    auto in = inserted.begin();
    for (size_t i = 0; i < fast_Lib.size(); ++i) {
      if (gone != removed.end() && *gone == i) {
        ++gone;
        continue;
      }
      // next.size() is the index the next row will get, so each insertion lands where asked. From
      // A, B, C, D, removing 1 and inserting X at 0 and Y at 2 gives X, A, Y, C, D.
      for (; in != inserted.end() && in->first <= next.size(); ++in) next.push_back(std::move(in->second));
      next.push_back(std::move(fast_Lib[i]));
    }
    for (; in != inserted.end(); ++in) next.push_back(std::move(in->second));
    fast_Lib = std::move(next);
  }
  // In keep mode this leaves the cells of the removed rows bound but hidden, which is why one of
  // the two calls below must follow.
  fastReSet();  // the rows after them move up; the pass takes the cells out of view
  // Releases the cells of the rows taken out, and fills those in view again.
  if (refill) fastInfoChange();
  else fastRemoveOther();
  reLoadConfig();  // as a fill ends: the list takes presses on the cells it made
  // The cells stand in the content in their rows' order, as a new list adds them: a cell taken for a row
  // above the others goes before them, so the cells that stayed keep their order and are not drawn again.
  orderCells();
}

// ---- point grid ----

void ScrollPaneContent::pointVarsSize(int32_t width, int32_t height) {
  pointLib_ = std::make_unique<PointDisplayLib>(width, height);
}

void ScrollPaneContent::pointContent(const Display& display, int32_t x, int32_t y) {
  if (!pointLib_ || !display) return;
  // Goes on the content at once, in view or not; fastLengthChange takes off those outside the
  // view.
  content()->addChild(display);
  pointLib_->pushDisplay(display, x, y);
}

void ScrollPaneContent::pointClear() {
  if (pointLib_) pointLib_->clear();
}

}  // namespace ui
