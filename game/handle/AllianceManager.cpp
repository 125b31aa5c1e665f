/*
 * Fetches guild data from the server, stores it in the player's models and then tells the caller.
 * Each operation puts its callback in a slot of State and calls send; an accepted reply reaches
 * its on... handler, which first updates the models and then runs the slot through runOnce, so a
 * callback can read the new data. Rankings, members and fight pages are answered from what is
 * already held where possible. Guilds from fight pages and searches are also kept by id, for
 * getBangPaiByID and calcFightResultByID.
 */
#include "game/handle/AllianceManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>

#include "engine/base/ClassWideState.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"
#include "game/app/AllData.h"
#include "game/handle/HandleKeys.h"
#include "game/handle/LoginHandlers.h"
#include "game/handle/Request.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/rules/progression/GuildWarRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "lib/data/CustomByteArray.h"

namespace handle {
namespace {

using namespace game::net;
using Callback = AllianceManager::Callback;

// Shared by all the requests here, since each goes out through send.
constexpr RequestOptions kGuildSend{.repeat = 2, .alertOnFailure = true};
// Fight pages are asked for by index, 0 to 49.
constexpr uint32_t kServerPages = 50;
constexpr uint32_t kBeKicked = 0x80004E76u;
constexpr uint32_t kBeAccepted = 0x80004E79u;

// One slot for each operation, not one for each request: a call made while an earlier one is
// waiting replaces that one's callback, and pageNumber likewise holds the latest page asked for.
// An empty slot means nobody is waiting.
struct State {
  Callback infoOk, infoFail, infoUnanswered, rank, members;
  AllianceManager::PageCallback page;
  uint32_t pageNumber = 0;
  AllianceManager::EventCallback event;
  AllianceManager::GuildCallback search;
  // The guilds seen, by id; a later model for an id replaces the earlier one.
  std::map<uint32_t, model::AllianceModel> cache;
  // Replaces the built-in generator while set; see setRandom.
  std::function<double()> random;
};

// Looked up afresh at each use, because the slots belong to the current LoginHandlers object and
// must not be held across a change of it.
State& state() {
  return LoginHandlers::current().state<State>();
}


// The callback taken out of its slot before it runs: it may call the same operation again.
template <typename F, typename... A>
void runOnce(F& slot, A&&... args) {
  F run = std::move(slot);
  // A moved-from std::function has an unspecified value, so the slot is emptied explicitly. This
  // has to come before the call, or it would wipe a callback that the running one has just stored.
  slot = nullptr;
  if (run) run(std::forward<A>(args)...);
}

app::AllData& all() { return app::AllData::getInstance(); }
double now() { return frame::g::time().getTime(); }
model::AS3TempModel temp() { return all().sys().asTemp(); }

int64_t clientVar(const model::progression::vars::Integer& var) {
  const auto table = all().read().clientVarsConfig();
  return model::progression::ClientVars(table).integer(var);
}

double unitRandom() {
  if (state().random) return state().random();
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(engine);
}

// A draw of 0.5 gives page 25. A draw of exactly 1.0 would give 50, one past the end, so the
// result is capped at 49.
uint32_t randomServerPage() {
  const double draw = std::clamp(unitRandom(), 0.0, 1.0);
  return std::min(kServerPages - 1, static_cast<uint32_t>(draw * kServerPages));
}

// Another result: the shared alert, or for the event log and the search the two guild prompts.
void refused(uint32_t code, bool guildPrompts) {
  // Only getAllianceEvent and searchBangPai set guildPrompts; for the other requests these two
  // codes take the shared error path like the rest.
  if (guildPrompts && code == kBeKicked) {
    frame::g::event().runEventBridge(keys::kBuyPrompt, keys::kAllianceBeKick);
  } else if (guildPrompts && code == kBeAccepted) {
    frame::g::event().runEventBridge(keys::kBuyPrompt, keys::kAllianceBeAccept);
  } else {
    all().socketError(code);
  }
}

// Sends with the guild options. Anything but an accepted reply empties the operation's slot (`ended`) and
// gets the shared reaction: the server's text (or a guild prompt) for a refusal, the login window for
// another id or a body that ends early. A request that got no reply runs `lost`, or `ended` without one.
template <typename Rq>
void send(std::shared_ptr<Rq> rq, AcceptedHandler<Rq> onAccepted, std::function<void()> ended,
          bool guildPrompts = false, std::function<void()> lost = {}) {
  request(std::move(rq), kGuildSend, nullptr, std::move(onAccepted),
          [ended = std::move(ended), guildPrompts, lost = std::move(lost)](const RequestFault& fault) {
            if (fault.why == RequestFailure::NoReply) {
              if (lost) {
                lost();
              } else {
                ended();
              }
              return;
            }
            // The slot is emptied before the error is shown, so the failed operation no longer has
            // a callback waiting when the alert or login window opens.
            ended();
            if (fault.refused()) {
              refused(fault.result, guildPrompts);
            } else {
              all().socketIdError();
            }
          });
}

// Used for both the ranking and the fight pages, so both get the Listed treatment of the dismissal
// time in fillGuild.
AllianceManager::Guilds listedGuilds(const List<std::shared_ptr<Stru_CL_GUILD_DATA>>& records) {
  AllianceManager::Guilds out;
  out.reserve(records->size());
  for (const auto& record : *records) out.push_back(AllianceManager::guildFromRecord(*record, GuildForm::Listed));
  return out;
}

// The list is taken by value and the result is not returned, so this relies on the model being a
// handle to shared data; keepMembers relies on the same.
void pushGuild(model::AllianceModel_ArrayLib list, const model::AllianceModel& guild) { list.addItem(guild); }

void onInfo(SC_PACK_PLAYER_GUILD_APPLICATION_LIST_RS& rs) {
  auto& s = state();
  auto& info = all().info();
  // Emptied whatever the reply says, so a player who has joined a guild keeps no old applications.
  info.allianceApplys().delAll();
  if (rs.miIsExistGuild == 0) {
    auto own = info.alliance();
    own.setDefault();
    for (const auto& record : *rs.miApplicationGuildList)
      pushGuild(info.allianceApplys(), AllianceManager::guildFromRecord(*record, GuildForm::Applied));
    // Set after setDefault, so the reset cannot undo it.
    own.me().setJoinCD(rs.miQuitGuildCD);
  } else if (rs.miIsExistGuild == 1) {
    auto own = info.alliance();
    // Updates the stored guild in place; fields that the Own form does not set, such as isCD, keep
    // their value.
    AllianceManager::fillGuild(own, *rs.miGuildData, GuildForm::Own);
    const uint32_t timer = rs.miGuildData->miFightingNumRecoverTimer;
    // Stored as the point of the game clock the guild information pop-up counts down to.
    if (timer < AllianceManager::kFightPeriodSeconds)
      own.setFightNextTime(now() + static_cast<double>(AllianceManager::kFightPeriodSeconds - timer) * 1000);
    const auto& member = *rs.miUserGuildData;
    model::AllianceMemModel me;
    me.setId(member.miUserID);
    me.setLv(member.miUserLV);
    me.setName(member.miUserName);
    me.setHeadId(member.miUserHeadID);
    me.setContribution(member.miUserContribute);
    me.setPost(member.miUserPost);
    me.setPower(member.miUserPower);
    me.setMoney(member.miGuildGold);
    me.setJoinCD(rs.miQuitGuildCD);
    me.setBlessed(rs.miBenediction != 0);
    own.setMe(me);
  }
  // The other two slots are cleared before infoOk runs, because that callback may start a new
  // request that fills all three again.
  s.infoFail = nullptr;
  s.infoUnanswered = nullptr;
  runOnce(s.infoOk);
}

void onRank(SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
  // Stamped only on an accepted reply, so a failed request does not hold back the next try in
  // getAllianceList.
  temp().setGetAllianceRankLastTime(now());
  auto ranks = all().info().allianceRanks();
  ranks.delAll();
  for (const auto& guild : listedGuilds(rs.miGuildRankDataList)) ranks.addItem(guild);
  runOnce(state().rank);
}

void onFightPage(SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
  const auto guilds = listedGuilds(rs.miGuildRankDataList);
  // Kept by id as well as by page, so a target can later be looked up without knowing its page.
  for (const auto& guild : guilds) AllianceManager::retainBangPai(guild);
  const uint32_t page = state().pageNumber;
  AllianceManager::pushBangPaiList(page, guilds);
  runOnce(state().page, page, guilds);
}

void onMembers(SC_PACK_MEMBER_GUILD_RS& rs) {
  // Passes false, so the guild's member count stays as it was and only the list is replaced.
  AllianceManager::keepMembers(all().info().alliance(), rs, false);
  runOnce(state().members);
}

void onEvents(SC_PACK_GUILD_EVENT_RS& rs) {
  // The reply is the whole log: it replaces the list rather than growing it.
  auto events = all().info().alliance().aEvents();
  events.delAll();
  // A second copy in the reply's order, from which latestWarResult works out the value handed to
  // the callback.
  std::vector<model::AllianceEvent> fetched;
  for (const auto& record : *rs.miEventList) {
    model::AllianceEvent event;
    event.setTime(record->miTime);
    event.setType(record->miType);
    auto parts = rt::Array::create();
    for (const auto& text : *record->miContentList) parts->push(rt::Value(text));
    event.setArr(parts);
    events.addItem(event);
    fetched.push_back(event);
  }
  runOnce(state().event, model::progression::guildwar::latestWarResult(fetched));
}

void onSearch(SC_PACK_FIND_GUILD_RS& rs) {
  const auto guild = AllianceManager::guildFromRecord(*rs.miGuildData, GuildForm::Found);
  AllianceManager::retainBangPai(guild);
  runOnce(state().search, guild);
}

// The scratch list's element of a page, or null.
std::shared_ptr<rt::Object> pageEntry(const std::shared_ptr<rt::Array>& pages, uint32_t page) {
  for (const auto& v : pages->items()) {
    auto entry = v.objectRef();
    if (entry && entry->get("page").toUint32() == page) return entry;
  }
  return nullptr;
}

}  // namespace

// Common fields are set for every form; the rest depend on which the reply is taken to carry.
// Fields outside the form are left untouched, which matters when an existing model is filled
// again.
void AllianceManager::fillGuild(model::AllianceModel& guild, const Stru_CL_GUILD_DATA& record, GuildForm form) {
  guild.setAnnouncement(record.miGuildAnnouncement);
  guild.setCount(record.miGuildMemberCount);
  guild.setId(record.miGuildid);
  guild.setLeaderCardId(record.miPresidentHeadID);
  guild.setLeaderId(record.miPresidentID);
  guild.setLeaderName(record.miPresidentName);
  guild.setLevel(record.miGuildLv);
  guild.setName(record.miGuildName);
  guild.setRank(record.miGuildRank);
  guild.setGold(record.miGuildMoney);
  switch (form) {
    case GuildForm::Listed: {
      guild.setIsCD(false);
      // The time left before dismissal; a dissolution time past the period is no time left, not a wrap.
      const int64_t period = clientVar(model::progression::vars::kAllianceDismissTime);
      // Worked in signed 64 bits so the difference can go below zero. If the setting were 86400, a
      // record value of 80000 would give 6400, and 90000 would give -3600, stored as 0. The other
      // forms store the record's value unchanged.
      const int64_t left = period - static_cast<int64_t>(record.miGuildDissolutionTime);
      guild.setDismissTime(static_cast<uint32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<uint32_t>::max())));
      guild.setBeAttackId(record.miHitAttackGuildId);
      break;
    }
    case GuildForm::Applied:
    case GuildForm::Own:
      if (form == GuildForm::Applied) guild.setIsCD(true);
      guild.setDismissTime(record.miGuildDissolutionTime);
      guild.setViceLeaderName(record.miVicePresidentName);
      guild.setFightCount(record.miFightingCount);
      guild.setFightRecoverTime(record.miFightingNumRecoverTimer);
      guild.setGoldCD(record.miGuildMoneyDistributionTime);
      guild.setBeAttackId(record.miHitAttackGuildId);
      break;
    case GuildForm::Found:
      guild.setIsCD(false);
      guild.setDismissTime(record.miGuildDissolutionTime);
      break;
  }
}

