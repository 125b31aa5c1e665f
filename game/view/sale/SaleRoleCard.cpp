/*
 * Runs the sale window, where the player ticks role cards (type 1), equipment (2) or materials (3)
 * and sells them in one request. buildList turns the player's data into records for the list;
 * onRow and quick change the selection, which lives in the session variables as server ids;
 * changeNumAndPrice redraws the strip from it. doSale asks first if something valuable is ticked,
 * then sell sends the ids. The answer passes through sold, which changes the player's data, and
 * onSold, which changes the list. records_ and recordIds_ run in parallel and must change
 * together.
 */
#include "game/view/sale/SaleRoleCard.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/EquipCount.h"
#include "game/handle/RoleCardSort.h"
#include "game/model/rules/DailyRecords.h"
#include "game/model/rules/progression/TableRules.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/components/RowTap.h"
#include "game/view/sale/SaleButtons.h"
#include "game/view/sale/SaleComponents.h"
#include "game/view/sale/SaleIcon.h"
#include "game/view/sale/SaleKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::sale {

namespace {
using model::rules::SaleKind;
// kShade and kBarY are measured up from the bottom of the stage, the other positions from its top
// left.
constexpr double kBackX = 40, kBackY = 50, kTabY = 140, kTabX[] = {130, 320, 510}, kShade = 150, kBarY = 150;
// The middle panel runs from 110 below the top to 160 above the bottom; the counter box, as wide as the panel,
// stands at its foot, the counter at its left and the silver at its right.
constexpr double kMiddleY = 110, kMiddleLess = 160, kBoxMargin = 4, kCounterX = 20, kSilverLess = 170, kValuableY = 0;
constexpr double kCounterHeight = 44, kTextDY = 8, kCoinDY = 6, kCoinDX = 40;
// The type values of the player's props. Role cards are kept in a list of their own, so type 1
// needs no constant here.
constexpr uint32_t kEquipKind = 2, kMaterialKind = 3;

// Ids travel as doubles in rt::Value; a double holds each uint32_t exactly, so no id is rounded.
rt::Value id(uint32_t v) { return rt::Value(static_cast<double>(v)); }
// A null array gives an empty list, so a selection that was never set reads as nothing ticked. The
// order is kept.
std::vector<uint32_t> idsOf(const std::shared_ptr<rt::Array>& a) {
  std::vector<uint32_t> out;
  if (a)
    for (const auto& v : a->items()) out.push_back(v.toUint32());
  return out;
}
// Makes a new array at each call. The selection is changed by storing such a new array, not by
// editing the one already in the session variables.
std::shared_ptr<rt::Array> arrayOf(const std::vector<uint32_t>& ids) {
  auto a = rt::Array::create();
  for (uint32_t v : ids) a->push(id(v));
  return a;
}
void userLog(const std::string& line) { log(frame::LogType::_UserAction, line); }
// The bag limits from the player's record and the tables, the title taken from the prestige as the
// shared bag count does.
int32_t title(const model::InfoModel& info, const model::ReadModel& read) {
  return model::progression::titleFromPrestige(read.official(), info.user().prestige());
}
uint32_t cardLimit(const model::InfoModel& info, const model::ReadModel& read) {
  const auto user = info.user();
  const auto bag = model::progression::cardBag(read, static_cast<int32_t>(user.level()), static_cast<int32_t>(user.vip()),
                                               title(info, read), static_cast<int32_t>(user.buyedRoleCardNum()));
  // The floor at 0 must come before the cast: a capacity of -1 would otherwise become a limit of
  // 4294967295.
  return static_cast<uint32_t>(std::max<int64_t>(0, bag.capacity));
}
uint32_t equipLimit(const model::InfoModel& info, const model::ReadModel& read) {
  // Unlike the card limit, this one depends on the level and the title alone, not on the VIP level
  // or bought places.
  return static_cast<uint32_t>(
      std::max<int64_t>(0, model::progression::equipBagCount(read, static_cast<int32_t>(info.user().level()), title(info, read))));
}
bool inTeam(const std::vector<uint32_t>& team, uint32_t sid) { return std::find(team.begin(), team.end(), sid) != team.end(); }
}  // namespace

// Switches the three flags off at construction; the window puts up its own middle panel, shade and
// button strips in moduleInit.
SaleRoleCard::SaleRoleCard() {
  showTop = false;
  showEnd = false;
  showCenter = false;
}

// The open tab is kept in the session variables and not in a field, so it outlives the window.
// buildList is what writes it here.
uint32_t SaleRoleCard::tab() const { return services().info().sessionVars().SaleCardSelectType(); }

