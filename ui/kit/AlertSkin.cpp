/*
 * Builds the alert's panel once and then refits it to its options and to the stage. reLoadConfig()
 * fills in the texts, attaches or detaches the buttons and ends in layout(), which places the
 * button row, scales the panel and centres it. Being attached to the panel is what marks a button
 * as shown, so layout() needs no flags of its own. A change of the stage rectangle runs layout()
 * alone.
 */
#include "ui/kit/AlertSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/text/HtmlText.h"
#include "engine/display/text/TextFormat.h"
#include "engine/value/Bind.h"
#include "ui/kit/AlertButton.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SheetLook.h"
#include "ui/kit/SkinType.h"

namespace ui {

// ---- AlertSkin

std::shared_ptr<AlertSkin> AlertSkin::create() {
  auto s = std::shared_ptr<AlertSkin>(new AlertSkin());
  s->build();
  return s;
}

void AlertSkin::build() {
  AlertSkin* s = this;
  s->mcBg_ = rt::Sprite::create();
  s->mcBg_->setName("mcBg");
  s->mcBg_->graphics().beginFill(0x000000, 0.5);
  s->mcBg_->graphics().drawRect(0, 0, 100, 100);
  s->mcBg_->graphics().endFill();
  addChild(mcBg_);
  s->theInfo_ = rt::Sprite::create();
  s->theInfo_->setName("theInfo");
  sheet::drawSheet(s->theInfo_->graphics(), kPanelWidth, kPanelHeight);
  addChild(theInfo_);
  s->titleTab_ = rt::Sprite::create();
  s->titleTab_->setName("titleTab");
  s->titleTab_->setY(kTabTop);
  // Added before the title field, so the title draws over the tab. The tab starts at -26 and is 40
  // high, so 14 units of it overlap the sheet.
  s->theInfo_->addChild(s->titleTab_);
  rt::TextFormat title;
  title.align = "center";
  title.size = kTitleSize;
  title.color = sheet::kInk;
  s->txTitle_ = rt::TextField::create();
  s->txTitle_->setName("txTitle");
  s->txTitle_->setMouseEnabled(false);
  s->txTitle_->setDefaultTextFormat(title);
  s->theInfo_->addChild(s->txTitle_);
  rt::TextFormat content = title;
  content.size = kContentSize;
  s->txContent_ = rt::TextField::create();
  s->txContent_->setName("txContent");
  s->txContent_->setX(20);
  s->txContent_->setY(kContentTop);
  s->txContent_->setWidth(kPanelWidth - 40);
  // 260 - 36 - 80 leaves 144, so the message ends at 180, clear of the buttons that start at 196.
  s->txContent_->setHeight(kPanelHeight - kContentTop - 80);
  s->txContent_->setWordWrap(true);
  s->txContent_->setMultiline(true);
  s->txContent_->setDefaultTextFormat(content);
  s->theInfo_->addChild(s->txContent_);
  s->fitTab();
  // Created without a parent: none of the three shows until reLoadConfig() attaches it.
  s->btYes_ = AlertButton::create();
  s->btNo_ = AlertButton::create();
  s->btExit_ = AlertButton::create();
  s->btYes_->setName("btYes");
  s->btNo_->setName("btNo");
  s->btExit_->setName("btExit");
  for (auto* b : {&s->btYes_, &s->btNo_, &s->btExit_}) (*b)->setY(kPanelHeight - 64);
}

void AlertSkin::initialize() {
  SkinSprite::initialize();
  txTitle_->setText("");
  txContent_->setText("");
  // sharedAs() needs an owning shared_ptr, so this cannot move into the constructor. The weak
  // binding keeps the stored listener from holding the skin alive.
  onStage_ = rt::bindWeak(sharedAs(this), &AlertSkin::onAddedToStage);
  addEventListener(rt::Event::ADDED_TO_STAGE, onStage_);
}

void AlertSkin::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  // The base goes first because the options are read back through this->vars(); the parameter
  // hides that accessor and has been moved from after this line.
  SkinSprite::reLoadConfig(std::move(vars));
  const rt::Object* o = this->vars().get();
  if (!o || isDestroyed()) return;
  SkinVer::applyFont(txTitle_);
  SkinVer::applyFont(txContent_);
  // A missing title or message leaves the present text alone, whereas a missing button text falls
  // back to the slot's default.
  if (o->has("titleText")) txTitle_->setText(o->get("titleText").toString());
  // Runs even without a new title, since applying the font can change the measured width.
  fitTab();
  if (o->has("contentText")) txContent_->setHtmlText(o->get("contentText").toString());
  struct Slot {
    std::shared_ptr<AlertButton>& button;
    const char* show;
    const char* text;
    const char* method;
    const char* fallback;
  };
  Slot slots[] = {{btYes_, "hasBtYes", "btYesText", "btYesMethod", "Yes"},
                  {btNo_, "hasBtNo", "btNoText", "btNoMethod", "No"},
                  {btExit_, "hasBtExit", "btExitText", "btExitMethod", "Exit"}};
  for (auto& s : slots) {
    if (optionTrue(s.show)) {
      theInfo_->addChild(s.button);
      s.button->setText(o->has(s.text) ? o->get(s.text).toString() : s.fallback);
      // A missing or non-function value stores an empty callback, which also replaces one from an
      // earlier load; the button then only closes the alert.
      rt::Value m = o->get(s.method);
      s.button->setMethod(m.isFunction() ? *m.asFunction() : rt::Function{});
    } else if (s.button->parent()) {
      theInfo_->removeChild(s.button);
    }
  }
  layout();
}