model::AllianceModel AllianceManager::guildFromRecord(const Stru_CL_GUILD_DATA& record, GuildForm form) {
  model::AllianceModel guild;
  fillGuild(guild, record, form);
  return guild;
}

// Passes no third callback, so after a refusal or an unusable reply neither ok nor fail runs; fail
// runs only when no reply came.
void AllianceManager::getAllianceInfo(Callback ok, Callback fail) {
  getAllianceInfoSettled(std::move(ok), std::move(fail), nullptr);
}

// Exactly one of the three outcomes is reported: ok after an accepted reply, unanswered after a
// refused or unusable one, fail when there was no reply. The other two slots are emptied first, so
// none is left over for a later request.
void AllianceManager::getAllianceInfoSettled(Callback ok, Callback fail, Callback unanswered) {
  state().infoOk = std::move(ok);
  state().infoFail = std::move(fail);
  state().infoUnanswered = std::move(unanswered);
  send(std::make_shared<CS_PACK_PLAYER_GUILD_APPLICATION_LIST_RQ>(), onInfo,
       [] {
         state().infoOk = state().infoFail = nullptr;
         runOnce(state().infoUnanswered);
       },
       false, [] {
         state().infoOk = state().infoUnanswered = nullptr;
         runOnce(state().infoFail);
       });
}

