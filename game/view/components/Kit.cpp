/*
 * Builds widgets from plain records: a builder makes the part, names and places it, adds it to the
 * parent and returns it, and the matching drop detaches it, hands it back where it has an owner to
 * return to, and nulls the caller's pointer. Lists are panes that get a cell class and then their
 * tap listeners. Row clicks from all such lists pass one filter with a single shared memory of the
 * last tap, while presses bypass it. Changes to a pane's config are followed by reLoadConfig,
 * which applies them.
 */
#include "game/view/components/Kit.h"

#include <cmath>
#include <optional>

#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/display/Graphics.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextFormat.h"
#include "engine/value/Bind.h"
#include "frame/factory/PooledDisplay.h"
#include "frame/g.h"
#include "game/app/ASLanguage.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewObject.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/components/GameAlertBg.h"
#include "game/view/components/MakeControl.h"
#include "game/view/components/NineRects.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentEvent.h"
#include "ui/kit/ScrollPaneContentSkin.h"
#include "ui/kit/SkinType.h"
#include "ui/language/LanguageManage.h"

namespace view::kit {

namespace keys = components::keys;

// frame() asks for the art under this same key, so its cuts must be registered before that call;
// otherwise the plain outline may be drawn instead.
void registerFrameArt() { components::registerNineRect(keys::kPicFrame, 28, 44, 28, 44); }

// Missing art leaves the parent untouched, so callers must expect null. The same art may be used
// twice under one parent; give each its own name if they are to be told apart.
std::shared_ptr<rt::Bitmap> picture(rt::DisplayObjectContainer& parent, const Picture& p) {
  auto data = view::services().picture(p.art);
  if (!data) return nullptr;
  auto picture = frame::FBitmap::instance(data, rt::PixelSnapping::Auto, p.scale != 1);
  picture->setName(std::string(p.name.empty() ? p.art : p.name));
  picture->setScaleX(p.scale);
  picture->setScaleY(p.scale);
  picture->setX(p.x);
  picture->setY(p.y);
  parent.addChild(picture);
  return picture;
}

// The picture leaves its parent before it returns to the pool, or its next user would get a bitmap
// still on show here. A bitmap that is no FBitmap, such as one from languageImage, is merely let
// go.
void drop(std::shared_ptr<rt::Bitmap>& picture) {
  if (!picture) return;
  if (auto p = picture->parent()) p->removeChild(picture);
  if (auto pooled = std::dynamic_pointer_cast<frame::FBitmap>(picture)) frame::FBitmap::recover(pooled);
  picture.reset();
}

std::shared_ptr<rt::Bitmap> languageImage(rt::DisplayObjectContainer& parent, const std::string& id, double x,
                                          double y, double scale) {
  auto b = rt::Bitmap::create();
  b->setName(id);
  b->setX(x);
  b->setY(y);
  b->setScaleX(scale);
  b->setScaleY(scale);
  parent.addChild(b);
  ui::language().setBitmap(b, id);
  return b;
}

// Either kind of frame is handled alike from the naming on, so callers needn't know which they
// got.
std::shared_ptr<rt::DisplayObject> frame(rt::DisplayObjectContainer& parent, const Frame& f) {
  std::shared_ptr<rt::DisplayObject> shown = components::nineRect(keys::kPicFrame, f.w, f.h);
  if (!shown) {
    auto outline = rt::Sprite::create();
    auto& g = outline->graphics();
    g.lineStyle(2, 0xC89B4B);
    g.beginFill(0x1B1410, 0.85);
    g.drawRect(0, 0, f.w, f.h);
    g.endFill();
    shown = outline;
  }
  shown->setName(std::string(f.name));
  shown->setX(f.x);
  shown->setY(f.y);
  // The nine-slice is known here only as a display object, and mouse input is a matter of
  // interactive ones, hence the cast.
  if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(shown)) interactive->setMouseEnabled(false);
  parent.addChild(shown);
  return shown;
}

// No mouse setting is needed here, since GameAlertBg turns off touches for itself and its children
// when made.
std::shared_ptr<rt::DisplayObject> sheet(rt::DisplayObjectContainer& parent, const Frame& f) {
  auto shown = components::GameAlertBg::create();
  shown->drawBox(f.w, f.h);
  shown->setName(std::string(f.name));
  shown->setX(f.x);
  shown->setY(f.y);
  parent.addChild(shown);
  return shown;
}