// Keeps the order that sortQualitySale gives and adds the sale state to each card. Being in the
// team is tested before the lock, so a locked team card is marked as in the team. Both states keep
// the row from being ticked in onRow.
std::vector<std::shared_ptr<rt::Object>> SaleRoleCard::roleRecords(const model::InfoModel& info, const model::ReadModel&) {
  const std::vector<rt::Value> plain = handle::RoleCardSort::plainCards(info.roleCard());
  const auto team = handle::RoleCardSort::getTeamArr();
  std::vector<std::shared_ptr<rt::Object>> out;
  for (const auto& v : handle::RoleCardSort::sortQualitySale(plain)) {
    const auto card = model::InfoRoleCardModel::fromRow(v.objectRef());
    const int32_t state = inTeam(team, card.serverId()) ? model::rules::kSaleInTeam
                          : card.protect()               ? model::rules::kSaleLocked
                                                         : model::rules::kSaleFree;
    out.push_back(SaleRecord::make(v.objectRef(), 1, state));
  }
  return out;
}

std::vector<std::shared_ptr<rt::Object>> SaleRoleCard::equipRecords(const model::InfoModel& info, const model::ReadModel& read) {
  std::vector<model::PropsModel> items;
  for (const auto& p : info.props().getAll())
    if (p.type() == kEquipKind) items.push_back(p);
  // A type that is not in the equipment table counts as quality 0 here, so the sort does not fail
  // on it.
  auto quality = [&](const model::PropsModel& p) -> int64_t {
    const auto row = read.cardEquip().getItem("Id", id(p.planId()));
    return row ? row->quality() : 0;
  };
  // Puts what can be sold at the top: unworn before worn, then unlocked before locked, then low
  // quality before high. An unlocked item of quality 4 thus stands above a locked one of quality
  // 1, and both above a worn one. Equal items keep their bag order because the sort is stable.
  std::stable_sort(items.begin(), items.end(), [&](const model::PropsModel& a, const model::PropsModel& b) {
    const bool wa = a.ownerId() != 0, wb = b.ownerId() != 0;
    if (wa != wb) return !wa;
    if (a.protect() != b.protect()) return !a.protect();
    return quality(a) < quality(b);
  });
  std::vector<std::shared_ptr<rt::Object>> out;
  for (const auto& p : items) {
    // Worn is tested before locked, so an item that is both is marked as worn.
    const int32_t state = p.ownerId() != 0 ? model::rules::kSaleWorn : p.protect() ? model::rules::kSaleLocked
                                                                                   : model::rules::kSaleFree;
    out.push_back(SaleRecord::make(p.getObject(), 2, state));
  }
  return out;
}

std::vector<std::shared_ptr<rt::Object>> SaleRoleCard::materialRecords(const model::InfoModel& info) {
  std::vector<model::PropsModel> items;
  for (const auto& p : info.props().getAll())
    if (p.type() == kMaterialKind) items.push_back(p);
  // Sorting by plan id brings the stacks of one material together. Neither lock nor owner is
  // looked at for materials, so each record starts as free.
  std::stable_sort(items.begin(), items.end(),
                   [](const model::PropsModel& a, const model::PropsModel& b) { return a.planId() < b.planId(); });
  std::vector<std::shared_ptr<rt::Object>> out;
  for (const auto& p : items) out.push_back(SaleRecord::make(p.getObject(), 3, model::rules::kSaleFree));
  return out;
}

// Gives the silver for one server id, or 0 if the item or its table row is missing, so a total can
// be summed over ids that have since gone. Role cards are looked up in their own list, the other
// kinds in the props. A material is priced with its count, as a tick sells the whole stack.
uint32_t SaleRoleCard::priceOf(const model::InfoModel& info, const model::ReadModel& read, uint32_t kind, uint32_t sid) {
  if (kind == 1) {
    const auto card = info.roleCard().getItem("serverId", id(sid));
    const auto row = card ? read.cardRole().getItem("card_id", id(card->planId())) : std::nullopt;
    return row ? model::rules::roleSalePrice(*row, card->level()) : 0;
  }
  const auto item = info.props().getItem("serverId", id(sid));
  if (!item) return 0;
  if (kind == 2) {
    const auto row = read.cardEquip().getItem("Id", id(item->planId()));
    return row ? model::rules::equipSalePrice(*row, item->level()) : 0;
  }
  const auto row = read.itemData().getItem("Itemid", id(item->planId()));
  return row ? model::rules::materialSalePrice(*row, item->count()) : 0;
}