void AllianceManager::getAllianceList(Callback callBack) {
  const double last = temp().getAllianceRankLastTime();
  // Zero means no ranking has been stamped yet, so the first call always asks the server. Within
  // the pause the callback runs at once, before this method returns, and reads the ranking already
  // held.
  if (last != 0 && now() - last < kRankThrottleMs) {
    if (callBack) callBack();
    return;
  }
  state().rank = std::move(callBack);
  auto rq = std::make_shared<CS_PACK_PLAYER_GUILD_RANK_RQ>();
  rq->miType = 0;
  send(rq, onRank, [] { state().rank = nullptr; });
}

void AllianceManager::getfightBangPaiList(uint32_t page, PageCallback callBack) {
  state().pageNumber = page;
  state().page = std::move(callBack);
  // A copy, so the callback may clean the stored pages while it walks the guilds. An empty stored
  // page counts as not held and is asked for again.
  const Guilds cached = getBangPaiListByPage(page);
  if (!cached.empty()) {
    runOnce(state().page, page, cached);
    return;
  }
  auto rq = std::make_shared<CS_PACK_PLAYER_GUILD_RANK_RQ>();
  rq->miType = 2;
  // The server page is drawn at random and has no tie to the caller's page, which only names where
  // the result is filed. Page 3 may thus hold server page 37, and keeps those guilds until
  // cleanBangPaiFightList runs.
  rq->miPag = randomServerPage();
  send(rq, onFightPage, [] { state().page = nullptr; });
}

