#include "game/handle/LoginManager.h"

#include <optional>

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
#include "game/handle/SocketPush.h"
#include "game/handle/ZoneGroupManager.h"
#include "game/model/info_root.h"
#include "game/model/info_arena.h"
#include "game/model/info_friend.h"
#include "game/model/info_user.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/rules/LineUp.h"
#include "game/model/rules/progression/ClientVars.h"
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

template <typename S>
struct Slot {
  S success;
  Callback failure;
};

struct Slots {
  Slot<Callback> serverZone, zoneGroups, login, entry, enter, goods, cards, copy, delRole;
  Slot<std::function<void(uint32_t)>> zones;
  uint32_t zonesGroupId = 0;
  Slot<std::function<void(const SC_PACK_ACCOUNT_USER_LIST_RS&)>> roles;
  std::function<void(const app::PromptOptions&)> alertForTesting;
};

Slots& slots() {
  static Slots s;
  return s;
}

// The slot's callback taken out before it runs: it may call the same operation again.
template <typename S, typename... A>
void runSuccess(Slot<S>& slot, bool once, A&&... args) {
  S run = slot.success;
  if (once) slot = {};
  if (run) run(std::forward<A>(args)...);
}
template <typename S>
void runFailure(Slot<S>& slot, bool once) {
  Callback run = slot.failure;
  if (once) slot = {};
  if (run) run();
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
  if (slots().alertForTesting) {
    slots().alertForTesting(dialog);
    return;
  }
  app::showPrompt(dialog);
}
void roadAlert(std::string_view text, std::function<void()> retry = {}) {
  roadAlert(keys::kAlertTitle, lang(text), keys::kAlertExit, std::move(retry));
}

enum class WrongId { Alert, IdError, Nothing };

// The reply of the expected id decoded whole; none after the wrong-id reaction or for a short body (the
// decoder has logged it), when `onShort` runs.
template <typename Reply>
std::optional<Reply> take(uint32_t id, lib::CustomByteArray& body, WrongId reaction, const Callback& onShort) {
  if (id != Reply::ID) {
    switch (reaction) {
      case WrongId::Alert:
        roadAlert(keys::kAlertTitle,
                  "Socket " + std::to_string(id) + "!=" + std::to_string(Reply::ID) + lang(keys::kWrongReplyId),
                  keys::kAlertExit);
        break;
      case WrongId::IdError: all().socketIdError(); break;
      case WrongId::Nothing: break;
    }
    return std::nullopt;
  }
  Reply reply;
  reply.readByte(body);
  if (!reply.decodedWhole()) {
    if (onShort) onShort();
    return std::nullopt;
  }
  return reply;
}

// The reply of a zone-side request whose result is 0; another result goes to the shared handler.
template <typename Reply, typename S>
std::optional<Reply> accepted(uint32_t id, lib::CustomByteArray& body, Slot<S>& slot) {
  auto reply = take<Reply>(id, body, WrongId::IdError, [&slot] { runFailure(slot, false); });
  if (reply && reply->miResult != 0) {
    all().socketError(reply->miResult);
    return std::nullopt;
  }
  return reply;
}

uint32_t platformId() { return static_cast<uint32_t>(all().sys().platform().platformID()); }

constexpr SendFlags kMainClose{2, true, true, true};
constexpr SendFlags kKeep{2, false, true, true};
constexpr uint32_t kLoginLost = 0x80004E22u;
constexpr uint32_t kTencentQQ = 142;

void sendServerZone();
void sendZoneGroups();

void onServerZone(uint32_t id, lib::CustomByteArray& body) {
  auto rs = take<SC_PACK_PLAYER_GET_ZONE_LIST_RS>(id, body, WrongId::Alert,
                                                  [] { runFailure(slots().serverZone, true); });
  if (!rs) return;
  if (rs->miZoneCount == 0) {
    roadAlert(keys::kNoZones, sendServerZone);
    return;
  }
  auto rows = all().info().zoneCfg();
  rows.delAll();
  for (const auto& zone : *rs->moZoneList) {
    model::ZoneCfgModel row;
    row.setMiPlatformID(platformId());
    row.setMiStatus(zone->miStatus);
    row.setMiZoneID(zone->miZoneID);
    row.setMstrZoneName(zone->mstrZoneName);
    rows.addItem(row);
  }
  runSuccess(slots().serverZone, true);
}

