/*
 * Builds and tears down the bar's content as its opacity leaves or reaches zero, and keeps it in
 * step with the user data while it is shown. The constructor path prepares what lasts (orb, bar
 * pictures, listener functions, watch list) and then calls show, which takes pooled pictures,
 * subscribes the watches and draws the values. hide undoes this, and the draw methods do nothing
 * while shown_ is false. Presses and clicks are resolved by coordinates, not by child objects. The
 * chat badge hops through a chain of tweens in which one step's completion starts the next.
 */
#include "game/view/mainstage/MenuTop.h"

#include <cmath>

#include "engine/display/BitmapData.h"
#include "engine/display/ColorTransform.h"
#include "engine/display/MouseEvent.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/factory/PooledDisplay.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/ItemNames.h"
#include "game/model/system/GuideAnchors.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ITipNumber.h"
#include "game/view/mainstage/Blood.h"
#include "game/view/mainstage/RollingNotice.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view {

namespace {

// Hit areas of the two buttons, in bar coordinates; the tasks button wins where they overlap.
const rt::Rectangle kTasksRect(470, 47, 88, 88);
const rt::Rectangle kChatRect(550, 47, 88, 88);

// Where the bar's pictures stand.
constexpr double kPowerIconX = 190, kPowerIconY = 58;
constexpr double kEnergyIconX = 190, kEnergyIconY = 98;
constexpr double kRmbIconX = 330, kRmbIconY = 58;
constexpr double kGoldIconX = 330, kGoldIconY = 98;
constexpr double kPowerBarX = 226, kPowerBarY = 66;
constexpr double kEnergyBarX = 226, kEnergyBarY = 106;
constexpr double kOrbX = 20, kOrbY = 44;

// Badges: the task number at this offset from the tasks picture's corner, the chat badge from the chat
// rectangle's corner.
constexpr double kTaskBadgeX = 55, kTaskBadgeY = 10;
constexpr double kChatBadgeX = 55, kChatBadgeY = 5;
// The chat badge's three hops, and the rest before it hops again.
constexpr double kHopHeights[] = {24, 12, 6};
constexpr double kHopSeconds = 0.3;
constexpr double kHopRestSeconds = 1.2;

// Power and energy are watched with their maxima, because a change of either number alters the
// length of the bar.
constexpr const char* kBarWatches[] = {"user.nick",  "user.gold",   "user.rmb",      "user.power",
                                       "user.powerMax", "user.energy", "user.energyMax"};

constexpr double kHundredMillion = 100000000;
constexpr double kTenThousand = 10000;
constexpr double kPlainLimit = 100000;

// A pressed button: each colour channel c becomes 0.75 c + 63.
rt::ColorTransform lit() {
  // The offset lifts dark channels while bright ones stay in range: 0 becomes 63, 100 becomes 138
  // and 255 becomes about 254.
  rt::ColorTransform ct;
  ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 0.75;
  ct.redOffset = ct.greenOffset = ct.blueOffset = 63;
  return ct;
}

// Without a native mouse event the current pointer position is used instead, so the callers get a
// point in either case.
rt::Point localPoint(const rt::DisplayObject& self, const rt::Value& event) {
  auto* e = event.asNative<rt::MouseEvent>();
  if (!e) return {self.mouseX(), self.mouseY()};
  return self.globalToLocal({e->stageX(), e->stageY()});
}

// A window that fails to open is logged; the bar stays usable.
void pushWindow(std::string_view item, const char* failure) {
  // A null failure text means that the failure passes without a log entry. Only exceptions derived
  // from std::exception are held back here.
  try {
    scene::openWindow(item);
  } catch (const std::exception&) {
    if (failure) log(frame::LogType::_ErrorLog, std::string(failure));
  }
}

}  // namespace

MenuTop::MenuTop() = default;

MenuTop::~MenuTop() = default;

// build needs an owning shared pointer to the bar for the guide anchor and the chat bridge, so it
// runs after construction and not in the constructor.
std::shared_ptr<MenuTop> MenuTop::create() {
  auto bar = std::shared_ptr<MenuTop>(new MenuTop());
  bar->build();
  return bar;
}

