/*
 * Runs the fragment screen: two tabs that compose role cards and equipment from fragments, and a
 * third that decomposes cards. A tab's fill method sets contentType_, reads the player's props or
 * cards against the game tables, and fills the one shared list. A tap on a row goes through
 * contentClick, which opens a detail window or stores the choice in picked_ or decomposeId_ and
 * asks; the confirm button then sends the request. Replies change the player's data first and
 * redraw afterwards, through a bridge that ends in updateData or through refreshEquips. sending_
 * stands from a compose or decompose request until its outcome, and holds back a second
 * composition.
 */
#include "game/view/fragment/FragmentPanel.h"

#include <algorithm>

#include "engine/display/Sprite.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/BagNumCount.h"
#include "game/handle/Request.h"
#include "game/handle/RoleCardSort.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/net/task.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/components/RowTap.h"
#include "game/view/fragment/DecomposeComponent.h"
#include "game/view/fragment/FragmentComponent.h"
#include "game/view/fragment/FragmentKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::fragment {

namespace {
// kTabX runs parallel to the texts and fills arrays in makeTabs; a further tab needs an entry in
// each.
constexpr double kBackX = 40, kBackY = 170, kTabY = 205, kTabX[] = {130, 320, 510};
// Only the difference between the two "less" values reaches the list's height: 445 - 395 = 50.
constexpr double kRoleLess = 445, kOtherLess = 395, kBottomGap = 8, kBoxX = 30, kBoxLabelX = 80, kUniversalX = 600;
// Signed, so the comparisons below cast planId() to int32_t first.
constexpr int32_t kUniversalId = 1;
// The first two are compared with a prop's type(). The last is sent as the purchase type and
// checked again in the reply.
constexpr uint32_t kFragmentKind = 7, kEquipKind = 2, kBagRoomType = 3;

// Wraps an unsigned id or count as the number the table look-ups and text values take. A double
// holds every 32-bit integer exactly, so no id is rounded.
rt::Value id(uint32_t v) { return rt::Value(static_cast<double>(v)); }

// The list's height on a tab whose height is the stage's less `less`: the centre area's, so that the list and the
// box row under it end above the bottom bar (the stage's height would run them under it); the role tab keeps its
// 50 px for the box row.
double listHeight(double less) {
  // With 395 nothing is taken off; with 445 the list loses 50. The floor of 0 keeps a short stage
  // from giving a negative height.
  return std::max(0.0, BgViewSprite::heightAboveBar(FragmentPanel::kListY) - (less - kOtherLess));
}

// Takes `used` off a stack; a stack used whole leaves the list.
void takeFromStack(model::InfoModel info, std::optional<model::PropsModel> stack, uint32_t used) {
  // A stack that is gone by the time the reply comes, or a share of 0, changes nothing.
  if (!stack || used == 0) return;
  // Testing with <= also keeps the unsigned subtraction below from wrapping: 10 held and 10 used
  // removes the stack, 10 held and 4 used leaves 6.
  if (stack->count() <= used) info.props().delItem("serverId", id(stack->serverId()));
  else stack->setCount(stack->count() - used);
}
}  // namespace

FragmentPanel::FragmentPanel() {}

void FragmentPanel::moduleInit() {
  setShowMiddleBg(true);
  setBannerType(PanelBanner::THREE);
}

// Both the type and the plan id must match, since the plan id alone could belong to a prop of
// another kind. A player without such a stack counts as holding 0.
uint32_t FragmentPanel::universalHeld(const model::InfoModel& info) {
  for (const auto& p : info.props().getAll())
    if (p.type() == kFragmentKind && static_cast<int32_t>(p.planId()) == kUniversalId) return p.count();
  return 0;
}