void sendServerZone() {
  socketPush(std::make_shared<CS_PACK_PLAYER_GET_ZONE_LIST_RQ>(), onServerZone,
             [] {
               frame::g::event().runEventBridge(keys::kBrowser, keys::kBrowserRemove);
               roadAlert(keys::kZoneListLostTitle, lang(keys::kZoneListLostText), keys::kZoneListLostRetry,
                         sendServerZone);
               runFailure(slots().serverZone, true);
             },
             kMainClose);
}

void onZoneGroups(uint32_t id, lib::CustomByteArray& body) {
  auto rs = take<SC_PACK_ZONE_GROUP_LIST_RS>(id, body, WrongId::Alert, [] { runFailure(slots().zoneGroups, true); });
  if (!rs) return;
  if (rs->miResult != 0) {
    roadAlert(keys::kZoneGroupsFailed, sendZoneGroups);
    return;
  }
  if (rs->moZoneGroupList->empty()) {
    roadAlert(keys::kNoZones);
    return;
  }
  for (const auto& group : *rs->moZoneGroupList)
    ZoneGroupManager::addZoneGroup(std::make_shared<ZoneGroupVO>(group->miZoneGroupID, group->mstrGroupName));
  ZoneGroupManager::clearRecommendServer();
  for (const auto& zone : *rs->moRecommendSvrList)
    ZoneGroupManager::addRecommendServer(ZoneVO::fromRecord(*zone, platformId()));
  runSuccess(slots().zoneGroups, true);
}

void sendZoneGroups() {
  auto rq = std::make_shared<CS_PACK_ZONE_GROUP_LIST_RQ>();
  rq->miPlatformID = platformId();
  socketPush(rq, onZoneGroups, [] { runFailure(slots().zoneGroups, true); }, kMainClose);
}

// The QQ edition's password is the SDK's JSON: the access token, then pay token, pf and pfkey joined.
void splitTencentToken(const std::string& json, CS_PACK_USER_LOGIN_RQ& rq) {
  auto parsed = rt::jsonParse(json);
  const rt::Object* o = parsed.ok() ? parsed.value().asObject() : nullptr;
  if (!o) {
    // The text is a credential: only its length goes to the log.
    frame::g::log().pushLog(source(), frame::LogType::_ErrorLog,
                            std::string(keys::kTencentSplitFailed) + " (" + std::to_string(json.size()) + " bytes)");
    return;
  }
  rq.mstrPwd = o->get("access_token").toString();
  rq.mstrOldPwd = o->get("pay_token").toString() + "," + o->get("pf").toString() + "," + o->get("pfkey").toString();
}

void onLogin(uint32_t id, lib::CustomByteArray& body) {
  auto rs = take<SC_PACK_USER_LOGIN_RS>(id, body, WrongId::IdError, [] { runFailure(slots().login, true); });
  if (!rs) return;
  if (rs->miResult != 0) {
    all().socketError(static_cast<uint32_t>(rs->miResult));
    return;
  }
  auto& sys = all().sys();
  all().info().setAccountID(rs->miAccountID);
  const ZoneVO zone = ZoneVO::published().value_or(ZoneVO{});
  const bool quick = sys.platform().loginMode() == 0 && rs->miLoginMode == 0;
  model::storeLoginReply(sys, rs->mstrAccountName, zone.zoneID, zone.zoneName, rs->miAccountID, quick);
  if (ZoneVO::published()) {
    // An absent recent-zone list starts empty.
    auto recent = sys.userZoneIdList();
    sys.setUserZoneIdList(recent ? recent : rt::Array::create());
    model::rememberZone(sys, zone.toObject());
  }
  if (auto mainFrame = all().mainFrame()) mainFrame->sysSave();
  runSuccess(slots().login, true);
}

