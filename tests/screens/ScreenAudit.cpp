#include "tests/screens/ScreenAudit.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Graphics.h"
#include "engine/display/Matrix.h"
#include "engine/display/InteractiveObject.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/enums/ButtonSkinType.h"
#include "game/view/cards/CardImages.h"
#include "game/view/components/BaseButton.h"
#include "game/view/components/DefaultTips.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/DisplayIcoButton.h"
#include "game/view/components/GameAlert.h"
#include "ui/display/BitmapSprite.h"
#include "ui/kit/Alert.h"
#include "ui/kit/ScrollBarSkin.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentEvent.h"
#include "game/view/mainstage/MenuEnd.h"
#include "ui/language/LanguageManage.h"
#include "ui/tween/MoveRunSprite.h"

namespace screen_audit {
namespace {

// Flash's text fields keep two pixels of gutter on each side of their lines.
constexpr double kGutter = 2;
// Letters may reach this far past their box before they count as cut or overlapping.
constexpr double kSlack = 1.5;
constexpr double kMinimumContrast = 3;

// Markup and its escaped form, and format codes, as a player would see them drawn.
constexpr std::array<std::string_view, 11> kMarkup = {"<font", "<b>", "<br", "</", "%s", "%d", "{0}",
                                                      "&lt;", "&gt;", "&amp;", "&quot;"};
// A blank face smaller than this, in stage pixels, is no button a finger aims at (a rule, a bar's rim).
constexpr double kLeastFaceWidth = 40, kLeastFaceHeight = 20;
// A tap area of a row this much narrower than the row is a part of its own (a button on the row).
constexpr double kPartShare = 0.6;
// A text stands on a face when this share of its letters does.
constexpr double kOnFaceShare = 0.5;
// Names and label ids of the widgets that take a player back or close a window.
// The words back, cancel, confirm and close (返回, 取消, 确定, 关闭) in the language shown.
constexpr std::array<std::string_view, 4> kWayBackLabels = {"GLT0000031", "GZD00007", "GZD00009", "GVABT1002"};
// Whole names, in any case, with or without the "bt"/"btn" of a button: "background" or "cardBack" is none.
constexpr std::array<std::string_view, 13> kWayBackNames = {"back", "return", "close", "cancel", "ok", "confirm",
                                                            "exit", "fanhui", "guanbi", "GLT0000031", "GZD00007",
                                                            "GZD00009", "GVABT1002"};
// A button's face this much under a picture or a text drawn over it is hidden from the eye.
constexpr double kHiddenShare = 0.5;
// The points across and down a face at which a picture over it is looked at.
constexpr int kHiddenGrid = 8;
// Widgets may reach this far past the stage's edge before they count as past it.
constexpr double kEdgeSlack = 2;
// Where a finger rests on a button: its middle, its corners this far in, and the middles of its edges as far in.
constexpr double kTapInset = 4;
struct TapPoint {
  const char* name;
  double across, down;  // 0 the left or top edge, 1 the right or bottom one
};
// A face's pixel this opaque or more is part of the button a player sees.
constexpr uint32_t kOpaque = 128;
constexpr std::array<TapPoint, 9> kTapPoints = {{{"middle", 0.5, 0.5},
                                                 {"top left corner", 0, 0},
                                                 {"top edge", 0.5, 0},
                                                 {"top right corner", 1, 0},
                                                 {"right edge", 1, 0.5},
                                                 {"bottom right corner", 1, 1},
                                                 {"bottom edge", 0.5, 1},
                                                 {"bottom left corner", 0, 1},
                                                 {"left edge", 0, 0.5}}};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string nameOf(const rt::DisplayObject& o) {
  if (!o.name().empty()) return o.name();
  return std::string(o.classInfo().shortName());
}

// All four corners: two opposite ones span a turned rectangle's box only while it is not turned.
rt::Rectangle toStage(const rt::DisplayObject& o, const rt::Rectangle& local) {
  const rt::Point c[] = {o.localToGlobal({local.x, local.y}), o.localToGlobal({local.right(), local.y}),
                         o.localToGlobal({local.x, local.bottom()}), o.localToGlobal({local.right(), local.bottom()})};
  double left = c[0].x, top = c[0].y, right = c[0].x, bottom = c[0].y;
  for (const rt::Point& p : c) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  return {left, top, right - left, bottom - top};
}

// How much the stage enlarges the object's lines: the length of one pixel of its height on the stage.
double scaleOf(const rt::DisplayObject& o) {
  const rt::Point a = o.localToGlobal({0, 0}), b = o.localToGlobal({0, 1});
  return std::hypot(b.x - a.x, b.y - a.y);
}

std::shared_ptr<rt::DisplayObject> holder(const rt::DisplayObject& o) {
  return std::const_pointer_cast<rt::DisplayObject>(std::static_pointer_cast<const rt::DisplayObject>(o.shared_from_this()));
}

bool shows(const rt::DisplayObject& o) { return o.visible() && o.alpha() > 0.05 && !o.isMask(); }

// Walks the visible tree under `root` with the clip its masks and scroll rectangles leave, in stage space.
void walk(const rt::DisplayObject& o, const std::string& path, rt::Rectangle clip,
          const std::function<void(const rt::DisplayObject&, const std::string&, const rt::Rectangle&)>& visit) {
  if (!shows(o)) return;
  if (o.mask()) clip = clip.intersection(o.mask()->getBounds(nullptr));
  if (o.scrollRect()) {
    const rt::Rectangle r = *o.scrollRect();
    clip = clip.intersection(toStage(o, {r.x, r.y, r.width, r.height}));
  }
  if (clip.isEmpty()) return;
  visit(o, path, clip);
  if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
    for (int i = 0; i < c->numChildren(); ++i)
      if (auto child = c->getChildAt(i)) walk(*child, path + "/" + nameOf(*child), clip, visit);
}

rt::Rectangle letters(const rt::TextField& f) {
  const double w = f.textWidth(), h = f.textHeight();
  const std::string align = f.defaultTextFormat().align.value_or("left");
  double x = kGutter;
  if (align == "center") x = (f.width() - w) / 2;
  else if (align == "right") x = f.width() - kGutter - w;
  return toStage(f, {x, kGutter, w, h});
}

const char* markupIn(const std::string& text) {
  for (auto m : kMarkup)
    if (text.find(m) != std::string::npos) return m.data();
  return nullptr;
}

bool within(const rt::DisplayObject& o, const rt::DisplayObject& root) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent().get())
    if (p == &root) return true;
  return false;
}

bool wayBackName(std::string_view name) {
  std::string whole = lower(name);
  for (std::string_view prefix : {"btn", "bt"})
    if (name.size() > prefix.size() && whole.rfind(prefix, 0) == 0 &&
        std::isupper(static_cast<unsigned char>(name[prefix.size()]))) {
      whole = whole.substr(prefix.size());
      break;
    }
  for (auto n : kWayBackNames)
    if (whole == lower(n)) return true;
  return false;
}

// The stage coordinate at `share` of the box's width (or height) inside the inset; a box too small for the inset
// is tapped at its middle.
double pointOn(const rt::Rectangle& box, double share, bool across = true) {
  const double from = across ? box.x : box.y, length = across ? box.width : box.height;
  if (length <= 2 * kTapInset) return from + length / 2;
  return from + kTapInset + share * (length - 2 * kTapInset);
}

// Whether a list answers the taps on its rows' parts: it tells its screen the row and the part tapped.
bool inAnsweringList(const rt::DisplayObject& o) {
  for (auto p = o.parent(); p; p = p->parent())
    if (auto* list = dynamic_cast<const ui::ScrollPaneContent*>(p.get());
        list && list->hasEventListener(ui::ScrollPaneContentEvent::Click))
      return true;
  return false;
}