// Builds the role tab's entries from the player's fragment stacks, joined to the compose table by
// item id and to the card table by the card made. The universal stack is left out because it is no
// card's own fragment; its count still goes into the ordering at the end.
std::vector<model::rules::FragmentEntry> FragmentPanel::roleEntries(const model::InfoModel& info, const model::ReadModel& read) {
  std::vector<model::rules::FragmentEntry> out;
  for (const auto& p : info.props().getAll()) {
    if (p.type() != kFragmentKind || static_cast<int32_t>(p.planId()) == kUniversalId) continue;
    const auto row = read.fragmentCompose().getItem("Itemid", id(p.planId()));
    // A stack without a compose row is passed over, as is one whose row makes something other than
    // a role card (type 1).
    if (!row || row->Type() != 1) continue;
    const auto card = read.cardRole().getItem("card_id", rt::Value(static_cast<double>(row->Cardid())));
    // A card missing from its table still gets an entry, with quality 0 and name id 0. Negative
    // table numbers are raised to 0 before the cast; a plain cast would turn -1 into 4294967295
    // and the row could never be composed.
    out.push_back({.serverId = p.serverId(), .planId = p.planId(), .madeId = row->Cardid(),
                   .quality = card ? card->Cquality() : 0, .nameId = card ? card->Cname() : 0, .count = p.count(),
                   .need = static_cast<uint32_t>(std::max(0, row->Fragment_num())),
                   .maxUniversal = static_cast<uint32_t>(std::max(0, row->max_num()))});
  }
  model::rules::roleFragmentOrder(out, universalHeld(info));
  return out;
}

// Same join as roleEntries, for compose rows of type 2 and the equipment table. maxUniversal keeps
// its default, as equipment takes no universal fragments.
std::vector<model::rules::FragmentEntry> FragmentPanel::equipEntries(const model::InfoModel& info, const model::ReadModel& read) {
  std::vector<model::rules::FragmentEntry> out;
  for (const auto& p : info.props().getAll()) {
    if (p.type() != kFragmentKind) continue;
    const auto row = read.fragmentCompose().getItem("Itemid", id(p.planId()));
    if (!row || row->Type() != 2) continue;
    const auto equip = read.cardEquip().getItem("Id", rt::Value(static_cast<double>(row->Cardid())));
    out.push_back({.serverId = p.serverId(), .planId = p.planId(), .madeId = row->Cardid(),
                   .quality = equip ? static_cast<int32_t>(equip->quality()) : 0, .nameId = equip ? equip->Name() : 0,
                   .count = p.count(), .need = static_cast<uint32_t>(std::max(0, row->Fragment_num()))});
  }
  model::rules::equipFragmentOrder(out);
  return out;
}

// Turns an entry into the record a row draws and contentClick later reads. kind is 1 for a role
// card and 2 for equipment; max_num and fNum are filled for kind 1 alone. canFragment is 1 or -1,
// not 0, so it must be compared with 1 rather than tested as a truth value.
FragmentRowInfo FragmentPanel::rowInfo(const model::rules::FragmentEntry& e, int32_t kind, uint32_t universal) {
  FragmentRowInfo r;
  r.isRoleCardOrEquipCard = kind;
  r.Cquality = e.quality;
  r.serverId = e.serverId;
  r.planId = e.planId;
  r.planCardImgId = e.madeId;
  r.name = e.nameId;
  r.getedNum = e.count;
  r.needNum = e.need;
  if (kind == 1) {
    r.max_num = e.maxUniversal;
    r.fNum = universal;
    r.canFragment = model::rules::roleComposable(e, universal) ? 1 : -1;
  } else {
    r.canFragment = model::rules::equipComposable(e) ? 1 : -1;
  }
  return r;
}

// Makes the tabs that are missing, so a call while they stand adds none. Group, picture, text and
// tap handler are all set before addChild puts the tab on the screen.
void FragmentPanel::makeTabs() {
  if (!group_) group_ = components::SelectGroup::create();
  const std::string_view texts[] = {keys::kTextTabRoles, keys::kTextTabEquips, keys::kTextTabDecompose};
  // Index i ties a text, a handler and a place together; the handler at i sets contentType_ to i +
  // 1.
  void (FragmentPanel::*fills[])() = {&FragmentPanel::cardFragment, &FragmentPanel::equipFragment,
                                       &FragmentPanel::cardDecompose};
  for (int i = 0; i < 3; ++i) {
    if (tabs_[i]) continue;
    auto tab = components::TabBtnComponent::create();
    tab->setName(std::string(texts[i]));
    tab->setUpImg(std::string(keys::kPicTabUp));
    tab->setSelectImg(std::string(keys::kPicTabOn));
    // The text in its own style in both states, set before the first drawing.
    tab->setUplanguageID(std::string(texts[i]));
    tab->setSelectlanguageID(std::string(texts[i]));
    tab->setText(std::string(texts[i]));
    // Places the tabs at 55, 245 and 435.
    tab->setX(kTabX[i] - 75);
    tab->setY(kTabY);
    tab->setGroup(group_);
    group_->addObj(tab);
    tab->setOnMouseClick(tap(fills[i]));
    addChild(tab);
    tabs_[i] = tab;
  }
}

