/*
 * Runs the bottom tab bar, turning touches into module switches and keeping one tab marked as
 * current. Touches are hit-tested by position on the bar itself: a press arms a tab, and a release
 * on the same tab runs it. The mark moves at once and is given back if the level gate or the
 * friends refresh refuses the tab. Module switches made elsewhere come in over a bridge, which
 * moves the mark and updates the hint effects. The first such switch also registers the tabs as
 * tutorial anchors.
 */
#include "game/view/mainstage/MenuEnd.h"

#include <cmath>

#include "engine/display/BitmapData.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "game/control/Scene.h"
#include "game/model/ItemNames.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system/GuideAnchors.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"
#include "ui/display/BitmapMovie.h"

namespace vars = model::progression::vars;

namespace view {

namespace {

constexpr double kBackgroundX = -64;
constexpr double kBackgroundY = -55;
constexpr double kBackgroundDoubleBelow = 768;

// The position in this table is the tab index used throughout, so a reordering must also be
// carried into kFriendsTab, the anchors and the hint positions.
constexpr std::string_view kTabModules[MenuEnd::kTabs] = {items::kIndex,     items::kCopyModule,  items::kPvpPanel,
                                                     items::kFriendPanel, items::kMyShopPanel, items::kMorePanel};
constexpr int kFriendsTab = 3;

// Tutorial anchors: each frames a whole tab and puts the guide's dialog at y 450.
struct TabAnchors {
  int tab;
  double arrx, arry;
  int32_t arrdir;
  std::initializer_list<const char*> keys;
};
const TabAnchors kAnchors[] = {
    {1, 122, 23, 1, {"1_1", "8_1"}},
    {0, 122, 23, 1, {"2_1", "3_1", "11_1", "4_5", "6_1", "18_1", "19_1", "20_1"}},
    {4, 0, 0, 2, {"4_1", "10_1"}},
    {2, 0, 0, 2, {"12_1"}},
};
constexpr double kAnchorWidth = 106;
constexpr double kAnchorHeight = 100;
constexpr double kAnchorDialogY = 450;

// Hint effects over the campaign and arena tabs.
constexpr const char* kHintMovie = "assets/movie/view.mainstage.roundBtnEff.as3Movie";
constexpr int kHintFps = 12;
constexpr double kRoundHintX = 100;
constexpr double kArenaHintX = 200;
constexpr double kHintY = -10;
constexpr int32_t kArenaHintLevel = 21;

// An event that is not a mouse event falls back to the current pointer position. Otherwise the
// stage position is converted, so hit tests do not depend on where the bar stands.
rt::Point localPoint(const rt::DisplayObject& self, const rt::Value& event) {
  auto* e = event.asNative<rt::MouseEvent>();
  if (!e) return {self.mouseX(), self.mouseY()};
  return self.globalToLocal({e->stageX(), e->stageY()});
}

}  // namespace

MenuEnd::MenuEnd() = default;

MenuEnd::~MenuEnd() = default;

std::shared_ptr<MenuEnd> MenuEnd::create() {
  auto bar = std::shared_ptr<MenuEnd>(new MenuEnd());
  // Runs after the shared_ptr owns the bar, because build() calls sharedAs(this).
  bar->build();
  return bar;
}

void MenuEnd::build() {
  setName("menuEnd");
  if (auto picture = services().picture("art/bottom_bg.png")) {
    background_ = rt::Bitmap::create(picture);
    background_->setName("background");
    // A picture 767 wide is doubled to 1534, while one 768 wide keeps its size. A doubled picture
    // is smoothed even at stage scale 1.
    const bool narrow = picture->width() < kBackgroundDoubleBelow;
    if (narrow) {
      background_->setScaleX(2);
      background_->setScaleY(2);
    }
    background_->setSmoothing(narrow || services().settings().stageScale() != 1);
    background_->setX(kBackgroundX);
    background_->setY(kBackgroundY);
    addChild(background_);
  }
  for (int i = 0; i < kTabs; ++i) {
    tabs_[i] = MenuEndButton::create(i);
    tabs_[i]->setX(kTabSpacing * i);
    tabs_[i]->setY(kTabY);
    addChild(tabs_[i]);
  }

  onBridge(keys::kSwitchModule, &MenuEnd::mark);
  guideStartBridge_ =
      frame::g::event().addEventBridge(rt::Value(sharedAs(this)), keys::kGuideStart, tap(&MenuEnd::onGuideStart));

  // The handlers are kept as members so that removeEventListener() gets the same function that was
  // added.
  onDown_ = tap(&MenuEnd::pressEvent);
  onUp_ = tap(&MenuEnd::releaseEvent);
  onMove_ = tap(&MenuEnd::moveEvent);
  onOut_ = tap(&MenuEnd::leave);
}

void MenuEnd::pressEvent(const rt::Value& event) {
  const rt::Point p = localPoint(*this, event);
  press(p.x, p.y);
}

void MenuEnd::moveEvent(const rt::Value& event) {
  const rt::Point p = localPoint(*this, event);
  move(p.x, p.y);
}

void MenuEnd::releaseEvent(const rt::Value& event) {
  const rt::Point p = localPoint(*this, event);
  release(p.x, p.y);
}

void MenuEnd::showDo() {
  addEventListener(rt::MouseEvent::MOUSE_DOWN, onDown_);
  addEventListener(rt::MouseEvent::MOUSE_UP, onUp_);
  // Only marks the first tab; no module is switched and no level gate is checked.
  select(0);
}

// Both y limits count as hits. A tab owns its left edge but not its right one, so x equal to
// kTabSpacing is tab 1, and x at kTabs * kTabSpacing is outside.
std::optional<int> MenuEnd::tabAt(double x, double y) {
  if (y < kHitTop || y > kHitBottom || x < 0) return std::nullopt;
  int index = static_cast<int>(std::floor(x / kTabSpacing));
  if (index >= kTabs) return std::nullopt;
  return index;
}

// Gives no tab for an unknown module, a missing attribute or text that is not a single digit below
// kTabs: "2" is tab 2, while "02" and an empty text are refused.
std::optional<int> MenuEnd::tabOfModule(const std::string& item) {
  auto asset = frame::g::loader().asset().asset().getAssetItem(item);
  if (!asset) return std::nullopt;
  auto tab = asset->attributes.find(keys::kTabAttribute);
  if (tab == asset->attributes.end()) return std::nullopt;
  // One decimal digit: the attribute names a tab, it is not a number to round.
  const std::string& text = tab->second;
  if (text.size() != 1 || text[0] < '0' || text[0] >= '0' + kTabs) return std::nullopt;
  return text[0] - '0';
}

std::string MenuEnd::moduleOfTab(int index) { return std::string(kTabModules[index]); }

// The old tab is reset before the new one is marked, so selecting the current tab again leaves it
// marked. An empty index clears the mark.
void MenuEnd::select(std::optional<int> index) {
  if (selected_) tabs_[*selected_]->setState(MenuEndButton::kNormal);
  selected_ = index;
  if (selected_) tabs_[*selected_]->setState(MenuEndButton::kSelected);
}

void MenuEnd::listenForMoves(bool on) {
  // Repeated calls change nothing, so a second press without a release between does not add the
  // listeners twice.
  if (on == listeningForMoves_) return;
  listeningForMoves_ = on;
  if (on) {
    addEventListener(rt::MouseEvent::MOUSE_MOVE, onMove_);
    addEventListener(rt::MouseEvent::ROLL_OUT, onOut_);
  } else {
    removeEventListener(rt::MouseEvent::MOUSE_MOVE, onMove_);
    removeEventListener(rt::MouseEvent::ROLL_OUT, onOut_);
  }
}

void MenuEnd::press(double x, double y) {
  auto index = tabAt(x, y);
  if (!index) return;
  listenForMoves(true);
  // The selected tab keeps its selected look when pressed. With no tab selected the comparison is
  // true, and the pressed look is shown.
  if (*index != selected_) tabs_[*index]->setState(MenuEndButton::kPressed);
  pressed_ = index;
}

// Sliding off the pressed tab cancels the tap for good: coming back does not arm it again, and the
// release then finds pressed_ empty. A press on the selected tab never has the pressed state, so
// it is left alone here.
void MenuEnd::move(double x, double y) {
  if (!pressed_ || tabs_[*pressed_]->state() != MenuEndButton::kPressed) return;
  if (tabAt(x, y) == pressed_) return;
  tabs_[*pressed_]->setState(MenuEndButton::kNormal);
  pressed_.reset();
}

// Needed besides move(): once the pointer is outside the bar, a roll-out may be the last event it
// gets.
void MenuEnd::leave() {
  if (!pressed_ || tabs_[*pressed_]->state() != MenuEndButton::kPressed) return;
  tabs_[*pressed_]->setState(MenuEndButton::kNormal);
  pressed_.reset();
}

void MenuEnd::release(double x, double y) {
  listenForMoves(false);
  auto index = tabAt(x, y);
  // An empty pressed_ differs from a found index, so a cancelled press or a release without a
  // press runs nothing.
  if (!index || index != pressed_) return;
  pressed_.reset();
  runTab(*index);
}

// The mark moves to the tab before its action runs; a refused action gives it back.
void MenuEnd::runTab(int index) {
  // Read before select() overwrites it, since it is the tab a refusal returns to.
  const std::optional<int> previous = selected_;
  select(index);
  services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);

