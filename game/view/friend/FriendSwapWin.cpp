/*
 * Lets the player give something from the bag for one good a friend offers. The friend and the
 * slot come from the scratch fields FriendID and SwapGoodIndex; readOffer turns them into offer_,
 * drawOffer values it, and buildList lists the bag items that match that value. A tap on a tile
 * sets chosen_, where 0 means nothing is chosen, and sendSwap sends the choice. The reply first
 * updates the shared player data through applySwapped and applyOffer, which use no window members,
 * and the window then redraws from that data.
 */
#include "game/view/friend/FriendSwapWin.h"

#include <cmath>
#include <utility>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/friend/FriendKeys.h"
#include "game/view/friend/SmallIcons.h"
#include "game/view/friend/SwapGood.h"
#include "game/view/friend/SwapSelectedInfo.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::friends {
namespace {

namespace net = game::net;

constexpr double kTitleY = 8, kReturnX = 60, kReturnY = 36;
constexpr double kChangeY = 50, kOfferX = 150, kChosenX = 395, kIconsY = 80;
constexpr double kStripRight = 628, kNamesX = 15, kNamesBelow = 140;

// Table lookups compare script numbers, which are doubles; a double holds every 32-bit id exactly.
double asId(uint32_t id) { return static_cast<double>(id); }

}  // namespace

std::shared_ptr<FriendSwapWin> FriendSwapWin::create() {
  auto p = std::shared_ptr<FriendSwapWin>(new FriendSwapWin());
  p->setShowTopBg(true);
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

FriendSwapWin::FriendSwapWin() {
  showTop = false;
  showCenter = false;
  showEnd = false;
}

// The order matters: readOffer comes before anything drawn from the offer, strip_ before
// drawOffer, which takes the height of the swaps-left text from it, and drawOffer before
// buildList, which needs the value. drawChosen waits until names_ exists, since it sets the OK
// button and both names.
void FriendSwapWin::moduleAddStage() {
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = 320, .y = kTitleY, .text = keys::kTextSwapTitle, .centred = true})));
  if (auto change = shown(kit::picture(*this, {.name = "change", .art = keys::kPicChange}))) {
    // Rounded down so the picture starts on a whole pixel: a width of 75 gives 282.5 and so 282.
    change->setX(std::floor((640 - change->width()) / 2));
    change->setY(kChangeY);
  }
  shown(kit::button(*this, {.name = "btReturn", .x = kReturnX, .y = kReturnY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = tap(&FriendSwapWin::back)}));
  readOffer();
  const double stageHeight = services().settings().stageHeight();
  shown(list_, kit::list<SwapGood>(*this, {.name = "goods",
                                           .rect = {kListX, kListY, 610, stageHeight - kListHeightLess},
                                           .rowHeight = kRowHeight,
                                           .onRow = tap(&FriendSwapWin::onRow)}));
  // The y repeats the list's top plus its height, so the strip begins exactly where the list ends;
  // change both together.
  shown(strip_, kit::picture(*this, {.name = "detailStrip", .x = kPanelX, .y = kListY + stageHeight - kListHeightLess,
                                     .art = keys::kPicDetailStrip}));
  drawOffer();
  buildList();
  names_ = SwapSelectedInfo::create();
  names_->setName("names");
  names_->setX(kNamesX);
  names_->setY(stageHeight - kNamesBelow);
  addChild(names_);
  names_->OKBtn()->mouseListener(tap(&FriendSwapWin::sendSwap));
  drawChosen();
}

void FriendSwapWin::moduleDelStage() {
  dropIcon(offerIcon_);
  dropIcon(chosenIcon_);
  if (names_) {
    names_->dispose();
    names_.reset();
  }
  // Clearing the choice here means sendSwap has nothing to send once the window has left the
  // stage.
  chosen_ = 0;
  chosenName_.clear();
}

void FriendSwapWin::dropIcon(std::shared_ptr<rt::DisplayObject>& icon) { dropSmallIcon(icon); }