// Undoes makeTabs completely: the slots and the group must both end up empty, because makeTabs
// skips a filled slot and keeps an existing group.
void FragmentPanel::dropTabs() {
  for (auto& tab : tabs_) {
    if (!tab) continue;
    if (auto p = tab->parent()) p->removeChild(tab);
    tab.reset();
  }
  if (group_) group_->clearAll();
  group_.reset();
}

void FragmentPanel::moduleAddStage() {
  onBridge(keys::kBuyBagEvent, &FragmentPanel::sendBuyBagRequest);
  // The row handler is attached in the same guarded block that makes the list, so coming back to
  // the stage with the list still there does not attach it twice.
  if (!list_) {
    shown(list_, kit::pane(*this, {.name = "list", .x = kListX, .y = kListY, .w = kListWidth, .h = listHeight(kRoleLess)}));
    kit::onRow(*list_, tap(&FragmentPanel::contentClick));
  }
  if (!back_)
    shown(back_, kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                     .onTap = tap(&FragmentPanel::doReturn)}));
  makeTabs();
  // The bottom strip is placed from the role tab's shorter list and does not move on the other
  // tabs.
  const double bottomY = listHeight(kRoleLess) + kListY + kBottomGap;
  shown(bottom_, kit::picture(*this, {.name = "bottom", .x = kListX, .y = bottomY, .art = keys::kPicBottom}));
  // The click listener sits on this holder, not on the box picture, because toggleBox replaces the
  // picture at each change and a listener on it would go too.
  auto holder = rt::Sprite::create();
  holder->setName("boxHolder");
  holder->setX(kBoxX);
  holder->setY(bottomY + 5);
  addChild(holder);
  box_ = kit::picture(*holder, {.name = "box", .art = useFrage_ ? keys::kPicBoxOn : keys::kPicBoxOff});
  listen(holder, rt::MouseEvent::CLICK, &FragmentPanel::toggleBox);
  shown(boxLabel_, kit::label(*this, {.name = "boxLabel", .x = kBoxLabelX, .y = bottomY + 12, .text = keys::kTextUseUniversal}));
  // By now the list, the strip, the box and its label must exist: showBottom reads the strip's y
  // and the box's holder, and fill returns without drawing when there is no list.
  group_->selectObj(tabs_[0]);
  cardFragment();
  // Both bridges lead to one redraw of whichever tab is open.
  onBridge(keys::kRoleCardChanged, &FragmentPanel::updateData);
  onBridge(keys::kEquipCardChanged, &FragmentPanel::updateData);
}

void FragmentPanel::moduleDelStage() {
  // With 0 here updateData and refreshEquips draw nothing, so a change that arrives after the
  // screen has gone finds no tab to fill.
  contentType_ = 0;
  closeAlert();
  dropTabs();
  if (box_) {
    // The holder is not kept in a member and is reached through the box alone, so it must be read
    // before the box is dropped.
    auto holder = box_->parent();
    kit::drop(box_);
    if (holder && holder->parent()) holder->parent()->removeChild(holder);
  }
}

void FragmentPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kHomeModule);
}

// Fits the row under the list to the open tab. omnipotentNum_ must be up to date before the call,
// since the count labels print it as it stands.
void FragmentPanel::showBottom(bool roleTab, bool decompose) {
  if (box_ && box_->parent()) box_->parent()->setVisible(roleTab);
  if (boxLabel_) boxLabel_->setVisible(roleTab);
  // Both count labels go first, whichever tab follows; the one needed is then made anew with the
  // current number.
  kit::drop(universalText_);
  kit::drop(stripText_);
  const double y = (bottom_ ? bottom_->y() : 0) + 12;
  if (roleTab)
    shown(universalText_, kit::label(*this, {.name = "universal", .x = kUniversalX, .y = y, .text = keys::kTextUniversalCount,
                                             .values = {id(omnipotentNum_)}}));
  if (decompose)
    shown(stripText_, kit::label(*this, {.name = "strip", .x = kUniversalX, .y = y, .text = keys::kTextUniversalStrip,
                                         .values = {id(omnipotentNum_)}}));
  // Right-aligns the label at 600. Its width depends on the text and number, so it can be moved
  // only once made: a width of 140 gives x = 460.
  if (universalText_) universalText_->setX(kUniversalX - universalText_->width());
  if (stripText_) stripText_->setX(kUniversalX - stripText_->width());
}