// Replaces the whole member list, so members missing from the reply disappear.
void AllianceManager::keepMembers(model::AllianceModel guild, const SC_PACK_MEMBER_GUILD_RS& rs, bool keepCount) {
  auto members = guild.members();
  members.delAll();
  for (const auto& record : *rs.miMemberList) {
    model::AllianceMemModel m;
    m.setId(record->miUserID);
    m.setName(record->miUserName);
    m.setLv(record->miUserLV);
    m.setHeadId(record->miUserHeadID);
    m.setContribution(record->miUserContribute);
    m.setPost(record->miUserPost);
    m.setPower(record->miUserPower);
    members.addItem(m);
  }
  if (keepCount) guild.setCount(rs.miMemberCount);
}

void AllianceManager::getAllianceMember(Callback callBack) {
  // Once the list has members it is not fetched again; to refresh it, empty it first.
  if (!all().info().alliance().members().getAll().empty()) {
    if (callBack) callBack();
    return;
  }
  state().members = std::move(callBack);
  send(std::make_shared<CS_PACK_MEMBER_GUILD_RQ>(), onMembers, [] { state().members = nullptr; });
}

void AllianceManager::getAllianceEvent(EventCallback call) {
  state().event = std::move(call);
  send(std::make_shared<CS_PACK_GUILD_EVENT_RQ>(), onEvents, [] { state().event = nullptr; }, true);
}