void onEntry(uint32_t id, lib::CustomByteArray& body) {
  auto rs = accepted<SC_PACK_GET_ZONE_ENTRY_ADDRESS_RS>(id, body, slots().entry);
  if (!rs) return;
  auto& sys = all().sys();
  sys.setPartIp(lib::IpTransform::uintToIp(rs->miEntryIP, "bigEndian"));
  sys.setPartPort(rs->miEntryPort);
  model::applyZoneEntryTips(sys, rs->mstrTips);
  auto& info = all().info();
  info.props().delAll();
  info.roleCard().delAll();
  info.friendList().delAll();
  runSuccess(slots().entry, false);
}

void onRoles(uint32_t id, lib::CustomByteArray& body) {
  auto rs = accepted<SC_PACK_ACCOUNT_USER_LIST_RS>(id, body, slots().roles);
  if (!rs) return;
  runSuccess(slots().roles, false, *rs);
}

void onEnter(uint32_t id, lib::CustomByteArray& body) {
  auto rs = take<SC_PACK_PLAYER_ENTER_GAME_RS>(id, body, WrongId::IdError, [] { runFailure(slots().enter, false); });
  if (!rs) return;
  if (rs->miResult == kLoginLost) {
    // A lost login: the shared handler reopens the login window; the caller hears of it.
    all().socketError(rs->miResult);
    runFailure(slots().enter, false);
    return;
  }
  if (auto reset = needs().dailyReset.lock()) reset->mt_djs(rs->moPlayerInfo->miTimeDifference);
  if (rs->miResult != 0) {
    socketClose();
    all().socketError(rs->miResult);
    return;
  }
  const auto& player = *rs->moPlayerInfo;
  const std::string edition = all().sys().platformType();
  const std::string level = std::to_string(player.miLv);
  if (edition == keys::kEditionChangWan || edition == keys::kEditionEwanChangWan)
    frame::g::event().runEventBridge(keys::kChangWanCollect, 1, player.mstrPlayerName, level);
  else if (edition == keys::kEditionEwanWanDJ)
    frame::g::event().runEventBridge(keys::kEwanCollect, 1, player.mstrPlayerName, level);
  frame::g::event().runEventBridge(keys::kPlayerRecord, rs->moPlayerInfo->getObj());
  auto& info = all().info();
  info.team().setItem1(player.miCaptainCardID);
  auto user = info.user();
  const uint32_t bits = rs->miOperationType;
  user.setExamFinished((bits & 1) != 0);
  user.setExamGoldFinished((bits & 2) != 0);
  user.setExamRewarded((bits & 4) != 0);
  user.setPVPRewarded((bits & 8) != 0);
  user.setBangZhanIng((bits & 16) != 0);
  runSuccess(slots().enter, false);
  GetRewardCoolDown::getBangpaiRewardCdTime();
}

void onGoods(uint32_t id, lib::CustomByteArray& body) {
  auto rs = accepted<SC_PACK_PLAYER_PROPS_LIST_RS>(id, body, slots().goods);
  if (!rs) return;
  std::vector<model::rules::ItemRecord> items;
  items.reserve(rs->moProps->size());
  for (const auto& p : *rs->moProps) items.push_back(*p);
  auto props = all().info().props();
  model::rules::loadItems(props, items);
  runSuccess(slots().goods, false);
}

void onCards(uint32_t id, lib::CustomByteArray& body) {
  auto rs = accepted<SC_PACK_PLAYER_CARD_LIST_RS>(id, body, slots().cards);
  if (!rs) return;
  auto& info = all().info();
  const auto& read = all().read();
  auto cards = info.roleCard();
  cards.delAll();
  const auto items = model::rules::ownItems(info.props());
  for (const auto& record : *rs->moCards) {
    model::InfoRoleCardModel card;
    model::rules::updateCard(card, *record, read, items);
    cards.addItem(card);
  }
  auto team = info.team();
  auto war = info.teamWar();
  model::rules::fillFromCardList(team, war, *rs->moCombatCards);
  model::rules::updateLineUpTotals(info, read);
  runSuccess(slots().cards, false);
}

void onCopy(uint32_t id, lib::CustomByteArray& body) {
  auto rs = accepted<SC_PACK_PLAYER_PROGRESS_DATA_RS1>(id, body, slots().copy);
  if (!rs) return;
  LoginManager::applyProgress(*rs);
  runSuccess(slots().copy, false);
}