// Large amounts are rounded down, so the bar does not show more than the user has: 250,000,000
// gives 2 with the hundred-million text and 123,456 gives 12 with the ten-thousand text. The lower
// limit is exclusive, so exactly 100,000 is still shown in full.
MenuTop::Currency MenuTop::formatCurrency(double value, bool ingots) {
  if (value >= kHundredMillion) return {ingots ? "GWA00010" : "GWA00011", std::floor(value / kHundredMillion)};
  if (value > kPlainLimit) return {ingots ? "GWA00008" : "GWA00009", std::floor(value / kTenThousand)};
  return {ingots ? "GWA00003" : "GWA00002", value};
}

// The cut keeps the right end of the picture. With 30 of 120 and a picture 100 wide, the ratio is
// 0.25, left is 75 and width is 25. Values above the maximum count as full. A maximum of 0 gives a
// full bar for a positive value and none otherwise, which avoids the division by zero.
std::optional<MenuTop::BarCut> MenuTop::barCut(double current, double maximum, double pictureWidth,
                                               bool wholePixels) {
  double ratio = maximum == 0 ? (current > 0 ? 1 : std::nan("")) : std::min(1.0, current / maximum);
  if (std::isnan(ratio)) return std::nullopt;
  double left = (1 - ratio) * pictureWidth;
  double width = pictureWidth - left;
  // Both numbers are rounded down separately, so the cut can lose a pixel at the right, and a
  // remainder narrower than one pixel gives no bar.
  if (wholePixels) {
    left = std::floor(left);
    width = std::floor(width);
  }
  if (!(width > 0)) return std::nullopt;
  return BarCut{left, width};
}

void MenuTop::build() {
  setName("menuTop");
  // The children take no pointer events of their own, so press and click decide from the point
  // alone what was hit.
  setMouseChildren(false);
  orb_ = Blood::create();
  orb_->setX(kOrbX);
  orb_->setY(kOrbY);
  powerPicture_ = services().picture("art/powerBar.png");
  energyPicture_ = services().picture("art/energyBar.png");

  auto self = sharedAs(this);
  // These functions are kept in fields because hide has to remove the same ones that show added.
  onDown_ = tap(&MenuTop::pressEvent);
  onClick_ = tap(&MenuTop::clickEvent);
  onUp_ = tap(&MenuTop::unlight);
  // The list of paths and handlers is made once; startWatches subscribes from it at each showing.
  // The prefix test sends both power paths to drawPower, and what is left over goes to drawEnergy.
  for (const char* path : kBarWatches) {
    auto redraw = std::string_view(path);
    rt::Function f;
    if (redraw == "user.nick")
      f = tap(&MenuTop::drawName);
    else if (redraw == "user.gold")
      f = tap(&MenuTop::drawGold);
    else if (redraw == "user.rmb")
      f = tap(&MenuTop::drawRmb);
    else if (redraw.starts_with("user.power"))
      f = tap(&MenuTop::drawPower);
    else
      f = tap(&MenuTop::drawEnergy);
    watches_.emplace_back(path, f);
  }
  show();

  // The anchor spans 476 to 551 by 48 to 135, within the hit area of the tasks button. Move it
  // together with kTasksRect. Both guide keys share it.
  model::GuideAnchor anchor{.disp = self, .x = 476, .y = 48, .width = 75, .height = 87,
                            .arrx = 0, .arry = 60, .arrdir = 3, .guanyiny = 450};
  model::GuideAnchors::the().put("2_2", anchor);
  model::GuideAnchors::the().put("20_1", anchor);
}

std::optional<double> MenuTop::tweenProperty(std::string_view name) const {
  if (name == "alpha") return alpha();
  if (name == "x") return x();
  if (name == "y") return y();
  return std::nullopt;
}

// The opacity goes through setOpacity and not straight to setAlpha, so that a fade also builds or
// releases the content. An unknown name returns false and changes nothing.
bool MenuTop::setTweenProperty(std::string_view name, double value) {
  if (name == "alpha")
    setOpacity(value);
  else if (name == "x")
    setX(value);
  else if (name == "y")
    setY(value);
  else
    return false;
  return true;
}