void SaleRoleCard::moduleInit() {
  setShowMiddleBg(true);
  setBannerType(PanelBanner::THREE);
  const double height = services().settings().stageHeight();
  // On a stage 960 high the panel gets 960 - 110 - 160 = 690.
  redrawMidbg(height - kMiddleY - kMiddleLess);
  if (auto mid = middleBg()) mid->setY(kMiddleY);
  shade_ = rt::Shape::create();
  shade_->setName("shade");
  // Black at 60 percent, drawn from y 0 and then moved as a whole to the bottom of the stage.
  shade_->graphics().beginFill(0, 0.6);
  shade_->graphics().drawRect(0, 0, 640, kShade);
  shade_->graphics().endFill();
  shade_->setY(height - kShade);
  addChild(shade_);
  // Both strips are made once with their listeners but not added to the stage; showBar adds the
  // one that the open tab needs.
  cardButtons_ = SaleCardButtons::create();
  cardButtons_->setName("cardButtons");
  otherButtons_ = SaleOtherButtons::create();
  otherButtons_->setName("otherButtons");
  cardButtons_->setY(height - kBarY);
  otherButtons_->setY(height - kBarY);
  // The left and right buttons share a handler, and quickSelect asks the strip for its kind at the
  // tap, so the listeners need no change when the tab does.
  cardButtons_->left()->mouseListener(tap(&SaleRoleCard::quickSelect, true));
  cardButtons_->right()->mouseListener(tap(&SaleRoleCard::quickSelect, false));
  cardButtons_->sell()->mouseListener(tap(&SaleRoleCard::doSale));
  otherButtons_->sell()->mouseListener(tap(&SaleRoleCard::doSale));
  group_ = components::SelectGroup::create();
  const std::string_view texts[] = {keys::kTextTabRoles, keys::kTextTabEquips, keys::kTextTabMaterials};
  for (int i = 0; i < 3; ++i) {
    auto tab = components::TabBtnComponent::create();
    tab->setName(std::string(texts[i]));
    tab->setUpImg(std::string(keys::kPicTabUp));
    tab->setSelectImg(std::string(keys::kPicTabOn));
    // The text in its own style in both states, set before the first drawing.
    tab->setUplanguageID(std::string(texts[i]));
    tab->setSelectlanguageID(std::string(texts[i]));
    tab->setText(std::string(texts[i]));
    // The values in kTabX lie 75 to the right of where the tabs are placed, which gives x 55, 245
    // and 435.
    tab->setX(kTabX[i] - 75);
    tab->setY(kTabY);
    tab->setGroup(group_);
    group_->addObj(tab);
    // Types count from 1 and tabs_ from 0, which is why a tab is read as tabs_[type - 1]
    // elsewhere.
    const uint32_t type = static_cast<uint32_t>(i + 1);
    tab->setOnMouseClick(tap(&SaleRoleCard::tapTab, type));
    addChild(tab);
    tabs_[i] = tab;
  }
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&SaleRoleCard::doClose)});
}

// Builds what the window shows while it is on the stage. The list must exist before showTab, as
// buildList fills it only if it is there, and the counter box must exist before the counter and
// the silver, which take their places from it.
void SaleRoleCard::moduleAddStage() {
  auto sessionVars = services().info().sessionVars();
  const uint32_t type = model::rules::saleTab(sessionVars);
  // The list ends above the counter box, which would stand over its last rows (and their buttons).
  const double listHeight = std::min(services().settings().stageHeight() - kListLess,
                                     counterTop() - kBoxMargin - kListY);
  if (!list_)
    shown(list_, kit::list<SaleComponents>(*this, {.name = "list", .rect = {kListX, kListY, kListWidth, listHeight},
                                                   .rowHeight = kRowHeight, .release = "reomoveIcon",
                                                   .onRow = tap(&SaleRoleCard::onRow)}));
  showTab(type);
  onBridge(keys::kClickSale, &SaleRoleCard::doSale);
  onBridge(keys::kClickWhite, tap(&SaleRoleCard::quick, model::rules::QuickSelect::White));
  onBridge(keys::kClickGreen, tap(&SaleRoleCard::quick, model::rules::QuickSelect::Green));
  onBridge(keys::kClickEquipGreen, tap(&SaleRoleCard::quick, model::rules::QuickSelect::EquipGreen));
  onBridge(keys::kClickEquipBlue, tap(&SaleRoleCard::quick, model::rules::QuickSelect::EquipBlue));
  onBridge(keys::kCardCountChanged, &SaleRoleCard::updateBagCount);
  onBridge(keys::kQuestGoodsChanged, &SaleRoleCard::updateBagCount);
  // Both bridges rebuild the list from the player's data, which also empties the selection of the
  // open tab.
  onBridge(keys::kRoleCardChanged, &SaleRoleCard::reSetCardList);
  onBridge(keys::kEquipCardChanged, &SaleRoleCard::reSetCardList);
  // The silver label follows the gold through this path, so sold changes the gold and does not
  // touch the label.
  watch(services().allInfo(), keys::kGoldPath, &SaleRoleCard::changeGold);
  shown(counterBox_, kit::picture(*this, {.name = "counterBox", .x = middleX(), .y = counterTop(), .art = keys::kPicCounter}));
  shown(coin_, counterBox_ ? kit::picture(*this, {.name = "silverIcon", .x = boxRight() - kSilverLess - kCoinDX,
                                                  .y = counterTop() + kCoinDY, .art = keys::kPicCoin})
                           : nullptr);
  updateBagCount();
  changeGold();
}

