// The guild handler through a fake connection controller: the record-to-model table for each form, the
// guild standing with and without a guild, the ranking throttle on the manual clock, the attackable pages
// and their cache, members, the event log and its war-end pick, the search with its two guild prompts,
// the loot estimate and the countdown to the next war attempt.

#include "game/handle/AllianceManager.h"

#include "frame/time/TimeObj.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "tests/game/handle/BridgeRecorder.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle {
namespace {

using namespace game::net;

// The id also goes into the guild name, the leader id and the vice leader's name, so a test can
// tell which record a model came from: guild 5 is "G5", led by 905, with "vice5". Level and funds
// are parameters because the loot and standing tests vary them.
std::shared_ptr<Stru_CL_GUILD_DATA> guildRecord(uint32_t id, uint32_t level = 3, uint32_t money = 5000) {
  auto r = std::make_shared<Stru_CL_GUILD_DATA>();
  r->miGuildid = id;
  r->miGuildName = "G" + std::to_string(id);
  r->miGuildAnnouncement = "hello";
  r->miGuildLv = level;
  r->miGuildMemberCount = 12;
  r->miPresidentID = 900 + id;
  r->miPresidentHeadID = 31;
  r->miGuildRank = 7;
  r->miGuildDissolutionTime = 1000;
  r->miGuildMoney = money;
  r->miPresidentName = "boss";
  r->miVicePresidentName = "vice" + std::to_string(id);
  r->miGuildMoneyDistributionTime = 44;
  r->miFightingCount = 5;
  r->miFightingNumRecoverTimer = 28000;
  r->miHitAttackGuildId = 66;
  return r;
}

class AllianceManagerTest : public testing::HandleTest {
 protected:
  // Calls over this bridge are recorded as the key and its argument joined by "|", which is the
  // form the search test compares.
  AllianceManagerTest() { prompts = testing::BridgeRecorder::install({"场景.购买提示"}); }
  model::InfoModel& info() { return all().info(); }
  model::AS3TempModel temp() { return all().sys().asTemp(); }
  double now() { return frame::g::time().getTime(); }

  // Answers an attackable-page request with these guilds.
  void answerPage(std::vector<std::shared_ptr<Stru_CL_GUILD_DATA>> guilds) {
    // Attackable pages come back in the same reply type as the ranking, so only the request that
    // is waiting decides where the guilds are stored.
    SC_PACK_PLAYER_GUILD_RANK_RS rs;
    rs.miGuildRankDataList->assign(guilds.begin(), guilds.end());
    socket->answer(rs);
  }

