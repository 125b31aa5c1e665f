#include "game/view/guide/UserGuidView.h"

#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"
#include "engine/display/text/TextFormat.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/guide/GuideArrow.h"
#include "game/view/guide/GuideKeys.h"
#include "game/view/guide/UserGuideData.h"

namespace view::guide {

namespace {

constexpr double kDialogX = 0;
constexpr double kDialogStartY = 300;
// The figure stands inside the stage's left edge, clear of the name beside it (the design's 52 px to the
// left counted on the margin of its own picture).
constexpr double kFigureX = 0, kFigureY = -160;
constexpr double kEyesX = kFigureX + 38, kEyesY = kFigureY + 52;
constexpr double kNameX = 150, kNameY = 20, kNameW = 200, kNameH = 30;
constexpr double kSayX = 150, kSayY = 52, kSayW = 480, kSayH = 100;
// Light on the dialog's dark panel, at the size the stage's texts read at.
constexpr uint32_t kNameColour = 0xFFD36A, kSayColour = 0xFFF4DC;
constexpr double kNameSize = 22, kSaySize = 24;
constexpr double kBoxLine = 4;
constexpr uint32_t kBoxColour = 0xFFFF1E;
constexpr double kBoxCorner = 10;
// Between the box and a dialog moved off it.
constexpr double kDialogGap = 8;
constexpr double kStillMs = 100;
constexpr int kStillChecks = 3;
constexpr double kAdvanceCheckMs = 500;
constexpr double kBlinkAfterAdvanceMs = 2000;
constexpr double kBlinkMs = 80;
constexpr double kBlinkPauseMs = 3000;
constexpr int kArrowFps = 12;

std::string stepKey(int32_t flow, int32_t step) { return std::to_string(flow) + "_" + std::to_string(step); }

}  // namespace

std::shared_ptr<UserGuidView> UserGuidView::create() {
  auto view = std::shared_ptr<UserGuidView>(new UserGuidView());
  view->registerBridges();
  return view;
}

UserGuidView::UserGuidView() {
  setName(std::string(keys::kItemUserGuide));
  // It handles no touch: a tap on the arrow or the dialog reaches the screen beneath.
  setMouseEnabled(false);
  setMouseChildren(false);
  isAlert = true;
}

UserGuidView::~UserGuidView() = default;

void UserGuidView::registerBridges() {
  // Made before the stage adds the overlay and kept for its whole life, so not in the screen's bag.
  rt::Value owner(shared_from_this());
  auto& event = frame::g::event();
  auto on = [&](std::string_view key, auto member) { bridges_.push_back(event.addEventBridge(owner, key, tap(member))); };
  on(keys::kSetGuideFlow, &UserGuidView::setFlow);
  on(keys::kShowGuide, &UserGuidView::showGuide);
  on(keys::kCloseGuide, &UserGuidView::closeGuide);
  on(keys::kSwitchModule, &UserGuidView::viewChanged);
  on(keys::kPopWindow, &UserGuidView::viewChanged);
  // The box is drawn whether or not the stage has added the overlay yet.
  buildDialog();
}

void UserGuidView::moduleInit() {}

void UserGuidView::buildDialog() {
  if (dialog_) return;
  box_ = rt::Shape::create();
  box_->setName("box");
  addChild(box_);
  dialog_ = rt::Sprite::create();
  dialog_->setName("dialog");
  dialog_->setX(kDialogX);
  dialog_->setY(kDialogStartY);
  if (auto border = kit::picture(*dialog_, {.art = keys::kPicBorder, .scale = 2})) border->setName("border");
  kit::picture(*dialog_, {.x = kFigureX, .y = kFigureY, .art = keys::kPicFigure});
  eyes_ = kit::picture(*dialog_, {.x = kEyesX, .y = kEyesY, .art = keys::kPicEyes});
  if (eyes_) eyes_->setVisible(false);
  name_ = kit::field(*dialog_, {.name = "name", .x = kNameX, .y = kNameY, .w = kNameW, .h = kNameH});
  name_->setDefaultTextFormat(rt::TextFormat(std::nullopt, kNameSize, kNameColour, true));
  name_->setText(lang(keys::kTextName));
  say_ = kit::field(*dialog_, {.name = "say", .x = kSayX, .y = kSayY, .w = kSayW, .h = kSayH, .wrap = true});
  say_->setDefaultTextFormat(rt::TextFormat(std::nullopt, kSaySize, kSayColour));
}

std::shared_ptr<ui::BitmapMovie> UserGuidView::arrow(int32_t dir) {
  auto& a = arrows_[static_cast<size_t>(dir - 1)];
  if (!a) {
    a = ui::BitmapMovie::create(GuideArrow::source(dir), kArrowFps);
    if (a) a->setName("arrow" + std::to_string(dir));
  }
  return a;
}

void UserGuidView::clearDrawing() {
  box_->graphics().clear();
  boxCorner_.reset();
  drawnStep_.reset();
  for (auto& a : arrows_) {
    if (!a) continue;
    a->stop();
    if (a->parent()) a->parent()->removeChild(a);
  }
}

void UserGuidView::setFlow(const std::string& key, const std::string& view) {
  auto found = UserGuideData::lookUp(key, view);
  flow_ = found.flow;
  step_ = found.step;
  awaited_ = found.awaited;
}

void UserGuidView::showGuide() {
  if (periodic_.active()) return;
  periodic_ = frame::g::event().addFPSEnterFrame(1, tap(&UserGuidView::check));
}

void UserGuidView::closeGuide() {
  blinkStart_.reset();
  blinkNext_.reset();
  if (eyes_) eyes_->setVisible(false);
  periodic_.reset();
  delayed_.clear();
  clearDrawing();
  if (dialog_->parent()) removeChild(dialog_);
  remembered_.reset();
  stillCount_ = 0;
  voicePlayed_ = false;
}

void UserGuidView::viewChanged(const std::string& item) {
  if (awaited_.empty()) {
    closeGuide();
    return;
  }
  if (item != awaited_) {
    awaited_.clear();
    closeGuide();
    return;
  }
  setFlow(stepKey(flow_, step_ + 1), "");
  closeGuide();
  showGuide();
  checkLater(kAdvanceCheckMs);
  check();
  if (auto* loop = frame::g::loopOrNull()) blinkStart_ = loop->setTimeout(kBlinkAfterAdvanceMs, [this] { startBlink(); });
}

void UserGuidView::checkLater(double ms) {
  rt::FrameLoop* loop = frame::g::loopOrNull();
  if (!loop) return;
  // Each delayed check only reads the current flow; closing drops them all.
  delayed_.push_back(loop->setTimeout(ms, tap(&UserGuidView::check)));
}

void UserGuidView::check() {
  // A pointer stands only for the step that is on: another step's drawing goes first.
  if (drawnStep_ && *drawnStep_ != std::pair{flow_, step_}) forgetAnchor();
  if (flow_ == 0 || step_ == 0) return;
  auto anchor = model::GuideAnchors::the().find(static_cast<uint32_t>(flow_), static_cast<uint32_t>(step_));
  if (!anchor) return;
  auto read = services().read();
  const auto row = read ? read->xinshou().getItemArr({"function_id", "order_id"}, {flow_, step_}, {"==", "=="}, {true, true})
                        : std::nullopt;
  // A step without its text shows no dialog: the last step's words would stand beside another target.
  if (row) {
    say_->setText(lang(keys::kTextSay, {rt::Value(lang(std::to_string(row->content_id())))}));
    addChild(dialog_);
  } else if (dialog_->parent()) {
    removeChild(dialog_);
  }
  auto disp = anchor->disp.lock();
  // A target gone, off the stage or hidden (its screen has left, a fight has taken the stage) is pointed at
  // once it is back and has stood still again.
  if (disp) dialog_->setY(anchor->guanyiny);
  if (!disp || !onShow(*disp)) {
    forgetAnchor();
    return;
  }
  const rt::Point p = disp->localToGlobal({0, 0});
  if (!remembered_ || remembered_->x != p.x || remembered_->y != p.y) {
    remembered_ = p;
    stillCount_ = 0;
    checkLater(kStillMs);
    return;
  }
  if (++stillCount_ <= kStillChecks) {
    checkLater(kStillMs);
    return;
  }
  if (!voicePlayed_) {
    voicePlayed_ = true;
    if (row && !row->dub().empty()) services().playUrlSound(row->dub());
  }
  const double scale = services().settings().stageScale();
  const rt::Point global{p.x + std::trunc(anchor->x * (scale == 0 ? 1 : scale)),
                         p.y + std::trunc(anchor->y * (scale == 0 ? 1 : scale))};
  draw(*anchor, globalToLocal(global));
}

void UserGuidView::keepDialogOffBox(const rt::Rectangle& box) {
  // The dialog's frame and figure as they stand now, in the overlay's coordinates.
  const auto covers = [this, &box] {
    for (const auto& part : dialog_->children())
      if (part->visible() && part->getBounds(this).intersects(box)) return true;
    return false;
  };
  if (!covers()) return;
  // The step's own height would hide its target on a stage taller or shorter than the design: the dialog
  // stands clear above the box, else below it.
  const rt::Rectangle whole = dialog_->getBounds(dialog_.get());
  const double above = box.y - kDialogGap - (whole.y + whole.height);
  const double below = box.y + box.height + kDialogGap - whole.y;
  const double stageHeight = services().settings().stageHeight();
  const double keep = dialog_->y();
  for (const double y : {above, below}) {
    if (y + whole.y < 0 || y + whole.y + whole.height > stageHeight) continue;
    dialog_->setY(y);
    if (!covers()) return;
  }
  dialog_->setY(keep);
}

void UserGuidView::draw(const model::GuideAnchor& anchor, rt::Point corner) {
  if (dialog_->parent()) keepDialogOffBox({corner.x, corner.y, anchor.width, anchor.height});
  auto& g = box_->graphics();
  g.clear();
  g.lineStyle(kBoxLine, kBoxColour);
  g.drawRoundRect(corner.x, corner.y, anchor.width, anchor.height, kBoxCorner);
  boxCorner_ = corner;
  const int32_t dir = anchor.arrdir >= 1 && anchor.arrdir <= 4 ? anchor.arrdir : 1;
  for (int32_t d = 1; d <= 4; ++d) {
    auto& other = arrows_[static_cast<size_t>(d - 1)];
    if (d == dir || !other) continue;
    other->stop();
    if (other->parent()) other->parent()->removeChild(other);
  }
  drawnStep_ = std::pair{flow_, step_};
  auto shown = arrow(dir);
  if (!shown) return;
  shown->setX(corner.x + anchor.arrx);
  shown->setY(corner.y + anchor.arry);
  addChild(shown);  // above the dialog
  shown->gotoAndPlay(rt::Value(1));
}

void UserGuidView::forgetAnchor() {
  clearDrawing();
  remembered_.reset();
  stillCount_ = 0;
}

bool UserGuidView::onShow(const rt::DisplayObject& target) {
  if (!target.stage()) return false;
  if (!target.visible()) return false;
  for (auto p = target.parent(); p; p = p->parent())
    if (!p->visible()) return false;
  return true;
}

void UserGuidView::startBlink() {
  blinkNext_.reset();
  blinkStep(0);
}

// Two blinks, then a pause: shown, hidden, shown, hidden for the pause.
void UserGuidView::blinkStep(int phase) {
  rt::FrameLoop* loop = frame::g::loopOrNull();
  if (!loop || !eyes_) return;
  const double wait = phase == 0 ? kBlinkMs : (phase == 4 ? kBlinkPauseMs : kBlinkMs);
  blinkNext_ = loop->setTimeout(wait, [this, phase] {
    const int next = phase == 4 ? 1 : phase + 1;
    eyes_->setVisible(next == 1 || next == 3);
    blinkStep(next);
  });
}

}  // namespace view::guide
