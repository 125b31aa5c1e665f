/*
 * Draws the friend list and turns taps into calls on FriendFlow, which decides what happens and
 * answers through the FriendScreens methods implemented here. moduleInit makes the flow once, and
 * moduleAddStage builds the widgets and then lets the flow fill them. rows_ mirrors the list pane
 * position by position, so inserts and removals must change both in step. The clearing question
 * runs as a small dialogue: askClearing opens the alert, a button or the alert's own cross answers
 * it, and alert_ tells whether an answer is still awaited.
 */
#include "game/view/friend/FriendPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/handle/AwardDataManager.h"
#include "game/control/Scene.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/friend/FriendComponent.h"
#include "game/view/friend/FriendKeys.h"
#include "lib/file/BitmapMovieData.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::friends {
namespace {

constexpr double kWidth = 640;
constexpr double kTitleY = 8;
// Both are taken off the centre height. With a centre height of 800 the panel is 657 high and its
// bottom edge lies at 35 + 657 = 692, which puts the buttons at 748 and the texts at 658.
constexpr double kPanelHeightLess = 143, kListHeightLess = 160;
constexpr double kPanelTop = 35;  // the middle panel of a screen without the top picture
constexpr double kButtonsBelow = 56;  // from the panel's bottom edge to the buttons' centre
constexpr double kGetGoodsX = 170, kAddX = 470;
constexpr double kTextsAbove = 34;  // from the panel's bottom edge to the count and time texts
constexpr double kTimeX = 40, kCountRight = 600;
constexpr int kGlowFps = 8;

}  // namespace

std::shared_ptr<FriendPanel> FriendPanel::create() {
  auto p = std::shared_ptr<FriendPanel>(new FriendPanel());
  p->setBannerType(PanelBanner::ONE);
  // The height is read from the settings here, once, while moduleAddStage works out its own
  // positions from the settings on each activation.
  p->redrawMidbg(p->centreHeight() - kPanelHeightLess);
  return p;
}

FriendPanel::FriendPanel() = default;

double FriendPanel::centreHeight() const { return services().settings().heightCenter(); }

// The flow gets only a weak pointer back. The panel owns the flow through flow_, so a strong
// pointer in return would form a cycle and neither would ever be freed.
void FriendPanel::moduleInit() {
  std::weak_ptr<FriendScreens> self = sharedAs(this);
  flow_ = FriendFlow::create(self);
}

void FriendPanel::moduleAddStage() {
  const double panelBottom = kPanelTop + centreHeight() - kPanelHeightLess;
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextListTitle, .centred = true})));
  shown(getGoods_, kit::button(*this, {.name = "btGetGoods", .x = kGetGoodsX, .y = panelBottom + kButtonsBelow,
                                       .text = keys::kTextGetGoods, .skin = kit::Skin::YELLOW_2,
                                       .onTap = tap(&FriendPanel::collect)}));
  shown(kit::button(*this, {.name = "btAddFriend", .x = kAddX, .y = panelBottom + kButtonsBelow,
                            .text = keys::kTextAddFriend, .skin = kit::Skin::YELLOW_2,
                            .onTap = [] { scene::openWindow(keys::kItemAddFriends); }}));
  onBridge(keys::kAddFriendsEvent, &FriendPanel::added);
  onBridge(keys::kDeleteFriendsEvent, &FriendPanel::removed);
  shown(list_, kit::list<FriendComponent>(*this, {.name = "friends",
                                                  .rect = {kListX, kListY, FriendComponent::kWidth,
                                                           centreHeight() - kListHeightLess},
                                                  .rowHeight = FriendComponent::kHeight,
                                                  .release = "reomoveIcon",
                                                  .onRow = tap(&FriendPanel::onRow)}));
  shown(kit::picture(*this, {.name = "detailStrip", .x = kPanelX, .y = panelBottom - 2 * kTextsAbove + 20,
                             .art = keys::kPicDetailStrip}));
  // Must stay last: the flow answers through showFriends and showCollection, which return without
  // drawing while list_ or getGoods_ is not set.
  flow_->build();
}