// The offer and the choice are reset before the lookups, so an unknown friend, a missing list or
// an empty slot leaves a blank offer and not the previous friend's. It also drops the player's
// choice each time it runs, which redraw relies on after a swap.
void FriendSwapWin::readOffer() {
  auto temp = services().settings().asTemp();
  friendId_ = temp.FriendID();
  slot_ = temp.SwapGoodIndex();
  offer_ = {};
  chosen_ = 0;
  chosenName_.clear();
  auto f = services().info().friendList().getItem("id", asId(friendId_));
  if (!f || !f->swapItemList()) return;
  // A list shorter than the slot offers nothing.
  const rt::Value entry = f->swapItemList()->get(slot_);
  if (const rt::Object* o = entry.asObject())
    offer_ = {o->get("type").toUint32(), o->get("planId").toUint32(), o->get("count").toUint32()};
}

// Finds the picture, and on request the name, for a material or a fragment. A fragment has no
// picture of its own: its plan id leads to a recipe, and the recipe's Cardid to the role or
// equipment that is drawn. Null comes back for other kinds, unknown recipes and missing cards, and
// callers must expect it. Pass null for name when only the icon is wanted.
std::shared_ptr<rt::DisplayObject> FriendSwapWin::iconOf(uint32_t kind, uint32_t planId, int32_t count,
                                                         std::string* name) {
  auto read = services().read();
  if (!read) return nullptr;
  if (kind == model::rules::kGoodsMaterial) {
    // A material without a table row still gets its icon; only the name is left as it was.
    if (auto row = read->itemData().getItem("Itemid", asId(planId)); row && name) *name = lang(row->Name());
    return cards::creatSmallEquipIcon(
        {.serverType = 3, .planId = static_cast<int32_t>(planId), .num = count, .showNum = true});
  }
  if (kind != model::rules::kGoodsFragment) return nullptr;
  auto recipe = read->fragmentCompose().getItem("Itemid", asId(planId));
  if (!recipe) return nullptr;
  if (recipe->Type() == model::rules::kRecipeRole) {
    auto card = read->cardRole().getItem("card_id", rt::Value(recipe->Cardid()));
    if (!card) return nullptr;
    if (name) *name = lang(card->Cname());
    return cards::createSmallRoleIcon({.planId = recipe->Cardid(), .num = count, .isSp = true, .showNum = true});
  }
  if (recipe->Type() == model::rules::kRecipeEquip) {
    auto equip = read->cardEquip().getItem("Id", rt::Value(recipe->Cardid()));
    if (!equip) return nullptr;
    if (name) *name = lang(equip->Name());
    return cards::creatSmallEquipIcon(
        {.serverType = 2, .planId = recipe->Cardid(), .num = count, .isSp = true, .showNum = true});
  }
  return nullptr;
}

void FriendSwapWin::drawOffer() {
  dropIcon(offerIcon_);
  auto read = services().read();
  // An offer that cannot be valued keeps the value it had; it then lists nothing (a value of 0 or less).
  if (read) {
    if (auto v = model::rules::offerValue(*read, offer_)) value_ = v;
  }
  offerIcon_ = iconOf(offer_.type, offer_.planId, static_cast<int32_t>(offer_.count), &offerName_);
  if (offerIcon_) {
    offerIcon_->setX(kOfferX);
    offerIcon_->setY(kIconsY);
    addChild(offerIcon_);
  }
  // Subtracted as signed 64-bit numbers, so a limit lowered below the swaps already made gives a
  // negative number and not a huge one. A limit of 5 with 2 swaps made shows 3.
  const int64_t left = services().clientVarInteger(vars::kSwapGoodCount) -
                       static_cast<int64_t>(services().info().friendGift().swapCount());
  shown(swapsLeft_, kit::label(*this, {.name = "swapsLeft", .y = strip_ ? strip_->y() + 10 : 0,
                                       .text = keys::kTextSwapsLeftShort,
                                       .values = {rt::Value(static_cast<double>(left))}}));
  // Keeps a gap of 10 to the strip's right edge: a text 90 wide starts at 528.
  if (swapsLeft_) swapsLeft_->setX(kStripRight - swapsLeft_->width() - 10);
}