// The test of shown_ makes a fade build the content once: for the steps 0, 0.1, 0.2 only the step
// to 0.1 calls show. The content is in place before the new opacity applies.
void MenuTop::setOpacity(double value) {
  if (value == 0 && shown_)
    hide();
  else if (value != 0 && !shown_)
    show();
  setAlpha(value);
}

// Dropping the old subscriptions first keeps a second start from registering the handlers twice.
void MenuTop::startWatches(bool on) {
  watching_.clear();
  if (!on) return;
  rt::Value info = services().allInfo();
  for (const auto& [path, f] : watches_) watching_.push_back(frame::g::event().addEventData(info, path, f));
}

// The picture is recorded twice: pictures_ lets hide detach it, and the token in pooled_ gives it
// back to the pool.
std::shared_ptr<rt::Bitmap> MenuTop::takePicture(const char* path, double x, double y) {
  auto picture = frame::FBitmap::instance(services().picture(path));
  picture->setX(x);
  picture->setY(y);
  addChild(picture);
  pictures_.push_back(picture);
  pooled_.push_back(frame::pooled(picture));
  return picture;
}

void MenuTop::show() {
  // Set before the drawing below, since setText, drawPower and drawEnergy return at once while the
  // flag is false.
  shown_ = true;
  orb_->show();
  addChild(orb_);
  startWatches(true);

  takePicture("art/main_topbg2.png", 0, 0)->setName("background");
  // The orb was added before, so the background has to be moved to the bottom or it would cover
  // the orb.
  setChildIndex(pictures_.back(), 0);
  takePicture("art/icon_s_power2.png", kPowerIconX, kPowerIconY);
  takePicture("art/icon_s_energy2.png", kEnergyIconX, kEnergyIconY);
  takePicture("art/icon_s_rmb.png", kRmbIconX, kRmbIconY);
  takePicture("art/icon_s_gold.png", kGoldIconX, kGoldIconY);
  tasksButton_ = takePicture("art/main_top_icon1.png", kTasksRect.x, kTasksRect.y);
  tasksButton_->setName("tasksButton");
  chatButton_ = takePicture("art/main_top_icon2.png", kChatRect.x, kChatRect.y);
  chatButton_->setName("chatButton");

  // If the asset does not yield a display object, the bar goes without this badge; hide tests for
  // null as well.
  taskBadge_ = frame::g::loader().asset().asset().getAssetClassObj(std::string(keys::kItemTipNumber))
                   .nativeRef<rt::DisplayObject>();
  if (taskBadge_) {
    taskBadge_->setName("taskBadge");
    taskBadge_->setX(kTasksRect.x + kTaskBadgeX);
    taskBadge_->setY(kTasksRect.y + kTaskBadgeY);
    if (auto* number = dynamic_cast<components::ITipNumber*>(taskBadge_.get()))
      number->setAutoGroup(std::string(keys::kGroupFinishableTasks));
    addChild(taskBadge_);
  } else {
    log(frame::LogType::_ErrorLog, std::string("任务数字显示出错"));
  }
  if (!chatBadge_) {
    chatBadge_ = rt::Bitmap::create(services().picture("art/num_n.png"));
    chatBadge_->setName("chatBadge");
  }
  // chatFlag_ is not cleared by hide, so a chat message that was waiting then brings the badge
  // back at the next showing.
  if (chatFlag_)
    startChatBadge();
  else
    stopChatBadge();

  drawName();
  drawGold();
  drawRmb();
  drawPower();
  drawEnergy();

  addEventListener(rt::MouseEvent::MOUSE_DOWN, onDown_);
  addEventListener(rt::MouseEvent::MOUSE_UP, onUp_);
  addEventListener(rt::MouseEvent::CLICK, onClick_);
  chatJumpBridge_.reset();  // before the new token: one of the same registration would end with it
  chatJumpBridge_ =
      frame::g::event().addEventBridge(rt::Value(sharedAs(this)), keys::kChatJump, tap([this](const rt::Value& show) { chatJump(show.toBoolean()); }));

  if (!notice_) notice_ = RollingNotice::create();
  addChild(notice_);
  notice_->run();
}