  std::shared_ptr<testing::BridgeRecorder> prompts;
};

TEST_F(AllianceManagerTest, GuildRecordBecomesAModelByItsForm) {
  // Only the Listed form uses this variable: it turns the record's 1000 into the time left, 3000 -
  // 1000 = 2000. The other forms take over 1000 as it is.
  var("AllianceDismissTime", "3000");
  const auto record = guildRecord(5);
  struct Case {
    const char* name;
    GuildForm form;
    bool isCD;
    uint32_t dismissTime;
    bool fullRecord, attacked;
  } cases[] = {
      {"listed", GuildForm::Listed, false, 2000, false, true},
      {"applied", GuildForm::Applied, true, 1000, true, true},
      {"own", GuildForm::Own, true, 1000, true, true},  // keeps the applied flag it had
      {"found", GuildForm::Found, false, 1000, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model::AllianceModel guild;
    // Preset to values that differ from a new model, so a field the form leaves alone can be told
    // from one it writes. Listed and Found clear the flag, Own doesn't touch it, and "old"
    // survives wherever the full record isn't copied.
    guild.setIsCD(true);
    guild.setViceLeaderName("old");
    AllianceManager::fillGuild(guild, *record, c.form);
    EXPECT_EQ(guild.announcement(), "hello");
    EXPECT_EQ(guild.count(), 12u);
    EXPECT_EQ(guild.id(), 5u);
    EXPECT_EQ(guild.leaderCardId(), 31u);
    EXPECT_EQ(guild.leaderId(), 905u);
    EXPECT_EQ(guild.leaderName(), "boss");
    EXPECT_EQ(guild.level(), 3u);
    EXPECT_EQ(guild.name(), "G5");
    EXPECT_EQ(guild.rank(), 7u);
    EXPECT_EQ(guild.gold(), 5000u);
    EXPECT_EQ(guild.isCD(), c.isCD);
    EXPECT_EQ(guild.dismissTime(), c.dismissTime);
    EXPECT_EQ(guild.viceLeaderName(), c.fullRecord ? "vice5" : "old");
    EXPECT_EQ(guild.fightCount(), c.fullRecord ? 5u : 0u);
    EXPECT_EQ(guild.fightRecoverTime(), c.fullRecord ? 28000u : 0u);
    EXPECT_EQ(guild.goldCD(), c.fullRecord ? 44u : 0u);
    // The attacked guild's id doesn't follow the full-record split: Listed copies it although it
    // skips the vice leader and fight fields, and Found leaves it at 0.
    EXPECT_EQ(guild.beAttackId(), c.attacked ? 66u : 0u);
  }
}

TEST_F(AllianceManagerTest, DismissTimeOfAListedGuildNeverWrapsBelowZero) {
  auto record = guildRecord(1);
  struct Case {
    uint32_t dissolution, want;
  } cases[] = {{0, 259200}, {259199, 1}, {259200, 0}, {259201, 0}, {4000000000u, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dissolution);
    record->miGuildDissolutionTime = c.dissolution;
    EXPECT_EQ(AllianceManager::guildFromRecord(*record, GuildForm::Listed).dismissTime(), c.want);
  }
}

TEST_F(AllianceManagerTest, StandingWithoutAGuildResetsTheOwnGuildAndListsTheApplications) {
  // The model is a view of the shared state, not a copy: it is fetched before the request and
  // still shows what the reply changed.
  auto own = info().alliance();
  own.setName("left");
  own.setGold(99);
  // An older application that the reply doesn't contain. The list must end with two guilds, so the
  // reply replaces it and doesn't add to it.
  info().allianceApplys().addItem(AllianceManager::guildFromRecord(*guildRecord(50), GuildForm::Applied));
  int ok = 0, fail = 0;
  AllianceManager::getAllianceInfo([&] { ++ok; }, [&] { ++fail; });
  ASSERT_EQ(socket->sent.size(), 1u);
  EXPECT_TRUE(socket->frontBytes().empty());
  // The standing request is sent with two repeats, closes when done and alerts on failure; the
  // request itself has no body.
  EXPECT_EQ(socket->sent.front().flags.repeat, 2u);
  EXPECT_TRUE(socket->sent.front().flags.closeWhenDone);
  EXPECT_TRUE(socket->sent.front().flags.alertOnFailure);
  SC_PACK_PLAYER_GUILD_APPLICATION_LIST_RS rs;
  rs.miIsExistGuild = 0;
  rs.miApplicationGuildList->push_back(guildRecord(1, 2, 100));
  rs.miApplicationGuildList->push_back(guildRecord(2, 4, 200));
  rs.miQuitGuildCD = 3600;
  socket->answer(rs);

  EXPECT_EQ(ok, 1);
  EXPECT_EQ(fail, 0);
  EXPECT_EQ(own.name(), "");
  EXPECT_EQ(own.gold(), 0u);
  EXPECT_EQ(own.me().joinCD(), 3600u);
  // The reset guild gets the full default period of 259200, not 0, while the wait before joining
  // again comes from the reply's quit cooldown.
  EXPECT_EQ(own.dismissTime(), 259200u);
  const auto applied = info().allianceApplys().getAll();
  ASSERT_EQ(applied.size(), 2u);
  EXPECT_EQ(applied[0].gold(), 100u);
  EXPECT_EQ(applied[0].viceLeaderName(), "vice1");
  EXPECT_TRUE(applied[0].isCD());
  EXPECT_EQ(applied[1].gold(), 200u);
  EXPECT_EQ(applied[1].viceLeaderName(), "vice2");
}

TEST_F(AllianceManagerTest, StandingWithAGuildFillsItAndCountsDownToTheNextAttempt) {
  auto own = info().alliance();
  // One member and one event are put in beforehand because filling the own guild must leave both
  // lists alone. They have requests of their own, and the standing reply carries neither.
  model::AllianceMemModel member;
  member.setId(3);
  own.members().addItem(member);
  model::AllianceEvent event;
  event.setType(9);
  own.aEvents().addItem(event);

  SC_PACK_PLAYER_GUILD_APPLICATION_LIST_RS rs;
  rs.miIsExistGuild = 1;
  rs.miGuildData = guildRecord(8);
  rs.miUserGuildData->miUserID = 42;
  rs.miUserGuildData->miUserName = "me";
  rs.miUserGuildData->miUserLV = 30;
  rs.miUserGuildData->miUserHeadID = 12;
  rs.miUserGuildData->miUserContribute = 700;
  rs.miUserGuildData->miUserPost = 2;
  rs.miUserGuildData->miUserPower = 8000;
  rs.miUserGuildData->miGuildGold = 55;
  rs.miBenediction = 1;
  rs.miQuitGuildCD = 10;
  AllianceManager::getAllianceInfo({}, {});
  // The clock is manual and doesn't move between request and reply, so this is also the moment of
  // the reply.
  const double sentAt = now();
  socket->answer(rs);

  EXPECT_EQ(own.id(), 8u);
  EXPECT_EQ(own.viceLeaderName(), "vice8");
  EXPECT_EQ(own.dismissTime(), 1000u);
  const auto me = own.me();
  EXPECT_EQ(me.id(), 42u);
  EXPECT_EQ(me.name(), "me");
  EXPECT_EQ(me.lv(), 30u);
  EXPECT_EQ(me.headId(), 12u);
  EXPECT_EQ(me.contribution(), 700u);
  EXPECT_EQ(me.post(), 2u);
  EXPECT_EQ(me.power(), 8000u);
  EXPECT_EQ(me.money(), 55u);
  EXPECT_EQ(me.joinCD(), 10u);
  EXPECT_TRUE(me.blessed());
  EXPECT_EQ(own.members().getAll().size(), 1u);
  EXPECT_EQ(own.aEvents().getAll().size(), 1u);

  // 28,800 − 28,000 seconds from the reply, as a point of the game clock the pop-up counts down to.
  EXPECT_EQ(own.fightNextTime(), sentAt + 800000);
  // The stored value is a point in time, not a duration: after 300000 ms of the 800000 have
  // passed, 500000 remain without a new reply.
  advance(300000);
  EXPECT_EQ(AllianceManager::fightNextTimePoint() - now(), 500000);

  // A timer at the full period keeps the point already known.
  rs.miGuildData->miFightingNumRecoverTimer = 28800;
  AllianceManager::getAllianceInfo({}, {});
  socket->answer(rs);
  EXPECT_EQ(own.fightNextTime(), sentAt + 800000);
}

TEST_F(AllianceManagerTest, UnknownNextAttemptIsSetFromTheRecoveryVariable) {
  // With no variable set the wait is 300 seconds, given in milliseconds on the game clock.
  EXPECT_EQ(AllianceManager::fightNextTimePoint(), now() + 300000);
  // Zero marks the point as unknown. Only then is the recovery variable read, and its 60 seconds
  // become 60000 ms.
  info().alliance().setFightNextTime(0);
  var("AllianceFightRecover", "60");
  EXPECT_EQ(AllianceManager::fightNextTimePoint(), now() + 60000);
}

TEST_F(AllianceManagerTest, RankingIsFetchedAtMostOnceInFiveMinutes) {
  int calls = 0;
  const auto ask = [&] { AllianceManager::getAllianceList([&] { ++calls; }); };
  ask();
  ASSERT_EQ(socket->sent.size(), 1u);
  // The refusal runs no callback and opens the alert window. The next ask must send again at once,
  // otherwise a single error would leave the ranking empty for five minutes.
  SC_PACK_PLAYER_GUILD_RANK_RS refused;
  refused.miResult = 0x80000001u;
  socket->answer(refused);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(socket->windows.back(), "view_gameAlert");

  // A refusal starts no throttle.
  ask();
  ASSERT_EQ(socket->sent.size(), 1u);
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{0, 0, 0}));
  SC_PACK_PLAYER_GUILD_RANK_RS rs;
  rs.miGuildRankDataList->push_back(guildRecord(1));
  rs.miGuildRankDataList->push_back(guildRecord(2));
  socket->answer(rs);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(info().allianceRanks().getAll().size(), 2u);
  EXPECT_EQ(info().allianceRanks().getAll()[1].id(), 2u);