void onDelRole(uint32_t id, lib::CustomByteArray& body) {
  auto rs = take<SC_PACK_PLAYER_DELETA_USER_RS>(id, body, WrongId::Nothing, {});
  if (rs && rs->miResult == 0) runSuccess(slots().delRole, false);
}

}  // namespace

void LoginManager::getServerZone(Callback success, Callback failure) {
  if (!all().info().zoneCfg().getAll().empty()) {
    if (success) success();
    return;
  }
  slots().serverZone = {std::move(success), std::move(failure)};
  sendServerZone();
}

void LoginManager::getZoneGroupList(Callback success, Callback failure) {
  slots().zoneGroups = {std::move(success), std::move(failure)};
  sendZoneGroups();
}

void LoginManager::getZoneList(std::function<void(uint32_t)> success, Callback failure, uint32_t groupId) {
  slots().zones = {std::move(success), std::move(failure)};
  slots().zonesGroupId = groupId;
  auto rq = std::make_shared<CS_PACK_ZONE__LIST_RQ>();
  rq->miGroupID = groupId;
  socketPush(
      rq,
      [](uint32_t id, lib::CustomByteArray& body) {
        auto rs = take<SC_PACK_ZONE__LIST_RS>(id, body, WrongId::Alert, [] { runFailure(slots().zones, true); });
        if (!rs) return;
        if (rs->miResult != 0) {
          roadAlert(keys::kNoZones);
          return;
        }
        for (const auto& zone : *rs->moZoneList) {
          if (auto group = ZoneGroupManager::getZoneGroupByID(zone->miGroupID)) {
            group->addZone(ZoneVO::fromRecord(*zone, platformId()));
          } else {
            frame::g::log().pushLog(source(), frame::LogType::_Warning,
                                    "zone " + std::to_string(zone->miZoneID) + " of unknown group " +
                                        std::to_string(zone->miGroupID));
          }
        }
        runSuccess(slots().zones, true, slots().zonesGroupId);
      },
      [] { runFailure(slots().zones, true); }, kMainClose);
}

void LoginManager::login(int32_t mode, int32_t platform, const std::string& accountName, const std::string& password,
                         Callback success, Callback failure, const std::string& newPassword) {
  auto& sys = all().sys();
  auto rq = std::make_shared<CS_PACK_USER_LOGIN_RQ>();
  rq->miLoginMode = static_cast<uint32_t>(mode);
  rq->miPlatformID = static_cast<uint32_t>(platform);
  rq->mstrAccountName = accountName;
  if (mode == 5) {
    rq->mstrPwd = newPassword;
    rq->mstrOldPwd = password;
  } else {
    rq->mstrPwd = password;
  }
  if (static_cast<uint32_t>(platform) == kTencentQQ) splitTencentToken(password, *rq);
  std::string mac = sys.MAC();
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
  if (rq->mstrAccountName.empty() && !mac.empty()) rq->mstrAccountName = macNumber;
  if (rq->mstrAccountName.empty()) rq->mstrAccountName = sys.OpenUDID();
  if (mode == 3 && mac.empty()) rq->mstrOldPwd = sys.OpenUDID();
  if (mode == 0 && rq->mstrAccountName.empty()) {
    roadAlert(keys::kGuestWithoutName);
    return;
  }
  slots().login = {std::move(success), std::move(failure)};
  socketPush(rq, onLogin,
             [] {
               roadAlert(keys::kLoginFailed);
               runFailure(slots().login, true);
             },
             SendFlags{2, false, true, true});
}

void LoginManager::getZoneEntry(Callback success, Callback failure) {
  auto& info = all().info();
  auto& sys = all().sys();
  // The debug account id stands in only on debug runs.
  if (sys.Debug() && sys.inpotID() != 0) info.setAccountID(sys.inpotID());
  slots().entry = {std::move(success), std::move(failure)};
  const auto zone = ZoneVO::published();
  if (!zone) {
    frame::g::log().pushLog(source(), frame::LogType::_ErrorLog, "getZoneEntry: no zone chosen");
    runFailure(slots().entry, false);
    return;
  }
  auto rq = std::make_shared<CS_PACK_GET_ZONE_ENTRY_ADDRESS_RQ>();
  rq->miAccountID = info.accountID();
  rq->miZoneID = zone->zoneID;
  rq->mstrVersion = sys.clientVer();
  socketPush(rq, onEntry, [] { runFailure(slots().entry, false); }, kMainClose);
}

