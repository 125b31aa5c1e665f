/*
 * Draws a window from coloured rectangles and drives it from the live option object. A reload runs
 * loadConfig, which attaches the content, sets up listeners and calls reSizeWindow when a size or
 * state changes. reSizeWindow is where the parts are laid out, through partsFor, and it writes the
 * resulting content size back to the options. Clicks, double-clicks and pulling a maximised title
 * bar change stateType and reload through the component, while a frame drag calls reSizeWindow
 * directly. state_ holds the state last applied, stateType the one asked for. listen records its
 * registrations so that destroy can undo them.
 */
#include "ui/kit/WindowSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SkinType.h"

namespace ui {

namespace {

// The order is the stacking order, since create adds the parts in turn: the mask lies over the
// title bar and the buttons over the mask. The names are also the keys of parts_ and must match
// those partsFor returns.
const char* const kPartNames[] = {"mcKuangTop",     "mcKuangEnd",      "mcKuangLeft",    "mcKuangRight",
                                  "mcKuangLeftTop", "mcKuangRightTop", "mcKuangLeftEnd", "mcKuangRightEnd",
                                  "mcTopMenu",      "mcTopMenuMask",   "btClose",        "btBig",
                                  "btSmall",        "mcContentTop",    "mcContentLeft",  "mcContentRight",
                                  "mcContentEnd",   "mcContentBg"};
// The words Top, End, Left and Right in these names tell enterFrameReSize which edges a part
// moves; mcKuangLeftTop moves two.
const char* const kFrameParts[] = {"mcKuangTop",     "mcKuangEnd",      "mcKuangLeft",    "mcKuangRight",
                                   "mcKuangLeftTop", "mcKuangRightTop", "mcKuangLeftEnd", "mcKuangRightEnd"};
const char* const kButtons[] = {"btClose", "btBig", "btSmall"};

uint32_t partColor(std::string_view name) {
  if (name.rfind("mcKuang", 0) == 0) return 0xC89B4A;
  if (name == "mcTopMenu") return 0x5A3A1E;
  if (name == "mcTopMenuMask") return 0xFFFFFF;
  if (name.rfind("bt", 0) == 0) return 0x8A5A2B;
  if (name == "mcContentBg") return 0x2B1B10;
  // Left for the four content borders, which no test above matches.
  return 0xE8C27A;
}

// A button at its drawn size with its mark: a bar to collapse, a box to maximise, a cross to close.
void drawButton(rt::Graphics& g, std::string_view name) {
  const double d = WindowSkin::kButtonSize;
  g.lineStyle(1, 0xE8C27A);
  g.beginFill(partColor(name));
  // The half-unit inset makes the 1-unit outline fill the square from 0 to d exactly.
  g.drawRect(0.5, 0.5, d - 1, d - 1);
  g.endFill();
  g.lineStyle(2, 0xFFFFFF);
  if (name == "btSmall") {
    g.moveTo(6, d - 7);
    g.lineTo(d - 6, d - 7);
  } else if (name == "btBig") {
    g.drawRect(6, 6, d - 12, d - 12);
  } else {
    g.moveTo(7, 7);
    g.lineTo(d - 7, d - 7);
    g.moveTo(d - 7, 7);
    g.lineTo(7, d - 7);
  }
}

double num(const rt::Object* o, std::string_view key, double fallback = 0) {
  return optionNumber(o, key).value_or(fallback);
}

bool flag(const rt::Object* o, std::string_view key, bool absent) { return optionFlag(o, key, absent); }

bool nameHas(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

}  // namespace

// W and H are the outer size, b the frame's thickness and c the content border's; b and c are 0
// when maximised. With W 300, H 200, b 3 and c 1 the top edge is 294 wide at x 3, and mcContentBg
// is 292 wide and 192 less kTitleHeight high.
std::map<std::string, rt::Rectangle> WindowSkin::partsFor(double W, double H, double b, double c) {
  const double T = kTitleHeight;
  // The gap that centres a button in the title bar's height, used again at the bar's right end.
  const double j = std::trunc((T - kButtonSize) / 2);
  std::map<std::string, rt::Rectangle> p;
  p["mcKuangTop"] = {b, 0, W - 2 * b, b};
  p["mcKuangEnd"] = {b, H - b, W - 2 * b, b};
  p["mcKuangLeft"] = {0, b, b, H - 2 * b};
  p["mcKuangRight"] = {W - b, b, b, H - 2 * b};
  p["mcKuangLeftTop"] = {0, 0, b, b};
  p["mcKuangRightTop"] = {W - b, 0, b, b};
  p["mcKuangLeftEnd"] = {0, H - b, b, b};
  p["mcKuangRightEnd"] = {W - b, H - b, b, b};
  p["mcTopMenu"] = {b, b, W - 2 * b, T};
  p["mcTopMenuMask"] = {b, b, W - 2 * b, T};
  double closeX = W - b - j - kButtonSize;
  double buttonY = std::trunc(b + c + j);
  p["btClose"] = {closeX, buttonY, kButtonSize, kButtonSize};
  // Each button overlaps its right neighbour by 1 unit, so their outlines share a line.
  p["btBig"] = {closeX - kButtonSize + 1, buttonY, kButtonSize, kButtonSize};
  p["btSmall"] = {closeX - 2 * kButtonSize + 2, buttonY, kButtonSize, kButtonSize};
  // The height left after both frame edges, the title bar and both content borders.
  double inner = H - 2 * b - T - 2 * c;
  p["mcContentTop"] = {b, b + T, W - 2 * b, c};
  p["mcContentLeft"] = {b, b + T + c, c, inner};
  p["mcContentRight"] = {W - c - b, b + T + c, c, inner};
  p["mcContentEnd"] = {b, H - c - b, W - 2 * b, c};
  p["mcContentBg"] = {b + c, b + T + c, W - 2 * b - 2 * c, inner};
  return p;
}

std::shared_ptr<WindowSkin> WindowSkin::create() {
  auto s = std::shared_ptr<WindowSkin>(new WindowSkin());
  s->mcBg_ = rt::Sprite::create();
  s->mcBg_->setName("mcBg");
  s->mcBg_->graphics().beginFill(0x000000, 0.5);
  s->mcBg_->graphics().drawRect(0, 0, 100, 100);
  s->mcBg_->graphics().endFill();
  s->mcBg_->setVisible(false);
  s->addChild(s->mcBg_);
  s->mcWindow_ = rt::Sprite::create();
  s->mcWindow_->setName("mcWindow");
  s->addChild(s->mcWindow_);
  for (const char* name : kPartNames) {
    auto part = rt::Sprite::create();
    part->setName(name);
    const std::string_view n(name);
    if (n.rfind("bt", 0) == 0) {
      drawButton(part->graphics(), n);
    } else {
      // The mask is a faint wash, because it covers the title bar.
      part->graphics().beginFill(partColor(name), n == "mcTopMenuMask" ? 0.12 : 1);
      // The 100 by 100 square is only a start: reSizeWindow stretches each part to its rectangle.
      part->graphics().drawRect(0, 0, 100, 100);
      part->graphics().endFill();
    }
    s->mcWindow_->addChild(part);
    s->parts_[name] = part;
  }
  s->txTitle_ = rt::TextField::create();
  s->txTitle_->setName("txTitle");
  s->txTitle_->setHeight(kTitleFieldHeight);
  s->txTitle_->setTextColor(0xFFFFFF);
  s->mcWindow_->addChild(s->txTitle_);
  s->mask_ = rt::Shape::create();
  s->mask_->setName("mask");
  // Bound once and kept, so that changeSizeUp removes the same function that changeSizeDown added.
  // The binding needs a shared pointer, so it is made here and not in the constructor.
  s->sizeStep_ = rt::bindWeak(s, &WindowSkin::enterFrameReSize);
  return s;
}

void WindowSkin::initialize() {
  SkinSprite::initialize();
  // The wash and the title lie over mcTopMenu. With the mouse off they let presses through to it,
  // where dragging and double-click listen.
  auto& overlay = parts_["mcTopMenuMask"];
  overlay->setMouseEnabled(false);
  overlay->setMouseChildren(false);
  txTitle_->setMouseEnabled(false);
  auto me = sharedAs(this);
  for (const char* name : kButtons) listen(parts_[name], rt::MouseEvent::CLICK, rt::bindWeak(me, &WindowSkin::btMouseDo));
}

// Uses find, as operator[] would add an entry for an unknown name; such a name gives a null
// pointer here.
const std::shared_ptr<rt::Sprite>& WindowSkin::part(const std::string& name) const {
  static const std::shared_ptr<rt::Sprite> none;
  auto it = parts_.find(name);
  return it == parts_.end() ? none : it->second;
}

// True only while the skin is still attached to its component and the window to the skin. Handlers
// ask this first, since an event can arrive after either link is cut.
bool WindowSkin::inComponent() const {
  auto c = component();
  return c && !isDestroyed() && parent() == c && mcWindow_->parent().get() == this;
}

// Adds the listener and records it once, so repeated reloads do not lengthen the list. A null
// target is ignored, as when the root is not on a stage. Callers bind a new function each time, so
// finding the record again depends on two bindings of the same object and method comparing equal.
void WindowSkin::listen(const std::shared_ptr<rt::EventDispatcher>& target, std::string_view type,
                        const rt::Function& f) {
  if (!target) return;
  target->addEventListener(type, f);
  for (const auto& l : listening_)
    if (l.target.lock() == target && l.type == type && l.handler == f) return;
  listening_.push_back({target, std::string(type), f});
}

void WindowSkin::unlisten(const std::shared_ptr<rt::EventDispatcher>& target, std::string_view type,
                          const rt::Function& f) {
  if (!target) return;
  target->removeEventListener(type, f);
  std::erase_if(listening_, [&](const Listening& l) {
    return l.target.lock() == target && l.type == type && l.handler == f;
  });
}

// Writes the position to the options as well; otherwise the next loadConfig would see x and y
// differ and move the window back.
void WindowSkin::move(int x, int y) {
  mcWindow_->setX(x);
  mcWindow_->setY(y);
  if (auto& o = vars()) {
    o->set("x", rt::Value(x));
    o->set("y", rt::Value(y));
  }
}

void WindowSkin::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  SkinSprite::reLoadConfig(std::move(vars));
  if (!this->vars() || isDestroyed()) return;
  loadConfig();
  const rt::Rectangle& r = stageRect();
  mcBg_->setVisible(optionTrue("showBg"));
  mcBg_->setX(r.x);
  mcBg_->setY(r.y);
  // The floor of 1 keeps the backdrop from being scaled to nothing when the stage rectangle is
  // empty.
  mcBg_->setWidth(std::max(1.0, r.width));
  mcBg_->setHeight(std::max(1.0, r.height));
}

void WindowSkin::stageRectChange() {
  SkinSprite::stageRectChange();
  if (!vars() || isDestroyed()) return;
  // A maximised window follows the stage; any other keeps its size.
  if (state_ == "Big") {
    reSizeWindow(stageRect().width, stageRect().height);
  } else if (w_ > 0 || h_ > 0) {
    reSizeWindow(w_, h_);
  }
  // Comes after the resize, because centring uses w_ and h_.
  setToChenter();
  const rt::Rectangle& r = stageRect();
  mcBg_->setX(r.x);
  mcBg_->setY(r.y);
  mcBg_->setWidth(std::max(1.0, r.width));
  mcBg_->setHeight(std::max(1.0, r.height));
}

// The order matters: the content is attached before any sizing, which measures and places it;
// stateType comes after width and height, so its layout overrides theirs; centring is last and
// uses the final size.
void WindowSkin::loadConfig() {
  rt::Object* o = vars().get();
  auto me = sharedAs(this);
  // This is the state before this pass; a new stateType is applied further down.
  const bool big = state_ == "Big";

  SkinVer::applyFont(txTitle_);
  txTitle_->setText(o->has("titleName") ? o->get("titleName").toString() : "");
  txTitle_->setWidth(txTitle_->textWidth() + 4);

  auto content = o->get("content").nativeRef<rt::DisplayObject>();
  if (auto old = mcWindow_->getChildByName("content"); old && old != content) {
    // A replaced content must lose the mask, or it would stay clipped wherever it is used next.
    old->setMask(nullptr);
    mcWindow_->removeChild(old);
  }
  if (content) {
    content->setName("content");
    mcWindow_->addChild(content);
    placeContent(big ? 0 : 3, big ? 0 : 1);
  }

  // A rectangle fixes the window's place, so dragging and frame resizing are taken off.
  const auto centreIn = rectangleOf(o->get("autoCenter"));
  if (centreIn) {
    delDragListeners();
    delChangeSizeListener();
  } else {
    // A maximised window keeps the stage's top-left whatever x and y say.
    if (!big) {
      if (o->has("x") && num(o, "x") != mcWindow_->x()) mcWindow_->setX(num(o, "x"));
      if (o->has("y") && num(o, "y") != mcWindow_->y()) mcWindow_->setY(num(o, "y"));
    }
    // Removed before being added, because canDragBg may have moved the press listener from the
    // title bar to the whole window or back.
    delDragListeners();
    if (flag(o, "canDrag", true)) {
      const bool anywhere = optionTrue("canDrag") && optionTrue("canDragBg");
      listen(anywhere ? std::static_pointer_cast<rt::EventDispatcher>(mcWindow_) : parts_["mcTopMenu"],
             rt::MouseEvent::MOUSE_DOWN, rt::bindWeak(me, &WindowSkin::topMenuDrag));
      if (auto root = MuroSkin::root()) {
        auto release = rt::bindWeak(me, &WindowSkin::dragRelease);
        listen(root, rt::MouseEvent::MOUSE_UP, release);
        // A release over the bare stage never reaches the root.
        listen(root->stage(), rt::MouseEvent::MOUSE_UP, release);
      }
    }
  }

  auto enable = [&](const char* button, bool on) {
    parts_[button]->setAlpha(on ? 1 : 0.3);
    parts_[button]->setMouseEnabled(on);
  };
  // The content dictates the size here, so maximising, collapsing and frame resizing are switched
  // off.
  if (optionTrue("autoReSizeUseContent")) {
    autoSetContentSize();
    enable("btBig", false);
    enable("btSmall", false);
    setDoubleClick(false);
    delChangeSizeListener();
  } else {
    // While maximised or collapsed the state owns the geometry.
    const bool own = state_ != "Big" && state_ != "Small";
    // Needs both options. reSizeWindow writes the content size back, so after 300 by 200 the next
    // test compares a content width of 292 with 292 and does not resize again.
    if (own && o->has("width") && o->has("height") && (num(o, "width") != w_ || num(o, "height") != h_))
      reSizeWindow(num(o, "width"), num(o, "height"));
    // w_ is 0 before the first layout, so even a content size of 0 by 0 gets laid out.
    if (own && o->has("contentWidth") && o->has("contentHeight") &&
        (w_ == 0 || num(o, "contentWidth") != contentW_ || num(o, "contentHeight") != contentH_))
      reSizeContentWindow(num(o, "contentWidth"), num(o, "contentHeight"));
    if (flag(o, "canReSize", true)) {
      if (!o->has("autoCenter")) addChangeSizeListener();
    } else {
      delChangeSizeListener();
    }
    // When the option is absent, the button and the double-click stay as they are.
    if (o->has("canChangeBig")) {
      const bool on = flag(o, "canChangeBig", false);
      enable("btBig", on);
      if (!on) {
        setDoubleClick(false);
      } else if (o->has("canDoubleClickBigOpen")) {
        setDoubleClick(flag(o, "canDoubleClickBigOpen", false));
      }
    }
    if (o->has("canChangeSmall")) enable("btSmall", flag(o, "canChangeSmall", false));
  }

  parts_["mcContentBg"]->setAlpha(flag(o, "showBackground", true) ? 1 : 0);
  if (o->has("canClose")) enable("btClose", flag(o, "canClose", false));
  if (o->has("autoUpIndex")) setUpIndex(flag(o, "autoUpIndex", false));
  if (content) content->setMask(flag(o, "autoMask", true) ? mask_ : nullptr);

  if (o->has("stateType")) {
    std::string state = o->get("stateType").toString();
    if (state != state_) {
      // Set before resizing, because reSizeWindow reads state_ to choose the borders. The local
      // copy is still needed for the tests below, as reSizeWindow may clear state_.
      state_ = state;
      if (state == "Big") {
        reSizeWindow(stageRect().width, stageRect().height);
      } else if (state == "Small") {
        // An empty content area leaves the frame and title bar: 108 wide and kTitleHeight + 8
        // high, before the limits.
        reSizeContentWindow(100, 0);
      } else {
        // Back to the geometry that reSizeWindow recorded in the normal state.
        if (o->has("basicX")) mcWindow_->setX(num(o, "basicX"));
        if (o->has("basicY")) mcWindow_->setY(num(o, "basicY"));
        reSizeWindow(num(o, "basicWidth"), num(o, "basicHeight"));
      }
    }
  }
  setToChenter();
}

// contentX and contentY are offsets from the content area's corner. With b 3, c 1 and no offsets
// the content sits at x 4 and y kTitleHeight + 4.
void WindowSkin::placeContent(double b, double c) {
  rt::Object* o = vars().get();
  if (auto content = o->get("content").nativeRef<rt::DisplayObject>()) {
    content->setX(num(o, "contentX") + b + c);
    content->setY(num(o, "contentY") + b + kTitleHeight + c);
  }
}

// Fits the size to the limits and lays everything out. A size that the limits change no longer
// counts as maximised or collapsed: the first pass clears the state and the second lays out with
// normal borders. On a stage 600 wide with maxWidth 400, itself above kMinWidth, maximising ends
// as a normal window 400 wide.
void WindowSkin::reSizeWindow(double w, double h) {
  rt::Object* o = vars().get();
  w = std::trunc(w);
  h = std::trunc(h);
  for (int pass = 0; pass < 2; ++pass) {
    const bool big = state_ == "Big";
    const double b = big ? 0 : 3, c = big ? 0 : 1;
    if (big) {
      mcWindow_->setX(stageRect().x);
      mcWindow_->setY(stageRect().y);
    }
    // The height of frame, borders and title bar with no content. Holding the window to it keeps
    // the content area from going negative.
    minHeight_ = 2 * b + 2 * c + kTitleHeight;
    double bw = w, bh = h;
    if (o->has("minWidth")) bw = std::max(bw, num(o, "minWidth"));
    if (o->has("minHeight")) bh = std::max(bh, num(o, "minHeight"));
    if (o->has("maxWidth")) bw = std::min(bw, num(o, "maxWidth"));
    if (o->has("maxHeight")) bh = std::min(bh, num(o, "maxHeight"));
    // These floors come last, so they win over a smaller maxWidth or maxHeight.
    bw = std::max(bw, double(kMinWidth));
    bh = std::max(bh, minHeight_);
    const bool changed = bw != w || bh != h;
    w = bw;
    h = bh;
    if (changed && pass == 0) {
      state_.clear();
      o->set("stateType", rt::Value(""));
      continue;
    }
    auto rects = partsFor(w, h, b, c);
    for (auto& [name, rect] : rects) {
      auto& p = parts_[name];
      p->setX(rect.x);
      p->setY(rect.y);
      p->setWidth(std::max(0.0, rect.width));
      p->setHeight(std::max(0.0, rect.height));
    }
    const double i = std::trunc((kTitleHeight - kTitleFieldHeight) / 2);
    txTitle_->setX(b + i);
    txTitle_->setY(b + i);
    const rt::Rectangle& bg = rects["mcContentBg"];
    // The mask repeats the rectangle of mcContentBg and is a child of mcWindow_, so it shares the
    // content's coordinates.
    mask_->graphics().clear();
    mask_->graphics().beginFill(0xFFFFFF, 1);
    mask_->graphics().drawRect(bg.x, bg.y, std::max(0.0, bg.width), std::max(0.0, bg.height));
    mask_->graphics().endFill();
    mcWindow_->addChild(mask_);
    // Recorded only while stateType is present and empty, so maximising or collapsing does not
    // overwrite the geometry to return to.
    if (o->has("stateType") && o->get("stateType").toString().empty()) {
      o->set("basicX", rt::Value(mcWindow_->x()));
      o->set("basicY", rt::Value(mcWindow_->y()));
      o->set("basicWidth", rt::Value(w));
      o->set("basicHeight", rt::Value(h));
    }
    w_ = w;
    h_ = h;
    contentW_ = std::max(0.0, bg.width);
    contentH_ = std::max(0.0, bg.height);
    // Written back so that the next reload does not take an old content size for a new request.
    o->set("contentWidth", rt::Value(contentW_));
    o->set("contentHeight", rt::Value(contentH_));
    placeContent(b, c);
    break;
  }
}

// The 8 is two 3-unit frame edges and two 1-unit borders: content 292 wide makes a window 300
// wide.
void WindowSkin::reSizeContentWindow(double cw, double ch) { reSizeWindow(cw + 8, ch + 8 + kTitleHeight); }

void WindowSkin::autoSetContentSize() {
  rt::Object* o = vars().get();
  auto content = o->get("content").nativeRef<rt::DisplayObject>();
  if (!content) return;
  content->setX(0);
  content->setY(0);
  const rt::Rectangle bounds = content->getBounds(content.get());
  // Rounded outwards: a left bound of -10.5 becomes -11 and gives an offset of 11, and a width of
  // 100.2 counts as 101.
  const double left = std::floor(bounds.x), top = std::floor(bounds.y);
  const double width = std::ceil(content->width()), height = std::ceil(content->height());
  // The offset cancels the bounds' origin, so the content's top-left sits at the content area's corner.
  o->set("contentX", rt::Value(-left));
  o->set("contentY", rt::Value(-top));
  if (!o->has("contentWidth") || !o->has("contentHeight") || w_ == 0 || num(o, "contentWidth") != width ||
      num(o, "contentHeight") != height) {
    reSizeContentWindow(width, height);
  } else {
    // The size is unchanged, but the content was moved to 0, 0 for measuring and must be put back.
    const bool big = state_ == "Big";
    placeContent(big ? 0 : 3, big ? 0 : 1);
  }
}

// A rectangle in autoCenter is used on every call. Otherwise the presence of autoCenter, whatever
// its value, or of initCenter is enough. The area is then initCenter's rectangle, if it has one,
// or the stage's; as initCenter is removed here, it counts once.
void WindowSkin::setToChenter() {
  rt::Object* o = vars().get();
  std::optional<rt::Rectangle> area = rectangleOf(o->get("autoCenter"));
  if (!area && (o->has("autoCenter") || o->has("initCenter"))) {
    area = rectangleOf(o->get("initCenter"));
    if (!area) area = stageRect();
    o->remove("initCenter");
  }
  if (!area) return;
  // In an area of 800 by 600 at 0, 0 a window of 300 by 200 goes to 250, 200. A window larger than
  // the area gets a position left of or above it.
  const int x = static_cast<int>(area->x + (area->width - w_) / 2);
  const int y = static_cast<int>(area->y + (area->height - h_) / 2);
  move(x, y);
}

// ---- dragging

void WindowSkin::delDragListeners() {
  // Clears both possible press targets without asking which was used. dragging_ is left alone, so
  // topMenuMove can reload in mid-drag and carry on.
  auto me = sharedAs(this);
  auto press = rt::bindWeak(me, &WindowSkin::topMenuDrag);
  unlisten(mcWindow_, rt::MouseEvent::MOUSE_DOWN, press);
  unlisten(parts_["mcTopMenu"], rt::MouseEvent::MOUSE_DOWN, press);
  auto release = rt::bindWeak(me, &WindowSkin::dragRelease);
  if (auto root = MuroSkin::root()) {
    unlisten(root, rt::MouseEvent::MOUSE_UP, release);
    unlisten(root->stage(), rt::MouseEvent::MOUSE_UP, release);
  }
}

// The bounds limit the window's top-left corner, so its size is taken off: a stage of 800 by 600
// at 0, 0 and a window of 300 by 200 allow x 0 to 500 and y 0 to 400.
void WindowSkin::beginDrag() {
  std::optional<rt::Rectangle> bounds;
  if (vars()->has("lockDragInRect")) {
    const rt::Rectangle& s = stageRect();
    bounds = rt::Rectangle(s.x, s.y, s.width - w_, s.height - h_);
  }
  mcWindow_->startDrag(false, bounds);
  dragging_ = true;
}

void WindowSkin::topMenuDrag() {
  // A press on the frame resizes; it does not drag as well.
  if (resizing() || isDestroyed()) return;
  beginDrag();
  // Lets topMenuMove notice the pull that restores a maximised window.
  listen(parts_["mcTopMenu"], rt::MouseEvent::MOUSE_MOVE, rt::bindWeak(sharedAs(this), &WindowSkin::topMenuMove));
}

void WindowSkin::dragRelease() {
  // The root and the stage report releases that have nothing to do with this window, and one
  // release may arrive through both.
  if (!dragging_) return;
  dragging_ = false;
  unlisten(parts_["mcTopMenu"], rt::MouseEvent::MOUSE_MOVE, rt::bindWeak(sharedAs(this), &WindowSkin::topMenuMove));
  // Stops the drag only if the stage is still dragging this window and not another sprite.
  if (auto s = mcWindow_->stage(); s && s->draggedSprite() == mcWindow_) mcWindow_->stopDrag();
}

void WindowSkin::topMenuMove() {
  if (!inComponent() || !dragging_) return;
  rt::Object* o = vars().get();
  if (o->get("stateType").toString() != "Big" || !o->has("stateType")) return;
  o->set("stateType", rt::Value(""));
  move(static_cast<int>(mcWindow_->x() + w_ / 2), static_cast<int>(parts_["mcTopMenu"]->y() - kTitleHeight / 2));
  // loadConfig finds the empty stateType different from state_ and restores the recorded size.
  component()->reLoadConfig();
  // The drag began with the maximised size's bounds and offset: take it up again from the normal geometry.
  if (dragging_ && !isDestroyed()) beginDrag();
}

// ---- resizing by the frame

void WindowSkin::addChangeSizeListener() {
  auto root = MuroSkin::root();
  if (!root) return;
  auto me = sharedAs(this);
  for (const char* name : kFrameParts)
    listen(parts_[name], rt::MouseEvent::MOUSE_DOWN, rt::bindWeak(me, &WindowSkin::changeSizeDown));
  // Heard on the root and the stage, because the pointer may have left the frame part by the time
  // it is released.
  auto release = rt::bindWeak(me, &WindowSkin::changeSizeUp);
  listen(root, rt::MouseEvent::MOUSE_UP, release);
  listen(root->stage(), rt::MouseEvent::MOUSE_UP, release);
}

void WindowSkin::delChangeSizeListener() {
  auto me = sharedAs(this);
  for (const char* name : kFrameParts)
    unlisten(parts_[name], rt::MouseEvent::MOUSE_DOWN, rt::bindWeak(me, &WindowSkin::changeSizeDown));
  auto release = rt::bindWeak(me, &WindowSkin::changeSizeUp);
  if (auto root = MuroSkin::root()) {
    unlisten(root, rt::MouseEvent::MOUSE_UP, release);
    unlisten(root->stage(), rt::MouseEvent::MOUSE_UP, release);
  }
  // Without its release listener a resize in progress would never end.
  changeSizeUp();
}

// Starts a resize by keeping the part's name, the starting rectangle and the distance from the
// pressed edge. With x 100 and width 300, a press at 401 on mcKuangRight gives an offset of 1.
// enterFrameReSize then runs until changeSizeUp.
void WindowSkin::changeSizeDown(rt::MouseEvent& e) {
  if (!inComponent()) return;
  auto* part = dynamic_cast<rt::DisplayObject*>(e.currentTarget().get());
  if (!part) return;
  const std::string name = part->name();
  const rt::Point p = globalToLocal({e.stageX(), e.stageY()});
  const double x = mcWindow_->x(), y = mcWindow_->y();
  sizePart_ = name;
  sizeStart_ = {std::trunc(x), std::trunc(y), w_, h_};
  sizeGrab_ = {};
  if (nameHas(name, "Top")) sizeGrab_.y = std::trunc(p.y - y);
  if (nameHas(name, "End")) sizeGrab_.y = std::trunc(p.y - (y + h_));
  if (nameHas(name, "Left")) sizeGrab_.x = std::trunc(p.x - x);
  if (nameHas(name, "Right")) sizeGrab_.x = std::trunc(p.x - (x + w_));
  frame::g::event().addEnterFrame(sizeStep_).release();
}

void WindowSkin::changeSizeUp() {
  // An empty sizePart_ means no resize is under way, so extra calls do nothing.
  if (sizePart_.empty()) return;
  frame::g::event().removeEnterFrame(sizeStep_);
  sizePart_.clear();
  sizeStart_ = {};
  sizeGrab_ = {};
}

void WindowSkin::enterFrameReSize() {
  // The rectangle is worked out from sizeStart_ on each frame, not from the previous frame, so
  // rounding does not add up. Asking the stage for the pointer lets the resize go on when the
  // pointer is off the frame part.
  if (sizePart_.empty() || !MuroSkin::root() || !inComponent()) return;
  auto stage = this->stage();
  if (!stage) return;
  rt::Object* o = vars().get();
  rt::Point P = globalToLocal({stage->mouseX(), stage->mouseY()});
  P = {std::trunc(P.x), std::trunc(P.y)};
  const rt::Rectangle& S = sizeStart_;
  const rt::Point& O = sizeGrab_;
  const double mw = std::max(double(kMinWidth), num(o, "minWidth"));
  const double mh = std::max(minHeight_, num(o, "minHeight"));
  const bool top = nameHas(sizePart_, "Top"), end = nameHas(sizePart_, "End");
  const bool left = nameHas(sizePart_, "Left"), right = nameHas(sizePart_, "Right");
  double nx = S.x, ny = S.y, nw = S.width, nh = S.height;
  // The left and top edges follow the pointer less the grab offset, so a press alone moves nothing.
  if (top) {
    ny = std::min(P.y - O.y, S.y + S.height - mh);
    nh = S.y + S.height - ny;
  }
  if (end) nh = P.y - S.y - O.y;
  if (left) {
    // The right edge stays fixed: from x 100 and width 300 with a minimum of 120, nx stops at 280
    // and nw at 120.
    nx = std::min(P.x - O.x, S.x + S.width - mw);
    nw = S.x + S.width - nx;
  }
  // With x 100, an offset of 1 and the pointer at 451 this gives 350. A value below the minimum is
  // raised in reSizeWindow.
  if (right) nw = P.x - S.x - O.x;
  if (auto L = rectangleOf(o->get("lockDragInRect"))) {
    if (nx < L->x) {
      nx = L->x;
      // Recomputed so that the right edge stays where it was.
      if (left) nw = S.x + S.width - nx;
    }
    if (ny < L->y) {
      ny = L->y;
      if (top) nh = S.y + S.height - ny;
    }
    if (nx + nw > L->right()) nx = S.x;
    if (ny + nh > L->bottom()) ny = S.y;
  }
  // The position is set before the size, because reSizeWindow copies it into basicX and basicY.
  mcWindow_->setX(nx);
  mcWindow_->setY(ny);
  if (nw != w_ || nh != h_) reSizeWindow(nw, nh);
}

// ---- buttons, double-click, raising

void WindowSkin::btMouseDo(rt::MouseEvent& e) {
  if (!inComponent()) return;
  auto target = e.currentTarget();
  auto c = component();
  if (target == parts_["btClose"]) {
    if (parts_["btClose"]->mouseEnabled()) c->destroy();
  } else if (target == parts_["btBig"]) {
    if (!parts_["btBig"]->mouseEnabled()) return;
    // Only the option changes here; the reload through the component makes loadConfig apply it.
    vars()->set("stateType", rt::Value("Big"));
    c->reLoadConfig();
  } else if (target == parts_["btSmall"]) {
    if (!parts_["btSmall"]->mouseEnabled()) return;
    vars()->set("stateType", rt::Value("Small"));
    c->reLoadConfig();
  }
}

void WindowSkin::doubleClickBig() {
  if (!inComponent()) return;
  vars()->set("stateType", rt::Value("Big"));
  component()->reLoadConfig();
}

void WindowSkin::setDoubleClick(bool on) {
  auto& bar = parts_["mcTopMenu"];
  // The listener alone is not enough: a display object sends DOUBLE_CLICK only when it is enabled
  // for it.
  bar->setDoubleClickEnabled(on);
  auto f = rt::bindWeak(sharedAs(this), &WindowSkin::doubleClickBig);
  if (on) {
    listen(bar, rt::MouseEvent::DOUBLE_CLICK, f);
  } else {
    unlisten(bar, rt::MouseEvent::DOUBLE_CLICK, f);
  }
}

void WindowSkin::upIndex() {
  if (auto c = component()) c->topIndex();
}

void WindowSkin::setUpIndex(bool on) {
  auto f = rt::bindWeak(sharedAs(this), &WindowSkin::upIndex);
  if (on) {
    // Listening on mcWindow_ catches presses that bubble up from the parts inside it.
    listen(mcWindow_, rt::MouseEvent::MOUSE_DOWN, f);
  } else {
    unlisten(mcWindow_, rt::MouseEvent::MOUSE_DOWN, f);
  }
}

void WindowSkin::destroy() {
  if (isDestroyed()) return;
  if (vars()) {
    // The content is held by the option object and can outlive the skin, so it is unmasked and
    // taken out before the skin is torn down.
    if (auto content = vars()->get("content").nativeRef<rt::DisplayObject>()) {
      content->setMask(nullptr);
      if (content->parent() == mcWindow_) mcWindow_->removeChild(content);
    }
  }
  // Both calls come before the loop below, since dragRelease goes through unlisten, which erases
  // from listening_.
  changeSizeUp();
  dragRelease();
  // Targets are held weakly, so one that is already gone is skipped.
  for (const auto& l : listening_)
    if (auto t = l.target.lock()) t->removeEventListener(l.type, l.handler);
  listening_.clear();
  SkinSprite::destroy();
  if (mask_->parent()) mask_->parent()->removeChild(mask_);
  mask_->graphics().clear();
  if (mcWindow_->parent().get() == this) removeChild(mcWindow_);
  if (mcBg_->parent().get() == this) removeChild(mcBg_);
}

}  // namespace ui
