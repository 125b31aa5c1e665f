/*
 * Shows events already held in the guild model, filtered by one of three tabs. Entering the stage
 * builds the tabs and an empty list, then calls fill, which a tap on a tab calls again with that
 * tab's value. fill is the one place where the chosen tab, the highlighted button and the rows are
 * changed, so the three stay in step. Leaving the stage takes the tabs down, and the next visit
 * builds new ones.
 */
#include "game/view/alliance/MyAllianceEvent.h"

#include <algorithm>

#include "game/control/Scene.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/view/PanelBanner.h"
#include "game/view/alliance/AllianceEventBar.h"
#include "game/view/alliance/MyAllianceEventKeys.h"
#include "game/view/components/Kit.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance {
namespace {

constexpr double kBackX = 66, kBackY = 32, kTabX = 60, kTabSpacing = 180;
// Left to right: all, outer, inner.
constexpr events::Tab kTabOrder[3] = {events::Tab::All, events::Tab::Outer, events::Tab::Inner};
// Runs parallel to kTabOrder and tabs_: index i means the same tab in all three, so a reordering
// must change both tables. Index 1 is the outer tab, for example, and must have the outer text.
constexpr std::string_view kTabTexts[3] = {eventkeys::kTextTabAll, eventkeys::kTextTabOuter, eventkeys::kTextTabInner};

}  // namespace

std::shared_ptr<MyAllianceEvent> MyAllianceEvent::create() {
  auto p = std::shared_ptr<MyAllianceEvent>(new MyAllianceEvent());
  p->setBannerType(PanelBanner::THREE);
  p->setShowMiddleBg(true);
  return p;
}

MyAllianceEvent::MyAllianceEvent() = default;

void MyAllianceEvent::moduleAddStage() {
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = [] { scene::switchModule(eventkeys::kItemHub); }}));
  // The group is made once and kept for later visits, while the tabs are new each time, so members
  // left from before are cleared first.
  if (!group_) group_ = components::SelectGroup::create();
  group_->clearAll();
  for (size_t i = 0; i < 3; ++i) {
    auto tab = components::TabBtnComponent::create();
    tab->setName("tab" + std::to_string(i));
    tab->setUpImg(std::string(eventkeys::kArtTabUp));
    tab->setSelectImg(std::string(eventkeys::kArtTabOn));
    tab->setUplanguageID(std::string(kTabTexts[i]));
    tab->setSelectlanguageID(std::string(kTabTexts[i]));
    tab->setText(std::string(kTabTexts[i]));
    // Gives x = 60, 240 and 420 for the three tabs.
    tab->setX(kTabX + kTabSpacing * static_cast<double>(i));
    tab->setY(kTabY);
    tab->setGroup(group_);
    group_->addObj(tab);
    // A fresh constant in each turn of the loop, so each tab's handler is bound to its own value.
    const events::Tab which = kTabOrder[i];
    tab->setOnMouseClick(tap(&MyAllianceEvent::fill, which));
    addChild(tab);
    tabs_[i] = tab;
  }
  // The list ends above the bottom bar, which stays usable.
  const double height = std::max(0.0, services().settings().heightCenter() - kListY - kListBelow);
  shown(list_, kit::list<AllianceEventBar>(*this, {.name = "events", .rect = {kListX, kListY, AllianceEventBar::kWidth, height},
                                                   .rowHeight = AllianceEventBar::kHeight,
                                                   .onRow = tap(&MyAllianceEvent::onRow)}));
  // Has to come last: fill selects a button from tabs_ through group_ and writes into list_, and
  // without a list it would stop before loading the events.
  fill(events::Tab::All);
}

void MyAllianceEvent::moduleDelStage() {
  // The group lets go of the tabs before they are disposed of, so it holds none that are already
  // taken down.
  if (group_) group_->clearAll();
  for (auto& tab : tabs_) {
    if (!tab) continue;
    tab->dispose();
    kit::drop(tab);
  }
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

// Finds the button by looking the value up in kTabOrder: Inner matches at i = 2, so tabs_[2] is
// selected.
void MyAllianceEvent::fill(events::Tab tab) {
  tab_ = tab;
  for (size_t i = 0; i < 3; ++i)
    if (kTabOrder[i] == tab && tabs_[i] && group_) group_->selectObj(tabs_[i]);
  if (!list_) return;
  // The rows are built anew from the model on each call, so choosing a tab again also picks up
  // events that have been added since.
  rows_.clear();
  for (const auto& e : events::listed(services().info().alliance().aEvents().getAll(), tab)) rows_.emplace_back(e.getObject());
  kit::fill(list_, rows_, &AllianceEventBar::setInfo, {.fromTop = true});
}

void MyAllianceEvent::onRow(const kit::RowTap& tapped) {
  // The event's kind is not checked here: openWar is called on each tapped AllianceEventBar, so
  // what happens for other kinds is decided in the row.
  if (auto row = std::dynamic_pointer_cast<AllianceEventBar>(tapped.row)) row->openWar();
}

}  // namespace view::alliance
