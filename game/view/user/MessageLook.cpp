/*
 * Maps a message kind to the strings, button skin and flags of its row through one stateless
 * switch.
 */
#include "game/view/user/MessageLook.h"

#include "game/enums/ButtonSkinType.h"

namespace view::user {

using Skin = enums::ButtonSkinType;

// Values stand in the order title, content, button, skin, system, award: kind 7 has the sender's
// portrait (false) yet applies an award (true). Kinds 0 and 4 have an empty button text, so their
// skin stands for no action. Kind 6 has no entry and yields nullopt like an unknown kind, so the
// result must be tested before it is read.
std::optional<MessageLook> lookOf(uint32_t kind) {
  switch (kind) {
    case 0: return MessageLook{"GGM10001", "GGM40001", "", Skin::SQUARE_BUTTON, true, false};
    case 1: return MessageLook{"GGM10001", "GGM40001", "GGM30001", Skin::RED_GET_PRIZE, true, true};
    case 2: return MessageLook{"GGM10002", "GGM40007", "GGM30002", Skin::SQUARE_BUTTON, false, false};
    case 3: return MessageLook{"GGM10002", "GGM40002", "GGM30003", Skin::SQUARE_BUTTON, false, false};
    case 4: return MessageLook{"GGM10003", "GGM40005", "", Skin::SQUARE_BUTTON, false, false};
    case 5: return MessageLook{"GGM10003", "GGM40004", "GGM30004", Skin::SQUARE_BUTTON, false, false};
    case 7: return MessageLook{"GGM10002", "GGM40006", "GGM30005", Skin::RED_GET_PRIZE, false, true};
    case 8: return MessageLook{"GGM10001", "GGM40011", "GGM30001", Skin::RED_GET_PRIZE, true, true};
    case 9: return MessageLook{"GGM10001", "GGM40012", "GGM30001", Skin::RED_GET_PRIZE, true, true};
    case 10: return MessageLook{"GGM10001", "GGM40013", "GGM30001", Skin::RED_GET_PRIZE, true, true};
    case 11: return MessageLook{"GGM10001", "GGM40008", "GGM30001", Skin::RED_GET_PRIZE, true, true};
    case 12: return MessageLook{"GGM10001", "", "GGM30001", Skin::RED_GET_PRIZE, true, true};
    default: return std::nullopt;
  }
}

}  // namespace view::user
