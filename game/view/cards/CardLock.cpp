#include "game/view/cards/CardLock.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/handle/Request.h"
#include "game/net/card.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewSprite.h"
#include "game/view/cards/CardKeys.h"
#include "lib/data/CustomByteArray.h"

namespace view::cards {

bool sendLock(uint32_t serverId, bool lock, uint8_t kind, std::weak_ptr<void> owner, std::string wrongReplyLine,
              std::function<void(bool locked)> onLocked) {
  if (services().settings().DebugOffNet()) return false;
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_CARD_PROTECT_RQ>();
  rq->miPropsID = serverId;
  rq->miPropsProtect = lock ? 1 : 0;
  rq->miPropsType = kind;
  // A lock changes the card on the server: never sent again on its own. A cut-off reply changes nothing.
  handle::request(
      rq, {.changesState = true, .alertOnFailure = true}, owner,
      [lock, onLocked](game::net::SC_PACK_PLAYER_CARD_PROTECT_RS&) {
        // The state asked for, not a flip: a repeated reply cannot undo it.
        if (onLocked) onLocked(lock);
      },
      ViewSprite::faults(wrongReplyLine));
  return true;
}

}  // namespace view::cards