// Rebuilds rows_ from the bag as it stands now, so it has to run again after each swap. Without an
// offer value it asks for candidates at value 0.
void FriendSwapWin::buildList() {
  if (!list_) return;
  rows_.clear();
  if (auto read = services().read()) {
    const auto found = model::rules::swapCandidates(*read, services().info().props(), value_.value_or(0));
    for (const auto& c : found) {
      // Materials keep this tile name; a fragment replaces it according to whether its recipe
      // makes a role or equipment.
      std::string barType = "swapMaterialGood";
      if (c.type == model::rules::kGoodsFragment) {
        auto recipe = read->fragmentCompose().getItem("Itemid", asId(c.planId));
        if (!recipe || (recipe->Type() != model::rules::kRecipeRole && recipe->Type() != model::rules::kRecipeEquip))
          continue;  // a fragment of neither kind has no tile
        barType = recipe->Type() == model::rules::kRecipeRole ? "swapRoleFragGood" : "swapEquipFragGood";
      }
      // num is the amount to hand over for this offer. It travels through the tile to give_ in
      // onRow and from there into the request.
      rows_.push_back({.barType = barType, .serverId = c.serverId, .num = static_cast<int32_t>(c.give)});
    }
  }
  kit::fill(list_, rows_, &SwapGood::fill);
}

// Shows what will be given, or a placeholder icon while nothing is chosen. The item is looked up
// in the bag by its server id, because chosen_ keeps only that id.
void FriendSwapWin::drawChosen() {
  dropIcon(chosenIcon_);
  if (chosen_ == 0) {
    chosenIcon_ = cards::creatSmallEquipIcon({.serverType = 0});
    if (names_) names_->OKBtn()->setEnabled(false);
  } else if (auto item = services().info().props().getItem("serverId", asId(chosen_))) {
    chosenIcon_ = iconOf(item->type(), item->planId(), static_cast<int32_t>(give_), nullptr);
    // An item that cannot be drawn cannot be sent either: OK is enabled only when iconOf found a
    // picture.
    if (names_) names_->OKBtn()->setEnabled(chosenIcon_ != nullptr);
  }
  if (chosenIcon_) {
    chosenIcon_->setX(kChosenX);
    chosenIcon_->setY(kIconsY);
    addChild(chosenIcon_);
  }
  if (names_) {
    names_->setGetItem(offerName_);
    names_->setNeedItem(chosen_ == 0 ? std::string() : chosenName_);
  }
}

void FriendSwapWin::onRow(const kit::RowTap& tapped) {
  if (tapped.part == SwapGood::kIconArea) {
    frame::g::mlog(std::string(keys::kLogPortraitTap));
    return;
  }
  auto cell = std::dynamic_pointer_cast<SwapGood>(tapped.row);
  // While one tile is chosen the others refuse taps, so the player must untick it before picking
  // another.
  if (!cell || !cell->canSelect()) return;
  // A tap toggles the tile: an unselected one becomes the choice, the selected one is released.
  const bool choosing = !cell->isSelect();
  if (choosing) {
    chosen_ = cell->serverId();
    chosenName_ = cell->itemName();
    give_ = static_cast<uint32_t>(cell->num());
  } else {
    chosen_ = 0;
    chosenName_.clear();
  }
  cell->setIsSelect(choosing);
  drawChosen();
  // The rows keep the state for the cells that come into view later.
  for (auto& row : rows_) {
    // With item 71 chosen, its row is selected and selectable and the others are neither. After it
    // is released no row is selected and all are selectable again.
    row.isSelect = chosen_ != 0 && row.serverId == chosen_;
    row.canSelect = chosen_ == 0 || row.serverId == chosen_;
  }
  // Cells already made do not reread rows_, so they are told directly. Only canSelect is needed
  // here, since the one cell whose selection changed was set above.
  for (const auto& c : kit::madeCells<SwapGood>(list_)) c->setCanSelect(chosen_ == 0 || c->serverId() == chosen_);
}

