/*
 * Runs the slots window: a strip with the card's slots above a list of items grouped by slot type.
 * A tap on the strip frames a slot and scrolls the list to its group; a tap on a tile selects it,
 * and its button then makes the change. changeSlot changes the local models first, updates tiles
 * and strip, and sends the new slots at once; a refusal or a lost reply rolls the models back.
 * rows_ holds the state of the whole list while the cells show only part of it, so every flag is
 * written to both. change_ lives from moduleAddStage to moduleDelStage.
 */
#include "game/view/changeEquip/EquipSelectPanel.h"

#include <algorithm>

#include "engine/display/MouseEvent.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/handle/EquipCount.h"
#include "game/model/rules/Training.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/changeEquip/ChangeEquipEquipCard.h"
#include "game/view/changeEquip/ChangeEquipKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::changeEquip {

namespace equip = model::rules::equip;

namespace {
// The card and its slot strip fill the top of the window: the return and jump buttons stand in the band between
// the list's end and the bottom bar, whole on the stage.
constexpr double kBannerY = 0, kMiddleLess = 345, kBackX = 40, kJumpX = 590, kButtonsAbove = 158;
constexpr double kCardX = 30, kCardY = 40, kNameX = 150, kNameY = 18, kTitleX = 320, kTitleY = 118;

// Only a debug build with both settings on works without the server; a release build returns false
// here.
bool offNet() {
#ifndef NDEBUG
  auto sys = view::services().settings();
  return sys.Debug() && sys.DebugOffNet();
#else
  return false;
#endif
}

// The models a move changes, as they stand at the call; the tables are held while it runs.
struct LiveModels {
  std::shared_ptr<model::ReadModel> tables;
  equip::Models now;
};
LiveModels live() {
  auto tables = view::services().read();
  // The plain pointer is taken before the move empties the local shared_ptr. The object itself
  // does not move, and the returned struct keeps it alive for as long as `now` may be used.
  const model::ReadModel* read = tables.get();
  return {std::move(tables), {view::services().info(), read}};
}

// This window listens to both bridges, so while it is up one call runs refresh twice.
void notify() {
  frame::g::event().runEventBridge(keys::kRoleCardChanged);
  frame::g::event().runEventBridge(keys::kEquipCardChanged);
}

}  // namespace

EquipSelectPanel::EquipSelectPanel() {
  showTop = false;
  showCenter = false;
}

void EquipSelectPanel::moduleInit() {
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
}

void EquipSelectPanel::moduleAddStage() {
  if (auto banner = panelBanner()) banner->setY(kBannerY);
  redrawMidbg(services().settings().stageHeight() - kMiddleLess);
  listen(std::static_pointer_cast<rt::EventDispatcher>(shared_from_this()), rt::MouseEvent::MOUSE_DOWN,
         &EquipSelectPanel::doMouse);
  shown(back_, kit::button(*this, {.name = "back", .x = kBackX, .y = services().settings().stageHeight() - kButtonsAbove, .skin = kit::Skin::RETURN_BUTTON,
                                   .onTap = tap([this] { scene::closeWindow(sharedAs(this)); })}));
  shown(jump_, kit::button(*this, {.name = "jump", .x = kJumpX, .y = services().settings().stageHeight() - kButtonsAbove, .text = keys::kTextJump, .skin = kit::Skin::BTN_ROUND,
                                   .onTap = tap([this] {
                                     scene::closeWindow(sharedAs(this));
                                     scene::switchModule(keys::kItemLottery);
                                   })}));
  // The list's title stands between the slot strip and the list, not on the banner's plate, which would
  // rise above the stage here.
  shown(title_, kit::label(*this, {.name = "title", .x = kTitleX, .y = kTitleY, .text = keys::kTextSlotsTitle, .centred = true}));
  // Built once and kept for later activations. The fill has zero alpha: the rectangle is there to
  // take presses over the strip, not to be seen.
  if (!strip_) {
    strip_ = rt::Sprite::create();
    strip_->setName("strip");
    auto& g = strip_->graphics();
    g.beginFill(0, 0);
    g.drawRect(kStripX, kStripY, kSlotGap * kSlots, kStripHeight);
    g.endFill();
    addChild(strip_);
  }
  // The card id was put into the temp settings by the card list before it opened this window.
  // Create this before the first reSetIcon and setContent, which both read change_.
  change_ = std::make_shared<equip::EquipChange>(services().info(), services().settings().asTemp().ChangeEquipRoleCardId());
  const double height = services().settings().stageHeight() - kListLess;
  shown(list_, kit::list<ChangeEquipEquipCard>(*this, {.name = "list", .rect = {kListX, kListY, kListWidth, height},
                                                       .rowHeight = kRowHeight, .onRow = tap(&EquipSelectPanel::onRow)}));
  reSetIcon();
  setContent();
  onBridge(keys::kRoleCardChanged, &EquipSelectPanel::refresh);
  onBridge(keys::kEquipCardChanged, &EquipSelectPanel::refresh);
}