void AlertSkin::fitTab() {
  // The tab grows with a long title up to the sheet's width and stays centred on its top edge; a title
  // longer than that shrinks to fit the tab, so the sheet keeps its size and its centre.
  txTitle_->setScaleX(1);
  txTitle_->setScaleY(1);
  const double text = std::ceil(txTitle_->textWidth());
  // A text width of 100 asks for 148 and gets the minimum of 160 at full size. A width of 500 asks
  // for 548, is held to 422, and shrinks by 374 / 500 = 0.748 to fit between the paddings.
  const double width = std::clamp(text + 2 * kTabPadding, kTabWidth, kPanelWidth);
  const double room = width - 2 * kTabPadding;
  const double scale = text > room && text > 0 ? room / text : 1;
  titleTab_->setX(std::floor((kPanelWidth - width) / 2));
  sheet::drawTab(titleTab_->graphics(), width, kTabHeight);
  const double line = (std::ceil(txTitle_->textHeight()) + 4) * scale;
  // Sizes as drawn, so after the scale.
  txTitle_->setScaleX(scale);
  txTitle_->setScaleY(scale);
  txTitle_->setWidth(width);
  txTitle_->setHeight(line);
  txTitle_->setX(titleTab_->x());
  txTitle_->setY(std::floor(kTabTop + (kTabHeight - line) / 2));
}

// A stage 400 wide gives 360 and one 640 wide gives 544. layout() applies the same factors, so the
// two must change together.
int AlertSkin::panelWidthFor(double stageWidth) {
  double factor = stageWidth < 450 ? 0.9 : 0.85;
  return static_cast<int>(std::floor(factor * stageWidth));
}

// A row 320 wide starts at (422 - 320) / 2 = 51.
int AlertSkin::rowOffsetFor(double rowWidth) { return static_cast<int>(std::floor((kPanelWidth - rowWidth) / 2)); }

void AlertSkin::layout() {
  const rt::Rectangle& r = stageRect();
  if (optionTrue("showBg")) {
    mcBg_->setVisible(true);
    mcBg_->setX(r.x);
    mcBg_->setY(r.y);
    mcBg_->setWidth(r.width);
    mcBg_->setHeight(r.height);
  } else {
    mcBg_->setVisible(false);
  }
  double right = 0;
  bool any = false;
  std::vector<AlertButton*> shown;
  // Two passes: the row is first laid out from 0 with gaps of 10, because its full width, needed
  // for centring, is known only after the last button.
  for (auto* b : {btYes_.get(), btNo_.get(), btExit_.get()}) {
    if (!b->parent()) continue;
    double at = any ? right + 10 : 0;
    b->setX(at);
    right = at + b->width();
    any = true;
    shown.push_back(b);
  }
  if (any) {
    int offset = rowOffsetFor(right);
    for (auto* b : shown) b->setX(b->x() + offset);
  }
  // An empty stage rectangle leaves the panel's scale and position as they are until a later
  // layout.
  if (r.width > 0) {
    double factor = r.width < 450 ? 0.9 : 0.85;
    theInfo_->setScaleX(1);
    theInfo_->setScaleY(1);
    // The sheet with its rim decides the size, never the tab above it.
    double w = std::floor(factor * r.width);
    double scale = w / (kPanelWidth + sheet::kBorderWidth);
    theInfo_->setScaleX(scale);
    theInfo_->setScaleY(scale);
    theInfo_->setX(std::floor(r.x + (r.width - w) / 2));
    // The height is read after scaling, so centring uses the panel's size on the stage.
    theInfo_->setY(std::floor(r.y + (r.height - theInfo_->height()) / 2));
  }
}

void AlertSkin::stageRectChange() {
  SkinSprite::stageRectChange();
  layout();
}

void AlertSkin::destroy() {
  if (isDestroyed()) return;
  // Also detaches the buttons, so a later layout() finds no parent and skips them.
  for (auto* b : {&btYes_, &btNo_, &btExit_}) (*b)->destroy();
  if (onStage_) removeEventListener(rt::Event::ADDED_TO_STAGE, onStage_);
  onStage_ = {};
  if (mcBg_) removeChild(mcBg_);
  mcBg_.reset();
  mcBg_ = rt::Sprite::create();  // layouts after destroy touch a detached stand-in
  SkinSprite::destroy();
}

}  // namespace ui