// An id without text adds nothing to the parent and gives null, so test the result before using
// it.
std::shared_ptr<ui::BitmapText> label(rt::DisplayObjectContainer& parent, const Label& l) {
  auto text = ui::language().getBitmapField(std::string(l.text), l.values);
  if (!text) return nullptr;
  text->setName(std::string(l.name.empty() ? l.text : l.name));
  // Centring needs the finished text's width. At x 320 a text 101 wide starts at 320 - 50.5 =
  // 269.5, floored to 269, which keeps the letters on whole pixels.
  text->setX(l.centred ? std::floor(l.x - text->width() / 2) : l.x);
  text->setY(l.y);
  parent.addChild(text);
  return text;
}

// Detaching alone isn't enough: the text came from the language manager and has to be given back
// to it as well.
void drop(std::shared_ptr<ui::BitmapText>& label) {
  if (!label) return;
  if (auto p = label->parent()) p->removeChild(label);
  ui::language().removeBitmapText(label);
  label.reset();
}

std::shared_ptr<rt::TextField> field(rt::DisplayObjectContainer& parent, const Field& f) {
  auto shown = rt::TextField::create();
  shown->setName(f.name);
  shown->setX(f.x);
  shown->setY(f.y);
  shown->setWidth(f.w);
  shown->setHeight(f.h);
  shown->setMultiline(f.wrap);
  shown->setWordWrap(f.wrap);
  shown->setMouseEnabled(false);
  // A default format applies to text set afterwards, so it is put in place while the field is
  // still empty.
  shown->setDefaultTextFormat(rt::TextFormat(std::nullopt, kFieldSize));
  parent.addChild(shown);
  return shown;
}

std::shared_ptr<rt::TextField> input(rt::DisplayObjectContainer& parent, const Input& i) {
  constexpr double kWidth = 222, kHeight = 40, kBackgroundLift = 6, kBackgroundLeft = 20;
  // Added before the field so that it lies behind it. The result is not needed: without the art
  // the field still appears, on no background.
  picture(parent, {.x = i.x - kBackgroundLeft, .y = i.y - kBackgroundLift, .art = keys::kPicInput});
  auto shown = rt::TextField::create();
  shown->setName(i.name);
  shown->setType("input");
  shown->setX(i.x);
  shown->setY(i.y);
  shown->setWidth(kWidth);
  shown->setHeight(kHeight);
  shown->setBorder(true);
  shown->setBorderColor(0xFFFFFF);
  shown->setDisplayAsPassword(i.masked);
  // size 25, colour 0xFFC45D; the language's font where the pack names one
  std::optional<std::string> font;
  // The skin's own font id comes first. Failing that, any language but the one under kLanguageZh
  // takes the bold face, and that one takes the system's sans font.
  if (!ui::SkinVer::LanguageFontId().empty())
    font = ui::SkinVer::LanguageFontId();
  else if (app::ASLanguage::o().defaultName != keys::kLanguageZh)
    font = "MSYH_Bold";
  else
    font = "_sans";
  shown->setDefaultTextFormat(rt::TextFormat(font, 25, 0xFFC45D));
  parent.addChild(shown);
  return shown;
}

// The label is copied to a string and the listener keeps its own copy of onTap, so the record and
// the action in it may be temporaries.
std::shared_ptr<components::DisplayButton> button(rt::DisplayObjectContainer& parent, const Button& b) {
  auto shown = components::makeDisplayButton();
  const std::string text(b.text);
  shown->setButtonByType(b.skin, text);
  shown->setName(!b.name.empty() ? std::string(b.name) : text.empty() ? "button" + std::to_string(b.skin) : text);
  shown->setX(b.x);
  shown->setY(b.y);
  // A button without an action gets no listener, so it shows as one that answers no taps.
  if (b.onTap) shown->mouseListener(rt::makeFunction([onTap = b.onTap](rt::Args) { onTap(); }));
  parent.addChild(shown);
  return shown;
}

// The button is taken off its parent before dispose, so it is no longer on show while it is taken
// apart.
void drop(std::shared_ptr<components::DisplayButton>& button) {
  if (!button) return;
  if (auto p = button->parent()) p->removeChild(button);
  button->dispose();
  button.reset();
}

