#pragma once
// What the player hub's accepted replies change in the models, apart from any screen: each runs on every
// accepted reply, whether the screen that sent the request still stands or not, and touches no widget.

#include <memory>
#include <string>

#include "game/handle/AwardDataManager.h"
#include "game/model/info_user.h"

namespace rt {
class DisplayObject;
}
namespace game::net {
class SC_PACK_PLAYER_FINISH_MESSAGE_RS;
class SC_PACK_PLAYER_ADD_FRIEND_RS;
class SC_PACK_PLAYER_UPDATE_INFO_RS;
}  // namespace game::net

namespace view::user {

// A finished message: marked done, and its award applied for a kind that carries one (the gains panel over
// `where` while it stands). A message marked done already is left as it is.
void applyFinished(model::MessageModel& message, game::net::SC_PACK_PLAYER_FINISH_MESSAGE_RS& rs,
                   const handle::GainsPanel& panel);
// A friend added from the inbox: into the friend list, with the friend screens told and the toast shown.
void applyFriendAdded(game::net::SC_PACK_PLAYER_ADD_FRIEND_RS& rs);
// A rename: the name and nickname, and the price taken off the ingots.
void applyRenamed(const std::string& name, int64_t cost);
// The player record of a status reply, written through the shared bridge.
void applyPlayerRecord(game::net::SC_PACK_PLAYER_UPDATE_INFO_RS& rs);

}  // namespace view::user
