#include "game/view/friend/FriendSwapWin.h"

#include <cmath>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/friend/FriendKeys.h"
#include "game/view/friend/SmallIcons.h"
#include "game/view/friend/SwapGood.h"
#include "game/view/friend/SwapSelectedInfo.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentEvent.h"
#include "ui/language/LanguageManage.h"

namespace view::friends {
namespace {

namespace net = game::net;

constexpr double kTitleY = 8, kReturnX = 60, kReturnY = 36;
constexpr double kChangeY = 50, kOfferX = 150, kChosenX = 395, kIconsY = 80;
constexpr double kStripRight = 628, kNamesX = 15, kNamesBelow = 140;

double asId(uint32_t id) { return static_cast<double>(id); }
std::string lang(int64_t id) { return ui::language().getString(std::to_string(id)); }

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

void FriendSwapWin::moduleAddStage() {
  std::weak_ptr<FriendSwapWin> self = sharedAs(this);
  title_ = kit::label(*this, {.x = 320, .y = kTitleY, .text = keys::kTextSwapTitle, .centred = true});
  change_ = kit::picture(*this, {.name = "change", .art = keys::kPicChange});
  if (change_) {
    change_->setX(std::floor((640 - change_->width()) / 2));
    change_->setY(kChangeY);
  }
  return_ = kit::button(*this, {.name = "btReturn", .x = kReturnX, .y = kReturnY, .skin = kit::Skin::RETURN_BUTTON,
                                .onTap = [self] {
                                  if (auto s = self.lock()) s->back();
                                }});
  readOffer();
  const double stageHeight = services().settings().stageHeight();
  list_ = kit::pane(*this, {.name = "goods", .x = kListX, .y = kListY, .w = 610, .h = stageHeight - kListHeightLess});
  list_->fastSetContent(ui::CellClass::of<SwapGood>(), 610, static_cast<uint32_t>(kRowHeight), "removeHandler", true,
                        true, /*useOld=*/true);
  listen(list_, ui::ScrollPaneContentEvent::Click, &FriendSwapWin::onRow);
  strip_ = kit::picture(*this, {.name = "detailStrip", .x = kPanelX, .y = kListY + stageHeight - kListHeightLess,
                                .art = keys::kPicDetailStrip});
  drawOffer();
  buildList();
  names_ = SwapSelectedInfo::create();
  names_->setX(kNamesX);
  names_->setY(stageHeight - kNamesBelow);
  addChild(names_);
  names_->OKBtn()->mouseListener(rt::makeFunction([self] {
    if (auto s = self.lock()) s->send();
  }));
  drawChosen();
}

void FriendSwapWin::moduleDelStage() {
  kit::drop(title_);
  kit::drop(swapsLeft_);
  kit::drop(change_);
  kit::drop(strip_);
  kit::drop(return_);
  dropIcon(offerIcon_);
  dropIcon(chosenIcon_);
  kit::drop(list_);
  if (names_) {
    names_->dispose();
    names_.reset();
  }
  chosen_ = 0;
  chosenName_.clear();
}

void FriendSwapWin::dropIcon(std::shared_ptr<rt::DisplayObject>& icon) { dropSmallIcon(icon); }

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

std::shared_ptr<rt::DisplayObject> FriendSwapWin::iconOf(uint32_t kind, uint32_t planId, int32_t count,
                                                         std::string* name) {
  auto read = services().read();
  if (!read) return nullptr;
  if (kind == model::rules::kGoodsMaterial) {
    if (auto row = read->itemData().getItem("Itemid", asId(planId)); row && name) *name = lang(row->Name());
    return services().creatSmallEquipIcon(
        {.serverType = 3, .planId = static_cast<int32_t>(planId), .num = count, .showNum = true});
  }
  if (kind != model::rules::kGoodsFragment) return nullptr;
  auto recipe = read->fragmentCompose().getItem("Itemid", asId(planId));
  if (!recipe) return nullptr;
  if (recipe->Type() == model::rules::kRecipeRole) {
    auto card = read->cardRole().getItem("card_id", rt::Value(recipe->Cardid()));
    if (!card) return nullptr;
    if (name) *name = lang(card->Cname());
    return services().createSmallRoleIcon({.planId = recipe->Cardid(), .num = count, .isSp = true, .showNum = true});
  }
  if (recipe->Type() == model::rules::kRecipeEquip) {
    auto equip = read->cardEquip().getItem("Id", rt::Value(recipe->Cardid()));
    if (!equip) return nullptr;
    if (name) *name = lang(equip->Name());
    return services().creatSmallEquipIcon(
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
  kit::drop(swapsLeft_);
  const int64_t left = services().clientVarInteger(keys::kVarSwapLimit).value_or(keys::kDefaultSwapLimit) -
                       static_cast<int64_t>(services().info().friendGift().swapCount());
  swapsLeft_ = kit::label(*this, {.name = "swapsLeft", .y = strip_ ? strip_->y() + 10 : 0,
                                  .text = keys::kTextSwapsLeftShort, .values = {rt::Value(static_cast<double>(left))}});
  if (swapsLeft_) swapsLeft_->setX(kStripRight - swapsLeft_->width() - 10);
}

void FriendSwapWin::buildList() {
  if (!list_) return;
  list_->removeAllContent();
  list_->reLoadConfig();
  auto read = services().read();
  std::vector<ui::ScrollPaneContent::Row> rows;
  if (read) {
    const auto found = model::rules::swapCandidates(*read, services().info().props(), value_.value_or(0));
    for (const auto& c : found) {
      std::string barType = "swapMaterialGood";
      if (c.type == model::rules::kGoodsFragment) {
        auto recipe = read->fragmentCompose().getItem("Itemid", asId(c.planId));
        if (!recipe || (recipe->Type() != model::rules::kRecipeRole && recipe->Type() != model::rules::kRecipeEquip))
          continue;  // a fragment of neither kind has no tile
        barType = recipe->Type() == model::rules::kRecipeRole ? "swapRoleFragGood" : "swapEquipFragGood";
      }
      auto row = lib::ClassParameter::create();
      row->push("barType", barType);
      row->push("serverId", asId(c.serverId));
      row->push("canSelect", true);
      row->push("isSelect", false);
      row->push("num", static_cast<double>(c.give));
      row->push("y", static_cast<double>(rows.size()) * kRowHeight);
      rows.push_back(std::move(row));
    }
  }
  list_->fastAddListContent(rows);
  list_->reLoadConfig();
}

void FriendSwapWin::drawChosen() {
  dropIcon(chosenIcon_);
  if (chosen_ == 0) {
    chosenIcon_ = services().creatSmallEquipIcon({.serverType = 0});
    if (names_) names_->OKBtn()->setEnabled(false);
  } else if (auto item = services().info().props().getItem("serverId", asId(chosen_))) {
    chosenIcon_ = iconOf(item->type(), item->planId(), static_cast<int32_t>(give_), nullptr);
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

void FriendSwapWin::onRow(const rt::Value& value) {
  auto event = value.nativeRef<ui::ScrollPaneContentEvent>();
  if (!event || !event->point) return;
  if (event->point->x >= kIconLeft && event->point->x <= kIconRight) {
    frame::g::mlog(std::string(keys::kLogPortraitTap));
    return;
  }
  auto cell = std::dynamic_pointer_cast<SwapGood>(event->mouseDisplay);
  if (!cell || !cell->canSelect()) return;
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
  // The cells out of view go back to the pool; the records keep the state for when they come back.
  list_->fastRemoveOther();
  for (auto& row : list_->fast_Lib) {
    if (!row) continue;
    auto args = row->find("serverId");
    const uint32_t id = args && args->size() > 0 ? args->get(0).toUint32() : 0;
    row->changeVars("isSelect", chosen_ != 0 && id == chosen_);
    row->changeVars("canSelect", chosen_ == 0 || id == chosen_);
  }
  for (const auto& shown : list_->getAllContent())
    if (auto c = std::dynamic_pointer_cast<SwapGood>(shown)) c->setCanSelect(chosen_ == 0 || c->serverId() == chosen_);
}

void FriendSwapWin::send() {
  if (chosen_ == 0) return;
  net::CS_PACK_PLAYER_FIREND_SWAP_RQ rq;
  rq.miPropsID = chosen_;
  rq.miPropsCount = static_cast<uint16_t>(give_);
  rq.miFriendID = friendId_;
  rq.miFriendSwapPropsIndext = static_cast<uint8_t>(slot_);
  rq.miFriendSwapPropsTypeID = static_cast<uint16_t>(offer_.planId);
  std::weak_ptr<FriendSwapWin> self = sharedAs(this);
  const uint32_t given = chosen_, count = give_;
  handle::request(
      rq, {.changesState = true}, self,
      [self, given, count](net::SC_PACK_PLAYER_FIREND_SWAP_RS& rs) {
        frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestSwap);
        auto info = services().info();
        auto props = info.props();
        if (auto item = props.getItem("serverId", asId(given))) {
          if (item->count() > count) item->setCount(item->count() - count);
          else props.delItem("serverId", asId(given));
        }
        // The gained good is the instance the server names, added when the bag has none of that id.
        if (rs.miAddProps && rs.miAddProps->miPropsID != 0) model::rules::updateItem(props, *rs.miAddProps);
        info.friendGift().setSwapCount(info.friendGift().swapCount() + 1);
        frame::g::event().runEventBridge(keys::kQuestGoodsChanged);
        if (auto s = self.lock()) s->onReply(rs, true);
      },
      [self](const handle::RequestFault& fault) {
        if (fault.why == handle::RequestFailure::WrongId) {
          frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog,
                                  std::string(keys::kLogSwapWrongId) + fault.idText());
          services().socketIdError();
          return;
        }
        if (!fault.refused()) return;
        services().socketError(fault.result);
        auto reply = fault.refusedReply<net::SC_PACK_PLAYER_FIREND_SWAP_RS>();
        auto s = self.lock();
        if (s && reply) s->onReply(*reply, false);
      });
}

void FriendSwapWin::onReply(const net::SC_PACK_PLAYER_FIREND_SWAP_RS& rs, bool accepted) {
  if (rs.miFriendSwapProps && !rs.miFriendSwapProps->empty()) {
    if (auto f = services().info().friendList().getItem("id", asId(friendId_))) {
      auto goods = rt::Array::create();
      for (const auto& g : *rs.miFriendSwapProps)
        if (g)
          goods->push(rt::Value(rt::Object::create({{"type", static_cast<double>(g->miPropsType)},
                                                    {"planId", static_cast<double>(g->miPropsTypeID)},
                                                    {"count", static_cast<double>(g->miPropsCount)}})));
      f->setSwapItemList(goods);
    }
  }
  readOffer();
  drawOffer();
  buildList();
  drawChosen();
  if (!accepted) return;
  std::weak_ptr<FriendSwapWin> self = sharedAs(this);
  auto ok = rt::makeFunction([self] {
    auto s = self.lock();
    if (!s) return;
    if (!s->okPrompt_.isNullish())
      frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(keys::kPromptClose), s->okPrompt_);
    s->okPrompt_ = rt::Value();
    s->back();
  });
  const auto shown = frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(keys::kPromptSwapOk), rt::Value(ok));
  okPrompt_ = shown.empty() ? rt::Value() : shown[0];
}

void FriendSwapWin::back() {
  scene::closeWindow(sharedAs(this));
  scene::openWindow(keys::kItemFriendInfoWin);
}

}  // namespace view::friends