// Cell is the row type the list is turned to, and fillRow the method that gives a row its data.
// The equipment tab passes FragmentComponent's setInfo for FragmentEquipComponent, which inherits
// it.
template <typename Cell, typename Row, typename Member>
void FragmentPanel::fill(const std::vector<Row>& rows, Member fillRow, double less) {
  if (!list_) return;
  list_->config.contentHeight(listHeight(less));
  kit::turnTo<Cell>(list_, {.rect = {.w = kListWidth}, .rowHeight = kRowHeight});
  kit::fill(list_, rows, fillRow);
}

void FragmentPanel::cardFragment() {
  // Set before the tables are asked for, so that even when they are missing the next updateData
  // draws this tab.
  contentType_ = 1;
  auto read = services().read();
  if (!read) return;
  const auto info = services().info();
  omnipotentNum_ = universalHeld(info);
  showBottom(true, false);
  rows_.clear();
  // Each row is judged against the whole universal stock. With 5 universal fragments held, two
  // rows may both show as composable although the stock covers only one of them.
  for (const auto& e : roleEntries(info, *read)) rows_.push_back(rowInfo(e, 1, omnipotentNum_).toValue());
  fill<FragmentComponent>(rows_, &FragmentComponent::setInfo, kRoleLess);
}

void FragmentPanel::equipFragment() {
  contentType_ = 2;
  auto read = services().read();
  if (!read) return;
  showBottom(false, false);
  rows_.clear();
  // 0 stands in for the universal count, which rowInfo does not read for kind 2.
  for (const auto& e : equipEntries(services().info(), *read)) rows_.push_back(rowInfo(e, 2, 0).toValue());
  fill<FragmentEquipComponent>(rows_, &FragmentComponent::setInfo, kOtherLess);
}

void FragmentPanel::cardDecompose() {
  contentType_ = 3;
  auto read = services().read();
  if (!read) return;
  const auto info = services().info();
  omnipotentNum_ = universalHeld(info);
  showBottom(false, true);
  std::vector<rt::Value> plain;
  for (const auto& card : info.roleCard().getAll()) {
    const auto row = read->cardRole().getItem("card_id", id(card.planId()));
    // Cards whose table row is missing or has Cfenjie 0 do not appear on this tab.
    if (row && row->Cfenjie() != 0) plain.emplace_back(card.getObject());
  }
  // This tab fills from server ids, so the fragment rows kept from another tab are let go.
  rows_.clear();
  std::vector<uint32_t> cards;
  // The sort works on plain objects. Afterwards just the server ids are kept, and each row is
  // given its card by id through setServerId.
  for (const auto& v : handle::RoleCardSort::sortQualitySale(plain))
    cards.push_back(model::InfoRoleCardModel::fromRow(v.objectRef()).serverId());
  fill<DecomposeComponent>(cards, &DecomposeComponent::setServerId, kOtherLess);
}

void FragmentPanel::updateData() {
  switch (contentType_) {
    case 1: cardFragment(); break;
    case 2: equipFragment(); break;
    case 3: cardDecompose(); break;
    default: break;
  }
}

void FragmentPanel::toggleBox() {
  // The box is hidden on the other tabs; this keeps the choice from changing there as well.
  if (contentType_ != 1) return;
  // The list needs no refill: rowInfo decides canFragment from the stock without looking at
  // useFrage_. The choice takes effect in askRole and again when the request is sent.
  useFrage_ = !useFrage_;
  if (!box_) return;
  auto holder = box_->parent();
  kit::drop(box_);
  if (holder) box_ = kit::picture(*holder, {.name = "box", .art = useFrage_ ? keys::kPicBoxOn : keys::kPicBoxOff});
}

