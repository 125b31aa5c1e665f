/*
 * Lists the cards that may be given up for the main card named in the inheritance record, and
 * writes the pick back into that record. moduleInit() builds the parts that do not depend on the
 * main card; moduleAddStage() looks that card up, builds the rest and calls fill(), which runs
 * again whenever the owned cards change. A picked row, the return button and a missing main card
 * all end in handBack(), which tells them apart by chosen_ alone: 0 means no choice.
 */
#include "game/view/chuancheng/ChuanchengFukaPanel.h"

#include "engine/display/Shape.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/handle/RoleCardCount.h"
#include "game/model/info_arena.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/chuancheng/ChuanchengKeys.h"
#include "game/view/chuancheng/ChuanchengMaterialCard.h"
#include "game/view/components/Kit.h"
#include "game/view/components/RowTap.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::chuancheng {

namespace {
constexpr double kBackX = 40, kBackY = 170, kTitleY = 160, kHeaderX = 40, kHeaderY = 205, kBand = 110;
// Table lookups take their key as a number value; a double holds every uint32_t exactly.
rt::Value id(uint32_t v) { return rt::Value(static_cast<double>(v)); }
}  // namespace

ChuanchengFukaPanel::ChuanchengFukaPanel() {
  showTop = false;
  showEnd = false;
  showCenter = false;
}

// Works only on the two models passed in. If the main card is not owned, or its type is not in the
// card table, there is no quality to compare with and the result is empty.
std::vector<uint32_t> ChuanchengFukaPanel::candidates(const model::InfoModel& info, const model::ReadModel& read, uint32_t mainId) {
  std::vector<uint32_t> out;
  const auto main = info.roleCard().getItem("serverId", id(mainId));
  const auto mainType = main ? read.cardRole().getItem("card_id", id(main->planId())) : std::nullopt;
  if (!mainType) return out;
  const auto team = info.team();
  // The team record has one getter per place, so the nine ids are gathered into an array that can
  // be searched.
  const uint32_t slots[] = {team.item1(), team.item2(), team.item3(), team.item4(), team.item5(),
                            team.item6(), team.item7(), team.item8(), team.item9()};
  for (const auto& card : info.roleCard().getAll()) {
    const uint32_t sid = card.serverId();
    // The main card would match its own quality, so it is left out explicitly.
    if (sid == mainId || std::find(std::begin(slots), std::end(slots), sid) != std::end(slots)) continue;
    const auto type = read.cardRole().getItem("card_id", id(card.planId()));
    // A card whose type is not in the table is left out too. Locked cards pass; fill() marks them.
    if (type && type->Cquality() == mainType->Cquality()) out.push_back(sid);
  }
  return out;
}

void ChuanchengFukaPanel::moduleInit() {
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  const double height = services().settings().stageHeight();
  auto band = rt::Shape::create();
  band->setName("band");
  // Black from 0.3 at its top to 0.8 at its bottom, in steps.
  for (int i = 0; i < 10; ++i) {
    // Each step is 110 / 10 = 11 high. Step 0 has alpha 0.3, step 4 has 0.5 and the last, step 9,
    // has 0.75.
    band->graphics().beginFill(0, 0.3 + 0.05 * i);
    band->graphics().drawRect(0, i * kBand / 10, 640, kBand / 10);
    band->graphics().endFill();
  }
  // Placed from the stage's lower edge: on a stage 960 high the band starts at 850.
  band->setY(height - kBand);
  addChild(band);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&ChuanchengFukaPanel::handBack)});
}

