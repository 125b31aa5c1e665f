/*
 * Takes an account into the game through a chain of requests: zones, login, zone entry, roles,
 * entering, then items, cards and progress. A good reply is typically written into the player's
 * data first and the caller's success callback runs after it; the other endings go through shared
 * alert helpers. The order of calls matters. Login stores the account id that later requests send,
 * getZoneEntry() needs a published zone and empties the old items and cards, and the items must be
 * loaded before the cards, which are built with them.
 */
#include "game/handle/LoginManager.h"

#include <optional>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/MainFrame.h"
#include "game/app/Prompts.h"
#include "game/handle/GetRewardCoolDown.h"
#include "game/handle/HandleKeys.h"
#include "game/handle/LoginHandlers.h"
#include "game/handle/Request.h"
#include "game/handle/ZoneGroupManager.h"
#include "game/model/info_root.h"
#include "game/model/info_arena.h"
#include "game/model/info_friend.h"
#include "game/model/info_user.h"
#include "game/model/rules/Assists.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/rules/LineUp.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/rules/progression/TaskChain.h"
#include "game/model/system/DebugAccount.h"
#include "game/model/system/SavedAccounts.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/login.h"
#include "lib/data/CustomByteArray.h"
#include "lib/data/IpTransform.h"
#include "lib/util/BigInt.h"
#include "ui/language/LanguageManage.h"

