#include "game/view/friend/FriendPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/control/Scene.h"
#include "game/model/system_root.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/friend/FriendComponent.h"
#include "game/view/friend/FriendKeys.h"
#include "lib/file/BitmapMovieData.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentEvent.h"
#include "ui/language/LanguageManage.h"

namespace view::friends {
namespace {

constexpr double kWidth = 640;
constexpr double kTitleY = 8;
constexpr double kPanelHeightLess = 143, kListHeightLess = 160;
constexpr double kPanelTop = 35;  // the middle panel of a screen without the top picture
constexpr double kButtonsBelow = 56;  // from the panel's bottom edge to the buttons' centre
constexpr double kGetGoodsX = 170, kAddX = 470;
constexpr double kTextsAbove = 34;  // from the panel's bottom edge to the count and time texts
constexpr double kTimeX = 40, kCountRight = 600;
constexpr int kGlowFps = 8;

std::string lang(std::string_view id) { return ui::language().getString(std::string(id)); }

// The record of the i-th row: the friend and the row's place.
std::shared_ptr<lib::ClassParameter> rowOf(uint32_t friendId, size_t i) {
  auto row = lib::ClassParameter::create();
  row->push("friendId", static_cast<double>(friendId));
  row->push("y", static_cast<double>(i) * FriendComponent::kHeight);
  return row;
}

}  // namespace

std::shared_ptr<FriendPanel> FriendPanel::create() {
  auto p = std::shared_ptr<FriendPanel>(new FriendPanel());
  p->setBannerType(PanelBanner::ONE);
  p->redrawMidbg(p->centreHeight() - kPanelHeightLess);
  return p;
}

FriendPanel::FriendPanel() = default;

double FriendPanel::centreHeight() const { return services().settings().heightCenter(); }

void FriendPanel::moduleInit() {
  std::weak_ptr<FriendScreens> self = sharedAs(this);
  flow_ = FriendFlow::create(self);
}

void FriendPanel::moduleAddStage() {
  std::weak_ptr<FriendPanel> self = sharedAs(this);
  const double panelBottom = kPanelTop + centreHeight() - kPanelHeightLess;
  title_ = kit::label(*this, {.x = kWidth / 2, .y = kTitleY, .text = keys::kTextListTitle, .centred = true});
  getGoods_ = kit::button(*this, {.name = "btGetGoods", .x = kGetGoodsX, .y = panelBottom + kButtonsBelow,
                                  .text = keys::kTextGetGoods, .skin = kit::Skin::YELLOW_2, .onTap = [self] {
                                    if (auto s = self.lock()) s->flow_->collect();
                                  }});
  add_ = kit::button(*this, {.name = "btAddFriend", .x = kAddX, .y = panelBottom + kButtonsBelow,
                             .text = keys::kTextAddFriend, .skin = kit::Skin::YELLOW_2,
                             .onTap = [] { scene::openWindow(keys::kItemAddFriends); }});
  onBridge(keys::kAddFriendsEvent, [self] {
    if (auto s = self.lock(); s && s->flow_) s->flow_->added();
  });
  onBridge(keys::kDeleteFriendsEvent, &FriendPanel::rebuild);
  list_ = kit::pane(*this, {.name = "friends", .x = kListX, .y = kListY, .w = FriendComponent::kWidth,
                            .h = centreHeight() - kListHeightLess});
  list_->fastSetContent(ui::CellClass::of<FriendComponent>(), static_cast<uint32_t>(FriendComponent::kWidth),
                        static_cast<uint32_t>(FriendComponent::kHeight), "reomoveIcon", true, true,
                        /*useOld=*/true);
  listen(list_, ui::ScrollPaneContentEvent::Click, &FriendPanel::onRow);
  strip_ = kit::picture(*this, {.name = "detailStrip", .x = kPanelX, .y = panelBottom - 2 * kTextsAbove + 20,
                                .art = keys::kPicDetailStrip});
  flow_->build();
}

void FriendPanel::moduleDelStage() {
  kit::drop(getGoods_);
  kit::drop(add_);
  kit::drop(strip_);
  kit::drop(title_);
  kit::drop(count_);
  kit::drop(time_);
  kit::drop(list_);
}

void FriendPanel::rebuild() {
  if (flow_) flow_->build();
}

void FriendPanel::showFriends(const std::vector<uint32_t>& ids) {
  if (!list_) return;
  list_->removeAllContent();
  list_->reLoadConfig();
  std::vector<ui::ScrollPaneContent::Row> rows;
  rows.reserve(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) rows.push_back(rowOf(ids[i], i));
  list_->fastAddListContent(rows);
  list_->reLoadConfig();  // the pass that sees the new cells, so the pane takes presses
}

void FriendPanel::insertFriend(size_t at, uint32_t friendId) {
  if (!list_) return;
  auto& rows = list_->fast_Lib;
  at = std::min(at, rows.size());
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), rowOf(friendId, at));
  for (size_t i = at + 1; i < rows.size(); ++i)
    if (auto y = rows[i] ? rows[i]->find("y") : nullptr) y->set(0, rt::Value(static_cast<double>(i) * FriendComponent::kHeight));
  list_->fastReSet();
  // Rows in view that moved down keep their cells: drawn again, they take their new places.
  list_->fastInfoChange();
  list_->reLoadConfig();
}