void EquipSelectPanel::refresh() {
  reSetIcon();
  setContent();
}

// The frame is stopped and dropped here too, so the next activation starts with no slot marked. A
// request still under way keeps its own copy of the change and does not need change_.
void EquipSelectPanel::moduleDelStage() {
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  for (auto& s : slots_)
    if (s) s = cards::disposeSmallEquipIcon(s);
  removeWhiteFrame();
  change_.reset();
}

void EquipSelectPanel::changeEquipRq() {
  // Nothing is sent when the slots equal the starting ones, for instance after a change that was
  // taken back before sending.
  if (!change_ || change_->unchanged(services().info())) return;
  if (offNet()) return;  // the local change stands
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_CARD_CHANGE_EQUIP_RQ>();
  // Count and list come from this one snapshot, so they agree in the request.
  const auto ids = change_->currentList(services().info());
  rq->miCardID = static_cast<int32_t>(change_->cardId());
  rq->miEquipCount = static_cast<uint8_t>(ids.size());
  *rq->miEquipIDList = ids;
  // The reply confirms this change or rolls back what it moved; the next change starts from the slots sent,
  // as the server holds them.
  const equip::EquipChange sent = *change_;
  // The copy in `sent` must be taken before this line replaces the object.
  change_ = std::make_shared<equip::EquipChange>(services().info(), sent.cardId());
  send(rq, {.changesState = true},
       {.apply = [](game::net::SC_PACK_PLAYER_CARD_CHANGE_EQUIP_RS&) {
          // The quest condition is reported only once the server has accepted the change.
          frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestChange);
          notify();
        },
        // A refused change and one the server never answered both leave the server's slots as they were; a
        // reply of another id reopens the login window, which reads them anew.
        .fault = [change = sent](const handle::RequestFault& fault) {
          faults(keys::kLogWrongId)(fault);
          // A refusal, no reply and a short body go on to the rollback; any other fault returns
          // with the local change in place.
          if (!fault.refused() && fault.why != handle::RequestFailure::NoReply &&
              fault.why != handle::RequestFailure::ShortBody)
            return;
          // The models are fetched when the fault arrives, not when the request was sent, so the
          // rollback works on the current ones.
          auto models = live();
          change.rollBack(models.now);
          notify();
        }});
}

void EquipSelectPanel::reSetIcon() {
  auto& s = services();
  const uint32_t id = change_ ? change_->cardId() : 0;
  const auto card = addpoint::ownedCard(id);
  // Dropped ahead of the owned-card test, so no old name stays when the card is gone.
  kit::drop(name_);
  if (!card) return;
  const cards::SmallRoleValues values{.serverId = id, .planId = static_cast<int32_t>(card->planId()), .lv = 0, .showLv = true,
                                      .showTupo = true, .showTopLock = card->protect()};
  if (icon_) {
    cards::changeSmallRoleIcon(icon_, values);
  } else if ((icon_ = cards::createSmallRoleIcon(values))) {
    icon_->setName("card");
    icon_->setX(kCardX);
    icon_->setY(kCardY);
    addChild(icon_);
  }
  if (const auto row = addpoint::cardRow(card->planId()))
    shown(name_, strengthen::nameLabel(*this, kNameX, kNameY, row->Cquality(), row->Cname()));
  // Slot icons are rebuilt rather than changed, because a slot can turn from an item into an empty
  // place or back.
  for (auto& slot : slots_)
    if (slot) slot = cards::disposeSmallEquipIcon(slot);
  const auto ids = equip::slotsOf(services().info(), id);
  for (size_t i = 0; i < kSlots; ++i) {
    // An id of 0 and an id with no item behind it both give the empty icon, marked with its slot
    // type and the add sign.
    const auto item = ids[i] ? s.info().props().getItem("serverId", rt::Value(static_cast<double>(ids[i]))) : std::nullopt;
    slots_[i] = item ? cards::creatSmallEquipIcon({.serverId = ids[i], .serverType = 2, .showLv = true, .showTopLock = item->protect()})
                     : cards::creatSmallEquipIcon({.serverType = 2, .typeId = static_cast<int32_t>(i), .showAdd = true});
    if (!slots_[i]) continue;
    slots_[i]->setName("slot" + std::to_string(i));
    slots_[i]->setX(kStripX + kSlotGap * static_cast<double>(i));
    slots_[i]->setY(kStripY);
    slots_[i]->setScaleX(kSlotScale);
    slots_[i]->setScaleY(kSlotScale);
    addChild(slots_[i]);
  }
  if (frame_) addChild(frame_);  // over the icons
}

