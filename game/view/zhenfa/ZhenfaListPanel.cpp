/*
 * Shows the player's cards as a scrolling list and turns a tap on a row into a card window or a
 * module switch. Staging builds the list and fills it, and a card-change event fills it again. The
 * vector rows_ ties the two halves together: the cells are filled from it, and the tap handler
 * reads it to turn a row into an id. The chosen id travels to the next view through the temp
 * settings, so it is written before that view is opened.
 */
#include "game/view/zhenfa/ZhenfaListPanel.h"

#include "engine/value/Bind.h"
#include "game/control/Scene.h"
#include "game/handle/RoleCardCount.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/components/Kit.h"
#include "game/view/zhenfa/ZhenfaKeys.h"
#include "game/view/zhenfa/ZhenfaRoleComponent.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::zhenfa {

namespace {
constexpr double kBackX = 40, kBackY = 170, kTitleX = 320, kTitleY = 140;
}  // namespace

void ZhenfaListPanel::moduleInit() {
  setShowTopBg(true);
  setShowMiddleBg(true);
  // The panel ends above the bottom bar, as the list on it does.
  endMiddleAboveBar();
  setBannerType(PanelBanner::ONE);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&ZhenfaListPanel::doReturn)});
  titleOnBanner(kit::label(*this, {.name = "title", .x = kTitleX, .y = kTitleY, .text = keys::kTextListTitle, .centred = true}));
}

void ZhenfaListPanel::moduleAddStage() {
  onBridge(keys::kRoleCardChanged, &ZhenfaListPanel::setContent);
  // A later staging finds list_ set and goes straight to the refill.
  if (!list_) {
    const double height = heightAboveBar(kListY);
    shown(list_, kit::list<ZhenfaRoleComponent>(*this, {.rect = {kListX, kListY, kListWidth, height}, .rowHeight = kRowHeight,
                                                             .onRow = tap(&ZhenfaListPanel::onRow)}));
  }
  setContent();
}

void ZhenfaListPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemHome);
}

void ZhenfaListPanel::setContent() {
  // This method is public and also bound to the card-change event, so it can be called before the
  // list exists.
  if (!list_) return;
  handle::RoleCardCount::reSetCunique();
  rows_ = addpoint::trainingCards();
  // The cells and onRow() must share the same ids, so rows_ is replaced before the fill.
  kit::fill(list_, rows_, &ZhenfaRoleComponent::setServerId);
}

void ZhenfaListPanel::onRow(const kit::RowTap& tapped) {
  const uint32_t* row = kit::clicked(rows_, tapped);
  if (!row) return;
  const uint32_t id = *row;
  auto temp = services().settings().asTemp();
  if (tapped.part == kit::kIconPart) {
    temp.setDisplayBigHeroServerId(id);
    scene::openWindow(keys::kItemSelfCard);
    return;
  }
  temp.setZhenfaInfoID(id);
  scene::switchModule(keys::kItemInfo);
}

}  // namespace view::zhenfa