// Whether a tap on the widget does something: a shared button with its callbacks (or a part of a row whose
// list answers), or a listener of its own.
bool answersTaps(const rt::DisplayObject& o) {
  if (auto* b = dynamic_cast<const view::components::DisplayButton*>(&o)) return b->answersTaps() || inAnsweringList(o);
  auto* i = dynamic_cast<const rt::InteractiveObject*>(&o);
  return i && i->mouseEnabled() &&
         (i->hasEventListener(rt::MouseEvent::CLICK) || i->hasEventListener(rt::MouseEvent::MOUSE_DOWN) ||
          i->hasEventListener(rt::MouseEvent::MOUSE_UP));
}

bool isWayBack(const rt::DisplayObject& o) {
  if (!answersTaps(o)) return false;
  if (wayBackName(o.name())) return true;
  if (auto* b = dynamic_cast<const view::components::DisplayButton*>(&o)) {
    // A button labelled back, cancel, close or confirm, in the language shown.
    if (const auto& label = b->label(); label && label->bitmapData())
      if (const ui::ShownText* shown = ui::language().textLib().shownText(label->bitmapData()))
        for (auto id : kWayBackLabels)
          if (shown->text == ui::language().getString(id, {})) return true;
    using S = enums::ButtonSkinType;
    for (int32_t skin : {S::BTN_CLOSE, S::BTN_CLOSE_1, S::RETURN_BUTTON, S::BTN_CLOSE_BLUE, S::BTN_CLOSE_RED,
                         S::YELLOW_RETURN_BTN})
      if (b->skinId() == skin) return true;
  }
  return false;
}

// An alert's ground stops every tap until it is answered, the bottom bar's too.
bool inAlert(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent().get())
    if (dynamic_cast<const view::components::GameAlert*>(p) || dynamic_cast<const ui::Alert*>(p)) return true;
  return false;
}

double luminance(uint32_t argb) {
  auto channel = [](uint32_t v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(argb >> 16 & 0xFF) + 0.7152 * channel(argb >> 8 & 0xFF) + 0.0722 * channel(argb & 0xFF);
}

std::string measure(const char* format, double a, double b) {
  char out[48];
  std::snprintf(out, sizeof(out), format, a, b);
  return out;
}

// What a text object says, when it shows text: a field's own text or a language picture's.
std::optional<std::string> textOf(const rt::DisplayObject& o) {
  if (auto* f = dynamic_cast<const rt::TextField*>(&o)) return f->text().empty() ? std::nullopt : std::optional(f->text());
  auto* b = dynamic_cast<const rt::Bitmap*>(&o);
  if (!b || !b->bitmapData() || !b->bitmapData()->valid()) return std::nullopt;
  if (const ui::ShownText* shown = ui::language().textLib().shownText(b->bitmapData()); shown && !shown->text.empty())
    return shown->text;
  return std::nullopt;
}

// A picture of art, not of text.
bool isPicture(const rt::DisplayObject& o) {
  auto* b = dynamic_cast<const rt::Bitmap*>(&o);
  return b && shows(o) && b->bitmapData() && b->bitmapData()->valid() && !textOf(o);
}

// A widget of its own standing with a picture and a caption: a name plate, a building's sign, an icon's title;
// no larger than a quarter of the stage, where a layer of the screen begins.
bool isCaptionedPicture(const rt::DisplayObject& o, const rt::Rectangle& whole) {
  auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o);
  if (!c) return false;
  const rt::Rectangle box = o.getBounds(nullptr);
  if (box.width * box.height > whole.width * whole.height / 4) return false;
  bool picture = false, caption = false;
  for (int i = 0; i < c->numChildren(); ++i)
    if (auto child = c->getChildAt(i); child && shows(*child)) {
      picture = picture || isPicture(*child);
      caption = caption || textOf(*child).has_value();
    }
  return picture && caption;
}

// A picture a text stands on (a counter's box, a name's plate) though the text is not its child: the text's
// letters lie on it. No larger than a quarter of the stage, where a screen's ground begins.
bool isTextGround(const rt::DisplayObject& o, const std::vector<ShownText>& texts, const rt::Rectangle& whole) {
  if (!isPicture(o)) return false;
  const rt::Rectangle box = o.getBounds(nullptr);
  if (box.width * box.height > whole.width * whole.height / 4) return false;
  return std::any_of(texts.begin(), texts.end(), [&](const ShownText& t) {
    const rt::Rectangle core{t.drawn.x + kSlack, t.drawn.y + kSlack, t.drawn.width - 2 * kSlack, t.drawn.height - 2 * kSlack};
    return t.object.get() != &o && core.width > 0 && core.height > 0 && box.containsRect(core);
  });
}

// Where a widget is drawn: a shared button by its face and its label, as its hit area may be larger.
rt::Rectangle drawnBox(const rt::DisplayObject& o) {
  auto* button = dynamic_cast<const view::components::BaseButton*>(&o);
  const auto& face = button ? button->background() : nullptr;
  if (!face || !shows(*face) || !face->bitmapData() || !face->bitmapData()->valid()) return o.getBounds(nullptr);
  rt::Rectangle box = face->getBounds(nullptr);
  if (auto* shared = dynamic_cast<const view::components::DisplayButton*>(&o))
    if (const auto& label = shared->label(); label && label->parent().get() == &o && shows(*label))
      box = box.unionWith(label->getBounds(nullptr));
  return box;
}

// The letters of a shared button's label against the size the buttons use and against the face they stand on.
void labelFindings(const view::components::DisplayButton& button, const std::string& path, std::vector<Finding>& out) {
  const auto& label = button.label();
  if (!label || label->parent().get() != &button || !shows(*label) || !label->bitmapData() ||
      !label->bitmapData()->valid())
    return;
  const rt::Rectangle ink = label->bitmapData()->getColorBoundsRect(0xFF000000, 0, false);
  if (ink.isEmpty()) return;
  const rt::Rectangle letters = toStage(*label, ink);
  const std::string says = textOf(*label).value_or("");
  if (letters.height < kButtonLetters - 0.5)
    out.push_back({path, "label smaller than the buttons' size",
                   measure("%.0f px high, %.0f wanted: ", letters.height, kButtonLetters) + says});
  const auto& face = button.background();
  if (!face || !shows(*face) || !face->bitmapData() || !face->bitmapData()->valid()) return;
  const rt::Rectangle box = face->getBounds(nullptr);
  // An icon button's words stand in one row with its icon and its price: the row is what stands centred.
  rt::Rectangle row = letters;
  if (auto* ico = dynamic_cast<const view::components::DisplayIcoButton*>(&button)) {
    for (const rt::Bitmap* part : {static_cast<const rt::Bitmap*>(ico->icon().get()),
                                   static_cast<const rt::Bitmap*>(ico->second().get())}) {
      if (!part || part->parent().get() != &button || !shows(*part) || !part->bitmapData() || !part->bitmapData()->valid())
        continue;
      const rt::Rectangle ink = part->bitmapData()->getColorBoundsRect(0xFF000000, 0, false);
      if (!ink.isEmpty()) row = row.unionWith(toStage(*part, ink));
    }
  }
  const double dx = row.x + row.width / 2 - (box.x + box.width / 2);
  const double dy = row.y + row.height / 2 - (box.y + box.height / 2);
  if (std::abs(dx) > kLabelOffCentre || std::abs(dy) > kLabelOffCentre)
    out.push_back({path, "label off its button's centre", measure("%+.0f, %+.0f px: ", dx, dy) + says});
}