// Sorts a tap by row type and by part: the icon opens a detail window, the rest of the row starts
// an action. The settings a detail window is to show are written before it opens.
void FragmentPanel::contentClick(const kit::RowTap& tapped) {
  const bool onIcon = tapped.part == kit::kIconPart;
  auto temp = services().settings().asTemp();
  if (auto row = std::dynamic_pointer_cast<DecomposeComponent>(tapped.row)) {
    if (onIcon) {
      temp.setDisplayBigHeroServerId(row->serverId());
      scene::openWindow(keys::kItemSelfHeroCard);
      return;
    }
    if (!row->enabled()) return;
    auto read = services().read();
    const auto type = read ? read->cardRole().getItem("card_id", id(row->planId())) : std::nullopt;
    if (!type) return;
    // The prompt's confirm handler takes no argument, so the card is remembered here until
    // sendDecompose reads it.
    decomposeId_ = row->serverId();
    decomposeAlert_ = prompt(prompts::Decompose{.text = lang(std::to_string(type->Cfenjiewu())),
                                                .onConfirm = tap(&FragmentPanel::confirmDecompose),
                                                .onCancel = tap(&FragmentPanel::closeDecompose)});
    return;
  }
  auto row = std::dynamic_pointer_cast<FragmentComponent>(tapped.row);
  if (!row) return;
  // A copy, so the choice no longer depends on the row, which may be given other data by a redraw.
  const FragmentRowInfo info = row->containerData;
  if (info.isRoleCardOrEquipCard == 1) {
    if (onIcon) {
      // The card the fragments make, not the fragment's own item id.
      temp.setDisplayBigHeroCardId(static_cast<uint32_t>(info.planCardImgId));
      temp.setDisplayBigCardIsSP(true);
      scene::openWindow(keys::kItemHeroCard);
      return;
    }
    // The icon is handled above this check, so a card can be looked at before there are enough
    // fragments for it.
    if (info.canFragment != 1) return;
    // A bag exactly at its limit is full: with room for 100, 100 cards stop here and 99 go on.
    if (services().info().roleCard().getAll().size() >= handle::BagNumCount::cardBagNumSum()) {
      scene::openWindow(keys::kCardBagFull);
      return;
    }
    askRole(info);
    return;
  }
  if (onIcon) {
    temp.setDisplayBigEquipServerId(info.planId);
    temp.setDisplayBigEquipPlanOrSvr(true);
    temp.setDisplayBigEquipIsSP(true);
    scene::openWindow(keys::kItemPropsCard);
    return;
  }
  if (info.canFragment != 1) return;
  askEquip(info);
}

void FragmentPanel::closeDecompose() {
  if (decomposeAlert_.isNullish()) return;
  // The member is emptied before the prompt closes, so a call that comes back here during closing
  // returns at the check above.
  closePrompt(std::exchange(decomposeAlert_, rt::Value()));
}

void FragmentPanel::confirmDecompose() {
  closeDecompose();
  sendDecompose();
}

void FragmentPanel::composeRole() {
  closeAlert();
  // The alert closes either way; while an earlier request is under way the tap sends nothing.
  if (!sending_) sendCardFragmentRq();
}

void FragmentPanel::composeEquip() {
  closeAlert();
  if (!sending_) sendEquipFragmentRq();
}

void FragmentPanel::toStrengthen() {
  closeAlert();
  scene::switchModule(keys::kItemStrengthen);
}

void FragmentPanel::toSale() {
  closeAlert();
  // Stored before the window opens, so the sale window finds it from the start.
  services().info().sessionVars().setSaleCardSelectType(2);
  scene::openWindow(keys::kItemSale);
}

// Keeps at most one of the screen's own alerts open, by closing the last before opening the next.
// Returns null when no window opens, which the callers check before adding buttons.
std::shared_ptr<app::IGameAlert> FragmentPanel::openAlert(std::string_view title, const std::string& text) {
  closeAlert();
  auto alert = scene::openWindowAs<app::IGameAlert>(keys::kGameAlert);
  if (!alert) return nullptr;
  alert->setTitle(lang(title));
  alert->setContent(text);
  alert->setClickClose(false);
  alert_ = alert;
  return alert;
}