// Drops the records and icons held for this stay on the stage. The open tab and the selections
// stay in the session variables; the next buildList empties the selection of the tab it builds.
void SaleRoleCard::moduleDelStage() {
  if (otherButtons_ && otherButtons_->parent()) removeChild(otherButtons_);
  records_.clear();
  recordIds_.clear();
  for (auto& icon : icons_) icon->reomoveIcon();
  icons_.clear();
  if (cardButtons_) cardButtons_->clear();
}

// The type must be 1, 2 or 3, as it indexes tabs_ unchecked. buildList comes before showBar
// because it stores the type and empties the selection, after which the strip can start at zero.
void SaleRoleCard::showTab(uint32_t type) {
  if (group_ && tabs_[type - 1]) group_->selectObj(tabs_[type - 1]);
  buildList(type);
  showBar(type);
}

void SaleRoleCard::tapTab(uint32_t type) {
  userLog(std::string(type == 1 ? keys::kLogTabRoles : type == 2 ? keys::kLogTabEquips : keys::kLogTabMaterials));
  // A tap on the open tab just marks it as selected again. Going through showTab would rebuild the
  // list and lose the ticks.
  if (type == tab()) {
    if (group_) group_->selectObj(tabs_[type - 1]);
    return;
  }
  showTab(type);
  updateBagCount();
}

// Keeps one strip on the stage: the other is taken off first, if it is there. Types 1 and 2 share
// cardButtons_, so the type is handed over at each change.
void SaleRoleCard::showBar(uint32_t type) {
  if (type == 3) {
    if (cardButtons_->parent()) removeChild(cardButtons_);
    addChild(otherButtons_);
    otherButtons_->updateView("0", "0", 3);
  } else {
    if (otherButtons_->parent()) removeChild(otherButtons_);
    addChild(cardButtons_);
    cardButtons_->updateView("0", "0", type);
  }
}

// Never returns null: if no selection is stored, an empty array is made and stored. The method is
// const but can therefore write to the session variables.
std::shared_ptr<rt::Array> SaleRoleCard::selection(uint32_t type) const {
  auto vars = services().info().sessionVars();
  auto a = type == 1 ? vars.currentSaleRoleCardArr() : type == 2 ? vars.currentSaleEquipArr() : vars.currentSalePropsArr();
  if (!a) {
    a = rt::Array::create();
    if (type == 1) vars.setCurrentSaleRoleCardArr(a);
    else if (type == 2) vars.setCurrentSaleEquipArr(a);
    else vars.setCurrentSalePropsArr(a);
  }
  return a;
}

// Makes the given type the open tab and starts it afresh. It empties the selection of this type
// alone; that of the tab just left stays stored until its own list is built again.
void SaleRoleCard::buildList(uint32_t type) {
  auto vars = services().info().sessionVars();
  vars.setSaleCardSelectType(type);
  if (type == 1) vars.setCurrentSaleRoleCardArr(rt::Array::create());
  else if (type == 2) vars.setCurrentSaleEquipArr(rt::Array::create());
  else vars.setCurrentSalePropsArr(rt::Array::create());
  auto read = services().read();
  const auto info = services().info();
  // Without the tables the list is empty rather than partly filled.
  records_ = !read ? std::vector<std::shared_ptr<rt::Object>>{}
             : type == 1 ? roleRecords(info, *read)
             : type == 2 ? equipRecords(info, *read)
                         : materialRecords(info);
  recordIds_.clear();
  recordIds_.reserve(records_.size());
  // The server ids are kept beside the records, index for index, so that dropSold can match sold
  // rows without unpacking each record.
  for (const auto& r : records_) recordIds_.push_back(SaleRecord::serverId(*r));
  if (list_) {
    // A kind's list starts from the top with fresh cells.
    kit::turnTo<SaleComponents>(list_, {.rect = {kListX, kListY, kListWidth, 0}, .rowHeight = kRowHeight,
                                       .release = "reomoveIcon"});
    kit::fill(list_, records_, &SaleComponents::fill);
  }
  // The selection was emptied above, so this clears both strips.
  changeNumAndPrice();
}

