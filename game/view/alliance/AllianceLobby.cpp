#include "game/view/alliance/AllianceLobby.h"

#include <random>
#include <utility>

#include "frame/event/EventManage.h"
#include "game/control/Prompts.h"
#include "game/handle/AllianceManager.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/ScreenServices.h"
#include "game/view/alliance/AllianceKeys.h"

namespace view::alliance {

namespace prompts = ::game::control::prompts;
using ::game::control::prompt;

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

void closePrompt(rt::Value& alert) { ::game::control::closePrompt(std::exchange(alert, rt::Value())); }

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

namespace {

constexpr uint32_t kBatchDraws = 5000;
constexpr uint8_t kRankingType = 0, kBatchType = 1;

void append(model::AllianceModel_ArrayLib list, const game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
  for (const auto& record : *rs.miGuildRankDataList) list.addItem(listingCopy(*record));
}

}  // namespace

std::shared_ptr<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ> joinBatchRequest() {
  static std::mt19937 engine{std::random_device{}()};
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  rq->miType = kBatchType;
  rq->miPag = static_cast<uint16_t>(std::uniform_int_distribution<uint32_t>(0, kBatchDraws - 1)(engine));
  return rq;
}

std::shared_ptr<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ> rankPageRequest(uint32_t page) {
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  rq->miType = kRankingType;
  rq->miPag = static_cast<uint16_t>(page);
  return rq;
}

void keepJoinBatch(const game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
  auto joins = services().info().allianceJoins();
  joins.delAll();
  append(joins, rs);
}

void keepFirstRankPage(const game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
  auto ranks = services().info().allianceRanks();
  ranks.delAll();
  append(ranks, rs);
}

void appendRankPage(const game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) { append(services().info().allianceRanks(), rs); }

}  // namespace view::alliance