// The cells a list shows now, in view.
std::vector<std::shared_ptr<rt::DisplayObject>> shownRows(const ui::ScrollPaneContent& list, const rt::Rectangle& clip) {
  std::vector<std::shared_ptr<rt::DisplayObject>> out;
  auto cells = list.shownCells();
  // A pane may hold its rows in one plain holder of their own (the inbox's).
  while (cells.size() == 1 && cells[0] && typeid(*cells[0]) == typeid(rt::Sprite)) {
    auto* holder = static_cast<const rt::DisplayObjectContainer*>(cells[0].get());
    cells.clear();
    for (int i = 0; i < holder->numChildren(); ++i) cells.push_back(holder->getChildAt(i));
  }
  for (const auto& cell : cells)
    if (cell && cell->parent() && shows(*cell) && !cell->getBounds(nullptr).intersection(clip).isEmpty())
      out.push_back(cell);
  return out;
}

// What a row says: its texts in order, but for its buttons' labels, which every row of a list shares.
std::string rowContent(const rt::DisplayObject& row) {
  std::string out;
  walk(row, "", {-1e6, -1e6, 2e6, 2e6}, [&](const rt::DisplayObject& o, const std::string&, const rt::Rectangle&) {
    if (auto* label = o.parent() ? dynamic_cast<const view::components::DisplayButton*>(o.parent().get()) : nullptr;
        label && label->label().get() == &o)
      return;
    if (auto t = textOf(o)) out += (out.empty() ? "" : " / ") + *t;
  });
  return out;
}

// Whether the mask or scroll rectangle of `o` is a list's view that its content scrolls under: a pane's moving
// content, or the strip of an item scroll bar.
bool scrolledUnder(const rt::DisplayObject& o) {
  return dynamic_cast<const ui::MoveRunSprite*>(&o) ||
         (o.parent() && dynamic_cast<const ui::ScrollBarSkin*>(o.parent().get()));
}

// Walks the visible tree as `walk` does, handing each object the clips its ancestors leave (not its own mask,
// which is the object's own look, a line of a story shown as it is told): all of them, and those of the views
// that do not scroll.
void walkClips(const rt::DisplayObject& o, const std::string& path, rt::Rectangle all, rt::Rectangle fixed,
               const std::function<void(const rt::DisplayObject&, const std::string&, const rt::Rectangle& all,
                                        const rt::Rectangle& fixed)>& visit) {
  if (!shows(o) || all.isEmpty()) return;
  visit(o, path, all, fixed);
  const bool scrolled = scrolledUnder(o);
  auto cut = [&](const rt::Rectangle& by) {
    all = all.intersection(by);
    if (!scrolled) fixed = fixed.intersection(by);
  };
  if (o.mask()) cut(o.mask()->getBounds(nullptr));
  if (o.scrollRect()) {
    const rt::Rectangle r = *o.scrollRect();
    cut(toStage(o, {r.x, r.y, r.width, r.height}));
  }
  if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
    for (int i = 0; i < c->numChildren(); ++i)
      if (auto child = c->getChildAt(i)) walkClips(*child, path + "/" + nameOf(*child), all, fixed, visit);
}

}  // namespace