// A tap on the icon opens the item's details, whatever its sale state; a tap elsewhere ticks or
// unticks the row. The change goes into the selection, and the strip is then redrawn from that.
void SaleRoleCard::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<SaleComponents>(tapped.row);
  if (!row || !row->data) return;
  const uint32_t type = SaleRecord::type(*row->data);
  auto item = SaleRecord::item(*row->data);
  if (!item) return;
  const uint32_t sid = item->get("serverId").toUint32();
  // The id to show is handed over in the temp settings, so it must be stored before the window is
  // opened.
  auto temp = services().settings().asTemp();
  if (tapped.part == kit::kIconPart) {
    if (type == 1) {
      temp.setDisplayBigHeroServerId(sid);
      scene::openWindow(keys::kItemSelfHeroCard);
    } else if (type == 2) {
      temp.setDisplayBigEquipServerId(sid);
      temp.setDisplayBigEquipPlanOrSvr(false);
      scene::openWindow(keys::kItemPropsCard);
    } else {
      temp.setMaterialTipID(item->get("planId").toUint32());
      scene::openWindow(keys::kItemMaterialTip);
    }
    return;
  }
  const int32_t state = SaleRecord::state(*row->data);
  // Materials pass this and the two state checks below, so a material row can always be tapped.
  if (type != 3 && !row->isCanClickSale) return;
  if (type == 1 && (state == model::rules::kSaleLocked || state == model::rules::kSaleInTeam)) return;
  if (type == 2 && (state == model::rules::kSaleWorn || state == model::rules::kSaleLocked)) return;
  auto chosen = selection(type);
  auto ids = idsOf(chosen);
  // An id already in the selection is taken out, otherwise it is added. Each id is therefore held
  // at most once.
  const auto at = std::find(ids.begin(), ids.end(), sid);
  if (at != ids.end()) {
    ids.erase(at);
    row->setSelected(false);
  } else {
    // The limit is tested only when adding, so rows can still be unticked with a full selection.
    // On refusal neither the row nor the selection changes.
    if (!model::rules::saleRoomFor(ids.size())) {
      services().tips(keys::kTextFull, {id(static_cast<uint32_t>(model::rules::kSaleLimit))});
      return;
    }
    ids.push_back(sid);
    row->setSelected(true);
  }
  auto vars = services().info().sessionVars();
  if (type == 1) vars.setCurrentSaleRoleCardArr(arrayOf(ids));
  else if (type == 2) vars.setCurrentSaleEquipArr(arrayOf(ids));
  else vars.setCurrentSalePropsArr(arrayOf(ids));
  changeNumAndPrice();
}

void SaleRoleCard::quickSelect(bool left) {
  // The strip's kind says which pair its two buttons stand for.
  using model::rules::QuickSelect;
  const uint32_t kind = cardButtons_->kind();
  if (kind == 1) quick(left ? QuickSelect::White : QuickSelect::Green);
  else if (kind == 2) quick(left ? QuickSelect::EquipGreen : QuickSelect::EquipBlue);
}

// Ticks a whole quality group of the open tab and replaces the selection with it. The records, the
// stored ids and the cells must all be updated, or a row would show a tick that the sale does not
// count.
void SaleRoleCard::quick(model::rules::QuickSelect button) {
  const uint32_t type = tab();
  const bool roleButton = button == model::rules::QuickSelect::White || button == model::rules::QuickSelect::Green;
  // White on the equipment tab gives false != true and stops here. EquipGreen on the material tab
  // gives false != false and would pass, which is why type 3 is tested on its own.
  if ((type == 1) != roleButton || type == 3 || records_.empty()) return;
  if (list_) list_->fastRemoveOther();
  auto read = services().read();
  if (!read) return;
  const auto team = handle::RoleCardSort::getTeamArr();
  std::vector<model::rules::SaleEntry> entries;
  entries.reserve(records_.size());
  // Types are looked up once each: a list may hold a thousand cards of a few dozen types.
  std::map<uint32_t, std::optional<int32_t>> qualities;
  for (const auto& r : records_) {
    const auto item = SaleRecord::item(*r);
    model::rules::SaleEntry e;
    e.serverId = item->get("serverId").toUint32();
    e.state = SaleRecord::state(*r);
    e.planId = item->get("planId").toUint32();
    e.level = item->get("level").toUint32();
    const bool locked = item->get("protect").toBoolean();
    // A type missing from the table stays in the map as an empty optional, so it too is looked up
    // just once.
    auto [it, fresh] = qualities.try_emplace(e.planId);
    if (fresh) {
      if (type == 1) {
        if (auto row = read->cardRole().getItem("card_id", id(e.planId))) it->second = row->Cquality();
      } else if (auto row = read->cardEquip().getItem("Id", id(e.planId))) {
        it->second = static_cast<int32_t>(row->quality());
      }
    }
    // Tells a missing type from a real quality of 0, since both leave e.quality at 0.
    e.typeFound = it->second.has_value();
    e.quality = it->second.value_or(0);
    // Worked out anew from the lock and the team or owner, not from the record's state, which also
    // changes with ticks.
    e.free = !locked && (type == 1 ? !inTeam(team, e.serverId) : item->get("ownerId").toUint32() == 0);
    entries.push_back(e);
  }
  const auto chosen = model::rules::quickSelect(entries, button);
  // quickSelect may change the states in entries, and they are copied back by index. This holds
  // because the loop above adds one entry for each record and skips none.
  for (size_t i = 0; i < records_.size(); ++i) SaleRecord::setState(*records_[i], entries[i].state);
  auto vars = services().info().sessionVars();
  if (type == 1) vars.setCurrentSaleRoleCardArr(arrayOf(chosen));
  else vars.setCurrentSaleEquipArr(arrayOf(chosen));
  if (list_)
    for (const auto& row : kit::madeCells<SaleComponents>(list_)) row->getNowSelected();
  // Logs the number that was picked, which may be 0.
  userLog(std::string(keys::kLogPicked) + std::to_string(chosen.size()) +
          std::string(type == 1 ? keys::kLogPickedCards : keys::kLogPickedEquips));
  changeNumAndPrice();
}

