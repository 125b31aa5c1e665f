/*
 * Runs one gain animation at a time as a chain of steps: playResult clears the last play, build
 * lays out the rows and grows the backdrop, hold waits, fly sends the icons off and end tidies up.
 * Each step is started by the tween or delay of the one before, or by a tap while holding. The
 * bitmaps and fields are made once and reused, so cleanUp and end must undo what a play did to
 * them. play_ numbers the plays, and a step queued under an older number is ignored. The over
 * callback is taken out of its member before it runs, so it cannot run twice.
 */
#include "game/view/prize/GetPrizeResultView.h"

#include "engine/display/MouseEvent.h"
#include "engine/display/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/prize/PrizeKeys.h"
#include "ui/language/LanguageApi.h"
#include "ui/language/LanguageManage.h"
#include "ui/language/StyleRecord.h"
#include "ui/tween/LiteManage.h"
#include "ui/tween/TweenSubscription.h"

namespace view::prize {
namespace {

std::shared_ptr<rt::Bitmap> picture(std::string_view path) { return rt::Bitmap::create(services().picture(path)); }

std::shared_ptr<rt::TextField> textField() {
  auto field = rt::TextField::create();
  field->setMouseEnabled(false);
  return field;
}

// Unbinds a field from the language pack and clears what it showed.
void release(const std::shared_ptr<rt::TextField>& field) {
  ui::language().removeField(field);
  field->setText("");
}

// Accepts null and parts that have no parent, so callers need not know whether a part is on show.
void takeOff(const std::shared_ptr<rt::DisplayObject>& d) {
  if (auto p = d ? d->parent() : nullptr) p->removeChild(d);
}

// A field of the gains record that gets a row: present and not 0.
bool counts(const rt::Object& gains, std::string_view field) {
  const rt::Value* v = gains.find(std::string(field));
  return v && !v->isNullish() && v->toNumber() != 0;
}

}  // namespace

std::shared_ptr<GetPrizeResultView> GetPrizeResultView::create() {
  auto panel = std::shared_ptr<GetPrizeResultView>(new GetPrizeResultView());
  panel->makeParts();
  return panel;
}

GetPrizeResultView::GetPrizeResultView() = default;

GetPrizeResultView::~GetPrizeResultView() { cancelHold(); }

void GetPrizeResultView::makeParts() {
  // kinds_ gets the same order as kKinds; bindLabels and build pair the two by index.
  for (const auto& kind : keys::kKinds) {
    Row row{picture(kind.icon), textField(), textField()};
    resetNumber(row.number);
    kinds_.push_back(std::move(row));
  }
  itemsIcon_ = picture(keys::kPicItems);
  title_ = picture(keys::kPicTitle);
  title_->setX(kTitleX);
  title_->setY(kTitleY);
  backdrop_ = picture(keys::kPicBackdrop);
  backdrop_->setName("backdrop");
  topBar_ = picture(keys::kPicEdgeBar);
  topBar_->setName("topBar");
  bottomBar_ = rt::Bitmap::create(topBar_->bitmapData());
  bottomBar_->setName("bottomBar");
  itemsField_ = textField();
  itemsField_->setName("items");
  resetItems();
  // A tap on the panel itself: its own listener.
  tap_ = rt::makeFunction([this](rt::Args) { flyIfHolding(); });
}

// The number is taken when the step is queued: a step queued in play 4 finds play_ at 5 once a new
// play has begun, and stepOf drops it.
std::function<void()> GetPrizeResultView::ofThisPlay(void (GetPrizeResultView::*step)()) {
  return tap(&GetPrizeResultView::stepOf, step, play_);
}

void GetPrizeResultView::stepOf(void (GetPrizeResultView::*step)(), unsigned play) {
  if (play_ == play) (this->*step)();
}

void GetPrizeResultView::flyIfHolding() {
  if (phase_ == Phase::Holding) fly();
}

void GetPrizeResultView::resetNumber(const std::shared_ptr<rt::TextField>& field) {
  field->setWidth(kNumberWidth);
  field->setHeight(0);
  field->setMouseEnabled(false);
}

void GetPrizeResultView::resetItems() {
  itemsField_->setMultiline(true);
  itemsField_->setWordWrap(true);
}

void GetPrizeResultView::playResult(const rt::Value& gains, const game::control::GainsPanel& panel) {
  auto target = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel.on.lock());
  // Checked before anything is touched, so a call without a usable target or record leaves a
  // running play as it is.
  if (!target || !gains.asObject()) return;
  cleanUp();
  // Must come before the new callback is stored below, as it runs the one left by an interrupted
  // play. After a finished play the member is already empty and nothing runs.
  runOver();
  listenForTap(false);
  container = target;
  enterFunction = panel.onEnter;
  callback = panel.onOver;
  globalX = panel.targetX;
  globalY = panel.targetY;
  offsetY = panel.top;
  build(gains);
}

