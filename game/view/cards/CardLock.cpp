#include "game/view/cards/CardLock.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/SocketItem.h"
#include "game/net/card.h"
#include "game/view/ScreenServices.h"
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
  auto reply = rt::makeFunction([owner, lock, wrongReplyLine, onLocked](rt::Args a) {
    if (owner.expired()) return;
    const uint32_t id = a.size() > 0 ? a[0].toUint32() : 0;
    if (id != game::net::SC_PACK_PLAYER_CARD_PROTECT_RS::ID) {
      frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog,
                              wrongReplyLine + std::to_string(id) + "!=" +
                                  std::to_string(game::net::SC_PACK_PLAYER_CARD_PROTECT_RS::ID));
      return;
    }
    auto* bytes = a.size() > 1 ? dynamic_cast<lib::CustomByteArray*>(a[1].asByteArray()) : nullptr;
    lib::CustomByteArray empty;
    game::net::SC_PACK_PLAYER_CARD_PROTECT_RS rs;
    rs.readByte(bytes ? *bytes : empty);
    if (rs.miResult != 0) {
      services().socketError(rs.miResult);
      return;
    }
    // The state asked for, not a flip: a repeated reply cannot undo it.
    if (onLocked) onLocked(lock);
  });
  frame::g::event().runEventBridge(keys::kSocketSend, game::control::SocketPacket::wrap(rq), rt::Value(reply),
                                   rt::Value::null(), 2, true, true, true);
  return true;
}

}  // namespace view::cards