// Recomputes the total from the stored selection instead of adding and subtracting, so it cannot
// drift from the ticks. Called after each change to the selection or the list.
void SaleRoleCard::changeNumAndPrice() {
  const uint32_t type = tab();
  const auto ids = idsOf(selection(type));
  selectedCardGold_ = 0;
  if (ids.empty()) {
    cardButtons_->clear();
    otherButtons_->clear();
    return;
  }
  auto read = services().read();
  const auto info = services().info();
  // Without the tables the total stays 0 while the count is still shown.
  if (read)
    for (uint32_t sid : ids) selectedCardGold_ += priceOf(info, *read, type, sid);
  const std::string total = std::to_string(selectedCardGold_), count = std::to_string(ids.size());
  if (type == 3) otherButtons_->updateView(total, count, 3);
  else cardButtons_->updateView(total, count, type);
}

double SaleRoleCard::middleX() const { return middleBg() ? middleBg()->x() : 0; }

double SaleRoleCard::counterTop() const {
  // On a stage 960 high this is 960 - 160 - 4 - 44 = 752.
  return services().settings().stageHeight() - kMiddleLess - kBoxMargin - kCounterHeight;
}

// Gives 0 without a counter box; the callers place nothing in that case.
double SaleRoleCard::boxRight() const { return counterBox_ ? counterBox_->x() + counterBox_->width() : 0; }

void SaleRoleCard::updateBagCount() {
  const uint32_t type = tab();
  auto read = services().read();
  // The material tab shows no limit, so the counter is taken away there, as it is without the box
  // or the tables.
  if (type == 3 || !counterBox_ || !read) {
    shown(counter_, nullptr);
    return;
  }
  const auto info = services().info();
  std::string text;
  if (type == 1) {
    const auto cards = info.roleCard().getArray();
    text = std::to_string(cards ? cards->size() : 0) + "/" + std::to_string(cardLimit(info, *read));
  } else {
    size_t n = 0;
    // The props hold materials too, so equipment has to be counted by type and not by the size of
    // the list.
    for (const auto& p : info.props().getAll())
      if (p.type() == kEquipKind) ++n;
    text = std::to_string(n) + "/" + std::to_string(equipLimit(info, *read));
  }
  shown(counter_, kit::label(*this, {.name = "counter", .x = counterBox_->x() + kCounterX, .y = counterBox_->y() + kTextDY,
                                     .text = keys::kTextCounter, .values = {rt::Value(text)}}));
}

void SaleRoleCard::changeGold() {
  shown(silver_, counterBox_ ? kit::label(*this, {.name = "silver", .x = boxRight() - kSilverLess, .y = counterBox_->y() + kTextDY,
                                                  .text = keys::kTextCounter,
                                                  .values = {rt::Value(static_cast<double>(services().info().user().gold()))}})
                             : nullptr);
}

// Does nothing on the material tab, whose rows depend on neither role cards nor equipment.
void SaleRoleCard::reSetCardList() {
  const uint32_t type = tab();
  if (type == 1 || type == 2) buildList(type);
}

