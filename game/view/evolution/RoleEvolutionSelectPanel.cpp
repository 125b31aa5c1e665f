/*
 * Runs a picker for one slot of an evolution recipe, for a role card or an equipment as the policy
 * says. On entering the stage it copies the main instance, the material list and the slot index
 * out of the scratch record, then builds the header icons and the candidate list from them. Row
 * taps change working_ at index_ and the shared choice_, which the rows read for their look. The
 * scratch record keeps its old list until doOK writes working_ back, so doReturn drops the edits.
 * A change of the player's cards or equipment redraws list and header from the same working_.
 */
#include "game/view/evolution/RoleEvolutionSelectPanel.h"

#include <algorithm>

#include "engine/display/MouseEvent.h"
#include "engine/value/Array.h"
#include "game/control/Scene.h"
#include "game/handle/EquipCount.h"
#include "game/handle/RoleCardSort.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/evolution/EvolveEquipMaterial.h"
#include "game/view/evolution/EvolveRoleMaterial.h"
#include "game/view/strengthen/MaterialCard.h"
#include "game/view/strengthen/RowParts.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::evolution {

namespace {
constexpr double kTitleY = 88, kCentreX = 320, kNameX = 200, kNameY = 20, kHeaderIconX = 200, kHeaderIconY = 60;
constexpr double kHeaderIconDX = 70, kHeaderScale = 0.6, kBandHeight = 120, kMiddleLess = 370, kMiddleY = 110;
constexpr double kBackX = 40, kBackY = 130;
constexpr size_t kPositions = 5;

// Table lookups here compare numbers held as doubles; a 32-bit id fits a double exactly, so no two
// ids can fall together.
rt::Value key(uint32_t v) { return rt::Value(static_cast<double>(v)); }

}  // namespace

// The role side leaves the other policy switches at their defaults: the main instance is a card,
// and the cards are sorted with the line-up taken into account.
RoleEvolutionSelectPanel::RoleEvolutionSelectPanel()
    : RoleEvolutionSelectPanel(Policy{.listProtected = true, .screen = keys::kItemRoleEvolution}) {}

RoleEvolutionSelectPanel::RoleEvolutionSelectPanel(Policy policy) : policy_(policy) {
  showTop = false;
  showEnd = false;
  showCenter = false;
}

void RoleEvolutionSelectPanel::moduleInit() {
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  // The lower parts hang on the stage height. At 960 the band starts at 840, the OK button stands
  // at 900, and the list runs from 260 for 565 to 825, which leaves 15 above the band.
  const double h = services().settings().stageHeight();
  if (auto band = kit::picture(*this, {.name = "band", .y = h - kBandHeight, .art = keys::kPicGreyCover})) {
    band->setWidth(640);
    band->setHeight(kBandHeight);
  }
  kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                      .onTap = tap(&RoleEvolutionSelectPanel::doReturn)});
  ok_ = kit::button(*this, {.name = "ok", .x = kCentreX, .y = h - kBandHeight / 2, .text = keys::kTextPickerOk,
                            .skin = kit::Skin::YELLOW_2, .onTap = tap(&RoleEvolutionSelectPanel::doOK)});
  titleOnBanner(kit::label(*this, {.name = "title", .x = kCentreX, .y = kTitleY, .text = keys::kTextPickerTitle, .centred = true}));
  // The row class given here is a starting value; setContent() picks the class again from the type
  // of the slot being edited.
  list_ = kit::list<EvolveRoleMaterial>(*this, {.rect = {kListX, kListY, kListWidth, h - kListLess}, .rowHeight = kRowHeight,
                                                .onRow = tap(&RoleEvolutionSelectPanel::onRow)});
}

// Goes from the instance id to its plan id and from there to the recipe row, in the equipment or
// the card table by policy. An absent table reader, an instance the player no longer has, or a
// plan with no recipe each give nullopt, which moduleAddStage() turns into an empty slot list.
std::optional<std::vector<model::cards::RecipeSlot>> RoleEvolutionSelectPanel::recipe() const {
  auto& s = services();
  auto read = s.read();
  if (!read) return std::nullopt;
  if (policy_.mainIsEquipment) {
    const auto item = s.info().props().getItem("serverId", key(mainId_));
    const auto r = item ? read->cardEquipEvolution().getItem("equip_ID", key(item->planId())) : std::nullopt;
    if (!r) return std::nullopt;
    return model::cards::recipeSlots(*r);
  }
  const auto card = s.info().roleCard().getItem("serverId", key(mainId_));
  const auto r = card ? read->cardRoleEvolution().getItem("card_ID", key(card->planId())) : std::nullopt;
  if (!r) return std::nullopt;
  return model::cards::recipeSlots(*r);
}