void AllianceManager::searchBangPai(uint32_t id, GuildCallback callBack) {
  state().search = std::move(callBack);
  auto rq = std::make_shared<CS_PACK_FIND_GUILD_RQ>();
  rq->miGuildId = id;
  send(rq, onSearch, [] { state().search = nullptr; }, true);
}

// An unknown page and a page without guilds both give an empty result.
AllianceManager::Guilds AllianceManager::getBangPaiListByPage(uint32_t page) {
  Guilds out;
  auto entry = pageEntry(temp().bangzhanfightList(), page);
  auto list = entry ? entry->get("arr").arrayRef() : nullptr;
  if (!list) return out;
  for (const auto& v : list->items())
    if (auto row = v.objectRef()) out.push_back(model::AllianceModel::fromRow(row));
  return out;
}

void AllianceManager::pushBangPaiList(uint32_t page, const Guilds& list) {
  auto rows = rt::Array::create();
  for (const auto& guild : list) rows->push(rt::Value(guild.getObject()));
  auto pages = temp().bangzhanfightList();
  // An existing entry gets the new rows instead of a second entry being added, because pageEntry
  // returns the first match and a later duplicate would never be found.
  if (auto entry = pageEntry(pages, page)) {
    entry->set("arr", rt::Value(rows));
    return;
  }
  pages->push(rt::Value(rt::Object::create({{"page", page}, {"arr", rt::Value(rows)}})));
}

// Inner lists are cleared too, so code still holding one sees it empty. The guilds kept by id
// stay, and getBangPaiByID still finds them.
void AllianceManager::cleanBangPaiFightList() {
  auto pages = temp().bangzhanfightList();
  for (const auto& v : pages->items())
    if (auto entry = v.objectRef())
      if (auto list = entry->get("arr").arrayRef()) list->clear();
  pages->clear();
}

void AllianceManager::retainBangPai(const model::AllianceModel& guild) {
  state().cache.insert_or_assign(guild.id(), guild);
}

// Returns a model of its own, not a reference into the map, so a later replacement of the entry
// cannot leave it dangling.
std::optional<model::AllianceModel> AllianceManager::getBangPaiByID(uint32_t id) {
  const auto& cache = state().cache;
  const auto it = cache.find(id);
  if (it == cache.end()) return std::nullopt;
  return it->second;
}

// A guild passed in takes precedence over the one kept under id. The loot follows from that
// guild's funds and level, the player's own guild level and the row for the target's level; an
// unknown guild or a level without a row gives 0.
uint32_t AllianceManager::calcFightResultByID(uint32_t id, std::optional<model::AllianceModel> guild) {
  if (!guild) guild = getBangPaiByID(id);
  if (!guild) return 0;
  const uint32_t level = guild->level();
  const auto row = all().read().bangpaidengji().getItem("lv", level);
  if (!row) return 0;
  return model::progression::guildwar::loot({.funds = static_cast<double>(guild->gold()),
                                              .level = static_cast<int64_t>(level),
                                              .ownLevel = static_cast<int64_t>(all().info().alliance().level()),
                                              .levelUpCost = static_cast<double>(row->lvup_cost()),
                                              .most = row->zijin_max()});
}

double AllianceManager::fightNextTimePoint() {
  auto own = all().info().alliance();
  // Zero means no point has been set. The full recovery time is then counted from now and stored,
  // so later calls return the same point instead of one that keeps moving; a setting of 600 would
  // give now plus 600000 ms.
  if (own.fightNextTime() == 0)
    own.setFightNextTime(now() + static_cast<double>(clientVar(model::progression::vars::kAllianceFightRecover)) *
                                     1000);
  return own.fightNextTime();
}

// Draws are clamped to 0 to 1 by randomServerPage, and an empty function brings back the built-in
// generator.
void AllianceManager::setRandom(std::function<double()> unit) { state().random = std::move(unit); }

}  // namespace handle
