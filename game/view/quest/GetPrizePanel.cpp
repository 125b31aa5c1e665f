#include "game/view/quest/GetPrizePanel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/app/MainFrame.h"
#include "game/app/TaskController.h"
#include "game/control/Scene.h"
#include "game/handle/AlertManager.h"
#include "game/handle/HandleKeys.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/QuestRules.h"
#include "game/model/system/GuideAnchors.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/ChangeWindow.h"
#include "game/view/components/Kit.h"
#include "game/view/quest/ExchangeBar.h"
#include "game/view/quest/PrizeBar.h"
#include "game/view/quest/QuestKeys.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::quest {
namespace {

constexpr double kPanelTop = 110, kPanelLess = 230, kListLess = 260, kBannerY = 75, kBillboardX = 20, kListGap = 5;
constexpr double kBadgeRight = 130, kBadgeY = -8;
constexpr std::string_view kTabTexts[3] = {keys::kTextTabFirst, keys::kTextTabSecond, keys::kTextTabExchange};
constexpr std::string_view kAnchorClaimAll = "2_3";

// What turns the rows drawn into the rows now: the places of `drawn` taken out and the rows of `now` put
// in, each at its place in `now`. A claim takes out its row and puts in the quests it opened; the walk looks
// a few rows ahead for the row it stands on, so rows put in or taken out together cost no more than they
// are. Nothing when more change than a refill would cost to draw.
struct RowChanges {
  std::vector<size_t> removed;
  std::vector<std::pair<size_t, PrizeBar::Row>> inserted;
};
std::optional<RowChanges> rowChanges(const std::vector<PrizeBar::Row>& drawn, const std::vector<PrizeBar::Row>& now) {
  constexpr size_t kLookAhead = 8, kMostChanges = 32;
  auto same = [](const PrizeBar::Row& a, const PrizeBar::Row& b) { return a.taskId == b.taskId && a.claimable == b.claimable; };
  // How far past `from` in `rows` the row `row` stands, within the look-ahead; 0 when not there.
  auto ahead = [&](const std::vector<PrizeBar::Row>& rows, size_t from, const PrizeBar::Row& row) -> size_t {
    for (size_t k = 1; k <= kLookAhead && from + k < rows.size(); ++k)
      if (same(rows[from + k], row)) return k;
    return 0;
  };
  RowChanges c;
  size_t i = 0, j = 0;
  while (i < drawn.size() || j < now.size()) {
    if (i < drawn.size() && j < now.size() && same(drawn[i], now[j])) {
      ++i, ++j;
      continue;
    }
    if (c.removed.size() + c.inserted.size() > kMostChanges) return std::nullopt;
    size_t in = 0, out = 0;
    if (i == drawn.size()) in = 1;
    else if (j == now.size()) out = 1;
    else if (size_t k = ahead(now, j, drawn[i])) in = k;
    else if (size_t k2 = ahead(drawn, i, now[j])) out = k2;
    else in = out = 1;  // one row stands where another stood
    for (; out > 0; --out) c.removed.push_back(i++);
    for (; in > 0; --in, ++j) c.inserted.emplace_back(j, now[j]);
  }
  return c;
}
}  // namespace

std::shared_ptr<GetPrizePanel> GetPrizePanel::create() {
  auto p = std::shared_ptr<GetPrizePanel>(new GetPrizePanel());
  p->setBannerType(PanelBanner::THREE);
  p->setShowMiddleBg(true);
  return p;
}

GetPrizePanel::GetPrizePanel() {
  showTop = false;
  showCenter = false;
  isAlert = true;
}

void GetPrizePanel::moduleInit() {
  kit::button(*this, {.name = "back", .x = kBackX, .y = kButtonY, .skin = kit::Skin::RETURN_BUTTON,
                      .onTap = tap(&GetPrizePanel::close)});
  claimAll_ = kit::button(*this, {.name = "claimAll", .x = kClaimAllX, .y = kButtonY, .text = keys::kTextClaimAll,
                                  .skin = kit::Skin::BTN_ROUND, .onTap = tap(&GetPrizePanel::claimAll)});
  model::GuideAnchors::the().put(kAnchorClaimAll, {.disp = claimAll_, .x = -33, .y = -33, .width = 66, .height = 66,
                                                   .arrx = 0, .arry = 66, .arrdir = 3, .guanyiny = 450});
  group_ = components::SelectGroup::create();
  for (int i = 0; i < 3; ++i) {
    auto tab = components::TabBtnComponent::create();
    tab->setName("tab" + std::to_string(i));
    tab->setUpImg(std::string(keys::kPicTabUp));
    tab->setSelectImg(std::string(keys::kPicTabOn));
    tab->setUplanguageID(std::string(kTabTexts[i]));
    tab->setSelectlanguageID(std::string(kTabTexts[i]));
    tab->setText(std::string(kTabTexts[i]));
    tab->setX(kTabX + kTabSpacing * i);
    tab->setY(kTabY);
    tab->setGroup(group_);
    group_->addObj(tab);
    tab->setOnMouseClick(tap(&GetPrizePanel::tapTab, i));
    addChild(tab);
    tabs_[static_cast<size_t>(i)] = tab;
  }
  // The picture banner, when the edition names its pictures.
  if (services().clientVarText(keys::kVarBanner)) {
    billboard_ = components::ChangeWindow::create(std::string(keys::kVarBanner));
    billboard_->setName("billboard");
    addChild(billboard_);
  }
}

