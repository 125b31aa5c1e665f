#include "game/view/alliance/AllianceLobby.h"

#include <utility>

#include "frame/event/EventManage.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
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

rt::Value runPrompt(std::string_view name, std::vector<rt::Value> args) {
  args.insert(args.begin(), rt::Value(std::string(name)));
  auto shown = frame::g::event().runEventBridge(keys::kBuyPrompt, rt::Args(args.data(), args.size()));
  return shown.empty() ? rt::Value() : shown.front();
}

void closePrompt(rt::Value& alert) {
  rt::Value held = std::exchange(alert, rt::Value());
  if (!held.isNullish()) frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(keys::kPromptClose), held);
}

std::optional<model::AllianceModel> selectedGuild() {
  auto temp = services().settings().asTemp();
  auto info = services().info();
  const rt::Value id(static_cast<double>(temp.SelectAllianceId()));
  switch (temp.SelectAllianceType()) {
    case keys::kSelectRanks: return info.allianceRanks().getItem("id", id);
    case keys::kSelectJoins: return info.allianceJoins().getItem("id", id);
    case keys::kSelectApplys: return info.allianceApplys().getItem("id", id);
    case keys::kSelectSearch: return info.allianceSearch();
    default: return std::nullopt;
  }
}

model::AllianceModel listingCopy(const game::net::Stru_CL_GUILD_DATA& record) {
  return handle::AllianceManager::guildFromRecord(record, handle::GuildForm::Found);
}

}  // namespace view::alliance