// Rebuilds rows_ from the models, so any selection is lost: each new row starts with select off.
void EquipSelectPanel::setContent() {
  if (!list_ || !change_) return;
  auto& s = services();
  auto read = s.read();
  if (!read) return;
  std::vector<rt::Value> plain;
  for (const auto& p : s.info().props().getList("type", rt::Value(2.0))) plain.emplace_back(p.getObject());
  const auto sorted = handle::EquipCount::sortTQP(plain);
  // Reversed: slot type low first, within a type quality then power low first.
  struct Entry {
    uint32_t id;
    uint32_t type;
  };
  std::vector<Entry> result;
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
    const rt::Object* o = it->asObject();
    if (!o) continue;
    const auto row = read->cardEquip().getItem("Id", rt::Value(o->get("planId").toNumber()));
    // Types at or above kSlots have no place on the strip, and groups_ is read by slot.
    if (!row || row->Type() >= kSlots) continue;
    const auto q = static_cast<int32_t>(row->quality());
    // Items of these three qualities are left out of the list, even when the card wears one.
    if (q == 13 || q == 14 || q == 15) continue;
    result.push_back({o->get("serverId").toUint32(), row->Type()});
  }
  const auto worn = equip::slotsOf(services().info(), change_->cardId());
  std::vector<std::shared_ptr<ChangeEquipEquipCard::Row>> rows;
  std::vector<uint32_t> typesInOrder;
  auto cell = [&rows, &typesInOrder](uint32_t id, bool mine, uint32_t type) {
    rows.push_back(std::make_shared<ChangeEquipEquipCard::Row>(ChangeEquipEquipCard::Row{id, mine, false}));
    typesInOrder.push_back(type);
  };
  for (uint32_t type = 0; type < kSlots; ++type) {
    const bool any = std::any_of(result.begin(), result.end(), [type](const Entry& e) { return e.type == type; });
    if (!any) continue;
    const uint32_t mine = worn[type];
    // The worn item leads its group only if it passed the filters above.
    const bool listed = mine && std::any_of(result.begin(), result.end(), [mine](const Entry& e) { return e.id == mine; });
    if (listed) cell(mine, true, type);
    for (const auto& e : result) {
      // Skips the worn item already placed on top: with 7 worn and 5, 7, 9 in the group, the order
      // is 7, 5, 9.
      if (e.type != type || (listed && e.id == mine)) continue;
      cell(e.id, false, type);
    }
  }
  // doMouse reads groups_ by slot as the list index to scroll to and takes a negative value for a
  // slot without rows.
  groups_ = model::rules::training::groupIndexes(typesInOrder);
  rows_ = std::move(rows);
  kit::fill(list_, rows_, &ChangeEquipEquipCard::fill);
}

std::optional<int> EquipSelectPanel::slotAt(double x, double y) {
  const double width = kSlotGap * static_cast<double>(kSlots);
  // Left and top edges count, right and bottom do not, so the division below stays under kSlots. A
  // press two and a half gaps from the left gives slot 2.
  if (x < kStripX || x >= kStripX + width || y < kStripY || y >= kStripY + kStripHeight) return std::nullopt;
  return static_cast<int>((x - kStripX) / kSlotGap);
}

void EquipSelectPanel::doMouse(const rt::Value& event) {
  auto* e = event.asNative<rt::MouseEvent>();
  if (!e) return;
  // The event carries stage coordinates, while the strip's constants are in the panel's own.
  const auto at = globalToLocal({e->stageX(), e->stageY()});
  const auto slot = slotAt(at.x, at.y);
  if (!slot) return;
  unSelectAll();
  addWhiteFrame(*slot);
  if (const int index = groups_[static_cast<size_t>(*slot)]; index >= 0 && list_)
    list_->fastMoveIndex(static_cast<uint32_t>(index));
}

void EquipSelectPanel::unSelectAll() {
  if (!list_) return;
  // Clears the cells that exist now; the loop below covers rows whose cell is made or reused
  // later.
  for (const auto& tile : kit::madeCells<ChangeEquipEquipCard>(list_)) tile->setIsSelect(false);
  for (auto& row : rows_) row->select = false;
}