  auto restore = tap(&MenuEnd::giveBack, previous, index);
  // Gate variables count from 1: tab 0 reads the one named for 1. If the variable is not set, its
  // declared default applies.
  const int64_t gate =
      services().clientVarIfSet(vars::kEndBtOpen.name(static_cast<uint32_t>(index + 1))).value_or(vars::kEndBtOpen.missing);
  // A level equal to the gate passes: gate 10 refuses level 9 and lets level 10 in.
  if (services().info().user().level() < gate) {
    services().tips(keys::kTextTabLocked, {rt::Value(static_cast<double>(gate))});
    restore();
    return;
  }
  const std::string item = moduleOfTab(index);
  auto go = [item] { scene::switchModule(item); };
  if (index == kFriendsTab && !services().settings().DebugOffNet()) {
    // The friends tab does not switch here; both outcomes are handed over, so until one of them
    // runs the mark already stands on the new tab.
    services().refreshFriends(go, restore);
    return;
  }
  go();
}

// Only while the refused tab still holds the mark: a later tap has moved it on.
void MenuEnd::giveBack(std::optional<int> previous, int index) {
  // Example: tab 2 is refused after the player has moved on to tab 4; selected_ is 4, so the late
  // refusal changes nothing.
  if (selected_ == index) select(previous);
}