// Collects the owned cards and equipment as two id lists whose order is passed on to stockOf(), so
// the sorting done here matters. The card sort works on plain row objects; its result is wrapped
// as models again just to read the ids.
model::rules::Stock RoleEvolutionSelectPanel::stock() const {
  auto& s = services();
  std::vector<rt::Value> plain;
  for (const auto& card : s.info().roleCard().getAll()) plain.emplace_back(card.getObject());
  std::vector<uint32_t> cards;
  const auto sorted = policy_.noTeamSort ? handle::RoleCardSort::sortQualityObjReverseNoTeam(plain)
                                         : handle::RoleCardSort::sortQualityObjReverse(plain);
  for (const auto& v : sorted) cards.push_back(model::InfoRoleCardModel::fromRow(v.objectRef()).serverId());
  std::vector<model::PropsModel> items;
  // Type 2 is equipment. Other props, such as the type 7 fragments, do not enter this list.
  for (const auto& item : s.info().props().getAll())
    if (item.type() == 2) items.push_back(item);
  handle::EquipCount::sortQTP(items);
  std::vector<uint32_t> equips;
  // Read from the back, so the order of sortQTP is turned round: sorted ids 7, 9, 4 are handed on
  // as 4, 9, 7.
  for (auto it = items.rbegin(); it != items.rend(); ++it) equips.push_back(it->serverId());
  return model::rules::stockOf(s.info(), *s.read(), cards, equips);
}

// The range test comes first, so an index outside the slots answers false and the list falls back
// to the role row class.
bool RoleEvolutionSelectPanel::editsEquipment() const { return index_ < slots_.size() && slots_[index_].type() == 2; }

void RoleEvolutionSelectPanel::moduleAddStage() {
  auto& s = services();
  redrawMidbg(s.settings().stageHeight() - kMiddleLess);
  if (auto mid = middleBg()) mid->setY(kMiddleY);
  listen(std::static_pointer_cast<rt::EventDispatcher>(shared_from_this()), rt::MouseEvent::CLICK,
         &RoleEvolutionSelectPanel::onClick);

  auto temp = s.settings().asTemp();
  // These fields depend on one another: recipe() looks up mainId_, and both reSetIcon() and
  // setContent() need slots_, working_ and index_. Read the whole hand-over before drawing
  // anything. index_ counts in the order that orderMInfo gives, and working_ is addressed by the
  // same index.
  mainId_ = temp.EvolveRoleCardId();
  const auto r = recipe();
  slots_ = r ? model::rules::orderMInfo(*r) : std::vector<model::rules::MaterialInfo>{};
  working_ = strengthen::idsOf(temp.EvolveRoleMaterialList());
  index_ = temp.EvolveRoleMaterialIndex();
  reSetIcon();
  setContent();
  onBridge(keys::kRoleCardChanged, &RoleEvolutionSelectPanel::rebuild);
  onBridge(keys::kEquipCardChanged, &RoleEvolutionSelectPanel::rebuild);
}

// The hand-over is not read again here, so a choice made but not yet confirmed outlives a change
// of the player's cards or equipment.
void RoleEvolutionSelectPanel::rebuild() {
  setContent();
  reSetIcon();
}