void FriendPanel::collect() { flow_->collect(); }

void FriendPanel::added() { flow_->added(); }

void FriendPanel::removed() { flow_->removed(); }

void FriendPanel::showFriends(const std::vector<uint32_t>& ids) {
  if (!list_) return;
  rows_ = ids;
  fill();
}

// A position past the end is pulled back to the end: at = 9 with 4 rows appends at 4. The clamped
// value goes to the pane as well, so the pane and rows_ agree on where the friend stands.
void FriendPanel::insertFriend(size_t at, uint32_t friendId) {
  if (!list_) return;
  at = std::min(at, rows_.size());
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), friendId);
  kit::edit(list_, {}, std::vector<std::pair<size_t, uint32_t>>{{at, friendId}}, &FriendComponent::setFriendId, false);
}

void FriendPanel::removeFriends(const std::vector<size_t>& at) {
  if (!list_) return;
  // Erases from the last position to the first, so that an erased row does not shift those still
  // to go. With rows a b c d e and at = {1, 3}, d goes first and then b, leaving a c e. This needs
  // the positions in ascending order, all counted before the removal.
  for (size_t i = at.size(); i-- > 0;)
    if (at[i] < rows_.size()) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(at[i]));
  kit::remove(list_, at);
}

// The list stays where the player left it; the pass after the fill sees the new cells, so the pane takes
// presses.
void FriendPanel::fill() {
  kit::fill(list_, rows_, &FriendComponent::setFriendId);
}

void FriendPanel::showCount(size_t friends, int64_t limit) {
  friends_ = friends;
  limit_ = limit;
  const double panelBottom = kPanelTop + centreHeight() - kPanelHeightLess;
  shown(count_, kit::label(*this, {.name = "count", .y = panelBottom - kTextsAbove, .text = keys::kTextCount,
                                   .values = {rt::Value(static_cast<double>(friends)),
                                              rt::Value(static_cast<double>(limit))}}));
  // The text ends at a fixed right edge, so its x depends on its width and can be set only once
  // the label exists: a width of 120 gives x = 480.
  if (count_) count_->setX(kCountRight - count_->width());
}

// Zero seconds means the goods can be collected: the button is enabled and glows. Any other value
// greys it and shows the waiting time. The time text is dropped first in both cases, whereas a
// glow already running is kept, so repeated calls do not restart it.
void FriendPanel::showCollection(uint32_t secondsLeft) {
  kit::drop(time_);
  if (!getGoods_) return;
  if (secondsLeft == 0) {
    getGoods_->setEnabled(true);
    if (glow_) return;
    auto frames = services().bitmapMovie(keys::kMovieGlow);
    if (!frames) return;
    glow_ = ui::BitmapMovie::create(frames, kGlowFps);
    if (!glow_) return;
    glow_->setName("glow");
    // Around the button and under it: a picture over it would take the button's taps.
    const rt::Rectangle box = getGoods_->getBounds(this);
    // Centres the glow on the button even when it is the larger of the two: a button at x = 100,
    // 140 wide, and a glow 180 wide give 100 - 20 = 80, an overhang of 20 on each side.
    glow_->setX(box.x + (box.width - glow_->width()) / 2);
    glow_->setY(box.y + (box.height - glow_->height()) / 2);
    // Inserting at the button's own index moves the button one place up, which leaves the glow
    // directly beneath it. The index has meaning only when this panel is the button's parent;
    // otherwise the glow goes on top.
    addChildAt(glow_, getGoods_->parent().get() == this ? getChildIndex(getGoods_) : numChildren());
    glow_->play();
    return;
  }
  const double panelBottom = kPanelTop + centreHeight() - kPanelHeightLess;
  shown(time_, kit::label(*this, {.name = "collectTime", .x = kTimeX, .y = panelBottom - kTextsAbove,
                                  .text = keys::kTextCollectHours,
                                  .values = {rt::Value(static_cast<double>(model::rules::hoursUp(secondsLeft)))}}));
  getGoods_->setEnabled(false);
  dropGlow();
}

