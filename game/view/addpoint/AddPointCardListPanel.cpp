/*
 * Lets the player pick a card and opens the window that belongs to the current tab. The ids last
 * given to the list stay in rows_, so a tap is turned back into an id through that vector, and the
 * id is left in the temporary settings before the next window opens. The tabs change what a row
 * tap opens, not what is listed. list_ and curTab_ outlive a deactivation, while the tabs are
 * disposed and built again on the next showing.
 */
#include "game/view/addpoint/AddPointCardListPanel.h"

#include "engine/value/Bind.h"
#include "game/control/Scene.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/addpoint/AddPointCardComponent.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/components/Kit.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::addpoint {

namespace {
constexpr double kBackX = 40, kBackY = 170, kTabY = 205, kAddTabX = 150, kWashTabX = 330;
}  // namespace

void AddPointCardListPanel::moduleInit() {
  setShowTopBg(true);
  setShowMiddleBg(true);
  // The panel ends above the bottom bar, as the list on it does.
  endMiddleAboveBar();
  setBannerType(PanelBanner::TWO);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&AddPointCardListPanel::doReturn)});
  group_ = components::SelectGroup::create();
}

std::shared_ptr<components::TabBtnComponent> AddPointCardListPanel::makeTab(double x, std::string_view text, int tab) {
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
  t->setOnMouseClick(tap(&AddPointCardListPanel::showTab, tab));
  addChild(t);
  return t;
}

void AddPointCardListPanel::moduleAddStage() {
  onBridge(keys::kRoleCardChanged, &AddPointCardListPanel::setContent);
  if (!list_) {
    const double height = heightAboveBar(kListY);
    shown(list_, kit::list<AddPointCardComponent>(
                     *this, {.rect = {kListX, kListY, kListWidth, height}, .rowHeight = kRowHeight,
                                 .onRow = tap(&AddPointCardListPanel::onRow)}));
  }
  if (!group_) group_ = components::SelectGroup::create();
  if (!addTab_) addTab_ = makeTab(kAddTabX, keys::kTextTabAdd, 1);
  if (!washTab_) washTab_ = makeTab(kWashTabX, keys::kTextTabWash, 2);
  // curTab_ survives a deactivation, so the tab the player left is lit again; a value other than 2
  // falls to the add tab.
  group_->selectObj(curTab_ == 2 ? washTab_ : addTab_);
  setContent();
}

void AddPointCardListPanel::moduleDelStage() {
  // Emptied before the tabs go, or the group would still hold the disposed pair beside the new
  // one.
  if (group_) group_->clearAll();
  // Walks pointers to the members, so reset() empties the members themselves and moduleAddStage
  // sees that it must build again.
  for (auto* tab : {&addTab_, &washTab_}) {
    if (!*tab) continue;
    (*tab)->dispose();
    if (auto p = (*tab)->parent()) p->removeChild(*tab);
    tab->reset();
  }
}

void AddPointCardListPanel::setContent() {
  if (!list_) return;
  rows_ = trainingCards();
  kit::fill(list_, rows_, &AddPointCardComponent::setServerId);
}

void AddPointCardListPanel::showTab(int tab) {
  curTab_ = tab;
  setContent();
}

void AddPointCardListPanel::onRow(const kit::RowTap& tapped) {
  const uint32_t* row = kit::clicked(rows_, tapped);
  if (!row) return;
  // Copied out, since row points into rows_, which setContent replaces.
  const uint32_t id = *row;
  auto temp = services().settings().asTemp();
  if (tapped.part == kit::kIconPart) {
    temp.setDisplayBigHeroServerId(id);
    scene::openWindow(keys::kItemSelfCard);
    return;
  }
  temp.setAddPointServerID(id);
  if (curTab_ == 2) {
    scene::openWindow(keys::kItemWashPoint);
    return;
  }
  // A friend chosen for an earlier card is dropped here: id 0 means none chosen.
  temp.setAddPointFriendID(0);
  scene::openWindow(keys::kItemAddPoint);
}

void AddPointCardListPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemHome);
}

}  // namespace view::addpoint