void RoleEvolutionSelectPanel::setContent() {
  if (!list_) return;
  // A hand-over that does not hold (no recipe, an index outside the slots) lists nothing.
  if (editsEquipment()) kit::turnTo<EvolveEquipMaterial>(list_, {.rect = {.w = kListWidth}, .rowHeight = kRowHeight});
  else kit::turnTo<EvolveRoleMaterial>(list_, {.rect = {.w = kListWidth}, .rowHeight = kRowHeight});
  // One slot is edited: its choice, if any, is the one row that may be chosen.
  const uint32_t current = index_ < working_.size() ? working_[index_] : 0;
  // An id of 0 means an empty slot and must not get into chosen, because onRow() takes an empty
  // list as leave to choose.
  choice_->chosen = current ? std::vector<uint32_t>{current} : std::vector<uint32_t>{};
  choice_->room = 1;
  // rows_ is kept as a member because onRow() finds the tapped record in it; it has to match what
  // the list was last filled with. The rows are given choice_ itself, so later changes must be
  // made inside that object and not by putting a new one in its place.
  rows_.clear();
  for (const auto& row : model::rules::pickerRows(stock(), slots_, working_, index_, mainId_, policy_.listProtected))
    rows_.push_back({.serverId = row.serverId, .isLock = row.isLock, .choice = choice_});
  kit::fill(list_, rows_, &strengthen::MaterialCard::setRow, {.fromTop = true});
}

// Icons go back through the disposer that matches the factory call that made them, which is why
// Icon carries its kind. A position with no icon is passed over, so this may run before anything
// was drawn and twice in a row.
void RoleEvolutionSelectPanel::clearHeader() {
  auto give = [&](Icon& i) {
    if (!i.icon) return;
    if (i.kind == 1) cards::disposeSmallRoleIcon(i.icon);
    else cards::disposeSmallEquipIcon(i.icon);
    if (i.icon->parent()) i.icon->parent()->removeChild(i.icon);
    i.icon.reset();
  };
  give(mainIcon_);
  for (auto& i : slotIcons_) give(i);
  slotIcons_.clear();
  kit::drop(name_);
}

// Draws the header anew from working_: the main instance with its level and name, then five small
// positions. The old pieces are dropped first, even when the table reader is absent and nothing
// can be drawn.
void RoleEvolutionSelectPanel::reSetIcon() {
  clearHeader();
  auto& s = services();
  auto read = s.read();
  if (!read) return;
  if (policy_.mainIsEquipment) {
    if (const auto item = s.info().props().getItem("serverId", key(mainId_))) {
      mainIcon_ = {2, cards::creatSmallEquipIcon({.serverId = mainId_, .serverType = 2, .planId = static_cast<int32_t>(item->planId()),
                                              .lv = item->level(), .showLv = true})};
      if (const auto row = read->cardEquip().getItem("Id", key(item->planId())))
        name_ = strengthen::nameLabel(*this, kNameX, kNameY, static_cast<int32_t>(row->quality()), row->Name());
    }
  } else if (const auto card = s.info().roleCard().getItem("serverId", key(mainId_))) {
    mainIcon_ = {1, cards::createSmallRoleIcon({.serverId = mainId_, .planId = static_cast<int32_t>(card->planId()), .lv = card->level(),
                                           .showLv = true, .showTupo = true})};
    if (const auto row = read->cardRole().getItem("card_id", key(card->planId())))
      name_ = strengthen::nameLabel(*this, kNameX, kNameY, row->Cquality(), row->Cname());
  }
  if (mainIcon_.icon) {
    mainIcon_.icon->setName("mainIcon");
    mainIcon_.icon->setX(kMainIconX);
    mainIcon_.icon->setY(kMainIconY);
    addChild(mainIcon_.icon);
  }
  // All five positions are drawn however many slots the recipe has. With three slots and index 1,
  // an empty position 1 is shown open, empty 0 and 2 carry the lock since they are not being
  // edited, and 3 and 4 carry it as past the recipe. The x values run 200, 270, 340, 410, 480.
  for (size_t i = 0; i < kPositions; ++i) {
    const uint32_t id = i < working_.size() ? working_[i] : 0;
    const bool edited = i == index_;
    const bool past = i >= slots_.size();
    Icon icon;
    if (id == 0) {
      icon = {1, cards::createSmallRoleIcon({.showTopLock = !edited || past})};
    } else if (const auto card = s.info().roleCard().getItem("serverId", key(id))) {
      icon = {1, cards::createSmallRoleIcon({.serverId = id, .planId = static_cast<int32_t>(card->planId()), .showTupo = true,
                                        .showTopLock = !edited || card->protect()})};
    } else if (const auto item = s.info().props().getItem("serverId", key(id))) {
      // A type 7 item is a fragment. Kind 1 is drawn as the card it composes into, looked up
      // through the compose table; other kinds use the equipment icon. Protection adds the lock to
      // cards and to props other than fragments.
      const int32_t kind = item->type() == 7 ? model::rules::fragmentKind(*read, static_cast<int32_t>(item->planId())) : 0;
      if (item->type() == 7 && kind == 1) {
        const auto row = read->fragmentCompose().getItem("Itemid", key(item->planId()));
        icon = {1, cards::createSmallRoleIcon({.planId = static_cast<int32_t>(row->Cardid()), .showTupo = true, .isSp = true,
                                          .showTopLock = !edited})};
      } else {
        icon = {2, cards::creatSmallEquipIcon({.serverId = id, .serverType = static_cast<int32_t>(item->type()),
                                          .planId = static_cast<int32_t>(item->planId()), .isSp = item->type() == 7,
                                          .showTopLock = !edited || (item->type() != 7 && item->protect())})};
      }
    } else {
      icon = {1, cards::createSmallRoleIcon({.showTopLock = true})};
    }
    if (!icon.icon) continue;
    icon.icon->setName("slotIcon" + std::to_string(i));
    icon.icon->setX(kHeaderIconX + kHeaderIconDX * static_cast<double>(i));
    icon.icon->setY(kHeaderIconY);
    icon.icon->setScaleX(kHeaderScale);
    icon.icon->setScaleY(kHeaderScale);
    addChild(icon.icon);
    slotIcons_.push_back(icon);
  }
}