void GetPrizePanel::moduleAddStage() {
  const double height = services().settings().stageHeight();
  redrawMidbg(height - kPanelLess);
  if (auto m = middleBg()) m->setY(kPanelTop);
  if (auto b = panelBanner()) b->setY(kBannerY);
  setX((services().settings().stageWidth() - kPanelWidth - 2 * kPanelX) / 2);
  tab_ = 0;
  group_->selectObj(tabs_[0]);
  for (int i = 0; i < 3; ++i) tabs_[static_cast<size_t>(i)]->setText(std::string(kTabTexts[i]));
  double bannerHeight = 0;
  if (billboard_) {
    billboard_->setX(kBillboardX);
    billboard_->setY(kListTop);
    billboard_->play();
    bannerHeight = billboard_->height() + kListGap;
  }
  shown(list_, kit::list<PrizeBar>(*this, {.name = "quests",
                                           .rect = {kListX, kListTop + bannerHeight, PrizeBar::kWidth,
                                                    std::max(0.0, height - kListLess - bannerHeight)},
                                           .rowHeight = PrizeBar::kHeight,
                                           .onRow = tap(&GetPrizePanel::onRow),
                                           .onRowDown = tap(&GetPrizePanel::onRowDown)}));
  cells_ = 0;
  drawnTab_ = -1;
  // The engine's lists as they are now (a new login makes a new engine).
  std::weak_ptr<PrizeScreens> screens = sharedAs(this);
  flow_ = PrizeFlow::create(screens, QuestLists::of(questEngine()));
  flow_->gather();
  redraw();
  // The friends quest counts the friend list, which a new session holds only once a screen fetched it.
  if (services().settings().asTemp().getFriendListLastTime() == 0)
    services().refreshFriends(tap(&GetPrizePanel::onFriendsFresh), [] {});
  // Leaving the stage let go of the window's drawn texts: the claim-all is drawn with its word again, as the
  // tabs are.
  claimAll_->setButtonByType(kit::Skin::BTN_ROUND, std::string(keys::kTextClaimAll));
}

void GetPrizePanel::onFriendsFresh() {
  if (stage()) redraw();
}

void GetPrizePanel::moduleDelStage() {
  if (billboard_) billboard_->stop();
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
  shown_.clear();
}

void GetPrizePanel::close() { scene::closeWindow(shared_from_this()); }

void GetPrizePanel::claimAll() {
  if (flow_) flow_->claimAll();
}

void GetPrizePanel::tapTab(int tab) {
  tab_ = tab;
  group_->selectObj(tabs_[static_cast<size_t>(tab)]);
  redraw();
}

void GetPrizePanel::redraw() {
  if (!flow_) return;
  showBadges();
  if (!list_) return;
  // The exchange tab lists its own rows, twice as tall.
  const int kind = tab_ == 2 ? 2 : 0;
  if (kind != cells_) {
    if (kind == 2) kit::turnTo<ExchangeBar>(list_, {.rect = {.w = ExchangeBar::kWidth}, .rowHeight = ExchangeBar::kHeight});
    else kit::turnTo<PrizeBar>(list_, {.rect = {.w = PrizeBar::kWidth}, .rowHeight = PrizeBar::kHeight});
    cells_ = kind;
    drawnTab_ = -1;
  }
  shown_.clear();
  std::vector<PrizeBar::Row> rows;
  rows.reserve(flow_->finishedIn(tab_) + flow_->openedIn(tab_));
  auto add = [&](const std::vector<PrizeFlow::Listed>& quests, bool claimable) {
    for (const auto& q : quests) {
      if (q.tab != tab_) continue;
      if (tab_ == 2) {
        // A claimed exchange quest is no longer offered.
        auto task = services().info().allTaskList().getItem("id", rt::Value(q.taskId));
        if (task && task->model() == 3) continue;
      }
      rows.push_back({q.taskId, claimable});
      shown_.push_back(q.taskId);
    }
  };
  add(flow_->finished(), true);
  add(flow_->opened(), false);
  if (tab_ == 2) {
    drawnTab_ = -1;
    kit::fill(list_, shown_, &ExchangeBar::fill);
    return;
  }
  // A claim takes its rows out and puts the quests it opened in, and leaves the others' cells. The rows in
  // view are filled again, as a new list would fill them, when what they show of the player changed (a
  // condition's count); otherwise they would show what they show. The list stays where the player scrolled
  // it.
  const PrizeBar::Facts facts = PrizeBar::facts();
  if (drawnTab_ == tab_) {
    if (auto changes = rowChanges(drawn_, rows)) {
      const bool refill = facts != drawnFacts_;
      if (!changes->removed.empty() || !changes->inserted.empty())
        kit::edit(list_, std::move(changes->removed), changes->inserted, &PrizeBar::fill, refill);
      else if (refill)
        kit::redraw(list_);
      drawn_ = std::move(rows);
      drawnFacts_ = facts;
      return;
    }
  }
  kit::fill(list_, rows, &PrizeBar::fill);
  drawn_ = std::move(rows);
  drawnFacts_ = facts;
  drawnTab_ = tab_;
}