// The result has no parent yet; pane() adds it to one. The kit's factory takes whole numbers, so a
// width of 640.5 becomes 640 there, while the fallback keeps the fraction.
std::shared_ptr<ui::ScrollPaneContent> makePane(const Pane& p) {
  auto pane = ui::MuroSkin::ready() ? ui::MuroSkin::scrollPaneContent("", int(p.w), int(p.h)) : nullptr;
  if (!pane) {
    // the kit's own skin class, so a list scrolls even when no skin library was set up
    pane = ui::ScrollPaneContent::create();
    pane->setSkin(ui::ScrollPaneContentSkin::create());
    pane->config.width(p.w).height(p.h);
  }
  // Exactly one axis gets a bar: the vertical flag is the opposite of the sideways one.
  const bool sideways = p.axis == PaneAxis::Sideways;
  pane->config.hasVertical(!sideways)
      .hasLevel(sideways)
      .autoHideVertical(true)
      .autoHideLevel(true)
      .contentStartX(0)
      .contentStartY(0);
  pane->reLoadConfig();
  pane->setName(std::string(p.name));
  pane->setX(p.x);
  pane->setY(p.y);
  // Content goes in after the config is loaded, so that it meets the pane's final size and axis. A
  // null content leaves the pane empty for a later refill.
  if (p.content) pane->addContent(p.content);
  return pane;
}

std::shared_ptr<ui::ScrollPaneContent> pane(rt::DisplayObjectContainer& parent, const Pane& p) {
  auto made = makePane(p);
  parent.addChild(made);
  return made;
}

// The old content is removed first, since adding alone would put the new content beside it. The
// content itself isn't tested for null here, unlike the pane.
void refill(const std::shared_ptr<ui::ScrollPaneContent>& pane, const std::shared_ptr<rt::DisplayObject>& content) {
  if (!pane) return;
  pane->removeAllContent();
  pane->addContent(content);
}

void drop(std::shared_ptr<ui::ScrollPaneContent>& pane) {
  if (!pane) return;
  ui::MuroSkin::destroyComponent(pane);
  pane->destroy();  // a pane made without the kit's factory; once only either way
  pane.reset();
}

namespace {
// On the list itself, so it goes with it; the handlers are the screen's own (tap), weak already.
rt::Function rowListener(std::function<void(const RowTap&)> handler) {
  // Used for presses, which reach the handler without the double-tap test. A call without
  // arguments is ignored, as there is no event to read a row from.
  return rt::makeFunction([handler = std::move(handler)](rt::Args args) {
    if (!args.empty()) handler(rowTap(args[0]));
    return rt::Value();
  });
}

// The last row a tap acted on, of any list.
struct LastRowTap {
  // Weak, so that this memory doesn't keep a removed row's record alive. Once that record is gone
  // the lock gives null, which differs from any live row, so the next tap still counts as on
  // another one.
  std::weak_ptr<lib::ClassParameter> row;
  // In global coordinates wherever the tapped part has a parent, so that taps in different lists
  // can be compared.
  rt::Point at;
  double when = 0;
  bool any = false;
};
// One state for the whole program, built at first use; a tap in one list can thus be matched with
// the next tap in another.
LastRowTap& lastRowTap() {
  static LastRowTap state;
  return state;
}
// Blanks the state, so that a tap remembered from before a reset can't swallow the first one after
// it.
RT_CLASS_WIDE_STATE([] { lastRowTap() = {}; });

// A second tap that lands, within a double tap, on another row than the first did: the first moved the rows
// under the finger (a claim took its row out) or opened a list over it. It is the rest of the first.
bool restOfDoubleTap(const ui::ScrollPaneContentEvent& e) {
  // Without a running loop there is no clock to measure the gap by, so the tap is let through and
  // not remembered.
  rt::FrameLoop* loop = frame::g::loopOrNull();
  if (!loop || !e.mouseDisplay || !e.point) return false;
  const auto content = e.mouseDisplay->parent();
  // The event's point is relative to the parent of the tapped part, which moves as a list scrolls;
  // the global point stays with the finger.
  const rt::Point at = content ? content->localToGlobal(*e.point) : *e.point;
  const double now = loop->now();
  auto& last = lastRowTap();
  // All conditions must hold: soon enough, near enough on both axes, and a different row. A quick
  // second tap on the same row is let through, so a button there can be tapped fast.
  if (last.any && now - last.when <= kSecondTapMs && std::abs(at.x - last.at.x) <= kSecondTapReach &&
      std::abs(at.y - last.at.y) <= kSecondTapReach && last.row.lock() != e.parameter)
    return true;
  // Only a tap that is let through is recorded. A swallowed one returns earlier, so the time
  // window still runs from the last tap acted on and further stray taps don't extend it.
  last = {.row = e.parameter, .at = at, .when = now, .any = true};
  return false;
}

rt::Function rowTapListener(std::function<void(const RowTap&)> handler) {
  return rt::makeFunction([handler = std::move(handler)](rt::Args args) {
    if (args.empty()) return rt::Value();
    const auto* e = args[0].asNative<ui::ScrollPaneContentEvent>();
    // An argument that isn't a pane event skips the filter and goes on to the handler.
    if (e && restOfDoubleTap(*e)) return rt::Value();
    handler(rowTap(args[0]));
    return rt::Value();
  });
}
}  // namespace

