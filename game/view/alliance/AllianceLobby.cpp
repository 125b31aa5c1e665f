/*
 * Holds the request and reply steps that the guild lobby's screens share. A screen sends
 * joinBatchRequest or rankPageRequest, and the matching keep or append function turns the reply's
 * records into client guilds and stores them in info, where the screens read them. Replies that
 * are not accepted go through guildFaults. The picked guild travels between screens by its type
 * and id in the temporary settings, and selectedGuild resolves them on each call.
 */
#include "game/view/alliance/AllianceLobby.h"

#include <random>
#include <utility>

#include "frame/event/EventManage.h"
#include "game/control/Prompts.h"
#include "game/handle/AllianceManager.h"
#include "game/model/info_root.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/ScreenServices.h"
#include "game/view/alliance/AllianceKeys.h"

namespace view::alliance {

namespace prompts = ::game::control::prompts;
using ::game::control::prompt;

// The handler owns the moved-in default, so it can outlive the caller's argument. An empty default
// is allowed: a fault other than the two guild codes then passes without a reaction.
handle::FaultHandler guildFaults(handle::FaultHandler otherwise) {
  return [otherwise = std::move(otherwise)](const handle::RequestFault& fault) {
    if (fault.refused() && fault.result == keys::kBeKicked) {
      prompt(prompts::GuildKicked{});
    } else if (fault.refused() && fault.result == keys::kBeAccepted) {
      prompt(prompts::GuildAccepted{});
    } else if (otherwise) {
      otherwise(fault);
    }
  };
}

// The exchange empties the holder before the close runs, so a callback that comes back here during
// the close finds an empty value.
void closePrompt(rt::Value& alert) { ::game::control::closePrompt(std::exchange(alert, rt::Value())); }

std::optional<model::AllianceModel> selectedGuild() {
  auto temp = services().settings().asTemp();
  return model::rules::selectedGuild(services().info(), temp.SelectAllianceType(), temp.SelectAllianceId());
}

model::AllianceModel listingCopy(const game::net::Stru_CL_GUILD_DATA& record) {
  return handle::AllianceManager::guildFromRecord(record, handle::GuildForm::Found);
}

namespace {

// Needs a reply that carries its record list; the order of the records is kept.
std::vector<model::AllianceModel> listed(const game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
  std::vector<model::AllianceModel> out;
  for (const auto& record : *rs.miGuildRankDataList) out.push_back(listingCopy(*record));
  return out;
}

}  // namespace

std::shared_ptr<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ> joinBatchRequest() {
  // Static, so the engine is seeded on the first call and later calls continue its sequence.
  static std::mt19937 engine{std::random_device{}()};
  // Both bounds of the distribution are inclusive, hence the -1: 5,000 draws give 0 to 4,999.
  return model::rules::joinBatchRequest(
      std::uniform_int_distribution<uint32_t>(0, model::rules::kJoinBatchDraws - 1)(engine));
}

std::shared_ptr<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ> rankPageRequest(uint32_t page) {
  return model::rules::rankPageRequest(page);
}

void keepJoinBatch(const game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
  auto info = services().info();
  model::rules::keepJoinBatch(info, listed(rs));
}

void keepFirstRankPage(const game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
  auto info = services().info();
  model::rules::keepFirstRankPage(info, listed(rs));
}

void appendRankPage(const game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
  auto info = services().info();
  model::rules::appendRankPage(info, listed(rs));
}

}  // namespace view::alliance