  // The limit is 300000 ms. One millisecond short of it the callback still runs, served from the
  // stored list without a request; at exactly 300000 the next request goes out.
  advance(299999);
  ask();
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_EQ(calls, 2);
  advance(1);
  ask();
  ASSERT_EQ(socket->sent.size(), 1u);
  // The second reply holds one guild fewer, so a list that was added to would show three entries
  // instead of one.
  rs.miGuildRankDataList->pop_back();
  socket->answer(rs);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(info().allianceRanks().getAll().size(), 1u);  // replaced, not grown
}

TEST_F(AllianceManagerTest, AttackablePagesAskForARandomServerPageAndCacheUnderTheCallersPage) {
  // Captured by reference, so assigning it later changes the next page drawn. The draws fit fifty
  // pages numbered from 0: 0.999 gives 49, 0.5 gives 25 and 0 gives 0.
  double draw = 0.999;
  AllianceManager::setRandom([&] { return draw; });
  std::vector<std::pair<uint32_t, size_t>> heard;
  const auto ask = [&](uint32_t page) {
    AllianceManager::getfightBangPaiList(page, [&](uint32_t p, const AllianceManager::Guilds& list) {
      heard.emplace_back(p, list.size());
    });
  };
  ask(3);
  ASSERT_EQ(socket->sent.size(), 1u);
  // The caller's page 3 is not in the request. It serves only as the key under which the reply is
  // cached and as the number handed to the callback.
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{2, 49, 0}));
  answerPage({guildRecord(11), guildRecord(12)});
  EXPECT_EQ(heard, (std::vector<std::pair<uint32_t, size_t>>{{3, 2}}));
  // A page reply also puts each of its guilds in the cache by id, where the loot estimate can find
  // them.
  EXPECT_EQ(AllianceManager::getBangPaiByID(12)->name(), "G12");

  // Cached and not empty: no request.
  ask(3);
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_EQ(heard.back(), (std::pair<uint32_t, size_t>{3, 2}));

  // An empty page is stored but asked for again.
  draw = 0;
  ask(4);
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{2, 0, 0}));
  answerPage({});
  EXPECT_TRUE(AllianceManager::getBangPaiListByPage(4).empty());
  draw = 0.5;
  // Left unanswered on purpose, so that the request for page 6 overlaps it.
  ask(4);
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{2, 25, 0}));

  // A second call before the reply: the page lands under the second caller's page number.
  ask(6);
  answerPage({guildRecord(13)});
  // Two requests were waiting and one reply was given; the leftover is dropped so it can't affect
  // the checks below.
  socket->sent.clear();
  EXPECT_EQ(heard.back(), (std::pair<uint32_t, size_t>{6, 1}));
  EXPECT_EQ(AllianceManager::getBangPaiListByPage(6).at(0).id(), 13u);
  EXPECT_EQ(temp().bangzhanfightList()->size(), 3u);  // pages 3, 4 and 6, one element each

  // Clearing drops the pages but not the guilds cached by id, so an id taken from an old page can
  // still be resolved.
  AllianceManager::cleanBangPaiFightList();
  for (uint32_t page : {3u, 4u, 6u}) EXPECT_TRUE(AllianceManager::getBangPaiListByPage(page).empty());
  EXPECT_EQ(AllianceManager::getBangPaiByID(11)->id(), 11u);  // the guild cache stays
}