// A tap on the icon opens the detail window and leaves the choice alone; a tap elsewhere on the
// row toggles it.
void RoleEvolutionSelectPanel::onRow(const kit::RowTap& tapped) {
  const auto* row = kit::clicked(rows_, tapped);
  if (!row) return;
  const uint32_t id = row->serverId;
  auto temp = services().settings().asTemp();
  if (tapped.part == kit::kIconPart) {
    if (editsEquipment()) {
      temp.setDisplayBigEquipServerId(id);
      temp.setDisplayBigEquipPlanOrSvr(false);
      scene::openWindow(keys::kItemPropsCard);
    } else {
      temp.setDisplayBigHeroServerId(id);
      scene::openWindow(keys::kItemSelfCard);
    }
    return;
  }
  const bool selected = choice_->holds(id);
  // With a choice standing, its own row alone answers, and that tap clears it. To go from 12 to 15
  // the player taps 12, which empties the slot, and then 15.
  if (!(selected || choice_->chosen.empty()) || index_ >= slots_.size()) return;
  // The list handed over may be shorter than the index. With one entry and index 2 it grows to
  // three, the new places holding 0 for empty.
  if (working_.size() <= index_) working_.resize(index_ + 1, 0);
  working_[index_] = selected ? 0 : id;
  choice_->chosen = working_[index_] ? std::vector<uint32_t>{working_[index_]} : std::vector<uint32_t>{};
  // The header is redrawn but setContent() is not called, so the rows keep their places under the
  // finger while the player chooses.
  reSetIcon();
  // The rows read the choice: those shown follow it now, those made later as they are made.
  list_->fastRemoveOther();
  for (const auto& card : kit::madeCells<strengthen::MaterialCard>(list_)) card->follow();
}

void RoleEvolutionSelectPanel::onClick(const rt::Value& event) {
  auto* e = event.asNative<rt::MouseEvent>();
  if (!e) return;
  // The event carries stage coordinates, so they are brought into the panel's own before the test.
  // The main icon's square, x 80 to 180 and y 10 to 110, acts as a second return button.
  const auto at = globalToLocal({e->stageX(), e->stageY()});
  if (at.x >= kMainIconX && at.x <= kMainIconX + kMainIconSize && at.y >= kMainIconY && at.y <= kMainIconY + kMainIconSize)
    doReturn();
}

void RoleEvolutionSelectPanel::doOK() {
  // Written before the evolution window opens, so the new list is already in place when that
  // window starts. Slots left empty are 0 in working_.
  services().settings().asTemp().setEvolveRoleMaterialList(strengthen::arrayOf(working_));
  scene::closeWindow(shared_from_this());
  scene::openWindow(policy_.screen);
}

void RoleEvolutionSelectPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::openWindow(policy_.screen);
}

// Gives back the rows and the header icons. The working fields stay as they are, since
// moduleAddStage() sets them again from the scratch record.
void RoleEvolutionSelectPanel::moduleDelStage() {
  kit::clear(list_);
  clearHeader();
}

}  // namespace view::evolution
