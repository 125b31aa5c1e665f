/*
 * Runs the draw counter: two tabs over a scrolling list of lottery kinds, with a fragment count
 * along the bottom. moduleInit builds the fixed parts once; each entry to the stage then selects
 * the remembered tab, attaches the list, fills it and, when due, asks the server for fresh player
 * data. Rows live only while the screen shows them, and releaseRows gives them up before each
 * refill and on leaving. Heights derive from the centre height in the settings, so the background,
 * list and strip must change together.
 */
#include "game/view/getreward/GetRewardPanel.h"

#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "frame/event/EventManage.h"
#include "game/control/Scene.h"
#include "game/handle/Request.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system/GuideAnchors.h"
#include "game/model/system_root.h"
#include "game/net/login.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/getreward/DrawRoad.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "game/view/getreward/RewardComponent.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::getreward {
namespace {

constexpr double kBackX = 40, kBackY = 52;
// For a centre height of 800 the background is 750 high and ends at 785, the list is 663 high, and
// the strip starts at 739 so that it ends at 785 too.
constexpr double kPanelTop = 35, kPanelLess = 50, kListLess = 77 + 60, kStripHeight = 46;
constexpr double kStripTextRight = 610, kStripTextDown = 12;

}  // namespace

std::shared_ptr<GetRewardPanel> GetRewardPanel::create() {
  auto p = std::shared_ptr<GetRewardPanel>(new GetRewardPanel());
  return p;
}

GetRewardPanel::GetRewardPanel() = default;

double GetRewardPanel::centreHeight() const { return services().settings().heightCenter(); }

void GetRewardPanel::moduleInit() {
  setShowMiddleBg(true);
  setBannerType(PanelBanner::TWO);
  redrawMidbg(centreHeight() - kPanelLess);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&GetRewardPanel::doReturn)});
  // The group has to exist before makeTab, which adds each tab to it.
  group_ = components::SelectGroup::create();
  cardTab_ = makeTab(kCardTabX, keys::kTextTabCards, 1);
  otherTab_ = makeTab(kOtherTabX, keys::kTextTabOther, 2);
  content_ = rt::Sprite::create();
  content_->setName("rows");
  // The pane is only built here; showList attaches it when the screen is entered or a tab is
  // tapped.
  list_ = kit::makePane({.name = "list", .x = kListX, .y = kListY, .w = kListWidth, .h = centreHeight() - kListLess,
                         .content = content_});
  // Anchors keep a reference to the object they point at, so they are registered after the list
  // and the tab are built.
  model::GuideAnchors::the().put(keys::kAnchorList, {.disp = list_, .x = 18, .y = 296, .width = 254, .height = 68,
                                                     .arrx = 270, .arry = -30, .arrdir = 1, .guanyiny = 220});
  model::GuideAnchors::the().put(keys::kAnchorOtherTab, {.disp = otherTab_, .x = -4, .y = 2, .width = 140,
                                                         .height = 60, .arrx = 0, .arry = 80, .arrdir = 3,
                                                         .guanyiny = 500});
  // The starting point for the refresh interval, measured from the building of the screen rather
  // than from its first showing.
  lastTime_ = frame::g::time().getTime();
}

std::shared_ptr<components::TabBtnComponent> GetRewardPanel::makeTab(double x, std::string_view text, int32_t tab) {
  auto t = components::TabBtnComponent::create();
  t->setName(std::string(text));
  t->setUpImg(std::string(keys::kPicTabUp));
  t->setSelectImg(std::string(keys::kPicTabOn));
  // The text in its own style in both states, set before the first drawing.
  t->setUplanguageID(std::string(text));
  t->setSelectlanguageID(std::string(text));
  t->setText(std::string(text));
  t->setX(x);
  t->setY(kTabY);
  t->setGroup(group_);
  group_->addObj(t);
  t->setOnMouseClick(tap(&GetRewardPanel::onTab, tab));
  addChild(t);
  return t;
}

void GetRewardPanel::moduleAddStage() {
  // curTab_ outlives a visit, so the screen reopens on the tab last chosen.
  group_->selectObj(curTab_ == 1 ? cardTab_ : otherTab_);
  showList();
  setContent();
  const auto [due, last] = refreshDue(lastTime_, frame::g::time().getTime());
  // Stored whether or not a refresh is due, since refreshDue decides which time the next visit
  // counts from.
  lastTime_ = last;
  if (due) refreshBaseData();
  drawStrip();
}