TEST_F(AllianceManagerTest, PushingAPageReplacesItsList) {
  AllianceManager::pushBangPaiList(1, {AllianceManager::guildFromRecord(*guildRecord(1), GuildForm::Listed)});
  // The second push has other guilds and a different count, so both merging and appending would
  // show. The page must keep one element in the stored list, or a lookup by page would have two
  // candidates.
  AllianceManager::pushBangPaiList(1, {AllianceManager::guildFromRecord(*guildRecord(2), GuildForm::Listed),
                                       AllianceManager::guildFromRecord(*guildRecord(3), GuildForm::Listed)});
  const auto page = AllianceManager::getBangPaiListByPage(1);
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0].id(), 2u);
  EXPECT_EQ(temp().bangzhanfightList()->size(), 1u);
}

TEST_F(AllianceManagerTest, MembersAreFetchedOnlyWhileTheListIsEmpty) {
  int calls = 0;
  // The list starts empty, so this call sends a request and its callback waits for the reply. The
  // later call finds two members, sends nothing and runs its callback straight away.
  AllianceManager::getAllianceMember([&] { ++calls; });
  SC_PACK_MEMBER_GUILD_RS rs;
  for (uint32_t id : {4u, 5u}) {
    auto m = std::make_shared<Stru_CL_MEMBER_GUILD_DATA>();
    m->miUserID = id;
    m->miUserName = "m" + std::to_string(id);
    m->miUserLV = 20;
    m->miUserHeadID = 3;
    m->miUserContribute = 9;
    m->miUserPost = 1;
    m->miUserPower = 77;
    rs.miMemberList->push_back(m);
  }
  socket->answer(rs);
  EXPECT_EQ(calls, 1);
  const auto members = info().alliance().members().getAll();
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1].id(), 5u);
  EXPECT_EQ(members[1].name(), "m5");
  EXPECT_EQ(members[1].power(), 77u);
  AllianceManager::getAllianceMember([&] { ++calls; });
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_EQ(calls, 2);
}