void FriendSwapWin::sendSwap() {
  if (chosen_ == 0) return;
  net::CS_PACK_PLAYER_FIREND_SWAP_RQ rq;
  rq.miPropsID = chosen_;
  rq.miPropsCount = static_cast<uint16_t>(give_);
  rq.miFriendID = friendId_;
  rq.miFriendSwapPropsIndext = static_cast<uint8_t>(slot_);
  rq.miFriendSwapPropsTypeID = static_cast<uint16_t>(offer_.planId);
  // Copied into locals because the reply may arrive after the window has closed or the choice has
  // been reset; the callbacks that update player data capture these and not the window.
  const uint32_t given = chosen_, count = give_, friendId = friendId_;
  // The bag, the swap count and the friend's offer follow the reply whether the window still stands or not.
  send(rq, {.changesState = true},
       {.apply = [given, count, friendId](net::SC_PACK_PLAYER_FIREND_SWAP_RS& rs) {
          applySwapped(given, count, rs);
          // Stores the friend's new offers, which swapped() reads back through redraw.
          applyOffer(friendId, rs);
        },
        .show = &FriendSwapWin::swapped,
        // A refusal still brings the friend's offer up to date.
        .fault = [friendId](const handle::RequestFault& fault) {
          faults(keys::kLogSwapWrongId)(fault);
          if (auto reply = fault.refusedReply<net::SC_PACK_PLAYER_FIREND_SWAP_RS>()) applyOffer(friendId, *reply);
        },
        .failed = [this](const handle::RequestFault& fault) {
          // Only a refusal redraws, as it may have brought new offers; that also clears the
          // choice. After other failures the choice stays and can be sent again.
          if (fault.refused()) redraw();
        }});
}

// Books an accepted swap in the player's data: takes the given goods out, puts the gained good in
// and counts the swap.
void FriendSwapWin::applySwapped(uint32_t given, uint32_t count, net::SC_PACK_PLAYER_FIREND_SWAP_RS& rs) {
  frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestSwap);
  auto info = services().info();
  auto props = info.props();
  if (auto item = props.getItem("serverId", asId(given))) {
    // Giving 3 of 10 leaves 7; giving 3 of 3 removes the item, so no empty stack stays in the bag
    // and the unsigned count cannot wrap below zero.
    if (item->count() > count) item->setCount(item->count() - count);
    else props.delItem("serverId", asId(given));
  }
  // The gained good is the instance the server names, added when the bag has none of that id.
  if (rs.miAddProps && rs.miAddProps->miPropsID != 0) model::rules::updateItem(props, *rs.miAddProps);
  info.friendGift().setSwapCount(info.friendGift().swapCount() + 1);
  // Fired once the bag and the swap count are written, so a listener that reads them finds the new
  // state.
  frame::g::event().runEventBridge(keys::kQuestGoodsChanged);
}

// Replaces the friend's whole list with the one in the reply. A reply without goods leaves the
// known list alone, as does a friend who is no longer in the list. The keys type, planId and count
// must match those readOffer reads.
void FriendSwapWin::applyOffer(uint32_t friendId, const net::SC_PACK_PLAYER_FIREND_SWAP_RS& rs) {
  if (!rs.miFriendSwapProps || rs.miFriendSwapProps->empty()) return;
  auto f = services().info().friendList().getItem("id", asId(friendId));
  if (!f) return;
  auto goods = rt::Array::create();
  for (const auto& g : *rs.miFriendSwapProps)
    if (g)
      goods->push(rt::Value(rt::Object::create({{"type", static_cast<double>(g->miPropsType)},
                                                {"planId", static_cast<double>(g->miPropsTypeID)},
                                                {"count", static_cast<double>(g->miPropsCount)}})));
  f->setSwapItemList(goods);
}

// Same dependency as on opening: the offer gives the value, the value gives the list, and
// drawChosen comes last because it shows the offer's name next to an already cleared choice.
void FriendSwapWin::redraw() {
  readOffer();
  drawOffer();
  buildList();
  drawChosen();
}

void FriendSwapWin::swapped() {
  redraw();
  prompts::SwapOk ok;
  ok.onOk = tap(&FriendSwapWin::closeSwapOk);
  swapOk_ = prompt(ok);
}

void FriendSwapWin::closeSwapOk() {
  // swapOk_ is emptied before the prompt closes, so a further call finds nothing left to close.
  if (!swapOk_.isNullish()) closePrompt(std::exchange(swapOk_, rt::Value()));
  back();
}

void FriendSwapWin::back() {
  scene::closeWindow(sharedAs(this));
  // FriendID is left untouched, so the details window opens on the same friend, with the offers
  // the swap has just updated.
  scene::openWindow(keys::kItemFriendInfoWin);
}

}  // namespace view::friends