void MenuEnd::mark(const std::string& item) {
  if (!anchorsRegistered_) registerAnchors();
  // A module without a tab clears the mark, so no tab looks current while it is open.
  select(tabOfModule(item));
  updateHints();
}

void MenuEnd::registerAnchors() {
  // Set first and not reset here, so the anchors are put in once per bar however many switches
  // follow.
  anchorsRegistered_ = true;
  for (const auto& a : kAnchors)
    for (const char* key : a.keys)
      model::GuideAnchors::the().put(key, {.disp = tabs_[a.tab],
                                           .width = kAnchorWidth,
                                           .height = kAnchorHeight,
                                           .arrx = a.arrx,
                                           .arry = a.arry,
                                           .arrdir = a.arrdir,
                                           .guanyiny = kAnchorDialogY});
}

// Evaluated on module switches and not by a watch, so a level or energy change shows at the next
// switch.
void MenuEnd::updateHints() {
  auto user = services().info().user();
  const int64_t roundLevel = services().clientVarInteger(vars::kBattleHintLevel);
  showHint(roundHint_, kRoundHintX, kHintY, user.level() < roundLevel);
  const bool arenaWaiting = user.energy() >= user.energyMax() || user.PVPRewarded();
  // Full energy or the reward flag is enough on its own, but the level must be at least 21: level
  // 20 with full energy shows no hint.
  showHint(arenaHint_, kArenaHintX, kHintY, arenaWaiting && user.level() >= kArenaHintLevel);
}

// Takes the member by reference because it creates and clears it. A running hint is left playing,
// so repeated calls do not restart the animation.
void MenuEnd::showHint(std::shared_ptr<ui::BitmapMovie>& hint, double x, double y, bool show) {
  if (!show) {
    if (hint) {
      hint->stop();
      if (auto p = hint->parent()) p->removeChild(hint);
      hint->dispose();
      hint.reset();
    }
    return;
  }
  if (hint) return;
  auto frames = services().bitmapMovie(kHintMovie);
  // Without frames the hint stays empty, and the next update tries again.
  if (!frames) return;
  hint = ui::BitmapMovie::create(frames, kHintFps);
  if (!hint) return;
  // The name is picked by comparing x with the constant, so callers must pass kRoundHintX itself
  // for the campaign hint.
  hint->setName(x == kRoundHintX ? "roundHint" : "arenaHint");
  hint->setX(x);
  hint->setY(y);
  addChild(hint);
  hint->play();
}

void MenuEnd::onGuideStart() {
  // Dropping the bridge first makes this a one-time start: a later guide signal no longer reaches
  // the bar.
  guideStartBridge_.reset();
  showGuide();
}

void MenuEnd::showGuide() {
  // The flow is set before the guide is shown, so that the guide opens at step "1_1", whose anchor
  // is tab 1.
  frame::g::event().runEventBridge(keys::kSetGuideFlow, std::string("1_1"));
  frame::g::event().runEventBridge(keys::kShowGuide);
}

}  // namespace view