TEST_F(AllianceManagerTest, EventLogIsReplacedAndTheEarliestWarEndIsPicked) {
  SC_PACK_GUILD_EVENT_RS rs;
  const auto event = [&](uint32_t type, uint32_t time, std::string text) {
    auto e = std::make_shared<Stru_CL_GUILD_EVENT_DATA>();
    e->miType = type;
    e->miTime = time;
    e->miContentList->push_back(text);
    e->miContentList->push_back("more");
    rs.miEventList->push_back(e);
  };
  // The joining event has the earliest time of all but ends no war, so it must be passed over. Of
  // the entries at time 40 the one listed first is picked, which the text "first" confirms.
  event(1, 10, "joined");
  event(104, 50, "late");
  event(104, 40, "first");
  event(103, 40, "tie");
  std::vector<std::optional<model::AllianceEvent>> heard;
  // The same reply twice: the log must still hold four entries afterwards, so each reply replaces
  // the whole log.
  for (int round = 0; round < 2; ++round) {
    AllianceManager::getAllianceEvent([&](std::optional<model::AllianceEvent> e) { heard.push_back(e); });
    socket->answer(rs);
  }
  ASSERT_EQ(heard.size(), 2u);
  ASSERT_TRUE(heard[0]);
  EXPECT_EQ(heard[0]->type(), 104u);
  EXPECT_EQ(heard[0]->time(), 40u);
  EXPECT_EQ(heard[0]->arr()->get(0).toString(), "first");
  const auto log = info().alliance().aEvents().getAll();
  ASSERT_EQ(log.size(), 4u);  // the full log once, not twice
  EXPECT_EQ(log[0].arr()->size(), 2u);

  rs.miEventList->clear();
  // With no war end in the log the callback still runs and gets an empty optional, so callers have
  // to test it before use.
  event(2, 5, "none ends");
  AllianceManager::getAllianceEvent([&](std::optional<model::AllianceEvent> e) { heard.push_back(e); });
  socket->answer(rs);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_FALSE(heard[2]);
}