void MenuTop::hide() {
  if (notice_) notice_->stop();
  shown_ = false;
  orb_->hide();
  startWatches(false);
  // The pictures leave their parent before the tokens are cleared. In the other order a picture
  // would be back in the pool while still hanging in the bar.
  for (auto& picture : pictures_)
    if (auto p = picture->parent()) p->removeChild(picture);
  pooled_.clear();
  pictures_.clear();
  tasksButton_.reset();
  chatButton_.reset();
  for (auto* bar : {&powerBar_, &energyBar_}) {
    if (*bar) removeChild(*bar);
    bar->reset();
  }
  for (auto& text : texts_) {
    if (text) ui::language().removeBitmapText(text);
    text.reset();
  }
  if (taskBadge_) {
    if (auto p = taskBadge_->parent()) p->removeChild(taskBadge_);
    taskBadge_.reset();
  }
  // Must come before the badge is released, because the running tween or rest is found through the
  // badge.
  stopChatBadge();
  chatBadge_.reset();
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, onDown_);
  removeEventListener(rt::MouseEvent::MOUSE_UP, onUp_);
  removeEventListener(rt::MouseEvent::CLICK, onClick_);
  chatJumpBridge_.reset();
}

// Replaces the text of one slot. The old field is removed first so that two values never overlap,
// and if the language service returns no field the slot stays empty.
void MenuTop::setText(size_t slot, const std::string& id, const std::vector<rt::Value>& values) {
  if (!shown_) return;
  if (texts_[slot]) ui::language().removeBitmapText(texts_[slot]);
  texts_[slot] = ui::language().getBitmapField(id, values);
  if (texts_[slot]) addChild(texts_[slot]);
}

void MenuTop::drawName() { setText(0, "GWA00001", {rt::Value(services().info().user().nick())}); }

void MenuTop::drawGold() {
  auto c = formatCurrency(services().info().user().gold(), false);
  setText(1, c.textId, {rt::Value(c.value)});
}

void MenuTop::drawRmb() {
  auto c = formatCurrency(services().info().user().rmb(), true);
  setText(2, c.textId, {rt::Value(c.value)});
}

// The bitmap is made anew for each redraw, and the old one goes first, so an empty value leaves no
// bar behind. The scroll rectangle shows the cut at x: for 30 of 120 and a picture 100 wide,
// columns 75 to 100 stand at x to x + 25. The picture's right end thus stays visible at any fill.
void MenuTop::drawBar(std::shared_ptr<rt::Bitmap>& bar, const std::shared_ptr<rt::BitmapData>& picture,
                      double current, double maximum, double x, double y) {
  if (bar) {
    removeChild(bar);
    bar.reset();
  }
  if (!picture) return;
  auto cut = barCut(current, maximum, picture->width(), false);
  if (!cut) return;
  bar = rt::Bitmap::create(picture);
  bar->setScrollRect(rt::Rectangle(cut->left, 0, cut->width, picture->height()));
  bar->setX(x);
  bar->setY(y);
  addChild(bar);
}

void MenuTop::drawPower() {
  // drawBar has no test of its own, so without this one a bar could be added to hidden content.
  if (!shown_) return;
  auto user = services().info().user();
  if (user.power() >= user.powerMax()) user.setPowerNextTime(0);
  // The bar is added before the text, so the numbers lie on top of it.
  drawBar(powerBar_, powerPicture_, user.power(), user.powerMax(), kPowerBarX, kPowerBarY);
  if (powerBar_) powerBar_->setName("powerBar");
  setText(3, "GWA00005", {rt::Value(user.power()), rt::Value(user.powerMax())});
}

void MenuTop::drawEnergy() {
  if (!shown_) return;
  auto user = services().info().user();
  if (user.energy() >= user.energyMax()) user.setEnergyNextTime(0);
  drawBar(energyBar_, energyPicture_, user.energy(), user.energyMax(), kEnergyBarX, kEnergyBarY);
  if (energyBar_) energyBar_->setName("energyBar");
  setText(4, "GWA00007", {rt::Value(user.energy()), rt::Value(user.energyMax())});
}

// Index 0 is the tasks button and 1 the chat button. Both are set on every call, so lighting one
// clears the other, and no index clears both.
void MenuTop::lightButtons(std::optional<int> which) {
  if (tasksButton_) tasksButton_->setColorTransform(which == 0 ? lit() : rt::ColorTransform());
  if (chatButton_) chatButton_->setColorTransform(which == 1 ? lit() : rt::ColorTransform());
}