// The list is a vertical pane without content. Its cells are set before the listeners are added,
// and rows come later through fill or edit.
std::shared_ptr<ui::ScrollPaneContent> makeList(rt::DisplayObjectContainer& parent, const List& l, ui::CellClass cells) {
  auto made = pane(parent, {.name = l.name, .x = l.rect.x, .y = l.rect.y, .w = l.rect.w, .h = l.rect.h});
  setCells(*made, l, cells);
  // Listeners are added only for handlers that were given, since calling an empty std::function
  // throws.
  if (l.onRow) onRow(*made, l.onRow);
  if (l.onRowDown) made->addEventListener(ui::ScrollPaneContentEvent::MouseDown, rowListener(l.onRowDown));
  return made;
}

// Each call with a handler adds a new listener and leaves earlier ones in place, so call it once
// per list or a tap will run several handlers.
void onRow(ui::ScrollPaneContent& list, std::function<void(const RowTap&)> handler) {
  if (handler) list.addEventListener(ui::ScrollPaneContentEvent::Click, rowTapListener(std::move(handler)));
}

void remove(const std::shared_ptr<ui::ScrollPaneContent>& list, std::vector<size_t> indices) {
  if (list) list->removeRows(std::move(indices));
}

void clear(const std::shared_ptr<ui::ScrollPaneContent>& list) {
  if (list) list->removeAllContent();
}

void redraw(const std::shared_ptr<ui::ScrollPaneContent>& list) {
  if (list) list->fastInfoChange();
}

// The size goes through the config and applies with the reload, while the position is set
// directly. The width of the cells isn't touched; that is set in setCells.
void place(const std::shared_ptr<ui::ScrollPaneContent>& list, const Rect& rect) {
  if (!list) return;
  list->setX(rect.x);
  list->setY(rect.y);
  list->config.width(rect.w).height(rect.h);
  list->reLoadConfig();
}

// The locked rectangle stands in for the measured size of the content. Resetting y to 0 before the
// reload drops the old scroll position, which could lie beyond the end of shorter content.
void contentSize(const std::shared_ptr<ui::ScrollPaneContent>& pane, double w, double h) {
  if (!pane) return;
  pane->config.lockContentRect(rt::Rectangle(0, 0, w, h));
  pane->content()->setY(0);
  pane->reLoadConfig();
}

// The old rows go first, as their records were made to fill the former cell class. Calling this on
// a list in use therefore empties it, and the rows must be filled in again.
void setCells(ui::ScrollPaneContent& list, const List& l, ui::CellClass cells) {
  list.removeAllContent();
  // Cells placed by the list itself: one a row across its width, or a grid's columns.
  const double cellWidth = l.cellWidth > 0 ? l.cellWidth : l.rect.w;
  // Sizes are cut to whole units: a list 640 wide with cellWidth 0 gets cells of 640, and a
  // cellWidth of 106.7 gives 106. The release hook empties a cell's bag when it goes back, so what
  // it showed for one row doesn't linger into the next.
  list.setCells({.cellClass = cells,
                 .width = static_cast<uint32_t>(cellWidth),
                 .height = static_cast<uint32_t>(l.rowHeight),
                 .release = std::string(l.release),
                 .recycle = l.recycle,
                 .placeCells = true,
                 .onRelease = [](rt::DisplayObject& cell) { return ViewObject::emptyBagOf(cell); }});
}

void drawTopBand(rt::Sprite& panel, double width) {
  constexpr double kBandHeight = 61, kLineY = 62, kLineHeight = 2;
  auto& g = panel.graphics();
  g.beginFill(0x000000, 0.5);
  g.drawRect(0, 0, width, kBandHeight);
  g.endFill();
  g.beginFill(0x000000, 1);
  g.drawRect(0, kLineY, width, kLineHeight);
  g.endFill();
}

}  // namespace view::kit