namespace handle {
namespace {

using namespace game::net;
using Callback = LoginManager::Callback;

// Callbacks are optional on this road, and calling an empty std::function would throw.
void run(const Callback& callback) {
  if (callback) callback();
}

// The controllers the shell handed this login's handlers.
const game::control::HandlerNeeds& needs() { return LoginHandlers::current().needs(); }

frame::LogSource source() { return frame::LogSource::ofClass("LoginManager"); }
app::AllData& all() { return app::AllData::getInstance(); }
std::string lang(std::string_view id) { return ui::language().getString(id); }

// The framework alert of the road: no close box, one exit button that closes it and runs the retry.
void roadAlert(std::string_view title, const std::string& text, std::string_view button,
               std::function<void()> retry = {}) {
  app::PromptOptions dialog;
  dialog.title = lang(title);
  dialog.content = text;
  dialog.exit = app::PromptButton{lang(button), std::move(retry)};
  if (const auto& alert = LoginHandlers::current().parts().alert) alert(dialog);
  else app::showPrompt(dialog);
}
// Takes a language id for the content, where the longer overload takes finished text. Without a
// retry the button only closes the alert.
void roadAlert(std::string_view text, std::function<void()> retry = {}) {
  roadAlert(keys::kAlertTitle, lang(text), keys::kAlertExit, std::move(retry));
}

// A main-server reply of another id: the road's alert naming both ids, as no login window stands behind it
// yet. False for any other ending.
bool wrongIdAlert(const RequestFault& fault) {
  // True means the ending is dealt with. Callers return at once on it, so their failure callback
  // does not run for a wrong id.
  if (fault.why != RequestFailure::WrongId) return false;
  roadAlert(keys::kAlertTitle, "Socket " + fault.idText() + lang(keys::kWrongReplyId), keys::kAlertExit);
  return true;
}

// The endings of a zone-side request other than success: a refusal shows the server's text, another id
// reopens the login window, a short body shows the connection's failure alert and tells the caller's
// failure, as does a lost request (`lost` runs instead when given). Every ending of the login's road is
// one the player sees: a reply that never decodes would otherwise leave the login window waiting.
FaultHandler zoneSide(Callback failure, std::function<void()> lost = {}) {
  // The handler owns both callbacks by value, because it runs long after the caller's arguments
  // are gone.
  return [failure = std::move(failure), lost = std::move(lost)](const RequestFault& fault) {
    if (game::control::reactToWrongId(fault, source(), "Socket ", [] { all().socketIdError(); })) return;
    if (fault.refused()) {
      // A refusal runs neither callback. A caller that has to hear of one must test for it before
      // delegating here, as enterGame() does.
      all().socketError(fault.result);
    } else if (fault.why == RequestFailure::ShortBody) {
      roadAlert(keys::kConnectFailTitle, lang(keys::kConnectFailContent), keys::kConnectFailExit);
      run(failure);
    } else if (lost) {
      // `lost` replaces the failure callback and does not add to it, so a `lost` that wants the
      // caller told has to run the failure itself, as the one in login() does.
      lost();
    } else {
      run(failure);
    }
  };
}

uint32_t platformId() { return static_cast<uint32_t>(all().sys().platform().platformID()); }

// The two option sets differ only in keepConnection: the zone lists and the entry address are
// asked without it, login and the steps after the entry address with it. Both re-send, so they
// suit only requests that may reach the server twice; sendDelRole() uses neither.
constexpr RequestOptions kMainClose{.repeat = 2, .alertOnFailure = true};
constexpr RequestOptions kKeep{.repeat = 2, .keepConnection = true, .alertOnFailure = true};
// The one refusal of enterGame() that is passed on to the caller's failure callback.
constexpr uint32_t kLoginLost = 0x80004E22u;
// Compared with the platform argument of login(); on a match the password is read as JSON.
constexpr uint32_t kTencentQQ = 142;

// Both callbacks are copied into the success handler, because an empty zone list leads to a retry
// that needs them again.
void sendServerZone(Callback success, Callback failure) {
  request(
      std::make_shared<CS_PACK_PLAYER_GET_ZONE_LIST_RQ>(), kMainClose, nullptr,
      [success, failure](SC_PACK_PLAYER_GET_ZONE_LIST_RS& rs) {
        // The count is signed on the wire: below 0 there is no zone either.
        if (rs.miZoneCount <= 0) {
          // Neither callback has run at this point. The retry carries both along, so the caller
          // hears only how a later attempt ends.
          roadAlert(keys::kNoZones, [success, failure] { sendServerZone(success, failure); });
          return;
        }
        std::vector<model::rules::ServerZone> zones;
        for (const auto& zone : *rs.moZoneList) zones.push_back({zone->miStatus, zone->miZoneID, zone->mstrZoneName});
        auto rows = all().info().zoneCfg();
        // The rows are stored before success runs, and getServerZone() looks at this same table to
        // decide whether a fetch is needed at all.
        model::rules::storeZones(rows, zones, platformId());
        run(success);
      },
      [failure](const RequestFault& fault) {
        if (wrongIdAlert(fault)) return;
        if (fault.why == RequestFailure::NoReply) {
          frame::g::event().runEventBridge(keys::kBrowser, keys::kBrowserRemove);
          // The caller has heard its failure: a retry from the alert is a call of its own.
          roadAlert(keys::kConnectFailTitle, lang(keys::kConnectFailContent), keys::kConnectFailExit,
                    [] { sendServerZone({}, {}); });
        } else {
          showLost(fault);
        }
        // Reached by every ending except the wrong id, which returned above. It runs right after
        // the alert is put up, without waiting for the player to close it.
        run(failure);
      });
}

void sendZoneGroups(Callback success, Callback failure) {
  auto rq = std::make_shared<CS_PACK_ZONE_GROUP_LIST_RQ>();
  rq->miPlatformID = platformId();
  request(
      rq, kMainClose, nullptr,
      [success](SC_PACK_ZONE_GROUP_LIST_RS& rs) {
        // An empty list ends with an alert that has no retry: no callback runs, and the groups and
        // recommended servers already held are not touched.
        if (rs.moZoneGroupList->empty()) {
          roadAlert(keys::kNoZones);
          return;
        }
        for (const auto& group : *rs.moZoneGroupList)
          ZoneGroupManager::addZoneGroup(std::make_shared<ZoneGroupVO>(group->miZoneGroupID, group->mstrGroupName));
        // Emptied just before refilling, so a second fetch does not pile its recommended servers
        // on top of the first.
        ZoneGroupManager::clearRecommendServer();
        for (const auto& zone : *rs.moRecommendSvrList)
          ZoneGroupManager::addRecommendServer(ZoneVO::fromRecord(*zone, platformId()));
        run(success);
      },
      [success, failure](const RequestFault& fault) {
        if (wrongIdAlert(fault)) return;
        if (fault.refused()) {
          // The retry takes both callbacks with it, so a refusal does not count as a failure yet;
          // the endings below do.
          roadAlert(keys::kZoneGroupsFailed, [success, failure] { sendZoneGroups(success, failure); });
        } else {
          showLost(fault);
          run(failure);
        }
      });
}

// The QQ edition's password is the SDK's JSON: the access token, then pay token, pf and pfkey joined.
void splitTencentToken(const std::string& json, CS_PACK_USER_LOGIN_RQ& rq) {
  auto parsed = rt::jsonParse(json);
  // `o` points into `parsed`, which therefore has to stay alive until the last field is read.
  const rt::Object* o = parsed.ok() ? parsed.value().asObject() : nullptr;
  if (!o) {
    // The text is a credential: only its length goes to the log.
    frame::g::log().pushLog(source(), frame::LogType::_ErrorLog,
                            std::string(keys::kTencentSplitFailed) + " (" + std::to_string(json.size()) + " bytes)");
    // The request keeps the fields login() had already set, and login() still sends it.
    return;
  }
  rq.mstrPwd = o->get("access_token").toString();
  // The order is fixed and the separator is a bare comma: a pay token T, pf P and pfkey K give
  // "T,P,K".
  rq.mstrOldPwd = o->get("pay_token").toString() + "," + o->get("pf").toString() + "," + o->get("pfkey").toString();
}

void onLogin(const SC_PACK_USER_LOGIN_RS& rs) {
  auto& sys = all().sys();
  all().info().setAccountID(rs.miAccountID);
  // Without a published zone the reply is still stored, with the default zone id and name, and the
  // recent-zone list is left alone.
  const ZoneVO zone = ZoneVO::published().value_or(ZoneVO{});
  // Both the platform's login mode and the reply's mode must be 0; either one being different
  // makes this false.
  const bool quick = sys.platform().loginMode() == 0 && rs.miLoginMode == 0;
  model::storeLoginReply(sys, rs.mstrAccountName, zone.zoneID, zone.zoneName, rs.miAccountID, quick);
  if (ZoneVO::published()) {
    // An absent recent-zone list starts empty.
    auto recent = sys.userZoneIdList();
    sys.setUserZoneIdList(recent ? recent : rt::Array::create());
    model::rememberZone(sys, zone.toObject());
  }
  // Comes last, so that the account, zone and recent list written above are part of what is saved.
  // With no main frame the values stay in memory only.
  if (auto mainFrame = all().mainFrame()) mainFrame->sysSave();
}

void onEntry(const SC_PACK_GET_ZONE_ENTRY_ADDRESS_RS& rs) {
  auto& sys = all().sys();
  // The address arrives as one number and is unpacked from its most significant byte; the other
  // byte order would give its four parts reversed.
  sys.setPartIp(lib::IpTransform::uintToIp(rs.miEntryIP, "bigEndian"));
  sys.setPartPort(rs.miEntryPort);
  model::applyZoneEntryTips(sys, rs.mstrTips);
  auto& info = all().info();
  // Whatever an earlier zone left goes before the new zone's lists are fetched, so two zones'
  // items, cards and friends never mix.
  info.props().delAll();
  info.roleCard().delAll();
  info.friendList().delAll();
}

void onEnter(SC_PACK_PLAYER_ENTER_GAME_RS& rs) {
  // The controllers are held weakly: one that is already gone is skipped, and the rest of the
  // entry goes on without it.
  if (auto reset = needs().dailyReset.lock()) reset->mt_djs(rs.moPlayerInfo->miTimeDifference);
  const auto& player = *rs.moPlayerInfo;
  const std::string edition = all().sys().platformType();
  const std::string level = std::to_string(player.miLv);
  // Two editions share the first bridge and a third uses the other one; in any other edition
  // nothing is collected. The level goes out as text.
  if (edition == keys::kEditionChangWan || edition == keys::kEditionEwanChangWan)
    frame::g::event().runEventBridge(keys::kChangWanCollect, 1, player.mstrPlayerName, level);
  else if (edition == keys::kEditionEwanWanDJ)
    frame::g::event().runEventBridge(keys::kEwanCollect, 1, player.mstrPlayerName, level);
  frame::g::event().runEventBridge(keys::kPlayerRecord, rs.moPlayerInfo->getObj());
  auto& info = all().info();
  info.team().setItem1(player.miCaptainCardID);
  auto user = info.user();
  // One flag per bit, lowest first. A value of 5 (binary 101) sets exam finished and exam rewarded
  // and clears the other three. Each setter gets a definite true or false, so nothing is left over
  // from an earlier entry.
  const uint32_t bits = rs.miOperationType;
  user.setExamFinished((bits & 1) != 0);
  user.setExamGoldFinished((bits & 2) != 0);
  user.setExamRewarded((bits & 4) != 0);
  user.setPVPRewarded((bits & 8) != 0);
  user.setBangZhanIng((bits & 16) != 0);
}

void onGoods(const SC_PACK_PLAYER_PROPS_LIST_RS& rs) {
  std::vector<model::rules::ItemRecord> items;
  items.reserve(rs.moProps->size());
  // The records are copied out of their pointers, so the vector handed to loadItems() does not
  // depend on the reply.
  for (const auto& p : *rs.moProps) items.push_back(*p);
  auto props = all().info().props();
  model::rules::loadItems(props, items);
}

void onCards(const SC_PACK_PLAYER_CARD_LIST_RS& rs) {
  auto& info = all().info();
  const auto& read = all().read();
  auto cards = info.roleCard();
  // The reply is stored as the complete set, so the old cards go first; a repeated fetch would
  // otherwise double them.
  cards.delAll();
  // Read once for all cards. getGoodsList() must have finished by now, or every card is built
  // against an empty bag.
  const auto items = model::rules::ownItems(info.props());
  for (const auto& record : *rs.moCards) {
    model::InfoRoleCardModel card;
    model::rules::updateCard(card, *record, read, items);
    cards.addItem(card);
  }
  auto team = info.team();
  auto war = info.teamWar();
  model::rules::fillFromCardList(team, war, *rs.moCombatCards);
  // Comes after the cards and both line-ups are in place, as the totals are worked out from the
  // player data as it stands now.
  model::rules::updateLineUpTotals(info, read);
}

}  // namespace

void LoginManager::getServerZone(Callback success, Callback failure) {
  // A filled table answers at once: success then runs before this call returns, so callers must be
  // ready for it to be synchronous.
  if (!all().info().zoneCfg().getAll().empty()) {
    run(success);
    return;
  }
  sendServerZone(std::move(success), std::move(failure));
}

void LoginManager::getZoneGroupList(Callback success, Callback failure) {
  sendZoneGroups(std::move(success), std::move(failure));
}

void LoginManager::getZoneList(std::function<void(uint32_t)> success, Callback failure, uint32_t groupId) {
  auto rq = std::make_shared<CS_PACK_ZONE__LIST_RQ>();
  rq->miGroupID = groupId;
  request(
      rq, kMainClose, nullptr,
      [success = std::move(success), groupId](SC_PACK_ZONE__LIST_RS& rs) {
        for (const auto& zone : *rs.moZoneList) {
          // A zone is filed under the group its own record names, not under `groupId`. The groups
          // must therefore be loaded by getZoneGroupList() first; a zone without its group is
          // logged and left out, and success still runs.
          if (auto group = ZoneGroupManager::getZoneGroupByID(zone->miGroupID)) {
            group->addZone(ZoneVO::fromRecord(*zone, platformId()));
          } else {
            frame::g::log().pushLog(source(), frame::LogType::_Warning,
                                    "zone " + std::to_string(zone->miZoneID) + " of unknown group " +
                                        std::to_string(zone->miGroupID));
          }
        }
        // The group asked for is handed back, so that a caller with several fetches open can tell
        // which one has ended.
        if (success) success(groupId);
      },
      [failure = std::move(failure)](const RequestFault& fault) {
        if (wrongIdAlert(fault)) return;
        if (fault.refused()) {
          // The alert is all that happens on a refusal; the failure callback belongs to the
          // endings below.
          roadAlert(keys::kNoZones);
        } else {
          showLost(fault);
          run(failure);
        }
      });
}

void LoginManager::login(int32_t mode, int32_t platform, const std::string& accountName, const std::string& password,
                         Callback success, Callback failure, const std::string& newPassword) {
  auto& sys = all().sys();
  auto rq = std::make_shared<CS_PACK_USER_LOGIN_RQ>();
  rq->miLoginMode = static_cast<uint32_t>(mode);
  rq->miPlatformID = static_cast<uint32_t>(platform);
  rq->mstrAccountName = accountName;
  // Mode 5 sends two passwords: the new one takes the usual field and the current one moves to the
  // old-password field.
  if (mode == 5) {
    rq->mstrPwd = newPassword;
    rq->mstrOldPwd = password;
  } else {
    rq->mstrPwd = password;
  }
  // Must follow the plain assignment above, since a readable token overwrites both password
  // fields.
  if (static_cast<uint32_t>(platform) == kTencentQQ) splitTencentToken(password, *rq);
  std::string mac = sys.MAC();
  // "0" is what the server gets when there is no MAC. Whether one exists is told by `mac` being
  // non-empty, not by this text.
  std::string macNumber = "0";
  if (!mac.empty()) {
    try {
      macNumber = lib::BigInt(mac).toString();
    } catch (const std::exception&) {
      // A stored MAC that is no number counts as none.
      frame::g::log().pushLog(source(), frame::LogType::_Warning, "MAC is not a number: " + mac);
      mac.clear();
    }
  }
  rq->miMac = macNumber;
  // An empty account name is filled in two steps: the MAC's number when there is a usable MAC,
  // otherwise the OpenUDID. A name the caller gave is never replaced.
  if (rq->mstrAccountName.empty() && !mac.empty()) rq->mstrAccountName = macNumber;
  if (rq->mstrAccountName.empty()) rq->mstrAccountName = sys.OpenUDID();
  if (mode == 3 && mac.empty()) rq->mstrOldPwd = sys.OpenUDID();
  // Only mode 0 stops here for want of a name. Nothing has been sent, and neither callback runs.
  if (mode == 0 && rq->mstrAccountName.empty()) {
    roadAlert(keys::kGuestWithoutName);
    return;
  }
  request(
      rq, kKeep, nullptr,
      [success = std::move(success)](SC_PACK_USER_LOGIN_RS& rs) {
        // Stored before the caller goes on, because the next steps read the account id from there.
        onLogin(rs);
        run(success);
      },
      zoneSide(failure, [failure] {
        roadAlert(keys::kLoginFailed);
        run(failure);
      }));
}

void LoginManager::getZoneEntry(Callback success, Callback failure) {
  auto& info = all().info();
  auto& sys = all().sys();
  // The debug account id stands in only on debug runs.
  if (const uint32_t debugId = model::effectiveInpotID(sys)) info.setAccountID(debugId);
  // With no zone chosen nothing is sent, and the failure callback runs before this call returns.
  const auto zone = ZoneVO::published();
  if (!zone) {
    frame::g::log().pushLog(source(), frame::LogType::_ErrorLog, "getZoneEntry: no zone chosen");
    run(failure);
    return;
  }
  auto rq = std::make_shared<CS_PACK_GET_ZONE_ENTRY_ADDRESS_RQ>();
  rq->miAccountID = info.accountID();
  rq->miZoneID = zone->zoneID;
  rq->mstrVersion = sys.clientVer();
  request(
      rq, kMainClose, nullptr,
      [success = std::move(success)](SC_PACK_GET_ZONE_ENTRY_ADDRESS_RS& rs) {
        onEntry(rs);
        run(success);
      },
      zoneSide(std::move(failure)));
}

void LoginManager::getRolelist(std::function<void(const SC_PACK_ACCOUNT_USER_LIST_RS&)> success, Callback failure) {
  auto rq = std::make_shared<CS_PACK_ACCOUNT_USER_LIST_RQ>();
  rq->miAccountID = all().info().accountID();
  request(
      rq, kKeep, nullptr,
      [success = std::move(success)](SC_PACK_ACCOUNT_USER_LIST_RS& rs) {
        // The caller gets the reply by reference and nothing of it is stored here, so whatever it
        // needs later it must copy inside the callback.
        if (success) success(rs);
      },
      zoneSide(failure, [failure] {
        // Closed before the failure runs: a caller that starts over from its callback would
        // otherwise have its new attempt cut off by this close. The copies of `failure` are
        // deliberate too, as argument evaluation order is unspecified and moving it in one
        // argument could empty the other.
        socketClose();
        run(failure);
      }));
}

void LoginManager::enterGame(Callback success, Callback failure) {
  auto rq = std::make_shared<CS_PACK_PLAYER_ENTER_GAME_RQ>();
  rq->miAccountID = all().info().accountID();
  request(
      rq, kKeep, nullptr,
      [success = std::move(success)](SC_PACK_PLAYER_ENTER_GAME_RS& rs) {
        onEnter(rs);
        run(success);
        // Asked for after the caller's callback, so the cool-down request goes out behind whatever
        // that callback sends.
        GetRewardCoolDown::getBangpaiRewardCdTime();
      },
      [failure, others = zoneSide(failure)](const RequestFault& fault) {
        // Only refusals need special treatment; a wrong id, a short body or a lost request takes
        // the common route built from the same failure callback.
        if (!fault.refused()) return others(fault);
        if (fault.result == kLoginLost) {
          // A lost login: the shared handler reopens the login window; the caller hears of it.
          all().socketError(fault.result);
          run(failure);
          return;
        }
        // Every other refusal still starts the daily-reset countdown the reply carries.
        const auto* rs = fault.refusedReply<SC_PACK_PLAYER_ENTER_GAME_RS>();
        // Both are tested because either may be missing: the controller may be gone, and the
        // refused reply may not be there to read.
        if (auto reset = needs().dailyReset.lock(); rs && reset) reset->mt_djs(rs->moPlayerInfo->miTimeDifference);
        // The connection goes before the server's text is shown. The failure callback is not run
        // for these refusals.
        socketClose();
        all().socketError(fault.result);
      });
}

void LoginManager::getGoodsList(Callback success, Callback failure) {
  request(
      // The connection's alert after the re-sends: without it a bag that never comes stops the login unseen.
      std::make_shared<CS_PACK_PLAYER_PROPS_LIST_RQ>(), kKeep, nullptr,
      [success = std::move(success)](SC_PACK_PLAYER_PROPS_LIST_RS& rs) {
        // The bag is filled before success runs, so a caller may ask for the cards straight from
        // its callback.
        onGoods(rs);
        run(success);
      },
      zoneSide(failure, [failure] {
        socketClose();
        run(failure);
      }));
}

void LoginManager::getRoleCardList(Callback success, Callback failure) {
  request(
      std::make_shared<CS_PACK_PLAYER_CARD_LIST_RQ>(), kKeep, nullptr,
      [success = std::move(success)](SC_PACK_PLAYER_CARD_LIST_RS& rs) {
        onCards(rs);
        run(success);
      },
      zoneSide(std::move(failure)));
}

void LoginManager::getCopyList(Callback success, Callback failure) {
  request(
      std::make_shared<CS_PACK_PLAYER_PROGRESS_DATA_RQ1>(), kKeep, nullptr,
      [success = std::move(success)](SC_PACK_PLAYER_PROGRESS_DATA_RS1& rs) {
        applyProgress(rs);
        run(success);
      },
      zoneSide(std::move(failure)));
}

void LoginManager::applyProgress(const SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply, ProgressOf of) {
  // Either controller may be missing. Its part is then skipped, while the task ids and counts
  // below are stored all the same.
  if (auto campaign = needs().campaign.lock()) campaign->getServerInfo(reply);
  const auto quests = needs().quests.lock();
  if (quests) quests->filterTaskList(reply);
  auto& info = all().info();
  const auto varsTable = all().read().clientVarsConfig();
  const int64_t sectLimit = model::progression::sectAllowance(varsTable);
  for (const auto& task : *reply.moTypeTasks) {
    // The state field selects the kind of task: 1 is the sect's, 4 the alliance's, and other
    // values are only logged.
    if (task->miTaskState == 1) {
      auto sect = info.sect();
      sect.setCur_task_id(task->miTaskID);
      sect.setSect_task_num(task->miTaskCompleteCount);
      // The id and count are stored in any case, but the quest check runs only below the
      // allowance: with an allowance of 10, a count of 9 is checked and a count of 10 is not.
      if (task->miTaskCompleteCount < sectLimit && quests) quests->checkSectTask(task->miTaskID);
    } else if (of == ProgressOf::RoleCreation) {
      // This test stands before the one for state 4 on purpose: for a new role every task except
      // the sect's is passed over without a log line.
      continue;
    } else if (task->miTaskState == 4) {
      auto temp = info.indexTemp();
      temp.setAlliance_task_id(static_cast<int32_t>(task->miTaskID));
      temp.setAlliance_task_num(static_cast<int32_t>(task->miTaskCompleteCount));
      if (quests) quests->checkAllianceTask(task->miTaskID);
    } else {
      // An unknown kind does not end the loop, so the tasks after it are still applied.
      frame::g::log().pushLog(source(), frame::LogType::_ErrorLog,
                              std::string(keys::kUnknownTaskKind) + std::to_string(task->miTaskState));
    }
  }
}

void LoginManager::sendDelRole(uint32_t userId, Callback success, Callback failure) {
  auto rq = std::make_shared<CS_PACK_PLAYER_DELETA_USER_RQ>();
  rq->miAccountID = userId;
  // A deletion is never sent again on its own. A refusal shows the server's text and a lost one says that
  // its outcome is unknown; only a lost one tells the caller, whose screen waits for it.
  request(
      rq, {.changesState = true}, nullptr,
      [success = std::move(success)](SC_PACK_PLAYER_DELETA_USER_RS&) { run(success); },
      [failure = std::move(failure)](const RequestFault& fault) {
        // The message is put up for every ending and before the callback, which may already change
        // the screen.
        showFault(fault, {.wrongId = "Socket "});
        if (fault.why == RequestFailure::NoReply) run(failure);
      });
}

std::optional<model::UserAccount> LoginManager::getLocalAccount() { return model::localAccount(all().sys()); }

// The road keeps nothing of its own: what it holds lives in the login's handlers.
}  // namespace handle