void LoginManager::getRolelist(std::function<void(const SC_PACK_ACCOUNT_USER_LIST_RS&)> success, Callback failure) {
  slots().roles = {std::move(success), std::move(failure)};
  auto rq = std::make_shared<CS_PACK_ACCOUNT_USER_LIST_RQ>();
  rq->miAccountID = all().info().accountID();
  socketPush(rq, onRoles,
             [] {
               socketClose();
               runFailure(slots().roles, false);
             },
             kKeep);
}

void LoginManager::enterGame(Callback success, Callback failure) {
  slots().enter = {std::move(success), std::move(failure)};
  auto rq = std::make_shared<CS_PACK_PLAYER_ENTER_GAME_RQ>();
  rq->miAccountID = all().info().accountID();
  socketPush(rq, onEnter, [] { runFailure(slots().enter, false); }, kKeep);
}

void LoginManager::getGoodsList(Callback success, Callback failure) {
  slots().goods = {std::move(success), std::move(failure)};
  socketPush(std::make_shared<CS_PACK_PLAYER_PROPS_LIST_RQ>(), onGoods,
             [] {
               socketClose();
               runFailure(slots().goods, false);
             },
             SendFlags{2, false, false, true});
}

void LoginManager::getRoleCardList(Callback success, Callback failure) {
  slots().cards = {std::move(success), std::move(failure)};
  socketPush(std::make_shared<CS_PACK_PLAYER_CARD_LIST_RQ>(), onCards, [] { runFailure(slots().cards, false); },
             kKeep);
}

void LoginManager::getCopyList(Callback success, Callback failure) {
  slots().copy = {std::move(success), std::move(failure)};
  socketPush(std::make_shared<CS_PACK_PLAYER_PROGRESS_DATA_RQ1>(), onCopy, [] { runFailure(slots().copy, false); },
             kKeep);
}

void LoginManager::applyProgress(const SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply) {
  if (auto campaign = needs().campaign.lock()) campaign->getServerInfo(reply);
  const auto quests = needs().quests.lock();
  if (quests) quests->filterTaskList(reply);
  auto& info = all().info();
  const auto varsTable = all().read().clientVarsConfig();
  const int64_t sectLimit = model::progression::ClientVars(varsTable).integer(keys::kSectCount, 20);
  for (const auto& task : *reply.moTypeTasks) {
    if (task->miTaskState == 1) {
      auto sect = info.sect();
      sect.setCur_task_id(task->miTaskID);
      sect.setSect_task_num(task->miTaskCompleteCount);
      if (task->miTaskCompleteCount < sectLimit && quests) quests->checkSectTask(task->miTaskID);
    } else if (task->miTaskState == 4) {
      auto temp = info.indexTemp();
      temp.setAlliance_task_id(static_cast<int32_t>(task->miTaskID));
      temp.setAlliance_task_num(static_cast<int32_t>(task->miTaskCompleteCount));
      if (quests) quests->checkAllianceTask(task->miTaskID);
    } else {
      frame::g::log().pushLog(source(), frame::LogType::_ErrorLog,
                              std::string(keys::kUnknownTaskKind) + std::to_string(task->miTaskState));
    }
  }
}

void LoginManager::sendDelRole(uint32_t userId, Callback success, Callback failure) {
  slots().delRole = {std::move(success), std::move(failure)};
  auto rq = std::make_shared<CS_PACK_PLAYER_DELETA_USER_RQ>();
  rq->miAccountID = userId;
  socketPush(rq, onDelRole, [] { runFailure(slots().delRole, false); }, SendFlags{2, true, true, true});
}

std::optional<model::UserAccount> LoginManager::getLocalAccount() { return model::localAccount(all().sys()); }

void LoginManager::resetForTesting() { slots() = Slots(); }

void LoginManager::setAlertForTesting(std::function<void(const app::PromptOptions&)> show) {
  slots().alertForTesting = std::move(show);
}

}  // namespace handle
