/*
 * Shows the totals of the edited line-up and offers the submit button, whose tap is passed to the
 * callback given at creation. The editor calls setThis when the view may have changed and
 * reGetInfo whenever its header is redrawn. The glow that hints at the button is optional: without
 * its movie, showHint and hideHint do nothing.
 */
#include "game/view/lineup/ChangeTeamInfo.h"

#include <string>

#include "game/handle/RoleCardCount.h"
#include "game/model/system_temp.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/lineup/LineUpKeys.h"
#include "game/model/rules/LineUpEditor.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"

namespace view::lineup {

namespace rules = model::rules::lineup;

namespace {

constexpr double kLeftColumn = 40, kRightColumn = 250, kTopRow = 16, kBottomRow = 58;
constexpr double kSubmitX = 540, kSubmitY = 55;
constexpr double kGlowLeft = 10, kGlowUp = 6;
constexpr int kGlowFps = 8;

}  // namespace

std::shared_ptr<ChangeTeamInfo> ChangeTeamInfo::create(std::function<void()> onSubmit) {
  auto p = std::shared_ptr<ChangeTeamInfo>(new ChangeTeamInfo(std::move(onSubmit)));
  p->build();
  return p;
}

ChangeTeamInfo::~ChangeTeamInfo() = default;

void ChangeTeamInfo::build() {
  setName("changeTeamInfo");
  shown(submit_, kit::button(*this, {.name = "submit", .x = kSubmitX, .y = kSubmitY, .text = keys::kSubmit,
                                     .skin = kit::Skin::YELLOW_2, .onTap = onSubmit_}));
  if (submit_) submit_->setEnabled(true);
  if (auto frames = services().bitmapMovie(keys::kMovieButtonGlow)) {
    glow_ = ui::BitmapMovie::create(frames, kGlowFps);
    if (glow_) {
      glow_->setName("glow");
      glow_->stop();
    }
  }
  setField(fixed_, keys::kPanelLabel, kLeftColumn, kTopRow, keys::kPanelLabel, {});
  setField(leadLabel_, keys::kLeadLabel, kRightColumn, kTopRow, keys::kLeadLabel, {});
}

// Used for the first build and for later updates: reGetInfo passes the same member and name again
// with new values.
void ChangeTeamInfo::setField(std::shared_ptr<ui::BitmapText>& field, std::string_view name, double x, double y,
                              std::string_view text, std::vector<rt::Value> values) {
  shown(field, kit::label(*this, {.name = name, .x = x, .y = y, .text = text, .values = std::move(values)}));
}

void ChangeTeamInfo::setThis() {
  if (!submit_) return;
  if (rules::viewOf(services().settings().asTemp().ChangeTeamNum()) == rules::TeamView::Captain) {
    // Taken off the panel but still held in submit_, so a later call in another view can put it
    // back.
    if (submit_->parent()) removeChild(submit_);
  } else {
    addChild(submit_);
  }
}

void ChangeTeamInfo::reGetInfo() {
  // Has to come first, since the figures below are read from the user record after the recount.
  handle::RoleCardCount::reGetTeamInfo();
  auto user = services().info().user();
  setField(power_, keys::kPower, kLeftColumn, kBottomRow, keys::kPower, {rt::Value(user.combatPower())});
  // The mode picks whose leadership is shown, the members' or the bench's. Label, text and both
  // numbers come from the one result, so they cannot disagree.
  const rules::LeadLine line = rules::leadLine(services().settings().asTemp().TeamChangeMode(),
                                 {.consumption = user.consumption(), .consumptionMax = user.consumptionMax(),
                                  .tbConsumption = user.TB_consumption(),
                                  .tbConsumptionMax = user.TB_consumptionMax()});
  setField(leadLabel_, keys::kLeadLabel, kRightColumn, kTopRow, line.label, {});
  setField(lead_, keys::kLeadUsed, kRightColumn, kBottomRow, line.text,
           {rt::Value(static_cast<double>(line.used)), rt::Value(static_cast<double>(line.capacity))});
}

void ChangeTeamInfo::showHint() {
  if (!glow_ || !submit_) return;
  // Measured in the panel's own coordinates, which the glow shares as its child. A box starting at
  // 540, 55 puts the glow at 530, 49.
  const rt::Rectangle box = submit_->getBounds(this);
  glow_->setX(box.x - kGlowLeft);
  glow_->setY(box.y - kGlowUp);
  // Under the button, whose edges it lights: a picture over it would take the button's taps.
  addChildAt(glow_, submit_->parent().get() == this ? getChildIndex(submit_) : numChildren());
  // Starts from the first frame, wherever hideHint stopped it.
  glow_->gotoAndPlay(rt::Value(1));
}

void ChangeTeamInfo::hideHint() {
  if (!glow_) return;
  glow_->stop();
  if (glow_->parent()) removeChild(glow_);
}

// The glow is stopped and taken off the panel before it is disposed of. With glow_ null
// afterwards, a late showHint or hideHint returns at once.
void ChangeTeamInfo::dispose() {
  hideHint();
  if (glow_) glow_->dispose();
  glow_.reset();
  emptyBag();  // the button and the texts
}

}  // namespace view::lineup
