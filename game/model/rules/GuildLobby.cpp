/*
 * Holds the decisions behind the guild lobby and the small edits it makes to the kept guild lists.
 * The checks take a struct of facts and return at the first failure, so their order decides which
 * message wins when several apply. joinBatchRequest and rankPageRequest build the two kinds of
 * listing request, and the keep and append functions store the guilds of a reply in `info`, where
 * selectedGuild later looks them up. nextPage works from the number of guilds kept, so it depends
 * on ranking pages being stored in order.
 */
#include "game/model/rules/GuildLobby.h"

#include <algorithm>
#include <cstdint>

#include "game/model/rules/progression/GuildRules.h"

namespace model::rules {
namespace {

// The byte count of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
size_t sequenceBytes(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

// Walks by lead byte, without checking the bytes that follow. A two-byte "é" adds one unit and a
// four-byte emoji adds two, as it takes a surrogate pair in UTF-16.
size_t codeUnits(std::string_view text) {
  size_t units = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t bytes = sequenceBytes(static_cast<unsigned char>(text[i]));
    units += bytes == 4 ? 2 : 1;
    i += bytes;
  }
  return units;
}

std::string_view cutToCodeUnits(std::string_view text, size_t max) {
  size_t units = 0;
  size_t i = 0;
  while (i < text.size()) {
    const size_t bytes = sequenceBytes(static_cast<unsigned char>(text[i]));
    const size_t add = bytes == 4 ? 2 : 1;
    // With `max` 5 and four units used, a four-byte character would make six, so the cut falls
    // before it and the result has four.
    if (units + add > max) break;
    units += add;
    i += bytes;
  }
  // A sequence broken off at the end of the text can carry `i` past its size.
  return text.substr(0, std::min(i, text.size()));
}

ApplyCheck applyCheck(const ApplyFacts& facts) {
  if (facts.applications >= kGuildApplyMax) return ApplyCheck::Full;
  if (facts.joinCd < facts.joinCdSetting) return ApplyCheck::Cooldown;
  if (facts.applied) return ApplyCheck::Applied;
  // A negative time counts as dismissing and is caught before the cast, which would turn it into a
  // huge unsigned value. Times too large for 32 bits are capped, not wrapped.
  const bool dismissing = facts.dismissTime < 0 ||
                          progression::isDismissing(static_cast<uint32_t>(std::min<int64_t>(facts.dismissTime, UINT32_MAX)),
                                                    facts.dismissSetting);
  if (dismissing) return ApplyCheck::Dismissing;
  return ApplyCheck::Pass;
}

int64_t joinCdHours(int64_t joinCdSetting) { return joinCdSetting / 3600; }

FoundCheck foundCheck(const FoundFacts& facts, bool (*banned)(std::string_view)) {
  if (facts.level < facts.levelSetting) return FoundCheck::LevelLow;
  if (facts.payType == 0 && facts.silver < facts.silverPrice) return FoundCheck::SilverShort;
  if (facts.payType == 1 && facts.premium < facts.premiumPrice) return FoundCheck::PremiumShort;
  if (codeUnits(facts.name) > kGuildNameMax) return FoundCheck::NameTooLong;
  if (facts.name.empty()) return FoundCheck::NameEmpty;
  // The word test is optional: a null `banned` skips it for both texts.
  if (banned && (banned(facts.name) || banned(facts.announcement))) return FoundCheck::Banned;
  return FoundCheck::Pass;
}

double charged(double balance, double price) { return balance < price ? 0 : balance - price; }

int64_t guildTaskMax(std::optional<int64_t> perTurn, int64_t bought) {
  // With 3 per turn and 2 turns bought, the maximum is 3 + 3 * 2 = 9.
  const int64_t t = perTurn.value_or(2);
  return t + t * bought;
}

std::optional<uint32_t> searchedGuildId(std::string_view text) {
  // The largest 32-bit id, 4294967295, has ten digits. The limit also keeps the 64-bit sum below
  // from overflowing; leading zeros count towards it.
  if (text.empty() || text.size() > 10) return std::nullopt;
  uint64_t id = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    id = id * 10 + static_cast<uint64_t>(c - '0');
  }
  if (id > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<uint32_t>(id);
}

NextPage nextPage(uint32_t page, size_t kept) {
  // `page` counts from 0. On page 0, 7 kept guilds mean the page isn't full and there is no more,
  // exactly 10 ask for a fetch, and 25 already hold the next page.
  const size_t end = (static_cast<size_t>(page) + 1) * kGuildRankPage;
  if (end > kept) return NextPage::NoMore;
  return end >= kept ? NextPage::Fetch : NextPage::FromKept;
}

std::optional<AllianceModel> selectedGuild(const InfoModel& info, uint32_t type, uint32_t id) {
  const rt::Value key(static_cast<double>(id));
  switch (type) {
    case kSelectRanks: return info.allianceRanks().getItem("id", key);
    case kSelectJoins: return info.allianceJoins().getItem("id", key);
    case kSelectApplys: return info.allianceApplys().getItem("id", key);
    case kSelectSearch: return info.allianceSearch();
    default: return std::nullopt;
  }
}

namespace {

constexpr uint8_t kRankingType = 0, kBatchType = 1;

void append(AllianceModel_ArrayLib list, const std::vector<AllianceModel>& guilds) {
  for (const auto& guild : guilds) list.addItem(guild);
}

}  // namespace

std::shared_ptr<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ> joinBatchRequest(uint32_t draw) {
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  rq->miType = kBatchType;
  // A draw of 5000 or more becomes 4999, which also fits the 16-bit field.
  rq->miPag = static_cast<uint16_t>(std::min(draw, kJoinBatchDraws - 1));
  return rq;
}

std::shared_ptr<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ> rankPageRequest(uint32_t page) {
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  rq->miType = kRankingType;
  rq->miPag = static_cast<uint16_t>(page);
  return rq;
}

void keepJoinBatch(InfoModel& info, const std::vector<AllianceModel>& guilds) {
  auto joins = info.allianceJoins();
  // Cleared first, so an empty reply leaves an empty list and not the previous batch.
  joins.delAll();
  append(joins, guilds);
}

void keepFirstRankPage(InfoModel& info, const std::vector<AllianceModel>& guilds) {
  auto ranks = info.allianceRanks();
  ranks.delAll();
  append(ranks, guilds);
}

void appendRankPage(InfoModel& info, const std::vector<AllianceModel>& guilds) { append(info.allianceRanks(), guilds); }

}  // namespace model::rules
