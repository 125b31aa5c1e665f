#pragma once
// The lock of an own role card (kind 1) or an owned item (kind 2): CS_PACK_PLAYER_CARD_PROTECT_RQ, sent by
// the card's pop-up, and what its success reply changes in the models.

#include <cstdint>
#include <memory>

namespace game::net {
class CS_PACK_PLAYER_CARD_PROTECT_RQ;
}

namespace view::cards {

inline constexpr uint8_t kLockRoleCard = 1, kLockEquipment = 2;

// The request asking for `lock`; null in the offline debug mode, where nothing is sent.
std::shared_ptr<game::net::CS_PACK_PLAYER_CARD_PROTECT_RQ> lockRequest(uint32_t serverId, bool lock, uint8_t kind);

// The state asked for, not a flip, so a repeated reply cannot undo it; the card's bridge says it changed.
void applyLock(uint32_t serverId, bool lock, uint8_t kind);

}  // namespace view::cards