void FriendPanel::dropGlow() {
  if (!glow_) return;
  glow_->stop();
  if (auto p = glow_->parent()) p->removeChild(glow_);
  glow_->dispose();
  // The null pointer lets the next showCollection(0) build a new glow, and makes a second dropGlow
  // harmless.
  glow_.reset();
}

void FriendPanel::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<FriendComponent>(tapped.row);
  if (!row) return;
  if (tapped.part == FriendComponent::kPortraitPart) return flow_->showLineUp(row->friendId(), row->onLine());
  if (tapped.part == FriendComponent::kPricePart) return flow_->clearCooldown(row->friendId());
  flow_->openDetails(row->friendId());
}

void FriendPanel::askClearing(model::rules::ClearingKind kind, int64_t price) {
  alert_ = scene::openWindowAs<app::IGameAlert>(keys::kGameAlert);
  if (!alert_) return;
  alert_->setTitle(lang(keys::kTextClearTitle));
  const bool points = kind == model::rules::ClearingKind::Points;
  alert_->setContent(lang(std::string(points ? keys::kTextClearByPoints : keys::kTextClearByPremium), {rt::Value(static_cast<double>(price))}));
  if (!boxWithLabel_) {
    box_ = components::CheckBox::create();
    box_->setName("dontAsk");
    boxWithLabel_ = rt::Sprite::create();
    boxWithLabel_->addChild(box_);
    kit::label(*boxWithLabel_, {.name = "dontAskText", .x = box_->width() + 6, .text = keys::kTextDontAskFormat,
                                .values = {rt::Value(lang(keys::kTextDontAsk))}});
  }
  // The box outlives each question, so a tick from the last one would otherwise still be there.
  box_->setChecked(false);
  alert_->addDisplay(boxWithLabel_);
  alert_->addButton(std::string(keys::kTextConfirm), tap(&FriendPanel::answerClearing, true));
  alert_->addButton(std::string(keys::kTextCancel), tap(&FriendPanel::answerClearing, false));
  // Its own cross closes it without a button: the clearing ends there too, the box unread.
  if (auto shown = std::dynamic_pointer_cast<rt::DisplayObject>(alert_))
    shown->addEventListener(rt::Event::REMOVED_FROM_STAGE,
                            tap(&FriendPanel::clearingGone, std::weak_ptr<app::IGameAlert>(alert_)));
}

// The tick goes to the flow with either answer, so cancelling with the box ticked is reported as
// such.
void FriendPanel::answerClearing(bool confirm) {
  const bool ticked = box_ && box_->checked();
  if (confirm) flow_->confirmClearing(ticked);
  else flow_->cancelClearing(ticked);
}

// Acts only if the alert that left the stage is the one still awaiting an answer. After
// closeClearing alert_ is empty, and after a new question it is another alert, so neither case
// drops a clearing by mistake. The weak pointer keeps the listener from holding its own alert
// alive.
void FriendPanel::clearingGone(const std::weak_ptr<app::IGameAlert>& asked) {
  if (!alert_ || alert_ != asked.lock()) return;
  alert_.reset();
  flow_->dropClearing();
}

void FriendPanel::closeClearing() {
  // alert_ is emptied before the window closes, because leaving the stage fires clearingGone,
  // which would otherwise treat this close as the player's cross and call dropClearing.
  auto alert = std::move(alert_);
  alert_.reset();
  if (alert) scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(alert));
}

void FriendPanel::redrawFriend(uint32_t friendId) {
  if (!list_) return;
  list_->fastRemoveOther();
  // Handing a cell the id it already has makes it read the friend again. A friend with no cell in
  // view is passed over, and rows_ needs no change since it holds ids alone.
  for (const auto& row : kit::shownCells<FriendComponent>(list_))
    if (row->friendId() == friendId) row->setFriendId(friendId);
}

void FriendPanel::showGains(const std::string& text) {
  auto gains = rt::Object::create();
  gains->set("card", text);
  services().playPrizeResult(rt::Value(gains), gainsPanel());
}

}  // namespace view::friends