void GetPrizeResultView::cleanUp() {
  // Bumped first, so steps still queued by the earlier play are stale from here on.
  ++play_;
  // An earlier hold would otherwise cut this play's growth short.
  cancelHold();
  auto& tweens = frame::g::tweens();
  for (int i = 0; i < numChildren(); ++i) tweens.killTweensOf(getChildAt(i));
  for (const auto& icon : icons_) {
    tweens.killTweensOf(icon);
    takeOff(icon);
    // The flight fades the icon to 0 and the same bitmap serves later plays, so it has to be made
    // opaque again.
    icon->setAlpha(1);
  }
  icons_.clear();
  for (const auto& number : numbersInUse_) {
    release(number);
    takeOff(number);
  }
  numbersInUse_.clear();
  release(itemsField_);
  labels_.clear();
  tweens.killTweensOf(backdrop_);
  // Back to 1 so that growth starts from a thin strip, and so that build measures the rows and not
  // the last play's full backdrop.
  backdrop_->setHeight(1);
  for (const auto& row : kinds_) resetNumber(row.number);
  resetItems();
}

void GetPrizeResultView::runOver() {
  // Moved out and cleared before the call: the callback may start a new play, whose own runOver
  // must then find nothing to run.
  rt::Function over = std::move(callback);
  callback = {};
  if (!over) return;
  over();
  log(frame::LogType::_UserAction, keys::kLogOver, this);
}

void GetPrizeResultView::bindLabels() {
  if (labelsBound_) return;
  labelsBound_ = true;
  for (size_t k = 0; k < kinds_.size(); ++k) {
    kinds_[k].label->setAutoSize("left");
    kinds_[k].number->setAutoSize("left");
    ui::language().setField(kinds_[k].label, std::string(keys::kKinds[k].label));
  }
}

void GetPrizeResultView::build(const rt::Value& gains) {
  removeChildren();
  bindLabels();
  if (rt::Function enter = std::move(enterFunction)) {
    enterFunction = {};
    enter();
    log(frame::LogType::_UserAction, keys::kLogEnter, this);
  }
  isPlaying_ = true;
  phase_ = Phase::Growing;
  // If the container has gone meanwhile the panel is not attached, but the steps still run and the
  // over callback is still reached.
  if (auto target = container.lock()) target->addChild(sharedAs(this));
  addChild(backdrop_);
  addChild(title_);

  const rt::Object& record = *gains.asObject();
  const double titleHeight = title_->height();
  for (size_t k = 0; k < kinds_.size(); ++k) {
    const auto& kind = keys::kKinds[k];
    if (!counts(record, kind.field)) continue;
    const Row& row = kinds_[k];
    // Counts the rows placed so far, not the kinds, so skipped kinds leave no gap. With only exp
    // and gold, exp gets 0 and gold 1, and their icons sit 15 and 15 + 35 = 50 below the title's
    // height.
    const double i = static_cast<double>(icons_.size());
    row.icon->setX(kIconX);
    row.icon->setY(titleHeight + kIconTop + kRowStep * i);
    row.label->setX(kLabelX);
    row.label->setY(titleHeight + kLabelTop + kRowStep * i);
    ui::language().setField(row.number, std::string(keys::kTextAmount), {*record.find(std::string(kind.field))});
    // Depends on the label's measured width, which is why bindLabels has to run before the rows
    // are laid out.
    row.number->setX(row.label->x() + row.label->width() + kNumberGap);
    row.number->setY(row.label->y() + kNumberDrop);
    addChild(row.icon);
    addChild(row.label);
    addChild(row.number);
    icons_.push_back(row.icon);
    labels_.push_back(row.label);
    numbersInUse_.push_back(row.number);
  }
  const rt::Value* card = record.find(std::string(keys::kItemsField));
  if (card && !card->isNullish() && !card->toString().empty()) {
    rt::TextFormat format;
    format.leading = kItemsLineSpacing;
    // The lines' size is the text's own, as a bound text would draw it.
    auto& language = ui::language();
    const ui::StyleRecord style =
        language.api().CopyIdToSetText(language.allDefaultInfo().get(), std::string(keys::kTextItems));
    if (style.size && *style.size > 0) format.size = *style.size;
    itemsField_->setDefaultTextFormat(format);
    // The award's lines are markup of their own (each name in its quality's colour, its names escaped when
    // they were made): drawn as such, never as their tags.
    itemsField_->setHtmlText(lang(keys::kTextItems, {*card}));
    // The items take the slot after the last amount row: after two rows that is 20 + 2 × 35 = 90
    // below the title's height.
    const double y = titleHeight + kLabelTop + kRowStep * static_cast<double>(icons_.size());
    itemsIcon_->setX(kIconX);
    itemsIcon_->setY(y);
    itemsField_->setX(kLabelX);
    itemsField_->setY(y);
    // The width has to be set before textHeight is read, as the wrapping and so the number of
    // lines depend on it.
    itemsField_->setWidth(kItemsWidth);
    itemsField_->setHeight(itemsField_->textHeight() + kItemsPadding);
    addChild(itemsIcon_);
    addChild(itemsField_);
    icons_.push_back(itemsIcon_);
    labels_.push_back(itemsField_);
  }
  // Centred only now, because width() covers the children added above: a panel 400 wide on a stage
  // of 640 goes to x 120.
  setX((services().settings().stageWidth() - width()) / 2);
  setY(offsetY);

  rt::TweenVars grow;
  // Measured while the backdrop is still 1 high, so the rows set the value: 200 of content gives a
  // backdrop of 230.
  grow.set("height", height() + kBackdropExtra);
  grow.ease = rt::Ease::quadOut();
  grow.onComplete = ofThisPlay(&GetPrizeResultView::hold);
  // The time grows with the number of icons: three take 0.05 × 3 = 0.15 seconds, and none gives a
  // duration of 0.
  frame::g::tweens().to(backdrop_, kGrowSecondsPerIcon * static_cast<double>(icons_.size()), std::move(grow));
}