void EquipSelectPanel::addWhiteFrame(int slot) {
  const auto& icon = slots_[static_cast<size_t>(slot)];
  // The pulse starts only with a new frame; a later call just moves the running one.
  const bool fresh = !frame_;
  if (fresh) {
    frame_ = WhiteFrame::create();
    frame_->setName("whiteFrame");
  }
  // The computed place serves a slot without an icon; otherwise the icon's own position is used.
  frame_->setX(kStripX + kSlotGap * slot);
  frame_->setY(kStripY);
  if (icon) {
    frame_->setX(icon->x());
    frame_->setY(icon->y());
  }
  addChild(frame_);
  if (fresh) frame_->pulse();
}

void EquipSelectPanel::removeWhiteFrame() {
  if (!frame_) return;
  // Stopped before the pointer goes, as nothing here could reach the pulse afterwards. The reset
  // makes the next addWhiteFrame build a new frame.
  frame_->stop();
  if (auto p = frame_->parent()) p->removeChild(frame_);
  frame_.reset();
}

// A tap on the icon opens the item's card and leaves the selection alone. On a selected tile the
// button makes the change and any other spot deselects; an unselected tile becomes the one
// selected.
void EquipSelectPanel::onRow(const kit::RowTap& tapped) {
  const auto* row = kit::clicked(rows_, tapped);
  if (!row) return;
  log(frame::LogType::_UserAction, std::string(keys::kLogStart));
  const uint32_t id = (*row)->serverId;
  if (tapped.part == kit::kIconPart) {
    auto temp = services().settings().asTemp();
    temp.setDisplayBigEquipServerId(id);
    temp.setDisplayBigEquipPlanOrSvr(false);
    scene::openWindow(keys::kItemPropsCard);
    log(frame::LogType::_UserAction, std::string(keys::kLogEnd));
    return;
  }
  auto tile = std::dynamic_pointer_cast<ChangeEquipEquipCard>(tapped.row);
  if (tile) {
    if (tile->isSelect()) {
      if (tapped.part == ChangeEquipEquipCard::kButtonPart) {
        changeSlot(*tile);
      } else {
        tile->setIsSelect(false);
        (*row)->select = false;
      }
    } else {
      // The temporary from live() lasts to the end of this statement, so the tables are held
      // during the call.
      const int type = equip::typeOf(live().now, tile->serverId());
      if (type >= 0) addWhiteFrame(type);
      // All selections are cleared before the new one is set; the other way round would clear the
      // tapped tile as well.
      unSelectAll();
      tile->setIsSelect(true);
      (*row)->select = true;
      const uint32_t wearer = equip::wearerOf(services().info(), tile->serverId());
      // Selecting an item another card wears names that card in a tip; the selection stands either
      // way.
      if (wearer != 0 && change_ && wearer != change_->cardId()) {
        const auto card = addpoint::ownedCard(wearer);
        const auto row = card ? addpoint::cardRow(card->planId()) : std::nullopt;
        if (row) services().tips(keys::kTextWornBy, {rt::Value(lang(std::to_string(row->Cname())))});
      }
    }
  }
  log(frame::LogType::_UserAction, std::string(keys::kLogEnd));
}

void EquipSelectPanel::changeSlot(ChangeEquipEquipCard& tile) {
  if (!change_) return;
  auto models = live();
  // The tile's flag is read before updateContent turns it round.
  const auto moved = change_->change(models.now, tile.serverId(), tile.isMine());
  // Goes ahead of reSetIcon: it removes the white frame, which reSetIcon would otherwise raise
  // again.
  updateContent(moved);
  reSetIcon();
  // Sent as soon as the slots show it: a change shown as done is not lost with the window or the game.
  changeEquipRq();
}

void EquipSelectPanel::updateContent(const equip::EquipChange::Moved& moved) {
  if (!list_) return;
  auto redraw = [&](uint32_t id, bool mine) {
    if (id == 0) return;
    for (const auto& tile : kit::madeCells<ChangeEquipEquipCard>(list_))
      if (tile->serverId() == id) {
        // Writing the same id again redraws the tile, so the wearer's icon follows the move.
        tile->setServerId(id);
        // Deselected first, so setIsMine only stores the flag and draws no button.
        tile->setIsSelect(false);
        tile->setIsMine(mine);
      }
    // Rows outside the visible part have no cell, so their state is corrected here and shown when
    // they scroll in.
    for (auto& row : rows_) {
      if (row->serverId != id) continue;
      row->select = false;
      row->mine = mine;
    }
  };
  if (moved.takenOff) {
    redraw(moved.oldId, false);
  } else {
    redraw(moved.targetId, true);
    // With equal ids a second pass would clear the mine flag just set. When 22 replaces 11, 22
    // becomes mine and 11 does not; an old id of 0 is ignored by redraw.
    if (moved.oldId != moved.targetId) redraw(moved.oldId, false);
  }
  removeWhiteFrame();
}

}  // namespace view::changeEquip