// Looks up what is ticked, then sells at once if nothing is valuable or opens a confirmation with
// icons of the valuable items. All ticked ids are sold in both cases, not just those shown.
void SaleRoleCard::doSale() {
  const uint32_t type = tab();
  const auto ids = idsOf(selection(type));
  if (ids.empty()) return;
  auto read = services().read();
  if (!read) return;
  const auto info = services().info();
  // The tab types and the values of SaleKind must stay equal for this cast to hold.
  const SaleKind kind = static_cast<SaleKind>(type);
  std::vector<model::rules::Valuable> valuables;
  for (uint32_t sid : ids) {
    if (type == 1) {
      const auto card = info.roleCard().getItem("serverId", id(sid));
      const auto row = card ? read->cardRole().getItem("card_id", id(card->planId())) : std::nullopt;
      // A card or type that is not found is not counted as valuable, but its id stays in the
      // request at a price of 0.
      if (row && model::rules::saleValuable(kind, row->Cquality()))
        valuables.push_back({row->Cquality(), static_cast<uint32_t>(row->card_id()), sid});
      continue;
    }
    const auto item = info.props().getItem("serverId", id(sid));
    if (!item) continue;
    if (type == 2) {
      const auto row = read->cardEquip().getItem("Id", id(item->planId()));
      if (row && model::rules::saleValuable(kind, static_cast<int32_t>(row->quality())))
        valuables.push_back({static_cast<int32_t>(row->quality()), item->planId(), sid});
    } else {
      const auto row = read->itemData().getItem("Itemid", id(item->planId()));
      if (row && model::rules::saleValuable(kind, row->quality()))
        valuables.push_back({row->quality(), item->planId(), sid});
    }
  }
  // The silver of exactly what is sent, whatever the strip showed last.
  uint32_t total = 0;
  for (uint32_t sid : ids) total += priceOf(info, *read, type, sid);
  if (valuables.empty()) {
    sell(type, ids, total);
    return;
  }
  model::rules::sortValuables(valuables);
  auto alert = scene::openWindowAs<app::IGameAlert>(keys::kGameAlert);
  // If the confirmation cannot be opened nothing is sold, and the selection stays as it was.
  if (!alert) return;
  alert->setTitle(lang(keys::kTextConfirmTitle));
  alert->setContent(lang(model::rules::saleConfirmText(kind)));
  alert->setClickClose(false);
  // The strip is reused between confirmations, so the icons of the last one must go before new
  // ones are added.
  for (auto& icon : icons_) icon->reomoveIcon();
  icons_.clear();
  if (!iconStrip_) {
    iconStrip_ = rt::Sprite::create();
    iconStrip_->setName("valuables");
  }
  while (iconStrip_->numChildren() > 0) iconStrip_->removeChildAt(0);
  // The number shown, the scale and the spacing depend on the kind and the number of valuable
  // items. With a spacing of 80 the icons would stand at x 0, 80 and 160.
  const auto strip = model::rules::valuableStrip(kind, valuables.size());
  for (size_t i = 0; i < strip.shown; ++i) {
    // A material is passed by server id, because its icon shows the count of that one stack; the
    // other kinds need just their type.
    auto icon = SaleIcon::create(type, type == 3 ? valuables[i].serverId : valuables[i].typeId);
    icon->setScaleX(strip.scale);
    icon->setScaleY(strip.scale);
    icon->setX(static_cast<double>(i) * strip.spacing);
    icon->setY(kValuableY);
    iconStrip_->addChild(icon);
    icons_.push_back(icon);
  }
  alert->addDisplay(iconStrip_);
  // The box holds its button functions, so a strong pointer inside them would form a cycle and
  // keep the box alive for good.
  std::weak_ptr<app::IGameAlert> box = alert;
  auto close = [box] {
    if (auto b = box.lock()) scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(b));
  };
  // The ids and the total are copied into the button when the box opens, so what was confirmed is
  // what is sold, even if the ticks change meanwhile.
  alert->addButton(std::string(keys::kTextSell), rt::makeFunction([go = tap(&SaleRoleCard::sell, type, ids, total), close] {
                     go();
                     close();
                   }));
  alert->addButton(std::string(keys::kTextKeep), rt::makeFunction(close));
}

// Takes the ids by value, as the list may be cut and is then copied into the request and its
// callbacks.
void SaleRoleCard::sell(uint32_t type, std::vector<uint32_t> ids, uint32_t total) {
  if (ids.empty()) return;
  // A request carries at most 255 ids; the selection never holds more.
  if (ids.size() > model::rules::kSaleLimit) ids.resize(model::rules::kSaleLimit);
#ifndef NDEBUG
  // In debug builds with the network off, the items are simply deleted and the list rebuilt: no
  // request, no silver and no bridges. Materials take the normal path even then.
  if (type != 3 && services().settings().Debug() && services().settings().DebugOffNet()) {
    auto info = services().info();
    for (uint32_t sid : ids) {
      if (type == 1) info.roleCard().delItem("serverId", id(sid));
      else info.props().delItem("serverId", id(sid));
    }
    buildList(type);
    return;
  }
#endif
  // A sale the server made reaches the player's state even after the window has closed; the list redraws
  // only while it lives.
  const auto shown = [this, type, ids] { onSold(type, ids); };
  if (type == 1) {
    game::net::CS_PACK_PLAYER_SELL_CARD_RQ rq;
    // The cast keeps the count right only because the list was cut above: 300 ids would be sent as
    // a count of 44.
    rq.miCardCount = static_cast<uint8_t>(ids.size());
    *rq.moCards = ids;
    // The apply step captures no window, just the ids and the total, so it can run after the
    // window has gone. The show step uses this and belongs to the living window.
    send(rq, {.changesState = true},
         {.apply = [ids, total](game::net::SC_PACK_PLAYER_SELL_CARD_RS&) { sold(1, ids, total); },
          .show = shown,
          .fault = faults(keys::kLogRoleWrongId)});
  } else if (type == 2) {
    game::net::CS_PACK_PLAYER_SELL_EQUIP_RQ rq;
    rq.miCount = static_cast<uint8_t>(ids.size());
    *rq.miEquipList = ids;
    send(rq, {.changesState = true},
         {.apply = [ids, total](game::net::SC_PACK_PLAYER_SELL_EQUIP_RS&) { sold(2, ids, total); },
          .show = shown,
          .fault = faults(keys::kLogEquipWrongId)});
  } else {
    game::net::CS_PACK_PLAYER_SELL_MATERIAL_RQ rq;
    rq.miCount = static_cast<uint8_t>(ids.size());
    *rq.miMaterialList = ids;
    // Same path as the other two kinds, except that no log line is given for a fault.
    send(rq, {.changesState = true},
         {.apply = [ids, total](game::net::SC_PACK_PLAYER_SELL_MATERIAL_RS&) { sold(3, ids, total); },
          .show = shown,
          .fault = faults({})});
  }
}