std::vector<std::shared_ptr<FriendComponent>> FriendPanel::rows() const {
  std::vector<std::shared_ptr<FriendComponent>> out;
  if (!list_) return out;
  for (const auto& cell : list_->getAllContent())
    if (auto row = std::dynamic_pointer_cast<FriendComponent>(cell); row && row->parent()) out.push_back(row);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
  return out;
}

void FriendPanel::showCount(size_t friends, int64_t limit) {
  friends_ = friends;
  limit_ = limit;
  kit::drop(count_);
  const double panelBottom = kPanelTop + centreHeight() - kPanelHeightLess;
  count_ = kit::label(*this, {.name = "count", .y = panelBottom - kTextsAbove, .text = keys::kTextCount,
                              .values = {rt::Value(static_cast<double>(friends)), rt::Value(static_cast<double>(limit))}});
  if (count_) count_->setX(kCountRight - count_->width());
}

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
    glow_->setX(getGoods_->x() - glow_->width() / 2);
    glow_->setY(getGoods_->y() - glow_->height() / 2);
    addChild(glow_);
    glow_->play();
    return;
  }
  const double panelBottom = kPanelTop + centreHeight() - kPanelHeightLess;
  time_ = kit::label(*this, {.name = "collectTime", .x = kTimeX, .y = panelBottom - kTextsAbove,
                             .text = keys::kTextCollectHours,
                             .values = {rt::Value(static_cast<double>(model::rules::hoursUp(secondsLeft)))}});
  getGoods_->setEnabled(false);
  dropGlow();
}

void FriendPanel::dropGlow() {
  if (!glow_) return;
  glow_->stop();
  if (auto p = glow_->parent()) p->removeChild(glow_);
  glow_->dispose();
  glow_.reset();
}

void FriendPanel::onRow(const rt::Value& value) {
  auto event = value.nativeRef<ui::ScrollPaneContentEvent>();
  if (!event || !event->point) return;
  auto row = std::dynamic_pointer_cast<FriendComponent>(event->mouseDisplay);
  if (!row) return;
  const double x = event->point->x;
  if (x >= kPortraitLeft && x <= kPortraitRight) return flow_->showLineUp(row->friendId(), row->onLine());
  if (x >= kPriceLeft && x <= kPriceRight && row->time() > 0) return flow_->clearCooldown(row->friendId());
  flow_->openDetails(row->friendId());
}

void FriendPanel::askClearing(model::rules::ClearingKind kind, int64_t price) {
  alert_ = scene::openWindowAs<app::IGameAlert>(keys::kGameAlert);
  if (!alert_) return;
  alert_->setTitle(lang(keys::kTextClearTitle));
  const bool points = kind == model::rules::ClearingKind::Points;
  alert_->setContent(ui::language().getString(std::string(points ? keys::kTextClearByPoints : keys::kTextClearByPremium),
                                              {rt::Value(static_cast<double>(price))}));
  if (!boxWithLabel_) {
    box_ = components::CheckBox::create();
    box_->setName("dontAsk");
    boxWithLabel_ = rt::Sprite::create();
    boxWithLabel_->addChild(box_);
    kit::label(*boxWithLabel_, {.name = "dontAskText", .x = box_->width() + 6, .text = keys::kTextDontAskFormat,
                                .values = {rt::Value(lang(keys::kTextDontAsk))}});
  }
  box_->setChecked(false);
  alert_->addDisplay(boxWithLabel_);
  std::weak_ptr<FriendPanel> self = sharedAs(this);
  alert_->addButton(std::string(keys::kTextConfirm), rt::makeFunction([self] {
                      if (auto s = self.lock()) s->flow_->confirmClearing(s->box_ && s->box_->checked());
                    }));
  alert_->addButton(std::string(keys::kTextCancel), rt::makeFunction([self] {
                      if (auto s = self.lock()) s->flow_->cancelClearing(s->box_ && s->box_->checked());
                    }));
  // Its own cross closes it without a button: the clearing ends there too, the box unread.
  if (auto shown = std::dynamic_pointer_cast<rt::DisplayObject>(alert_)) {
    std::weak_ptr<app::IGameAlert> asked = alert_;
    shown->addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::makeFunction([self, asked] {
                              auto s = self.lock();
                              if (!s || !s->alert_ || s->alert_ != asked.lock()) return;
                              s->alert_.reset();
                              s->flow_->dropClearing();
                            }));
  }
}

void FriendPanel::closeClearing() {
  auto alert = std::move(alert_);
  alert_.reset();
  if (alert) scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(alert));
}

void FriendPanel::redrawFriend(uint32_t friendId) {
  if (!list_) return;
  list_->fastRemoveOther();
  for (const auto& row : rows())
    if (row->friendId() == friendId) row->setFriendId(friendId);
}

void FriendPanel::showGains(const std::string& text) {
  auto gains = rt::Object::create();
  gains->set("card", text);
  app::AllData::getInstance().playGetPrizeResult(rt::Value(sharedAs(this)), rt::Value(gains));
}

}  // namespace view::friends