void FragmentPanel::closeAlert() {
  // alert_ does not keep the window alive, so one already gone is simply passed over here.
  if (auto a = alert_.lock()) scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(a));
  alert_.reset();
}

void FragmentPanel::askRole(const FragmentRowInfo& row) {
  picked_ = row;
  const model::rules::FragmentEntry e{.count = row.getedNum, .need = row.needNum, .maxUniversal = row.max_num};
  shares_ = model::rules::fragmentShares(e, row.fNum, useFrage_);
  const std::string name = lang(std::to_string(row.name));
  // This picks both the text and its list of values, which must agree. Shares of 18 own and 2
  // universal give name, 18, 2, name, 1; with no universal share and a need of 20 the values are
  // name, 20, name, 1.
  const bool withUniversal = shares_.universal > 0;
  const auto textId = model::rules::roleComposeText(row.Cquality, withUniversal);
  const std::string text =
      textId.empty() ? std::string()
      : withUniversal ? lang(textId, {rt::Value(name), id(shares_.own), id(shares_.universal), rt::Value(name), id(1)})
                      : lang(textId, {rt::Value(name), id(row.needNum), rt::Value(name), id(1)});
  auto alert = openAlert(keys::kTextComposeTitle, text);
  if (!alert) return;
  alert->addButton(std::string(keys::kTextCompose), tap(&FragmentPanel::composeRole));
  alert->addButton(std::string(keys::kTextCancel), tap(&FragmentPanel::closeAlert));
}

// Unlike the card bag, which contentClick checks, the equipment bag is checked here. A full one
// turns the question into a choice between strengthening and selling, and no request can follow
// from it.
void FragmentPanel::askEquip(const FragmentRowInfo& row) {
  picked_ = row;
  const auto info = services().info();
  size_t equips = 0;
  for (const auto& p : info.props().getAll())
    if (p.type() == kEquipKind) ++equips;
  if (equips >= handle::BagNumCount::equipBagNumSum()) {
    auto alert = openAlert(keys::kTextBagFullTitle, lang(keys::kTextBagFull));
    if (!alert) return;
    // Leaves the two buttons below as the alert's ways on.
    alert->setCloseBtnVisible(false);
    alert->addButton(std::string(keys::kTextToStrengthen), tap(&FragmentPanel::toStrengthen));
    alert->addButton(std::string(keys::kTextToSale), tap(&FragmentPanel::toSale));
    return;
  }
  const std::string name = lang(std::to_string(row.name));
  const auto textId = model::rules::equipComposeText(row.Cquality);
  auto alert = openAlert(keys::kTextEquipComposeTitle,
                         textId.empty() ? std::string()
                                        : lang(textId, {rt::Value(name), id(row.needNum), rt::Value(name), id(1)}));
  if (!alert) return;
  alert->addButton(std::string(keys::kTextCompose), tap(&FragmentPanel::composeEquip));
  alert->addButton(std::string(keys::kTextCancel), tap(&FragmentPanel::closeAlert));
}

void FragmentPanel::sendCardFragmentRq() {
  // The shares are worked out again from the stored row and the box as it stands now, and these
  // are the numbers sent.
  const model::rules::FragmentEntry e{.count = picked_.getedNum, .need = picked_.needNum, .maxUniversal = picked_.max_num};
  const auto shares = model::rules::fragmentShares(e, picked_.fNum, useFrage_);
  shares_ = shares;
  const uint32_t stackId = picked_.serverId;
  sending_ = true;
  game::net::CS_PACK_PLAYER_PATCH_COMBINING_RQ1 rq;
  rq.miPropsID = stackId;
  // The counts travel as 16-bit numbers, so a share has to stay within 65535.
  rq.miPropsCount = static_cast<uint16_t>(shares.own);
  rq.miUniversalPropsCount = static_cast<uint16_t>(shares.universal);
  // The gains panel stands on the screen while it lives; the award reaches the player's state either way.
  const auto panel = gainsPanel();
  send(rq, {.changesState = true},
       {.apply =
            [panel, stackId, shares](game::net::SC_PACK_PLAYER_PATCH_COMBINING_RS1& rs) {
              // stackId and shares are the values captured at sending, so the reply books exactly
              // what was asked for even if picked_ has changed. The handler does not capture the
              // panel object itself and can run after the screen has gone.
              frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestCompose);
              view::applyAward(*rs.moAward, panel);
              auto info = services().info();
              // The stack is looked up afresh by its server id, because the props may have changed
              // while the request was under way.
              takeFromStack(info, info.props().getItem("serverId", id(stackId)), shares.own);
              std::optional<model::PropsModel> universal;
              for (const auto& p : info.props().getAll())
                if (p.type() == kFragmentKind && static_cast<int32_t>(p.planId()) == kUniversalId) universal = p;
              takeFromStack(info, universal, shares.universal);
              // Comes last, since it leads to updateData: run before the stacks are reduced, it
              // would redraw the old counts.
              frame::g::event().runEventBridge(keys::kRoleCardChanged);
            },
        .show = &FragmentPanel::sent,
        // Sent without the connection's alert: a lost composition says that its outcome is unknown (the
        // default reaction), never that it failed.
        .fault = faults(keys::kLogRoleWrongId),
        .failed = &FragmentPanel::sent});
}