void GetPrizePanel::showBadges() {
  // A tab holding a finished quest, and the exchange tab holding any quest.
  std::array<bool, 3> on{};
  for (int t = 0; t < 3; ++t) on[static_cast<size_t>(t)] = flow_->finishedIn(t) != 0;
  on[2] = on[2] || flow_->openedIn(2) != 0;
  for (int t = 0; t < 3; ++t) {
    auto& b = badges_[static_cast<size_t>(t)];
    // A badge that stays stays as it is drawn.
    if (on[static_cast<size_t>(t)] && b && b->parent().get() == this) continue;
    shown(b, on[static_cast<size_t>(t)] ? kit::picture(*this, {.name = "badge" + std::to_string(t), .art = keys::kPicBadge})
                                        : nullptr);
    if (b) {
      b->setX(kTabX + kTabSpacing * t + kBadgeRight - b->width() / 2);
      b->setY(kTabY + kBadgeY);
    }
  }
}

void GetPrizePanel::onRowDown(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<PrizeBar>(tapped.row);
  if (!row || !row->data()) return;
  if ((row->isOpen() && tapped.part != kit::kIconPart) || (!row->isOpen() && tapped.part == PrizeBar::kGoPart)) row->playTxt();
}

void GetPrizePanel::onRow(const kit::RowTap& tapped) {
  if (auto exchange = std::dynamic_pointer_cast<ExchangeBar>(tapped.row)) {
    if (tapped.part != ExchangeBar::kExchangePart) return exchange->tapPart(tapped.part);
    if (exchange->ready() && exchange->data() && flow_) flow_->exchange(exchange->data()->task_id(), exchange->handIn());
    return;
  }
  auto row = std::dynamic_pointer_cast<PrizeBar>(tapped.row);
  if (!row || !row->data()) return;
  if (tapped.part == kit::kIconPart) {
    if (!model::progression::iconOpensCard(row->planId())) return;
    services().settings().asTemp().setDisplayBigHeroCardId(static_cast<uint32_t>(row->planId()));
    scene::openWindow(keys::kItemHeroCard);
    return;
  }
  if (row->isOpen()) return claimRow(*row->data());
  if (tapped.part == PrizeBar::kGoPart) jump(row->skipNumber());
}

void GetPrizePanel::claimRow(const model::QuestInfoModel& quest) {
  auto read = services().read();
  const int64_t cost = read ? model::progression::paidQuestPrice(read->questCondition(), quest.task_id()) : 0;
  if (cost <= 0) return flow_->claim(quest.task_id());
  costAlert_ = handle::AlertManager::getAlert();
  if (!costAlert_) return;
  costAlert_->setClickClose(false);
  costAlert_->setTitle(lang(keys::kTextPaidTitle));
  const bool enough = services().info().user().rmb() >= static_cast<double>(cost);
  costAlert_->setContent(
      lang(enough ? keys::kTextPaidAsk : keys::kTextPaidShort, {rt::Value(static_cast<double>(cost))}));
  if (!enough) {
    costAlert_->addButton(std::string(keys::kTextConfirm), tap(&GetPrizePanel::closeCost));
    return;
  }
  costAlert_->addButton(std::string(keys::kTextConfirm), tap(&GetPrizePanel::claimPaid, quest.task_id()));
  costAlert_->addButton(std::string(keys::kTextCancel), tap(&GetPrizePanel::closeCost));
}

void GetPrizePanel::closeCost() {
  if (!costAlert_) return;
  auto alert = std::move(costAlert_);
  costAlert_.reset();
  scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(alert));
}

void GetPrizePanel::claimPaid(int32_t taskId) {
  closeCost();
  flow_->claim(taskId);
}

void GetPrizePanel::jump(int32_t skip) {
  const auto d = model::progression::questDestination(skip);
  if (d.module.empty()) return;
  if (d.campaignType != 0) services().info().copy().setSeleteType(static_cast<uint32_t>(d.campaignType));
  if (!d.tutorialFlow.empty()) {
    frame::g::event().runEventBridge(handle::keys::kSetGuideFlow, d.tutorialFlow, d.module);
    frame::g::event().runEventBridge(handle::keys::kShowGuide);
  }
  scene::switchModule(d.module);
}

}  // namespace view::quest