std::vector<ShownText> textsOf(const rt::Stage& stage, const rt::DisplayObject& root) {
  std::vector<ShownText> out;
  const rt::Rectangle whole{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  auto& lib = ui::language().textLib();
  walk(root, nameOf(root), {-1e6, -1e6, 2e6, 2e6}, [&](const rt::DisplayObject& o, const std::string& path,
                                                       const rt::Rectangle& clip) {
    (void)whole;
    if (auto* f = dynamic_cast<const rt::TextField*>(&o)) {
      if (f->text().empty()) return;
      const bool input = f->type() == "input";
      const bool cut = !input && !f->wordWrap() && f->autoSize() == "none" &&
                       f->textWidth() > f->width() - 2 * kGutter + kSlack;
      const ui::TextItem* bound = lib.binding(holder(o));
      out.push_back({holder(o), path, f->text(), bound ? bound->id : "", letters(*f), clip, cut,
                     ui::leastFontSize(*f) * scaleOf(o)});
      return;
    }
    auto* b = dynamic_cast<const rt::Bitmap*>(&o);
    if (!b || !b->bitmapData() || !b->bitmapData()->valid()) return;
    const ui::ShownText* shown = lib.shownText(b->bitmapData());
    if (!shown || shown->text.empty()) return;
    const rt::Rectangle ink = b->bitmapData()->getColorBoundsRect(0xFF000000, 0, false);
    if (ink.isEmpty()) return;
    const bool cut = !shown->wrap && shown->textWidth > shown->width - 2 * kGutter + kSlack;
    out.push_back({holder(o), path, shown->text, shown->id, toStage(o, ink), clip, cut, shown->size * scaleOf(o)});
  });
  return out;
}

std::vector<Finding> treeFindings(rt::Stage& stage, const Screen& screen) {
  std::vector<Finding> out;
  const rt::Rectangle whole{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  const auto texts = textsOf(stage, *screen.root);
  for (size_t i = 0; i < texts.size(); ++i) {
    const ShownText& t = texts[i];
    const rt::Rectangle seen = t.drawn.intersection(t.clip);
    if (seen.isEmpty()) continue;
    // The text as read, with its language id where it has one: the id is what a mend changes.
    const std::string says = t.text + (t.id.empty() ? "" : " (" + t.id + ")");
    if (t.cut) out.push_back({t.path, "cut by its field", says});
    if (t.size > 0 && t.size < kLeastTextSize - 0.05)
      out.push_back({t.path, "text too small",
                     measure("%.0f px, %.0f wanted: ", t.size, kLeastTextSize) + says});
    // Letters outside the stage, unless a pane keeps them in; a sliver a pane's edge leaves within the slack is none.
    const rt::Rectangle core{seen.x + kSlack, seen.y + kSlack, seen.width - 2 * kSlack, seen.height - 2 * kSlack};
    if (core.width > 0 && core.height > 0 && !whole.containsRect(core))
      out.push_back({t.path, "outside the stage", says + measure(" at %.0f, %.0f", seen.x, seen.y) +
                                                     measure(" to %.0f, %.0f", seen.right(), seen.bottom())});
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const rt::Rectangle other = texts[j].drawn.intersection(texts[j].clip);
      const rt::Rectangle both = seen.intersection(other);
      if (both.width > 2 * kSlack && both.height > 2 * kSlack)
        out.push_back({t.path, "drawn over " + texts[j].path, "\"" + t.text + "\" and \"" + texts[j].text + "\""});
    }
  }

  for (auto& f : codeFindings(texts)) out.push_back(std::move(f));
  for (auto& f : maskFindings(stage, *screen.root, texts)) out.push_back(std::move(f));
  for (auto& f : blankButtonFindings(stage, screen)) out.push_back(std::move(f));

  // A tab's own screen is left by the other tabs; any other screen needs its way back.
  bool wayBack = screen.first || (screen.isTab && screen.barShown);
  if (dynamic_cast<const view::components::DefaultTips*>(screen.root.get())) wayBack = true;  // a toast goes by itself
  if (auto* root = dynamic_cast<const rt::InteractiveObject*>(screen.root.get());
      root && (root->hasEventListener(rt::MouseEvent::CLICK) || root->hasEventListener(rt::MouseEvent::MOUSE_UP)))
    wayBack = true;  // a tap anywhere closes it
  if (auto* root = dynamic_cast<const rt::DisplayObjectContainer*>(screen.root.get());
      root && !root->mouseEnabled() && !root->mouseChildren())
    wayBack = true;  // an overlay that takes no tap: every tap, the way back too, reaches the screen beneath
  // The rows of the screen's lists, the lists with what they show, and the widgets already found past the edge
  // (what they hold is not named again).
  std::set<const rt::DisplayObject*> rows;
  struct ShownList {
    std::string path;
    double area;
    size_t rows;
  };
  std::vector<ShownList> lists;
  std::vector<const rt::DisplayObject*> pastEdge;
  // What is drawn, in the order it is drawn: the pictures and texts with where their pixels stand, and the
  // shared buttons with their faces.
  struct Drawn {
    const rt::DisplayObject* object;
    std::string path;
    rt::Rectangle box;
    const rt::Bitmap* picture = nullptr;  // a picture hides where its pixels are opaque, a text by its letters' box
    bool text = true;
  };
  std::vector<Drawn> drawnAbove;
  struct Faced {
    const rt::DisplayObject* button;
    std::string path;
    rt::Rectangle face;
    size_t drawnBefore;  // how many pictures and texts were drawn before it
  };
  std::vector<Faced> buttonFaces;
  // Clipped by the screen's masks only: what reaches past the stage shows as such.
  walk(*screen.root, nameOf(*screen.root), {-1e6, -1e6, 2e6, 2e6}, [&](const rt::DisplayObject& o,
                                                                       const std::string& path, const rt::Rectangle& clip) {
    if (auto* list = dynamic_cast<const ui::ScrollPaneContent*>(&o)) {
      const auto cells = shownRows(*list, clip);
      for (const auto& cell : cells) rows.insert(cell.get());
      // The list's view as its pane was configured: an empty list draws nothing to measure.
      const double w = list->config.contentWidth().toNumber(), h = list->config.contentHeight().toNumber();
      const rt::Rectangle view = w > 0 && h > 0 ? toStage(o, {0, 0, w, h}) : o.getBounds(nullptr);
      const rt::Rectangle box = view.intersection(clip).intersection(whole);
      lists.push_back({path, box.width * box.height, cells.size()});
      // Entries of their own (mails, friends, members, cards) read differently: two rows alike are one shown twice.
      std::map<std::string, size_t> seen;
      for (size_t i = 0; screen.distinctRows && i < cells.size(); ++i) {
        const std::string content = rowContent(*cells[i]);
        if (content.empty()) continue;
        if (!seen.emplace(content, i).second) {
          out.push_back({path, "shows a row twice", content});
          break;
        }
      }
    }
    if (isWayBack(o)) wayBack = true;
    if (auto* f = dynamic_cast<const rt::TextField*>(&o); f && !f->text().empty())
      drawnAbove.push_back({&o, path, letters(*f).intersection(clip)});
    if (auto* b = dynamic_cast<const rt::Bitmap*>(&o); b && b->bitmapData() && b->bitmapData()->valid())
      if (const rt::Rectangle ink = b->bitmapData()->getColorBoundsRect(0xFF000000, 0, false); !ink.isEmpty())
        drawnAbove.push_back({&o, path, toStage(o, ink).intersection(clip), textOf(o) ? nullptr : b, textOf(o).has_value()});

    // What a player taps or reads reaches past the stage's edge: a button, a row, a picture with its caption, a
    // card's big picture.
    // A list is judged by its rows, which its pane clips.
    const bool isList = dynamic_cast<const ui::ScrollPaneContent*>(&o) || dynamic_cast<const ui::MoveRunSprite*>(&o) ||
                        (o.parent() && dynamic_cast<const ui::ScrollPaneContent*>(o.parent().get()));
    // A button is judged by its face and label, not by the parts it keeps for them.
    bool inButton = false;
    for (auto p = o.parent(); p && !inButton; p = p->parent())
      inButton = dynamic_cast<const view::components::BaseButton*>(p.get()) != nullptr;
    const bool widget = &o != screen.root.get() && !isList && !inButton &&
                        (dynamic_cast<const view::components::BaseButton*>(&o) || answersTaps(o) || rows.count(&o) ||
                         isCaptionedPicture(o, whole) || isTextGround(o, texts, whole) ||
                         dynamic_cast<const view::cards::IBigCardImage*>(&o));
    if (widget && std::none_of(pastEdge.begin(), pastEdge.end(), [&](const rt::DisplayObject* p) { return within(o, *p); })) {
      const rt::Rectangle seen = drawnBox(o).intersection(clip);
      const bool ground = seen.x <= whole.x + kEdgeSlack && seen.right() >= whole.right() - kEdgeSlack &&
                          seen.y <= whole.y + kEdgeSlack && seen.bottom() >= whole.bottom() - kEdgeSlack;
      const rt::Rectangle onStage = seen.intersection(whole);
      // A widget thinner than the slack is judged whole.
      if (!ground && !onStage.isEmpty() && !whole.containsRect(seen) &&
          !whole.containsRect({seen.x + kEdgeSlack, seen.y + kEdgeSlack, seen.width - 2 * kEdgeSlack,
                               seen.height - 2 * kEdgeSlack})) {
        pastEdge.push_back(&o);
        out.push_back({path, "past the stage's edge",
                       measure("%.0f of %.0f px wide in view", onStage.width, seen.width) +
                           measure(", %.0f of %.0f px high", onStage.height, seen.height) +
                           measure(", from %.0f, %.0f", seen.x, seen.y)});
      }
      // A widget a player must tap that no finger can reach: shown, unclipped, and nowhere on the stage.
      const bool tapped = dynamic_cast<const view::components::BaseButton*>(&o) || answersTaps(o);
      if (tapped && !seen.isEmpty() && onStage.isEmpty()) {
        pastEdge.push_back(&o);
        out.push_back({path, "wholly off the stage",
                       measure("%.0f x %.0f px", seen.width, seen.height) + measure(" from %.0f, %.0f", seen.x, seen.y)});
      }
    }

    auto* button = dynamic_cast<const view::components::DisplayButton*>(&o);
    if (!button) return;
    if (!answersTaps(o)) out.push_back({path, "a button that answers no taps", ""});
    labelFindings(*button, path, out);
    // The widgets a finger reaches on the button's face: a text or a picture over part of it takes the taps there.
    // What lies beneath the button (its row, the screen) is not over it.
    const auto& face = button->background();
    const bool faced = face && shows(*face) && face->bitmapData() && face->bitmapData()->valid();
    const rt::Rectangle box = (faced ? face->getBounds(nullptr) : o.getBounds(nullptr)).intersection(clip).intersection(whole);
    if (box.isEmpty()) return;
    buttonFaces.push_back({&o, path, box, drawnAbove.size()});
    std::vector<std::pair<std::shared_ptr<rt::InteractiveObject>, std::string>> covers;
    for (const TapPoint& at : kTapPoints) {
      const double x = pointOn(box, at.across), y = pointOn(box, at.down, false);
      // A round face leaves its box's corners bare: no finger aims there.
      if (faced) {
        const rt::Point p = face->globalToLocal({x, y});
        if ((face->bitmapData()->getPixel32(int(std::floor(p.x)), int(std::floor(p.y))) >> 24) < kOpaque) continue;
      }
      auto target = stage.mouseTargetAt(x, y);
      if (!target || within(*target, o) || within(o, *target) || !within(*target, *screen.root)) continue;
      auto same = std::find_if(covers.begin(), covers.end(), [&](const auto& c) { return c.first == target; });
      if (same == covers.end()) covers.push_back({target, at.name});
      else same->second += std::string(", ") + at.name;
    }
    for (const auto& [target, where] : covers)
      out.push_back({path, "covered by " + nameOf(*target) + " of the same screen", "at its " + where});
  });
  // A picture or a text drawn over most of a button's face hides it from the eye, whether or not it takes the
  // taps there; the button's own parts are drawn on it on purpose.
  for (const Faced& b : buttonFaces)
    for (size_t i = b.drawnBefore; i < drawnAbove.size(); ++i) {
      const Drawn& d = drawnAbove[i];
      if (within(*d.object, *b.button)) continue;
      const rt::Rectangle over = d.box.intersection(b.face);
      if (over.isEmpty()) continue;
      // Letters on a button's face that are not its own read as part of its label, or cut across it.
      if (d.text && over.width > 2 * kSlack && over.height > 2 * kSlack)
        out.push_back({d.path, "drawn over " + b.path, measure("%.0f x %.0f px of its face", over.width, over.height)});
      double share = over.width * over.height / (b.face.width * b.face.height);
      if (d.picture) {
        // The share of a grid over the face where the picture's pixels are opaque: a ring around a button
        // draws the eye to it and hides nothing.
        int hidden = 0;
        for (int row = 0; row < kHiddenGrid; ++row)
          for (int column = 0; column < kHiddenGrid; ++column) {
            const rt::Point at{b.face.x + b.face.width * (column + 0.5) / kHiddenGrid,
                               b.face.y + b.face.height * (row + 0.5) / kHiddenGrid};
            if (!d.box.contains(at.x, at.y)) continue;
            const rt::Point p = d.picture->globalToLocal(at);
            hidden += (d.picture->bitmapData()->getPixel32(int(std::floor(p.x)), int(std::floor(p.y))) >> 24) >= kOpaque;
          }
        share = double(hidden) / (kHiddenGrid * kHiddenGrid);
      }
      if (share >= kHiddenShare)
        out.push_back({b.path, "hidden under " + d.path, measure("%.0f%% of its face", share * 100, 0)});
    }
  for (auto& f : hitAreaFindings(stage, screen)) out.push_back(std::move(f));
  // The largest list is the screen's main one: empty, while the player has entries for it, it shows nothing of them.
  const auto main = std::max_element(lists.begin(), lists.end(),
                                     [](const ShownList& a, const ShownList& b) { return a.area < b.area; });
  if (screen.hasEntries && main != lists.end() && main->area > 0 && main->rows == 0)
    out.push_back({main->path, "opened with its main list empty", ""});
  if (!wayBack) out.push_back({nameOf(*screen.root), "no way back", "no back or close widget, not a tab of the bar"});

  // A shown bottom bar answers on every tab.
  if (screen.barShown && screen.bar) {
    auto* bar = dynamic_cast<const view::MenuEnd*>(screen.bar.get());
    for (int i = 0; bar && i < view::MenuEnd::kTabs; ++i) {
      const auto& tab = bar->tab(i);
      const rt::Rectangle box = tab.getBounds(nullptr);
      const double x = box.x + box.width / 2, y = box.y + box.height / 2;
      auto target = stage.mouseTargetAt(x, y);
      if (target && !within(*target, *screen.bar) && !inAlert(*target))
        out.push_back({"MenuEnd/tab" + std::to_string(i), "covered by " + nameOf(*target), "the bottom bar answers no tap there"});
    }
  }
  return out;
}

std::vector<Finding> maskFindings(const rt::Stage& stage, const rt::DisplayObject& root,
                                  const std::vector<ShownText>& texts) {
  std::vector<Finding> out;
  const rt::Rectangle whole{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  const rt::Rectangle everywhere{-1e6, -1e6, 2e6, 2e6};
  walkClips(root, nameOf(root), everywhere, everywhere, [&](const rt::DisplayObject& o, const std::string& path,
                                                            const rt::Rectangle& all, const rt::Rectangle& fixed) {
    // What a player reads: a text's letters, or the picture a text stands on (a value box, a name plate).
    std::optional<rt::Rectangle> box;
    std::string says;
    if (auto* f = dynamic_cast<const rt::TextField*>(&o); f && !f->text().empty()) {
      box = letters(*f);
      says = f->text();
    } else if (auto* b = dynamic_cast<const rt::Bitmap*>(&o); b && b->bitmapData() && b->bitmapData()->valid()) {
      if (auto t = textOf(o)) says = *t;
      else if (!isTextGround(o, texts, whole)) return;
      if (const rt::Rectangle ink = b->bitmapData()->getColorBoundsRect(0xFF000000, 0, false); !ink.isEmpty())
        box = toStage(o, ink);
    }
    if (!box || box->isEmpty()) return;
    // Wholly hidden, or wholly inside the views that hold it still; a sliver within the slack is none.
    if (box->intersection(all).isEmpty()) return;
    const rt::Rectangle core{box->x + kEdgeSlack, box->y + kEdgeSlack, box->width - 2 * kEdgeSlack,
                             box->height - 2 * kEdgeSlack};
    if (core.width <= 0 || core.height <= 0 || fixed.containsRect(core)) return;
    // Shown in part: what the still views leave of it (the scrolled ones cut within them).
    const rt::Rectangle seen = box->intersection(fixed);
    out.push_back({path, "cut by a mask",
                   measure("%.0f of %.0f px wide", seen.width, box->width) +
                       measure(", %.0f of %.0f px high shown", seen.height, box->height) +
                       (says.empty() ? "" : ": " + says)});
  });
  return out;
}

std::vector<Art> artList(std::string_view text) {
  std::vector<Art> out;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    std::vector<std::string> fields;
    std::string field;
    for (char c : text.substr(from, end - from)) {
      if (c == ' ' || c == '\t' || c == '\r') {
        if (!field.empty()) fields.push_back(std::move(field));
        field.clear();
      } else {
        field += c;
      }
    }
    if (!field.empty()) fields.push_back(std::move(field));
    from = end + 1;
    // "pack" or "install", path, width, height, kind, then the word the picture carries and its size.
    if (fields.size() < 5 || (fields[0] != "pack" && fields[0] != "install")) continue;
    Art art{.installed = fields[0] == "install", .path = fields[1], .kind = fields[4]};
    try {
      art.width = std::stoi(fields[2]);
      art.height = std::stoi(fields[3]);
    } catch (const std::exception&) {
      continue;
    }
    if (fields.size() > 5) art.word = fields[5];
    out.push_back(std::move(art));
  }
  return out;
}

ArtOf artOf(std::vector<Art> list, std::function<std::shared_ptr<rt::BitmapData>(std::string_view)> load) {
  struct Known {
    std::vector<Art> list;
    std::function<std::shared_ptr<rt::BitmapData>(std::string_view)> load;
    std::map<std::string, std::vector<uint32_t>> pixels;  // by path, once loaded
  };
  auto known = std::make_shared<Known>(Known{std::move(list), std::move(load), {}});
  return [known](const rt::BitmapData& data) -> const Art* {
    if (!data.valid()) return nullptr;
    const rt::Rectangle all{0, 0, double(data.width()), double(data.height())};
    std::optional<std::vector<uint32_t>> mine;
    for (const Art& art : known->list) {
      if (art.width != data.width() || art.height != data.height()) continue;
      auto it = known->pixels.find(art.path);
      if (it == known->pixels.end()) {
        auto picture = known->load ? known->load(art.path) : nullptr;
        std::vector<uint32_t> px;
        if (picture && picture->valid() && picture->width() == art.width && picture->height() == art.height)
          px = picture->getVector(all);
        it = known->pixels.emplace(art.path, std::move(px)).first;
      }
      if (it->second.empty()) continue;
      if (!mine) mine = data.getVector(all);
      if (*mine == it->second) return &art;
    }
    return nullptr;
  };
}

std::vector<Finding> codeFindings(const std::vector<ShownText>& texts) {
  std::vector<Finding> out;
  const auto& pack = ui::language().allDefaultInfo();
  // A language id: capitals, then digits (and what follows them), that the pack holds.
  auto isTextId = [&pack](const std::string& token) {
    size_t i = 0;
    while (i < token.size() && std::isupper(static_cast<unsigned char>(token[i]))) ++i;
    const size_t letters = i;
    size_t digits = 0;
    for (; i < token.size() && std::isalnum(static_cast<unsigned char>(token[i])); ++i)
      digits += std::isdigit(static_cast<unsigned char>(token[i])) != 0;
    if (letters < 2 || digits < 2 || i != token.size() || !pack) return false;
    if (pack->str.count(token)) return true;
    return std::any_of(pack->arr.begin(), pack->arr.end(), [&](const auto& table) { return table && table->find(token); });
  };
  for (const ShownText& t : texts) {
    if (t.drawn.intersection(t.clip).isEmpty()) continue;
    if (const char* m = markupIn(t.text)) {
      out.push_back({t.path, "shows markup " + std::string(m), t.text});
      continue;
    }
    std::string token;
    for (size_t i = 0; i <= t.text.size(); ++i) {
      const char c = i < t.text.size() ? t.text[i] : ' ';
      if (std::isalnum(static_cast<unsigned char>(c))) {
        token += c;
        continue;
      }
      if (isTextId(token)) {
        out.push_back({t.path, "shows a text id", t.text});
        break;
      }
      token.clear();
    }
  }
  return out;
}

namespace {
// The part of its own a row tells under `face`: a named tap area (a shape drawn for taps only, never seen)
// holding the face's middle, narrower than the row.
std::optional<rt::Rectangle> tapPartOf(const rt::DisplayObject& row, const rt::Rectangle& face) {
  const rt::Rectangle whole = row.getBounds(nullptr);
  std::optional<rt::Rectangle> found;
  walk(row, "", {-1e6, -1e6, 2e6, 2e6}, [&](const rt::DisplayObject& o, const std::string&, const rt::Rectangle&) {
    if (found || o.name().empty() || !dynamic_cast<const rt::Shape*>(&o)) return;
    const rt::Rectangle area = o.getBounds(nullptr);
    if (area.width < kPartShare * whole.width && area.contains(face.x + face.width / 2, face.y + face.height / 2))
      found = area;
  });
  return found;
}
}  // namespace

std::vector<Finding> blankButtonFindings(rt::Stage& stage, const Screen& screen) {
  std::vector<Finding> out;
  if (!screen.art || !screen.root) return out;
  const rt::Rectangle whole{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  // What says something on the screen: its texts' letters and the pictures that say something by themselves.
  std::vector<rt::Rectangle> sayings;
  for (const ShownText& t : textsOf(stage, *screen.root))
    if (const rt::Rectangle seen = t.drawn.intersection(t.clip); !seen.isEmpty()) sayings.push_back(seen);
  std::vector<std::pair<const rt::Bitmap*, rt::Rectangle>> blanks;
  walk(*screen.root, nameOf(*screen.root), {-1e6, -1e6, 2e6, 2e6}, [&](const rt::DisplayObject& o, const std::string&,
                                                                       const rt::Rectangle& clip) {
    auto* b = dynamic_cast<const rt::Bitmap*>(&o);
    if (!b || !b->bitmapData() || !b->bitmapData()->valid() || textOf(o)) return;
    const Art* art = screen.art(*b->bitmapData());
    if (art && art->says()) sayings.push_back(o.getBounds(nullptr).intersection(clip));
  });
  walk(*screen.root, nameOf(*screen.root), {-1e6, -1e6, 2e6, 2e6}, [&](const rt::DisplayObject& o,
                                                                       const std::string& path, const rt::Rectangle& clip) {
    auto* b = dynamic_cast<const rt::Bitmap*>(&o);
    if (!b || !b->bitmapData() || !b->bitmapData()->valid() || textOf(o)) return;
    const Art* art = screen.art(*b->bitmapData());
    if (!art || !art->blank()) return;
    const rt::Rectangle face = o.getBounds(nullptr).intersection(clip).intersection(whole);
    if (face.width < kLeastFaceWidth || face.height < kLeastFaceHeight) return;
    // Whose face it is: a shared button's, or the widget a finger on its middle reaches, when that widget holds
    // the picture (a row of a list that answers, a part that answers on its own); the screen itself answering
    // a tap anywhere makes no button of its pictures.
    const view::components::DisplayButton* button = nullptr;
    for (auto p = o.parent(); p && !button; p = p->parent())
      if (auto* d = dynamic_cast<const view::components::DisplayButton*>(p.get()); d && d->background().get() == b)
        button = d;
    std::string owner = path;
    if (button) {
      if (const auto& label = button->label(); label && label->parent() && shows(*label) && textOf(*label)) return;
      owner = path.substr(0, path.rfind('/'));
    } else {
      auto target = stage.mouseTargetAt(face.x + face.width / 2, face.y + face.height / 2);
      if (!target || target.get() == screen.root.get() || !within(o, *target) || !within(*target, *screen.root))
        return;
      // In a row of a list that answers, a picture is a button's face where the row tells a part of its own
      // under it (a tap area that is not the whole row); elsewhere it is the row's look (its ground, its end
      // piece), and the row is the button, which says what it is by its words. Out of a list, the widget a
      // finger reaches answers on its own.
      const ui::ScrollPaneContent* list = nullptr;
      for (auto p = o.parent(); p && !list; p = p->parent())
        if (auto* l = dynamic_cast<const ui::ScrollPaneContent*>(p.get()); l && l->hasEventListener(ui::ScrollPaneContentEvent::Click))
          list = l;
      if (list) {
        const auto cells = shownRows(*list, clip);
        const auto row = std::find_if(cells.begin(), cells.end(), [&](const auto& cell) { return within(o, *cell); });
        const auto part = row == cells.end() ? std::nullopt : tapPartOf(**row, face);
        if (!part) return;
        // A word in the part says what it does, beside the face or on it.
        for (const rt::Rectangle& seen : sayings) {
          const rt::Rectangle in = seen.intersection(*part);
          if (!seen.isEmpty() && in.width * in.height >= kOnFaceShare * seen.width * seen.height) return;
        }
      } else {
        bool answers = false;
        for (const rt::DisplayObject* p = target.get(); p && p != screen.root.get() && !answers; p = p->parent().get())
          answers = answersTaps(*p);
        if (!answers) return;
      }
    }
    // A text or a picture that says something, standing on the face, says what the button does.
    for (const rt::Rectangle& seen : sayings) {
      const rt::Rectangle on = seen.intersection(face);
      const double least = std::min(seen.width * seen.height, face.width * face.height);
      if (!seen.isEmpty() && on.width * on.height >= kOnFaceShare * least) return;
    }
    out.push_back({owner, "a button with no word on it", art->path});
  });
  return out;
}

namespace {
// The size and a digest of a bitmap's pixels: two drawings alike give the same.
std::string fingerprint(const rt::BitmapData& data) {
  uint64_t digest = 14695981039346656037ull;
  for (uint32_t px : data.getVector({0, 0, double(data.width()), double(data.height())})) {
    digest ^= px;
    digest *= 1099511628211ull;
  }
  return std::to_string(data.width()) + "x" + std::to_string(data.height()) + ":" + std::to_string(digest);
}
}  // namespace

std::vector<Look> looksOf(const rt::Stage& stage, const Screen& screen) {
  std::vector<Look> out;
  if (!screen.root) return out;
  const rt::Rectangle whole{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  auto artPath = [&](const rt::Bitmap& b) -> std::string {
    const Art* art = screen.art && b.bitmapData() && b.bitmapData()->valid() ? screen.art(*b.bitmapData()) : nullptr;
    return art ? art->path : "";
  };
  walk(*screen.root, nameOf(*screen.root), whole, [&](const rt::DisplayObject& o, const std::string& path,
                                                      const rt::Rectangle& clip) {
    if (o.getBounds(nullptr).intersection(clip).isEmpty()) return;
    if (auto* button = dynamic_cast<const view::components::DisplayButton*>(&o)) {
      const auto& label = button->label();
      const bool labelled = label && label->parent().get() == button && shows(*label);
      const std::string word = labelled ? textOf(*label).value_or("no word") : "no label";
      const auto& face = button->background();
      const std::string faced = face && shows(*face) ? artPath(*face) : "";
      out.push_back({path, "button \"" + word + "\"" + (faced.empty() ? "" : " on " + faced)});
      return;
    }
    // A button's label is read with its button.
    if (auto* owner = o.parent() ? dynamic_cast<const view::components::DisplayButton*>(o.parent().get()) : nullptr;
        owner && owner->label().get() == &o)
      return;
    if (auto t = textOf(o)) {
      out.push_back({path, "\"" + *t + "\""});
      return;
    }
    if (auto* b = dynamic_cast<const rt::Bitmap*>(&o); b && isPicture(o) && screen.art) {
      if (const Art* art = screen.art(*b->bitmapData())) {
        if (art->says()) out.push_back({path, "picture " + art->path});
      } else if (dynamic_cast<const ui::BitmapSprite*>(&o)) {
        // A flattened copy of a drawing (a card's big picture with its profession and sect badges) is read by its
        // pixels: its badges are in them.
        out.push_back({path, "flattened picture " + fingerprint(*b->bitmapData())});
      }
    }
  });
  return out;
}

std::vector<Finding> secondOpeningFindings(const std::vector<Look>& first, const std::vector<Look>& second) {
  // What each path shows, in order: a path may name several widgets (rows of one kind, parts without names).
  std::vector<std::string> paths;
  std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>> byPath;
  for (const auto* looks : {&first, &second})
    for (const Look& l : *looks) {
      auto [it, added] = byPath.try_emplace(l.path);
      if (added) paths.push_back(l.path);
      (looks == &first ? it->second.first : it->second.second).push_back(l.shows);
    }
  auto joined = [](const std::vector<std::string>& shows) {
    if (shows.empty()) return std::string("nothing");
    std::string out;
    for (const auto& s : shows) out += (out.empty() ? "" : ", ") + s;
    return out;
  };
  // Numbers in a text may move with the clock between two openings (a countdown, a round); words, labels and
  // pictures not: the numbers in a picture's path tell one badge from another (a profession's, a sect's).
  auto words = [](std::vector<std::string> shows) {
    for (auto& s : shows) {
      std::string out;
      bool quoted = false;
      for (char c : s) {
        if (c == '"') quoted = !quoted;
        if (!quoted || !std::isdigit(static_cast<unsigned char>(c))) out += c;
        else if (out.empty() || out.back() != '#') out += '#';
      }
      s = std::move(out);
    }
    return shows;
  };
  std::vector<Finding> out;
  for (const auto& path : paths) {
    const auto& [before, after] = byPath.at(path);
    if (words(before) != words(after))
      out.push_back({path, "changes on a second opening", "first " + joined(before) + ", then " + joined(after)});
  }
  return out;
}

namespace {
// Where a hit area counts as over another's face: this far from every pixel its own widget shows (a round
// face's bare corners, a label's last letter are the widget's own reach), on this many points of the face.
constexpr double kHitReach = 6;
constexpr int kLeastHitPoints = 4;
// The step between the points of a face looked at.
constexpr double kFaceStep = 4;
// A drawing's fill this opaque or more shows what it covers no more.
constexpr double kOpaqueFill = kOpaque / 255.0;

// Something drawn, in the order it is drawn: a picture shows where its pixels are opaque, a drawing where its
// fill is, a text across its letters.
struct Ink {
  const rt::DisplayObject* object;
  rt::Rectangle box;  // in stage space, within what clips it
  rt::Matrix toLocal;
  const rt::BitmapData* pixels = nullptr;
  const rt::Graphics* drawing = nullptr;
};

bool inkAt(const Ink& ink, double x, double y) {
  if (!ink.box.contains(x, y)) return false;
  if (!ink.pixels && !ink.drawing) return true;
  const rt::Point p = ink.toLocal.transformPoint({x, y});
  if (ink.pixels) return (ink.pixels->getPixel32(int(std::floor(p.x)), int(std::floor(p.y))) >> 24) >= kOpaque;
  return ink.drawing->hitTest(p);
}

// A drawing whose fills hide what lies under them: a tap area drawn for taps only shows nothing.
bool showsFill(const rt::Graphics& g) {
  for (const auto& layer : g.layers()) {
    if (!layer.fill) continue;
    if (layer.fill->kind == rt::FillStyle::Kind::Bitmap) return true;
    if (layer.fill->kind == rt::FillStyle::Kind::Solid && layer.fill->alpha >= kOpaqueFill) return true;
    for (double a : layer.fill->gradient.alphas)
      if (layer.fill->kind == rt::FillStyle::Kind::Gradient && a >= kOpaqueFill) return true;
  }
  return false;
}

std::vector<Ink> inksOf(const rt::DisplayObject& root) {
  std::vector<Ink> out;
  walk(root, "", {-1e6, -1e6, 2e6, 2e6}, [&](const rt::DisplayObject& o, const std::string&, const rt::Rectangle& clip) {
    const rt::Matrix toLocal = o.concatenatedMatrix().inverted();
    const rt::Graphics* drawing = nullptr;
    if (auto* sprite = dynamic_cast<const rt::Sprite*>(&o)) drawing = sprite->graphicsOrNull();
    else if (auto* shape = dynamic_cast<const rt::Shape*>(&o)) drawing = shape->graphicsOrNull();
    if (drawing && !drawing->empty() && showsFill(*drawing))
      out.push_back({&o, toStage(o, drawing->bounds()).intersection(clip), toLocal, nullptr, drawing});
    if (auto* f = dynamic_cast<const rt::TextField*>(&o); f && !f->text().empty())
      out.push_back({&o, letters(*f).intersection(clip), toLocal});
    if (auto* b = dynamic_cast<const rt::Bitmap*>(&o); b && b->bitmapData() && b->bitmapData()->valid()) {
      const rt::Rectangle ink = b->bitmapData()->getColorBoundsRect(0xFF000000, 0, false);
      if (ink.isEmpty()) return;
      // A language text drawn as a picture reads across its letters, as a field does.
      if (textOf(o)) out.push_back({&o, toStage(o, ink).intersection(clip), toLocal});
      else out.push_back({&o, toStage(o, ink).intersection(clip), toLocal, b->bitmapData().get()});
    }
  });
  std::erase_if(out, [](const Ink& i) { return i.box.isEmpty(); });
  return out;
}
}  // namespace

std::vector<Finding> hitAreaFindings(rt::Stage& stage, const Screen& screen) {
  std::vector<Finding> out;
  if (!screen.root) return out;
  const rt::Rectangle whole{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  const auto inks = inksOf(*screen.root);
  struct Tappable {
    const rt::DisplayObject* object;
    std::string path;
    rt::Rectangle reach;  // its hit area's box
  };
  std::vector<Tappable> tappables;
  walk(*screen.root, nameOf(*screen.root), {-1e6, -1e6, 2e6, 2e6},
       [&](const rt::DisplayObject& o, const std::string& path, const rt::Rectangle& clip) {
         if (&o != screen.root.get() && answersTaps(o)) tappables.push_back({&o, path, o.getBounds(nullptr).intersection(clip)});
       });
  auto tappableOf = [&](const rt::DisplayObject* o) {
    return std::find_if(tappables.begin(), tappables.end(), [&](const Tappable& t) { return t.object == o; });
  };
  // What is shown on top at a point of the stage, of the screen's drawing.
  auto topAt = [&](double x, double y) -> const Ink* {
    for (auto it = inks.rbegin(); it != inks.rend(); ++it)
      if (inkAt(*it, x, y)) return &*it;
    return nullptr;
  };
  // Whether `widget` shows a pixel of its own near a point: what it draws reaches a finger aimed there.
  auto showsNear = [&](const rt::DisplayObject& widget, double x, double y) {
    for (const Ink& ink : inks) {
      if (!within(*ink.object, widget)) continue;
      for (double dx : {-kHitReach, 0.0, kHitReach})
        for (double dy : {-kHitReach, 0.0, kHitReach})
          if (inkAt(ink, x + dx, y + dy)) return true;
    }
    return false;
  };
  struct Over {
    const Tappable* widget;
    const Tappable* face;
    int points = 0;
    rt::Rectangle where;
  };
  std::vector<Over> overs;
  for (const Tappable& face : tappables) {
    rt::Rectangle box;
    for (const Ink& ink : inks)
      if (within(*ink.object, *face.object)) box = box.unionWith(ink.box);
    box = box.intersection(whole);
    // Only where another widget's hit area may reach.
    std::vector<const Tappable*> others;
    for (const Tappable& other : tappables)
      if (&other != &face && !within(*other.object, *face.object) && !within(*face.object, *other.object) &&
          !other.reach.intersection(box).isEmpty() && !other.reach.containsRect(whole))
        others.push_back(&other);
    if (others.empty()) continue;
    for (double y = box.y + kFaceStep / 2; y < box.bottom(); y += kFaceStep)
      for (double x = box.x + kFaceStep / 2; x < box.right(); x += kFaceStep) {
        if (std::none_of(others.begin(), others.end(), [&](const Tappable* t) { return t->reach.contains(x, y); })) continue;
        const Ink* top = topAt(x, y);
        if (!top || !within(*top->object, *face.object)) continue;
        auto target = stage.mouseTargetAt(x, y);
        if (!target || within(*target, *face.object) || !within(*target, *screen.root)) continue;
        // The widget that hears the tap there: the target or what holds it, short of what holds the face too.
        const Tappable* taker = nullptr;
        for (const rt::DisplayObject* p = target.get(); p && p != screen.root.get() && !within(*face.object, *p);
             p = p->parent().get())
          if (auto t = tappableOf(p); t != tappables.end()) {
            taker = &*t;
            break;
          }
        if (!taker || std::find(others.begin(), others.end(), taker) == others.end()) continue;
        if (showsNear(*taker->object, x, y)) continue;
        auto over = std::find_if(overs.begin(), overs.end(), [&](const Over& o) { return o.widget == taker && o.face == &face; });
        if (over == overs.end()) over = overs.insert(overs.end(), {taker, &face});
        ++over->points;
        over->where = over->where.unionWith({x - kFaceStep / 2, y - kFaceStep / 2, kFaceStep, kFaceStep});
      }
  }
  for (const Over& o : overs) {
    if (o.points < kLeastHitPoints) continue;
    // Named once, by the innermost widget whose face it reaches over.
    if (std::any_of(overs.begin(), overs.end(), [&](const Over& inner) {
          return &inner != &o && inner.widget == o.widget && inner.points >= kLeastHitPoints &&
                 within(*inner.face->object, *o.face->object);
        }))
      continue;
    out.push_back({o.widget->path, "hit area over the face of " + o.face->path,
                   measure("%.0f x %.0f px", o.where.width, o.where.height) +
                       measure(" from %.0f, %.0f", o.where.x, o.where.y)});
  }
  return out;
}

std::vector<Finding> doubleTapFindings(const std::string& action, const Played& once, const Played& doubleTap) {
  std::vector<Finding> out;
  auto counts = [](const std::vector<std::string>& names) {
    std::map<std::string, int> n;
    for (const auto& name : names) ++n[name];
    return n;
  };
  const auto single = counts(once.changes);
  for (const auto& [name, n] : counts(doubleTap.changes)) {
    const auto it = single.find(name);
    const int expected = it == single.end() ? 0 : it->second;
    if (n > expected)
      out.push_back({action, "a double tap sends a state change again",
                     name + " " + std::to_string(n) + " times, once " + std::to_string(expected)});
  }
  if (doubleTap.gains > once.gains)
    out.push_back({action, "a double tap shows gains again",
                   std::to_string(doubleTap.gains) + " panels, once " + std::to_string(once.gains)});
  return out;
}

std::vector<Finding> rewardFindings(const std::vector<ShownText>& texts, const std::vector<Carried>& carried,
                                    const std::string& panel) {
  std::vector<Finding> out;
  // The whole numbers a text shows ("+1500", "x2", "银两: 300").
  auto numbersIn = [](const std::string& text) {
    std::vector<int64_t> found;
    for (size_t i = 0; i < text.size();) {
      if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      // A number that runs on into letters or a decimal point is part of a word, not an amount.
      if (j - i < 19) found.push_back(std::stoll(text.substr(i, j - i)));
      i = j;
    }
    return found;
  };
  std::vector<std::pair<const ShownText*, std::vector<int64_t>>> shown;
  for (const ShownText& t : texts)
    if (!t.drawn.intersection(t.clip).isEmpty()) shown.emplace_back(&t, numbersIn(t.text));
  for (const Carried& c : carried) {
    if (c.amount <= 0) continue;
    const bool stands = std::any_of(shown.begin(), shown.end(), [&](const auto& s) {
      return std::find(s.second.begin(), s.second.end(), c.amount) != s.second.end();
    });
    if (stands) continue;
    // The line of the reward, when it shows 0: its label's text and the 0 after it.
    const auto zero = std::find_if(shown.begin(), shown.end(), [&](const auto& s) {
      return !c.what.empty() && s.first->text.find(c.what) != std::string::npos &&
             std::find(s.second.begin(), s.second.end(), 0) != s.second.end();
    });
    if (zero != shown.end())
      out.push_back({zero->first->path, "a reward shown as 0", c.what + " " + std::to_string(c.amount) + ": " + zero->first->text});
    else
      out.push_back({panel, "a reward not shown", c.what + " " + std::to_string(c.amount)});
  }
  return out;
}

std::vector<Finding> contrastFindings(const std::vector<ShownText>& texts, const std::vector<uint32_t>& shown,
                                      const std::vector<uint32_t>& bare, int width, int height) {
  std::vector<Finding> out;
  for (const ShownText& t : texts) {
    const rt::Rectangle seen = t.drawn.intersection(t.clip).intersection({0, 0, double(width), double(height)});
    if (seen.isEmpty()) continue;
    std::vector<double> ratios;
    const int x0 = int(std::floor(seen.x)), y0 = int(std::floor(seen.y));
    const int x1 = int(std::ceil(seen.right())), y1 = int(std::ceil(seen.bottom()));
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
        const uint32_t a = shown[size_t(y) * width + x], b = bare[size_t(y) * width + x];
        if ((a & 0xFFFFFF) == (b & 0xFFFFFF)) continue;
        const double la = luminance(a), lb = luminance(b);
        ratios.push_back((std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05));
      }
    // Too few letters drawn to judge (a dot, a space).
    if (ratios.size() < 12) continue;
    // The strongest tenth of the letters' pixels: the cores of the strokes, not their soft edges.
    const size_t at = ratios.size() * 9 / 10;
    std::nth_element(ratios.begin(), ratios.begin() + at, ratios.end());
    if (ratios[at] < kMinimumContrast) {
      char ratio[16];
      std::snprintf(ratio, sizeof(ratio), "%.1f", ratios[at]);
      out.push_back({t.path, "low contrast against what is behind it", std::string(ratio) + ":1, " + t.text + (t.id.empty() ? "" : " (" + t.id + ")")});
    }
  }
  return out;
}

}  // namespace screen_audit