// Brings the list and the strip in line with a sale that sold has already booked.
void SaleRoleCard::onSold(uint32_t type, const std::vector<uint32_t>& ids) {
  if (list_) {
    // records_ belongs to the open tab, so single rows can be dropped only if the answer is for
    // that tab and there are records.
    if (type == tab() && !records_.empty()) dropSold(type, ids);
    else buildList(type);
  }
  if (cardButtons_) changeNumAndPrice();
}

void SaleRoleCard::dropSold(uint32_t type, const std::vector<uint32_t>& ids) {
  // A sale changes nothing the other rows sort or show by: they keep their order and their cells, and only
  // the sold rows go, so a sale costs what it sold, not what the bag holds. Rows ticked while the sale was
  // on its way are unticked, as the selection starts empty again.
  std::unordered_set<uint32_t> unticked;
  // Must be read before the selection is replaced below, or the rows to untick would be lost.
  for (uint32_t sid : idsOf(selection(type))) unticked.insert(sid);
  auto vars = services().info().sessionVars();
  if (type == 1) vars.setCurrentSaleRoleCardArr(rt::Array::create());
  else if (type == 2) vars.setCurrentSaleEquipArr(rt::Array::create());
  else vars.setCurrentSalePropsArr(rt::Array::create());
  const std::unordered_set<uint32_t> sold(ids.begin(), ids.end());
  // Collects the old row numbers in rising order, as the list still has its rows under those
  // numbers until kit::remove.
  std::vector<size_t> gone;
  size_t to = 0;
  // Closes the gaps in place: with rows A, B, C, D and B sold, gone becomes {1}, C and D move to 1
  // and 2, and to ends at 3. Before the first gap a record is moved onto itself, which leaves a
  // shared_ptr unchanged.
  for (size_t i = 0; i < records_.size(); ++i) {
    const uint32_t sid = recordIds_[i];
    if (sold.count(sid) != 0) {
      gone.push_back(i);
      continue;
    }
    if (unticked.count(sid) != 0) SaleRecord::setState(*records_[i], model::rules::kSaleFree);
    records_[to] = std::move(records_[i]);
    recordIds_[to++] = sid;
  }
  // Cuts off the emptied tail of both vectors, so their indexes match the list again once its rows
  // are removed.
  records_.resize(to);
  recordIds_.resize(to);
  kit::remove(list_, std::move(gone));
}

// Books a sale that the server has answered: items out, silver in, then the message and the
// bridges. It uses no window state, so it also works after closing. The silver is the total
// computed before sending; the answer's own fields are not read.
void SaleRoleCard::sold(uint32_t type, const std::vector<uint32_t>& ids, uint32_t total) {
  frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestSell);
  auto info = services().info();
  // One view of each list for the whole batch: each removal keeps the key index, which is not built anew.
  auto props = info.props();
  if (type == 1) {
    auto cards = info.roleCard();
    // The items the sold cards wear, found in one pass over the bag.
    std::unordered_map<uint32_t, std::vector<model::PropsModel>> worn;
    // Only sold cards get an entry, so the pass over the bag picks up their items and no others.
    for (uint32_t sid : ids) worn.try_emplace(sid);
    for (const auto& item : props.getAll())
      if (auto at = worn.find(item.ownerId()); item.ownerId() != 0 && at != worn.end()) at->second.push_back(item);
    for (uint32_t sid : ids) {
      // A card that is already gone is skipped, along with its items.
      if (!cards.getItem("serverId", id(sid))) continue;
      // Items come off before their card is deleted, so that they do not stay bound to an owner
      // that no longer exists.
      for (const auto& item : worn[sid]) handle::EquipCount::takeOff(item);
      cards.delItem("serverId", id(sid));
    }
  } else {
    for (uint32_t sid : ids) props.delItem("serverId", id(sid));
  }
  auto user = info.user();
  user.setGold(user.gold() + total);
  services().tips(keys::kTextSold);
  frame::g::mlog(std::string(type == 1 ? keys::kLogRoleSold : type == 2 ? keys::kLogEquipSold : keys::kLogMaterialSold));
  // Run last, when the data is already changed: an open window answers either bridge with
  // updateBagCount, which counts the bag anew. The bridges that rebuild the list are not run here,
  // as dropSold removes the rows.
  frame::g::event().runEventBridge(type == 1 ? keys::kCardCountChanged : std::string_view(keys::kQuestGoodsChanged));
}

// Tells the listeners first and closes afterwards.
void SaleRoleCard::doClose() {
  frame::g::event().runEventBridge(keys::kSaleClosed);
  scene::closeWindow(shared_from_this());
}

}  // namespace view::sale