void GetPrizeResultView::hold() {
  phase_ = Phase::Holding;
  topBar_->setX(0);
  topBar_->setY(0);
  bottomBar_->setX(0);
  // The backdrop has its full height only after growing, so the bar can be set on its lower edge
  // here and not in build.
  bottomBar_->setY(backdrop_->height() - bottomBar_->height());
  addChild(topBar_);
  addChild(bottomBar_);
  listenForTap(true);
  // The subscription is kept so that a tap, a new play or the destructor can call off the wait.
  hold_ = ui::tweenSubscription(
      frame::g::tweens().delayedCall(kHoldSeconds, ofThisPlay(&GetPrizeResultView::flyIfHolding)));
}

void GetPrizeResultView::fly() {
  listenForTap(false);
  cancelHold();
  phase_ = Phase::Flying;
  for (const auto& label : labels_) takeOff(label);
  for (const auto& number : numbersInUse_) takeOff(number);
  takeOff(title_);
  // Holds for the length of the flight; end sets it back to 1.
  ui::LiteManage::setTimeScale(kQueuedTweenScale);
  auto sys = services().settings();
  // Shifts the target by half of what the visible width exceeds the stage width. With edges at -60
  // and 700 and a stage of 640 that is (760 - 640) / 2 = 60, so a target x of 320 becomes 380.
  const double stageX = globalX + (static_cast<double>(sys.stageEndX()) - sys.stageStartX() - sys.stageWidth()) / 2;
  // The icons are children of this panel, so their tweens need the point in the panel's own
  // coordinates.
  const rt::Point target = globalToLocal(rt::Point{stageX, globalY});
  for (size_t i = 0; i < icons_.size(); ++i) {
    rt::TweenVars vars;
    vars.set("x", target.x).set("y", target.y).set("alpha", 0);
    vars.delay = kFlightStagger * static_cast<double>(i);
    vars.ease = rt::Ease::quadOut();
    // All flights last equally long and the last icon starts latest, so it alone reports the end:
    // with three icons it starts at 0.2 and lands at 1.2 seconds.
    if (i + 1 == icons_.size()) vars.onComplete = ofThisPlay(&GetPrizeResultView::end);
    icons_[i]->setAlpha(1);
    frame::g::tweens().to(icons_[i], kFlightSeconds, std::move(vars));
  }
  takeOff(topBar_);
  takeOff(bottomBar_);
  takeOff(backdrop_);
  // Without icons there is no tween to call end, so a record with nothing to show is finished
  // here.
  if (icons_.empty()) end();
}

void GetPrizeResultView::end() {
  ui::LiteManage::setTimeScale(1);
  takeOff(sharedAs(this));
  auto& tweens = frame::g::tweens();
  for (int i = 0; i < numChildren(); ++i) tweens.killTweensOf(getChildAt(i));
  // The lists keep their entries until the next cleanUp; only the parts are taken off and reset.
  for (const auto& icon : icons_) {
    tweens.killTweensOf(icon);
    takeOff(icon);
    icon->setAlpha(1);
  }
  for (const auto& number : numbersInUse_) {
    release(number);
    takeOff(number);
  }
  release(itemsField_);
  // The play is over before the over callback runs: it may start the next one.
  listenForTap(false);
  isPlaying_ = false;
  phase_ = Phase::Idle;
  globalX = globalY = 0;
  cancelHold();
  runOver();
}

void GetPrizeResultView::listenForTap(bool on) {
  // The flag keeps the listener from being added twice or removed when absent, as several steps
  // switch it off without checking.
  if (on == listening_) return;
  listening_ = on;
  if (on)
    addEventListener(rt::MouseEvent::CLICK, tap_);
  else
    removeEventListener(rt::MouseEvent::CLICK, tap_);
}

void GetPrizeResultView::cancelHold() { hold_.reset(); }

}  // namespace view::prize