void ChuanchengFukaPanel::moduleAddStage() {
  const double height = services().settings().stageHeight();
  // Must come before the early exits below: handBack() would take an id left here for a choice.
  chosen_ = 0;
  // A row's tap picks its card at once; the confirm says so instead of lying dead under the finger.
  shown(confirm_, kit::button(*this, {.name = "confirm", .x = 320, .y = height - kBand / 2, .text = keys::kTextConfirm,
                                      .skin = kit::Skin::YELLOW_2, .onTap = tap(&ChuanchengFukaPanel::askForRow)}));
  shown(title_, kit::label(*this, {.name = "title", .x = 320, .y = kTitleY, .text = keys::kTextPickerTitle, .centred = true}));
  titleOnBanner(title_);
  // The record keeps the id signed; a negative one becomes 0 instead of wrapping round to a huge
  // unsigned id.
  const uint32_t mainId = static_cast<uint32_t>(std::max(0, services().info().chuancheng().main_server_id()));
  const auto main = services().info().roleCard().getItem("serverId", id(mainId));
  auto read = services().read();
  if (!main) return handBack();
  const auto type = read ? read->cardRole().getItem("card_id", id(main->planId())) : std::nullopt;
  if (!type) {
    frame::g::mlog(std::string(keys::kLogMissingCardError) + std::to_string(main->planId()) + std::string(keys::kLogServerIdPart) +
                   std::to_string(mainId));
    return handBack();
  }
  // The list ends above the band its confirm stands in.
  if (!list_)
    shown(list_, kit::list<ChuanchengMaterialCard>(
                     *this, {.rect = {kListX, kListY, kListWidth, height - kBand - kListY}, .rowHeight = kRowHeight,
                             .onRow = tap(&ChuanchengFukaPanel::onRow)}));
  // Made anew on each showing, since the main card may differ, and given back in moduleDelStage().
  mainIcon_ = cards::createSmallRoleIcon({.serverId = mainId, .planId = static_cast<int32_t>(main->planId()), .lv = main->level(),
                                              .showLv = true, .showTupo = true, .showTopLock = main->protect()});
  if (mainIcon_) {
    mainIcon_->setX(kHeaderX);
    mainIcon_->setY(kHeaderY);
    addChild(mainIcon_);
  }
  shown(mainName_, strengthen::nameLabel(*this, kHeaderX + 120, kHeaderY + 10, type->Cquality(), type->Cname()));
  // The empty slot looks the same for every main card, so it is made once, kept in its member and
  // only placed and added again on later showings.
  if (!emptySlot_) {
    emptySlot_ = cards::createSmallRoleIcon({.showAdd = true});
    if (emptySlot_) {
      emptySlot_->setScaleX(0.6);
      emptySlot_->setScaleY(0.6);
    }
  }
  if (emptySlot_) {
    emptySlot_->setX(kHeaderX + 120);
    emptySlot_->setY(kHeaderY + 45);
    addChild(emptySlot_);
  }
  // fill() returns at once without list_, so it has to follow the creation of the list.
  fill();
  onBridge(keys::kRoleCardChanged, &ChuanchengFukaPanel::fill);
}

void ChuanchengFukaPanel::moduleDelStage() {
  if (mainIcon_) mainIcon_ = cards::disposeSmallRoleIcon(mainIcon_);
}

// Recomputes the rows from the current models, so a card that was locked, unlocked or lost while
// the picker is open shows correctly after the change event.
void ChuanchengFukaPanel::fill() {
  auto read = services().read();
  if (!list_ || !read) return;
  handle::RoleCardCount::reSetCunique();
  const auto info = services().info();
  const auto ids = candidates(info, *read, static_cast<uint32_t>(std::max(0, info.chuancheng().main_server_id())));
  std::vector<ChuanchengMaterialCard::Row> rows;
  rows.reserve(ids.size());
  for (uint32_t card : ids) {
    // The lookup finds its item: candidates() has just taken this id from the same card list.
    const bool locked = info.roleCard().getItem("serverId", id(card))->protect();
    rows.push_back({.serverId = card, .isLock = locked, .canSelect = !locked});
  }
  kit::fill(list_, rows, &ChuanchengMaterialCard::setRow, {.fromTop = true});
}

// A tap on the icon part opens that card's own window and leaves the choice alone; a tap elsewhere
// on the row picks the card.
void ChuanchengFukaPanel::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<ChuanchengMaterialCard>(tapped.row);
  if (!row) return;
  if (tapped.part == kit::kIconPart) {
    // The window is opened by name only, so the id is put in the temporary settings first.
    services().settings().asTemp().setDisplayBigHeroServerId(row->serverId());
    scene::openWindow(keys::kItemSelfHeroCard);
    return;
  }
  if (!row->canSelect() || row->isLock()) return;
  chosen_ = row->serverId();
  handBack();
}

void ChuanchengFukaPanel::askForRow() { services().tips(keys::kTextPickerTitle); }

// Leaves the record in one of two forms: state 2 with a material id, or state 1 with id 0.
void ChuanchengFukaPanel::handBack() {
  auto r = services().info().chuancheng();
  // The card is looked up again, so an id no longer among the owned cards counts as no choice.
  const auto card = chosen_ != 0 ? services().info().roleCard().getItem("serverId", id(chosen_)) : std::nullopt;
  if (card) {
    // Set from the chosen card each time, so a card with zhenFaSkillsId 0 clears a flag left by an
    // earlier choice. Without a choice the flag stays as it was.
    r.setZhenfa(card->zhenFaSkillsId() > 0);
    r.setMaterial_server_id(static_cast<int32_t>(chosen_));
    r.setState(2);
  } else {
    r.setMaterial_server_id(0);
    r.setState(1);
  }
  chosen_ = 0;
  scene::closeWindow(shared_from_this());
  scene::openWindow(keys::kItemPanel);
}

}  // namespace view::chuancheng