// Used for success and failure alike. Were sending_ left standing, composeRole and composeEquip
// would close their alert and send nothing more.
void FragmentPanel::sent() { sending_ = false; }

// Sends just the stack's id. The reply brings the count left in the stack and the finished item,
// so nothing is subtracted here, unlike in the role composition.
void FragmentPanel::sendEquipFragmentRq() {
  sending_ = true;
  game::net::CS_PACK_PLAYER_PATCH_COMBINING_RQ rq;
  rq.miPropsID = static_cast<int32_t>(picked_.serverId);
  send(rq, {.changesState = true},
       {.apply = [refresh = tap(&FragmentPanel::refreshEquips)](game::net::SC_PACK_PLAYER_PATCH_COMBINING_RS& rs) {
          // Checked before anything is changed: a reply of another type leaves the props as they
          // were.
          if (rs.miType != 2) {
            logError(std::string(keys::kLogEquipFailed));
            services().socketError(rs.miResult);
            return;
          }
          auto info = services().info();
          const auto& patch = *rs.miPatchProps;
          if (auto stack = info.props().getItem("serverId", id(patch.miPropsID))) {
            // miCount is what remains, not what was used: 0 removes the stack, 5 sets it to 5.
            if (patch.miCount == 0) info.props().delItem("serverId", id(patch.miPropsID));
            else stack->setCount(patch.miCount);
          }
          const auto& e = *rs.miEquipInfo;
          model::PropsModel item;
          item.setServerId(e.miPropsID);
          item.setPlanId(e.miPropsTypeID);
          item.setLevel(e.miPropsLv);
          item.setType(e.miPropsType);
          item.setCount(e.miCount);
          item.setProtect(e.miProtect != 0);
          item.setExp(e.miPropsExp);
          info.props().addItem(item);
          // The item made is told even when the screen has gone; its button redraws the tab while it stands.
          auto read = services().read();
          const auto equip = read ? read->cardEquip().getItem("Id", id(e.miPropsTypeID)) : std::nullopt;
          const auto textId = model::rules::equipComposedText(equip ? static_cast<int32_t>(equip->quality()) : 0);
          auto alert = scene::openWindowAs<app::IGameAlert>(keys::kGameAlert);
          // The item is already among the props by now; without a window, the message and the
          // redraw its button brings are lost, but not the item.
          if (!alert) return;
          alert->setTitle(lang(keys::kTextComposedTitle));
          alert->setContent(textId.empty() ? std::string()
                                           : lang(textId, {rt::Value(lang(std::to_string(equip->Name()))), id(1)}));
          alert->setClickClose(false);
          // A weak pointer, because the function goes into a button of this same alert; a shared
          // one there could make the alert keep itself alive.
          std::weak_ptr<app::IGameAlert> box = alert;
          alert->addButton(std::string(keys::kTextOk), rt::makeFunction([box, refresh] {
                             if (auto b = box.lock()) scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(b));
                             refresh();
                           }));
        },
        .show = &FragmentPanel::sent,
        // A refusal leaves its line; a lost composition says that its outcome is unknown.
        .fault =
            [](const handle::RequestFault& fault) {
              if (fault.refused()) logError(std::string(keys::kLogEquipFailed));
              faults(keys::kLogEquipWrongId)(fault);
            },
        .failed = &FragmentPanel::sent});
}

