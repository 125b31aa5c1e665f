/*
 * Builds a message box and lays it out again as texts, displays and buttons are added. layout
 * stacks the content from top to bottom: text, added displays, then buttons; the height reached
 * becomes the height of the box. Each resize ends in centre, which moves the alert and then
 * redraws the veil for the new position. The cross is made when the alert enters the stage and
 * disposed with the buttons when it leaves.
 */
#include "game/view/components/GameAlert.h"

#include <algorithm>
#include <cmath>

#include "engine/value/Bind.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/text/TextFormat.h"
#include "engine/display/text/TextFormatAlign.h"
#include "engine/tween/TweenManager.h"
#include "frame/event/EventManage.h"
#include "frame/factory/PooledDisplay.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/enums/ButtonSkinType.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ButtonSkins.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/components/MakeControl.h"
#include "ui/kit/SheetLook.h"
#include "ui/language/LanguageManage.h"

namespace view::components {

namespace {
constexpr double kTitleSize = 26, kContentSize = 22;
}  // namespace

// One stored function serves both adding and removing the click listener, since removal has to
// name the same function that was added.
GameAlert::GameAlert()
    : tapClose_(rt::makeFunction([this](rt::Args) { close(true); })) {
  isAlert = true;
}

void GameAlert::build() {
  mcBg_ = GameAlertBg::create();
  mcBg_->setName("mcBg");
  addChild(mcBg_);
  txTitle_ = rt::TextField::create();
  txTitle_->setName("txTitle");
  txTitle_->setY(kTitleY);
  txTitle_->setHeight(kTitleHeight);
  txTitle_->setMouseEnabled(false);
  // The heading and the text stand in the middle of the box, at any box width, in the sheet's ink.
  rt::TextFormat centred;
  centred.align = rt::TextFormatAlign::CENTER;
  centred.color = ui::sheet::kInk;
  centred.size = kTitleSize;
  txTitle_->setDefaultTextFormat(centred);
  addChild(txTitle_);
  txContent_ = rt::TextField::create();
  txContent_->setName("txContent");
  txContent_->setY(kContentY);
  txContent_->setMouseEnabled(false);
  centred.size = kContentSize;
  txContent_->setDefaultTextFormat(centred);
  addChild(txContent_);
  sizeWidth(kWidth);
  // The empty box starts 86 high: the text's top at 56 plus a margin of 30.
  mcBg_->drawBox(kWidth, kContentY + 30);
}

// One button stands at half the width, 250 in a box of 500. Two share a row at 155 and 360, and
// four use the same two columns twice, so index 2 is back at 155. For three buttons the index must
// stay below 3.
double GameAlert::buttonX(int n, int index, double width) {
  switch (n) {
    case 1: return std::trunc(width / 2);
    case 3: return (double[]){100, 282, 460}[index];
    default: return index % 2 == 0 ? 155 : 360;
  }
}

void GameAlert::sizeWidth(double width) {
  width_ = width;
  txTitle_->setWidth(width);
  txContent_->setWidth(width);
  mcBg_->drawBox(width, mcBg_->boxHeight());
}

void GameAlert::moduleInit() {
  titlePicture_ = frame::FBitmap::instance(services().picture(keys::kPicAlertTitle));
  titlePicture_->setName("titlePicture");
  titlePicture_->setY(kTitlePictureTop);
  // Index 1 puts the picture just above the background and below the texts; the min keeps the
  // index valid if there are fewer children.
  addChildAt(titlePicture_, std::min<int>(1, numChildren()));
}

void GameAlert::moduleAddStage() {
  btnClose_ = makeDisplayButton();
  btnClose_->setName("btnClose");
  btnClose_->setButtonByType(enums::ButtonSkinType::BTN_CLOSE_RED, "");
  btnClose_->mouseListener(tap(&GameAlert::close, true));
  btnClose_->setX(kCloseX);
  btnClose_->setY(kCloseY);
  addChild(btnClose_);
  if (titlePicture_) {
    double w = titlePicture_->bitmapData() ? titlePicture_->bitmapData()->width() : 0;
    // A picture 200 wide in a box of 500 starts at 150. With no bitmap the width counts as 0.
    titlePicture_->setX((width_ - w) / 2);
  }
  centre();
}

void GameAlert::moduleDelStage() {
  for (auto& b : buttons_)
    if (b) b->dispose();
  setClickClose(false);
  if (mcBg_->parent()) removeChild(mcBg_);
  if (btnClose_) btnClose_->dispose();
}

// Taps pass true and are heard; the timed close passes false and is silent.
void GameAlert::close(bool withSound) {
  // Once: the tap on the cross also reaches the alert's own tap-to-close as it bubbles, and a timed close may
  // come after a tap.
  if (!parent()) return;
  scene::closeWindow(sharedAs(this));
  if (withSound) services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
}

void GameAlert::centre() {
  double h = mcBg_->boxHeight();
  // On the 640 wide layout a box of 500 stands at x 70, and one of 565 at 37, the half pixel being
  // cut off.
  setX(std::trunc((640 - width_) / 2));
  setY(std::trunc((services().settings().stageHeight() - h) / 2));
  drawVeil();
  // Adding the cross again brings it to the front, above texts and displays added since.
  if (btnClose_ && btnClose_->parent().get() == this) addChild(btnClose_);
}

void GameAlert::drawVeil() {
  auto sys = services().settings();
  auto& g = graphics();
  g.clear();
  g.beginFill(0xFFFFFF, 0.3);
  // Graphics are drawn in the alert's own coordinates, so its position is subtracted to reach the
  // stage's corner. The veil must therefore be redrawn after each move.
  g.drawRect(sys.stageStartX() - x(), sys.stageStartY() - y(), sys.stageEndX(), sys.stageEndY());
  g.endFill();
}

void GameAlert::setTitle(const std::string& text) {
  title_ = text;
  addChild(txTitle_);
  ui::language().setField(txTitle_, std::string(keys::kTextAlertTitle), {rt::Value(text)});
  // The title's line stands in the middle of the tab picture.
  const double tab = titlePicture_ && titlePicture_->bitmapData() ? titlePicture_->height() : kTitleHeight;
  // A text 28.2 high gives 29 + 4 = 33, never more than 36. In a tab 61 high that line then starts
  // at -32 + 14 = -18.
  const double line = std::min(kTitleHeight, std::ceil(txTitle_->textHeight()) + 4);
  txTitle_->setHeight(line);
  txTitle_->setY(std::floor(kTitlePictureTop + (tab - line) / 2));
}

void GameAlert::setContent(const std::string& text) {
  content_ = text;
  txContent_->setMultiline(true);
  txContent_->setWordWrap(true);
  txContent_->setAutoSize("center");
  addChild(txContent_);
  ui::language().setField(txContent_, std::string(keys::kSweepDontAsk), {rt::Value(text)});
  // Measured after the text is set, because the field grows with its wrapped lines. layout later
  // replaces this height when displays or buttons follow.
  mcBg_->drawBox(width_, txContent_->y() + txContent_->height() + 30);
  centre();
}

void GameAlert::addDisplay(const std::shared_ptr<rt::DisplayObject>& obj) {
  // The container is made on first use, so displayContent() gives null until then. A null display
  // still creates it.
  if (!contentSprite_) {
    contentSprite_ = rt::Sprite::create();
    contentSprite_->setName("contentSprite");
  }
  if (obj) contentSprite_->addChild(obj);
  addChild(contentSprite_);
  layout();
}

void GameAlert::addButton(const std::string& languageId, rt::Function handler, int32_t skinType) {
  int slot = 0;
  while (slot < 4 && buttons_[slot]) ++slot;
  // A fifth button is dropped without notice.
  if (slot == 4) return;
  auto b = makeDisplayButton();
  b->setName("bt" + std::to_string(slot + 1));
  // Stored before layout runs, because layout counts the filled slots to choose the width and the
  // button places.
  buttons_[slot] = b;
  layout();
  b->setButtonByType(skinType, languageId);
  b->setEnabled(true);
  b->mouseListener(std::move(handler));
  addChild(b);
}

void GameAlert::layout() {
  int n = 0;
  for (const auto& b : buttons_)
    if (b) ++n;
  // The width comes first: the text wraps to it, and the height of the wrapped text sets where
  // everything below begins.
  sizeWidth(n == 3 ? kWidthThree : kWidth);
  if (contentSprite_) contentSprite_->setX(std::trunc((width_ - contentSprite_->width()) / 2));
  setTitle(title_);
  setContent(content_);
  double cursor = txContent_->y() + txContent_->height() + 30;
  if (contentSprite_) {
    // The container's top, not its origin, goes to the cursor.
    auto bounds = contentSprite_->getBounds(contentSprite_.get());
    contentSprite_->setY(cursor - bounds.y);
    cursor += contentSprite_->height() + 30;
    addChild(contentSprite_);
  }
  if (n > 0) {
    // With a text 40 high and no displays the cursor is at 126, so the buttons stand at 156 and
    // the box ends at 206. Four buttons add a second row at 236 and the box ends at 286.
    cursor += 30;
    for (int i = 0; i < n; ++i) {
      bool secondRow = n == 4 && i >= 2;
      buttons_[i]->setX(buttonX(n, i, width_));
      buttons_[i]->setY(secondRow ? cursor + 80 : cursor);
    }
    if (n == 4) cursor += 80;
    cursor += 50;
  }
  mcBg_->drawBox(width_, cursor);
  centre();
}

void GameAlert::setClickClose(bool value) {
  clickClose_ = value;
  if (value)
    addEventListener(rt::MouseEvent::CLICK, tapClose_);
  else
    removeEventListener(rt::MouseEvent::CLICK, tapClose_);
}

void GameAlert::setAutoClose(uint32_t ms) {
  autoClose_ = ms;
  // Ends when the alert leaves, so a closed alert opened again is not closed by the old time.
  after(ms, [this] { close(false); });
}

void GameAlert::setCloseBtnVisible(bool value) {
  // The cross exists only once the alert has entered the stage; an earlier call has no effect.
  if (btnClose_) btnClose_->setVisible(value);
}

}  // namespace view::components
