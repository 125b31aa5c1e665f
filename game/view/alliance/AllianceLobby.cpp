#include "game/view/alliance/AllianceLobby.h"

#include "frame/event/EventManage.h"
#include "game/view/ScreenServices.h"
#include "game/view/alliance/AllianceKeys.h"

namespace view::alliance {

void lobbyFault(const handle::RequestFault& fault, std::string_view logText) {
  using handle::RequestFailure;
  switch (fault.why) {
    case RequestFailure::NoReply: return;  // the connection's alert has offered the retry
    case RequestFailure::WrongId:
    case RequestFailure::ShortBody:
      frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog, std::string(logText) + fault.idText());
      services().socketIdError();
      return;
    case RequestFailure::Refused:
      if (fault.result == keys::kBeKicked) {
        frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(keys::kAllianceBeKick));
      } else if (fault.result == keys::kBeAccepted) {
        frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(keys::kAllianceBeAccept));
      } else {
        services().socketError(fault.result);
      }
      return;
  }
}

model::AllianceModel listingCopy(const game::net::Stru_CL_GUILD_DATA& record) {
  return handle::AllianceManager::guildFromRecord(record, handle::GuildForm::Found);
}

}  // namespace view::alliance