// The order of the tests settles the overlap from x 550 to 558: a press at (555, 60) lights the
// tasks button. click has to test in the same order, or the lit button and the opened window would
// differ.
void MenuTop::press(double x, double y) {
  if (kTasksRect.contains(x, y))
    lightButtons(0);
  else if (kChatRect.contains(x, y))
    lightButtons(1);
  else
    lightButtons(std::nullopt);
}

void MenuTop::click(double x, double y) {
  lightButtons(std::nullopt);
  if (kTasksRect.contains(x, y)) {
    services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
    pushWindow(items::kQuestGetPrizePanel, "领奖界面出错");
  } else if (kChatRect.contains(x, y)) {
    services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
    // Alliance id 0 stands for no guild, in which case a tip appears in place of the chat window.
    if (services().info().alliance().id() == 0)
      services().tips(keys::kTextNoGuild);
    else
      pushWindow(items::kAllianceChatPanel, "聊天界面出错");
  } else if (y < kInfoBottom) {
    services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
    pushWindow(items::kPersonalInfo, nullptr);
  }
}

// A repeated value is ignored, so further messages do not restart a badge that is already hopping.
void MenuTop::chatJump(bool show) {
  if (!shown_ || show == chatFlag_) return;
  chatFlag_ = show;
  if (show)
    startChatBadge();
  else
    stopChatBadge();
}

void MenuTop::startChatBadge() {
  if (!chatBadge_) return;
  // A stopped tween may leave the badge in mid-hop, so its position is set again before the first
  // hop.
  frame::g::tweens().killTweensOf(chatBadge_, rt::KillMode::Stop);
  chatBadge_->setX(kChatRect.x + kChatBadgeX);
  chatBadge_->setY(kChatRect.y + kChatBadgeY);
  addChild(chatBadge_);
  hop(0);
}

void MenuTop::stopChatBadge() {
  if (!chatBadge_) return;
  frame::g::tweens().killTweensOf(chatBadge_, rt::KillMode::Stop);
  if (chatBadge_->parent()) removeChild(chatBadge_);
}

void MenuTop::pressEvent(const rt::Value& event) {
  const rt::Point p = localPoint(*this, event);
  press(p.x, p.y);
}

void MenuTop::clickEvent(const rt::Value& event) {
  const rt::Point p = localPoint(*this, event);
  click(p.x, p.y);
}

void MenuTop::unlight() { lightButtons(std::nullopt); }

// Hop k rises by kHopHeights[k] in 0.3 s / 2^(k+1) and falls back as fast; after the third, a rest.
void MenuTop::hop(int step) {
  auto& tweens = frame::g::tweens();
  const double restY = kChatRect.y + kChatBadgeY;
  if (step == 3) {
    // The rest is keyed to the badge, so killTweensOf on the badge cancels it just like a hop.
    tweens.delayedCall(kHopRestSeconds, tap(&MenuTop::hopAgain),
                       rt::TweenTargetKey(chatBadge_));
    return;
  }
  // With the rest position at y 52, the first hop goes up to 28 in 0.15 s, the second to 40 in
  // 0.075 s and the third to 46 in 0.0375 s.
  const double seconds = kHopSeconds / std::pow(2, step + 1);
  rt::TweenVars up;
  up.set("y", restY - kHopHeights[step]);
  up.onComplete = tap(&MenuTop::hopDown, step);
  tweens.to(chatBadge_, seconds, std::move(up));
}

void MenuTop::hopDown(int step) {
  if (!chatBadge_) return;
  rt::TweenVars down;
  down.set("y", kChatRect.y + kChatBadgeY);
  // After the third hop this calls hop with step 3, which starts the rest.
  down.onComplete = tap(&MenuTop::hop, step + 1);
  frame::g::tweens().to(chatBadge_, kHopSeconds / std::pow(2, step + 1), std::move(down));
}

// After the rest, only while the bar shows and a chat message waits.
void MenuTop::hopAgain() {
  if (shown_ && chatFlag_) hop(0);
}

}  // namespace view
