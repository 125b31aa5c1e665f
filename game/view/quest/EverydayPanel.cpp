/*
 * Builds the window's parts in moduleInit, then fits and fills them again on each moduleAddStage.
 * All nine rows are made up front and kept; an activation only picks which of them go into shown_
 * for the player's level. The content sprite is then emptied and stacked from the top, the login
 * strip first if there is one and the rows below it, and handed to the scroll pane last, once its
 * layout is complete. Leaving the stage hides the strip.
 */
#include "game/view/quest/EverydayPanel.h"

#include <algorithm>
#include <string>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/quest/GoPrizeBar.h"
#include "game/view/quest/QuestKeys.h"
#include "game/view/quest/WeekBar.h"
#include "ui/kit/ScrollPaneContent.h"

namespace vars = model::progression::vars;

namespace view::quest {
namespace {
constexpr double kPanelTop = 110, kPanelLess = 230, kBannerY = 75, kBackX = 47, kButtonY = 37, kTabX = 60, kTabY = 66;
}  // namespace

std::shared_ptr<EverydayPanel> EverydayPanel::create() {
  auto p = std::shared_ptr<EverydayPanel>(new EverydayPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

EverydayPanel::EverydayPanel() {
  showTop = false;
  showCenter = false;
  isAlert = true;
}

void EverydayPanel::moduleInit() {
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kButtonY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&EverydayPanel::close)});
  group_ = components::SelectGroup::create();
  tab_ = components::TabBtnComponent::create();
  tab_->setName("tab");
  tab_->setUpImg(std::string(keys::kPicTabUp));
  tab_->setSelectImg(std::string(keys::kPicTabOn));
  tab_->setUplanguageID(std::string(keys::kTextEverydayTab));
  tab_->setSelectlanguageID(std::string(keys::kTextEverydayTabOn));
  tab_->setText(std::string(keys::kTextEverydayTabLabel));
  tab_->setX(kTabX);
  tab_->setY(kTabY);
  tab_->setGroup(group_);
  group_->addObj(tab_);
  group_->selectObj(tab_);
  addChild(tab_);
  // The unlock levels, read once.
  auto& s = services();
  // Filled by position, so the order here must stay that of the fields of DailyUnlocks.
  unlocks_ = {s.clientVarInteger(vars::kOtherBtOpen1), s.clientVarInteger(vars::kImperialOpenLevel),
              s.clientVarInteger(vars::kMainBtOpen1), s.clientVarInteger(vars::kEndBtOpen3)};
  strip_ = WeekBar::create();
  strip_->setName("strip");
  // Kinds count from 1 and slots from 0: kind 9 stands in rows_[8].
  for (int kind = 1; kind <= 9; ++kind) rows_[static_cast<size_t>(kind - 1)] = GoPrizeBar::create(kind);
  content_ = rt::Sprite::create();
  content_->setName("daily");
}

void EverydayPanel::moduleAddStage() {
  const double height = services().settings().stageHeight();
  redrawMidbg(height - kPanelLess);
  if (auto m = middleBg()) m->setY(kPanelTop);
  if (auto b = panelBanner()) b->setY(kBannerY);
  setX((services().settings().stageWidth() - kPanelWidth - 2 * kPanelX) / 2);
  shown_.clear();
  // Each kind returned must lie in 1 to 9, as kind - 1 indexes rows_ without a check.
  for (int kind : model::progression::dailyRows(services().info().user().level(), unlocks_))
    shown_.push_back(rows_[static_cast<size_t>(kind - 1)]);
  // The pane is made on the first activation and kept; later ones only refill it. A stage 1000
  // high gives it 740, and one under 260 gives 0 rather than a negative height.
  if (!pane_) pane_ = kit::pane(*this, {.name = "dailyPane", .x = kListX, .y = kListTop, .w = 610,
                                        .h = std::max(0.0, height - kListLess), .content = content_});
  content_->removeChildren();
  stripShown_ = false;
  double y = 0;
  if (auto read = services().read()) {
    const auto today = model::progression::showcaseToday(read->meirizhanshi(), services().info().user().wholeLoginDays());
    std::vector<model::MeiRiZhanShiModel> group;
    if (today) group = read->meirizhanshi().getList("group", rt::Value(today->group()));
    // The strip needs a showcase entry for today and at least seven in its group. Otherwise the
    // failure is logged and the rows move up into its place.
    if (today && group.size() >= 7) {
      strip_->hide();
      strip_->show(group, *today);
      content_->addChild(strip_);
      stripShown_ = true;
      // Read after show, so that the rows start below the strip as filled.
      y = strip_->height();
    } else {
      log(frame::LogType::_ErrorLog, std::string(keys::kLogBadShowcase));
    }
  }
  // With a strip 150 high the first row stands at 170, without one at 20.
  y += kFirstGap;
  for (const auto& row : shown_) {
    row->updateView();
    row->setY(y);
    content_->addChild(row);
    y += GoPrizeBar::kLineY + 1 + kRowGap;  // the separator ends the row
  }
  kit::refill(pane_, content_);
}

void EverydayPanel::close() { scene::closeWindow(shared_from_this()); }

void EverydayPanel::moduleDelStage() {
  if (strip_) strip_->hide();
}

}  // namespace view::quest
