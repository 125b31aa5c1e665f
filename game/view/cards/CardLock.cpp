/*
 * Builds the request that locks or unlocks a card or item, and writes the resulting state into the
 * local models.
 */
#include "game/view/cards/CardLock.h"

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/net/card.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardKeys.h"

namespace view::cards {

std::shared_ptr<game::net::CS_PACK_PLAYER_CARD_PROTECT_RQ> lockRequest(uint32_t serverId, bool lock, uint8_t kind) {
  if (services().settings().DebugOffNet()) return nullptr;
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_CARD_PROTECT_RQ>();
  rq->miPropsID = serverId;
  // The flag travels as a number: 1 asks for the lock, 0 for its removal.
  rq->miPropsProtect = lock ? 1 : 0;
  rq->miPropsType = kind;
  return rq;
}

void applyLock(uint32_t serverId, bool lock, uint8_t kind) {
  auto info = services().info();
  if (kind == kLockEquipment) {
    // An item no longer owned is skipped, yet the bridge below still runs.
    if (auto item = info.props().getItem("serverId", rt::Value(serverId))) item->setProtect(lock);
    frame::g::event().runEventBridge(keys::kEquipCardChanged);
  } else {
    // Any kind other than kLockEquipment ends up here and is looked up among the role cards.
    if (auto card = info.roleCard().getItem("serverId", rt::Value(serverId))) card->setProtect(lock);
    frame::g::event().runEventBridge(keys::kRoleCardChanged);
  }
}

}  // namespace view::cards
