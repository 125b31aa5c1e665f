#pragma once
// The lock request of an own role card (kind 1) or an owned item (kind 2): CS_PACK_PLAYER_CARD_PROTECT_RQ
// through the connection, its reply checked in the handlers' order. `onLocked` hears the lock state the
// request asked for, once, after a success reply; a refusal is shown as the server's text.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace view::cards {

inline constexpr uint8_t kLockRoleCard = 1, kLockEquipment = 2;

// Nothing is sent in the offline debug mode; false then.
bool sendLock(uint32_t serverId, bool lock, uint8_t kind, std::weak_ptr<void> owner, std::string wrongReplyLine,
              std::function<void(bool locked)> onLocked);

}  // namespace view::cards