void FragmentPanel::refreshEquips() {
  // The player may have changed tabs or left before pressing the button; contentType_ is then no
  // longer 2 and the open tab stays as it is.
  if (contentType_ == 2) equipFragment();
}

void FragmentPanel::sendDecompose() {
  sending_ = true;
  // Copied for the reply, as another tap on a row overwrites decomposeId_.
  const uint32_t cardId = decomposeId_;
  game::net::CS_PACK_PLAYER_RESOLVE_RQ rq;
  rq.miCardid = cardId;
  rq.miEqiupid = 0;
  // The gains panel stands on the screen while it lives; the award reaches the player's state either way.
  const auto panel = gainsPanel();
  send(rq, {.changesState = true},
       {.apply =
            [panel, cardId](game::net::SC_PACK_PLAYER_RESOLVE_RS& rs) {
              view::applyAward(*rs.moAward, panel);
              // The card leaves the data before the bridge below runs, so the redrawn list no
              // longer offers it.
              services().info().roleCard().delItem("serverId", id(cardId));
              frame::g::event().runEventBridge(keys::kRoleCardChanged);
            },
        .show = &FragmentPanel::decomposed,
        // A refusal leaves its own line before the server's text.
        .fault =
            [](const handle::RequestFault& fault) {
              if (fault.refused()) logError(std::string(keys::kLogDecomposeFailed));
              faults(keys::kLogDecomposeWrongId)(fault);
            },
        .failed = &FragmentPanel::sent});
}

// The award may have brought universal fragments, so the kept count is read again. This sets the
// number only; the label showing it is made by showBottom.
void FragmentPanel::decomposed() {
  sending_ = false;
  omnipotentNum_ = universalHeld(services().info());
}

void FragmentPanel::sendBuyBagRequest() {
#ifndef NDEBUG
  auto info = services().info();
  const auto offer = handle::BagNumCount::getCurBuyedRoleCardNum();
  // The offer's second entry is used as the price; a shorter offer costs 0 instead of reading past
  // its end.
  const uint32_t price = offer.size() > 1 ? offer[1] : 0;
  // Offline only in a debug build and while the debug switch is on.
  if (services().settings().Debug() && services().settings().DebugOffNet()) {
    auto user = info.user();
    user.setBuyedRoleCardNum(user.buyedRoleCardNum() + 1);
    user.setRmb(user.rmb() - price);
    return;
  }
#endif
  // Captures nothing, so the reply can show it after the screen has gone. It is not stored in
  // alert_ either, so closeAlert does not touch it; having no button, it is left to close on a
  // click.
  auto notice = [](std::string_view text) {
    auto alert = scene::openWindowAs<app::IGameAlert>(keys::kGameAlert);
    if (!alert) return;
    alert->setTitle(lang(keys::kTextAlertTitle));
    alert->setContent(lang(text));
    alert->setClickClose(true);
  };
  game::net::CS_PACK_PLAYER_BOUGHT_RQ rq;
  rq.miBoughtType = kBagRoomType;
  send(rq, {.changesState = true},
       {.apply =
            [notice](game::net::SC_PACK_PLAYER_BOUGHT_RS& rs) {
              // An accepted reply for another purchase is the server's fault, shown as one.
              if (rs.miBoughtType != kBagRoomType) {
                services().socketError(rs.miResult);
                return;
              }
              // Read before the bought count goes up: a look-up afterwards could already give the
              // offer for the next purchase, and the wrong price would be taken off.
              const auto now = handle::BagNumCount::getCurBuyedRoleCardNum();
              auto user = services().info().user();
              user.setBuyedRoleCardNum(user.buyedRoleCardNum() + 1);
              user.setRmb(user.rmb() - (now.size() > 1 ? now[1] : 0));
              notice(keys::kTextBagBought);
            },
        // A purchase that got no answer may have been made: it says that its outcome is unknown (the default
        // reaction), after the connection's alert, and leaves its line.
        .fault =
            [](const handle::RequestFault& fault) {
              faults(keys::kLogBagWrongId)(fault);
              if (fault.lost()) logError(std::string(keys::kLogBagFailed));
            }});
}

}  // namespace view::fragment
