/*
 * Writes the results of accepted replies into the models and passes the news on through bridges,
 * toasts and the log. Each function stands alone and keeps no state here; what they share is the
 * services' models, so they can run after the sending screen has gone.
 */
#include "game/view/user/UserReplies.h"

#include "engine/display/DisplayObject.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/GetFriendListCout.h"
#include "game/model/info_friend.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/user/UserKeys.h"
#include "game/model/rules/UserRules.h"
#include "game/view/user/MessageLook.h"

namespace view::user {
namespace {

}  // namespace

void applyFinished(model::MessageModel& message, game::net::SC_PACK_PLAYER_FINISH_MESSAGE_RS& rs,
                   const handle::GainsPanel& panel) {
  // A second reply for the same message stops here, which keeps its award from being applied
  // twice.
  if (message.finshState() == 1) return;  // claimed already
  message.setFinshState(1);
  const auto look = lookOf(message.message_type());
  // The message stays marked done even when its kind is unknown, carries no award or the reply
  // brought none.
  if (!look || !look->award || !rs.moAward) return;
  view::applyAward(*rs.moAward, panel);
}

void applyFriendAdded(game::net::SC_PACK_PLAYER_ADD_FRIEND_RS& rs) {
  // Without a record the list stays as it is, but the bridge, toast and log still run.
  if (rs.miFirendData)
    services().info().friendList().addItem(handle::GetFriendListCout::friendFromRecord(*rs.miFirendData, services().nowMs()));
  frame::g::event().runEventBridge(std::string(keys::kAddFriendsEvent));
  services().tips(keys::kTipFriendAdded);
  log(frame::LogType::_UserAction, std::string(keys::kLogAddFriendDone));
}

void applyRenamed(const std::string& name, int64_t cost) {
  auto user = services().info().user();
  user.setNick(name);
  user.setName(name);
  // With 500 ingots and a cost of 100 the model ends at 400.
  user.setRmb(user.rmb() - static_cast<double>(cost));
}

void applyPlayerRecord(game::net::SC_PACK_PLAYER_UPDATE_INFO_RS& rs) {
  log(frame::LogType::_SocketInfo, std::string(keys::kLogStatusReply) + std::to_string(rs.miResult));
  frame::g::event().runEventBridge(keys::kPlayerRecord, rs.miPlayerInfoData->getObj());
  log(frame::LogType::_UserAction, std::string(keys::kLogStatusDone));
}

}  // namespace view::user