TEST_F(AllianceManagerTest, SearchCachesTheGuildAndTurnsTwoCodesIntoGuildPrompts) {
  std::vector<uint32_t> found;
  const auto search = [&](uint32_t id) {
    AllianceManager::searchBangPai(id, [&](const model::AllianceModel& g) { found.push_back(g.id()); });
  };
  search(21);
  // The guild id travels as four bytes, lowest first.
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{21, 0, 0, 0}));
  SC_PACK_FIND_GUILD_RS rs;
  rs.miGuildData = guildRecord(21);
  socket->answer(rs);
  EXPECT_EQ(found, (std::vector<uint32_t>{21}));
  // A found guild keeps the record's raw 1000 as its dismiss time, with no subtraction from the
  // period as for a listed one.
  EXPECT_EQ(AllianceManager::getBangPaiByID(21)->dismissTime(), 1000u);

  struct Case {
    uint32_t code;
    const char* prompt;
  } cases[] = {{0x80004E76u, "场景.购买提示|allianceBeKick"}, {0x80004E79u, "场景.购买提示|allianceBeAccept"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    search(22);
    // The reply still carries guild 21, but a refusal code means its data is not used: found stays
    // at one entry to the end.
    rs.miResult = c.code;
    socket->answer(rs);
    EXPECT_EQ(prompts->calls.back(), c.prompt);
  }
  EXPECT_TRUE(socket->alerts.empty());
  // The event log shares this handling: the same code raises a third prompt, after the two from
  // the searches, and its callback must not run.
  SC_PACK_GUILD_EVENT_RS events;
  events.miResult = 0x80004E76u;
  AllianceManager::getAllianceEvent([](auto) { FAIL(); });
  socket->answer(events);
  EXPECT_EQ(prompts->calls.size(), 3u);

  // Any other code is the server's text; no callback in any case.
  search(22);
  rs.miResult = 0x80000002u;
  socket->answer(rs);
  EXPECT_EQ(socket->alerts.size(), 1u);
  EXPECT_EQ(found.size(), 1u);
}

TEST_F(AllianceManagerTest, LootEstimateFollowsTheLevelGap) {
  row("bangpaidengji", {{"lv", 5}, {"lvup_cost", 20000}, {"zijin_max", 1000000}});
  row("bangpaidengji", {{"lv", 6}, {"lvup_cost", 20000}, {"zijin_max", 500}});
  // The gap is the target's level, 5 here, minus the own level, held between -5 and 2. Against the
  // 9900 at equal level each step is worth 16 percent: gap 1 gives 9900 * 1.16 = 11484, gap -4
  // gives 9900 * 0.36 = 3564, and gap -5 gives 9900 * 0.20 = 1980.
  struct Case {
    const char* name;
    uint32_t funds;
    uint32_t ownLevel;
    uint32_t want;
  } cases[] = {
      {"worked example, same level", 100000, 5, 9900},
      {"gap 1", 100000, 4, 11484},
      {"gap 2", 100000, 3, 13068},
      {"gap 5 counts as 2", 100000, 0, 13068},
      {"gap -1", 100000, 6, 8316},
      {"gap -4", 100000, 9, 3564},
      {"gap -5", 100000, 10, 1980},
      {"gap -9 counts as -5", 100000, 14, 1980},
      {"funds below the level cost", 999, 5, 0},
  };
  auto target = AllianceManager::guildFromRecord(*guildRecord(70, 5), GuildForm::Listed);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    target.setGold(c.funds);
    info().alliance().setLevel(c.ownLevel);
    // The guild is passed in, so the estimate uses it and needs no cached guild under id 0.
    EXPECT_EQ(AllianceManager::calcFightResultByID(0, target), c.want);
  }

  // From the cache, capped by the level's maximum.
  AllianceManager::retainBangPai(AllianceManager::guildFromRecord(*guildRecord(71, 6, 100000), GuildForm::Listed));
  info().alliance().setLevel(6);
  EXPECT_EQ(AllianceManager::calcFightResultByID(71), 500u);
  // No guild, or no row for its level: no estimate.
  EXPECT_EQ(AllianceManager::calcFightResultByID(72), 0u);
  AllianceManager::retainBangPai(AllianceManager::guildFromRecord(*guildRecord(73, 9, 100000), GuildForm::Listed));
  EXPECT_EQ(AllianceManager::calcFightResultByID(73), 0u);
}

TEST_F(AllianceManagerTest, WrongReplyIdAndFinalFailureEndTheStandingOnce) {
  int ok = 0, fail = 0;
  AllianceManager::getAllianceInfo([&] { ++ok; }, [&] { ++fail; });
  // A reply with an unexpected id leads back to the login view and runs neither callback. The
  // failure count of 1 at the end therefore comes entirely from the second request.
  socket->answer(SC_PACK_PLAYER_GUILD_APPLICATION_LIST_RS(), 133);
  EXPECT_EQ(socket->windows, (std::vector<std::string>{"view_loginview"}));
  AllianceManager::getAllianceInfo([&] { ++ok; }, [&] { ++fail; });
  socket->fail();
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(ok, 0);
}

}  // namespace
}  // namespace handle