// Under the back arrow and the tabs, which stand over its top: a tap on any of them reaches it.
void GetRewardPanel::showList() {
  // Entry and tab taps both come here, so a list already attached is left where it is.
  if (!list_->parent()) addChildAt(list_, getChildIndex(back_));
}

void GetRewardPanel::moduleDelStage() {
  releaseRows();
  if (list_ && list_->parent()) removeChild(list_);
}

void GetRewardPanel::onTab(int32_t tab) {
  group_->selectObj(tab == 1 ? cardTab_ : otherTab_);
  showList();
  // Set before setContent, which reads it to choose the kinds.
  curTab_ = tab;
  setContent();
  if (tab == 2) frame::g::event().runEventBridge(keys::kCloseGuide);
}

// Safe to repeat: once rows_ is empty a further call does nothing. Each row gives up its icon
// before it leaves its parent.
void GetRewardPanel::releaseRows() {
  for (auto& row : rows_) {
    row->removeIcon();
    if (auto p = row->parent()) p->removeChild(row);
  }
  rows_.clear();
}

void GetRewardPanel::setContent() {
  releaseRows();
  const Holdings h = holdings();
  double y = 0;
  for (const auto& k : listedKinds(allKinds(), curTab_, h.level, h.prestige)) {
    auto row = RewardComponent::forKind(k);
    // A kind without a row component is passed over before y moves, so no gap appears in the list.
    if (!row) continue;
    row->setName("row" + std::to_string(k.id));
    row->setY(y);
    content_->addChild(row);
    rows_.push_back(row);
    // Rows may differ in height: after a first row of 200, the next starts at 200 + kRowGap.
    y += row->rowHeight() + kRowGap;
  }
  // Called after the rows are in place, and also when none are listed, so the pane is refilled for
  // an empty tab too.
  kit::refill(list_, content_);
}

void GetRewardPanel::drawStrip() {
  const double y = kPanelTop + centreHeight() - kPanelLess - kStripHeight;
  shown(strip_, kit::picture(*this, {.name = "strip", .x = kPanelX, .y = y, .art = keys::kPicDetailBg}));
  uint32_t count = 0;
  // The player may hold no such item, in which case the strip shows 0.
  if (auto item = services().info().props().getItem("planId", rt::Value(keys::kUniversalFragment))) count = item->count();
  shown(fragments_, kit::label(*this, {.name = "fragments", .y = y + kStripTextDown, .text = keys::kTextFragments,
                                       .values = {rt::Value(static_cast<double>(count))}}));
  // The label is made first because its right edge, not its left, is fixed: a width of 100 gives x
  // 510.
  if (fragments_) fragments_->setX(kStripTextRight - fragments_->width());
}

void GetRewardPanel::refreshBaseData() {
  // A user id of 0 means there is no player record to refresh, so nothing is sent.
  if (services().info().user().id() == 0) return;
  log(frame::LogType::_UserAction, keys::kLogRefreshSent);
  // The player record reaches the models whatever became of the screen.
  send(game::net::CS_PACK_PLAYER_UPDATE_INFO_RQ{}, {.repeat = 2, .alertOnFailure = true},
       {.apply = [](game::net::SC_PACK_PLAYER_UPDATE_INFO_RS& rs) {
          log(frame::LogType::_SocketInfo, std::string(keys::kLogRefreshResult) + " , " + std::to_string(rs.miResult));
          // The handler captures nothing from the panel and passes the record on through the
          // bridge, so the strip and rows already drawn are not redrawn by it.
          frame::g::event().runEventBridge(keys::kPlayerRecord, rs.miPlayerInfoData->getObj());
          log(frame::LogType::_UserAction, keys::kLogRefreshed);
        },
        // A refresh the connection gave up on is logged: its retry alert has already spoken.
        .fault = [](const handle::RequestFault& fault) {
          if (fault.why == handle::RequestFailure::NoReply) return log(frame::LogType::_ErrorLog, keys::kLogRefreshFailed);
          // Every other failure goes to the handler that faults builds, called at once with the
          // same fault.
          faults({})(fault);
        }});
}

void GetRewardPanel::doReturn() {
  // Rows are released before the window closes, and moduleDelStage then finds none left to
  // release.
  releaseRows();
  scene::closeWindow(std::static_pointer_cast<rt::NativeObject>(shared_from_this()));
  scene::switchModule(keys::kItemShopPanel);
}

}  // namespace view::getreward
