#include "tools/devserver/DevServer.h"

#include "tools/devserver/Features.h"
#include "tools/devserver/Sample.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "game/net/guild.h"
#include "game/net/mirror/MessageMirror.h"
#include "game/net/task.h"
#include "lib/data/CustomByteArray.h"

namespace devserver {
namespace {

// A store login of the stand-in SDKs: their session for a user is "standin-" + store + "-" + user (some
// stores give the session as the user too). The sample player stands behind every such account.
bool standInStoreLogin(const std::string& user, const std::string& session) {
  constexpr std::string_view kPrefix = "standin-";
  if (user.empty() || session.rfind(kPrefix, 0) != 0) return false;
  if (session == user) return true;
  const std::string tail = "-" + user;
  return session.size() > kPrefix.size() + tail.size() && session.compare(session.size() - tail.size(), tail.size(), tail) == 0;
}

using game::net::testing::GameFrame;
namespace net = game::net;

constexpr uint32_t kLoopback = 0x7F000001;
// Role names are counted in bytes of UTF-8: six wide characters at most.
constexpr size_t kRoleNameMaxBytes = 18;
// The line-up's places, and those of its main team.
constexpr size_t kTeamPlaces = 9, kMainPlaces = 5;
// An award record counts its lists in one byte.
constexpr size_t kMostInAward = 255;

}  // namespace

std::string DevServer::describe(const rt::Value& fields) {
  auto text = rt::jsonStringify(fields);
  return text.ok() ? text.value() : std::string("{}");
}

rt::Result<DevServer::Player> DevServer::Player::fromJson(std::string_view text) {
  RT_ASSIGN_OR_RETURN(rt::Value data, rt::jsonParse(text));
  if (!at(data, "account").asObject() || !at(data, "account").asObject()->has("accountId"))
    return rt::invalidArgument("the sample player needs an account with an accountId");
  return Player{data};
}

DevServer::DevServer(Player player, LogSink log) : log_(std::move(log)) {
  setPlayer(std::move(player));
  server_.addressToken = kLoopback;
  registerRoad();
}

void DevServer::setPlayer(Player player) {
  player_ = std::move(player);
  loggedAccount_ = 0;
  // Roles may be added by role creation; the sample file stays as it is.
  roles_ = rt::Array::create();
  const rt::Array& sample = arrayAt(player_.data, "roles");
  uint32_t highest = 20000;
  for (size_t i = 0; i < sample.size(); ++i) {
    roles_->push(sample.get(i));
    highest = std::max(highest, at(sample.get(i), "miUserID").toUint32());
  }
  nextRoleId_ = highest + 1;
}

void DevServer::keepStateIn(std::string file) {
  stateFile_ = std::move(file);
  savedState_.clear();
  saveState();
}

void DevServer::saveState() {
  if (stateFile_.empty()) return;
  auto text = rt::jsonStringify(player_.data);
  if (!text.ok() || text.value() == savedState_) return;
  const std::string temporary = stateFile_ + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text.value();
    if (!out.flush()) {
      log("the player's state cannot be written to " + temporary);
      return;
    }
  }
  if (std::rename(temporary.c_str(), stateFile_.c_str()) != 0) {
    log("the player's state cannot be moved to " + stateFile_);
    return;
  }
  savedState_ = std::move(text).value();
}

DevServer::~DevServer() {
  for (int fd : connections_) ::close(fd);
  if (listener_ >= 0) ::close(listener_);
}

void DevServer::log(const std::string& line) {
  if (log_) log_(line);
}

void DevServer::registerRoad() {
  // The scripts read the sample when they answer: setPlayer() changes whom the server plays.
  const rt::Value& data = player_.data;

  answer<net::CS_PACK_CLIENT_UPDATE_CFG_RQ, net::SC_PACK_CLIENT_UPDATE_CFG_RS>([&data](const auto& rq, auto& rs) {
    // No newer client unless the sample names one.
    const rt::Value version = at(data, "version");
    rs.mstrNewVer = at(version, "latest").isUndefined() ? rq.mstrVer : at(version, "latest").toString();
    rs.mstrUpdateUrl = at(version, "updateUrl").isUndefined() ? "" : at(version, "updateUrl").toString();
    // An empty data-pack version asks for no update: the development tree has no update server.
    rs.mstrGfileVer = at(version, "dataPackVer").isUndefined() ? "" : at(version, "dataPackVer").toString();
  });
  answer<net::CS_PACK_ZONE_GROUP_LIST_RQ, net::SC_PACK_ZONE_GROUP_LIST_RS>([&data](const auto&, auto& rs) {
    rs.moZoneGroupList = recordsOf<net::Stru_ZONE_GROUP>(arrayAt(data, "zoneGroups"));
    const rt::Array& zones = arrayAt(data, "zones");
    const rt::Array& recommended = arrayAt(data, "recommendedZones");
    for (size_t i = 0; i < zones.size(); ++i) {
      const uint32_t zone = at(zones.get(i), "miZoneID").toUint32();
      for (size_t k = 0; k < recommended.size(); ++k) {
        if (recommended.get(k).toUint32() != zone) continue;
        auto cfg = std::make_shared<net::Stru_ZONE_CFG>();
        cfg->readObject(zones.get(i));
        rs.moRecommendSvrList->push_back(cfg);
      }
    }
  });
  answer<net::CS_PACK_ZONE__LIST_RQ, net::SC_PACK_ZONE__LIST_RS>([&data](const auto& rq, auto& rs) {
    const auto zones = recordsOf<net::Stru_ZONE_CFG>(arrayAt(data, "zones"));
    for (const auto& zone : *zones)
      if (zone->miGroupID == rq.miGroupID) rs.moZoneList->push_back(zone);
  });
  answer<net::CS_PACK_PLAYER_GET_ZONE_LIST_RQ, net::SC_PACK_PLAYER_GET_ZONE_LIST_RS>(
      [&data](const auto&, auto& rs) { rs.moZoneList = recordsOf<net::Stru_ZONE_CFG>(arrayAt(data, "zones")); });
  answer<net::CS_PACK_USER_LOGIN_RQ, net::SC_PACK_USER_LOGIN_RS>([this, &data](const auto& rq, auto& rs) {
    const rt::Value account = at(data, "account");
    const uint32_t accountId = at(account, "accountId").toUint32();
    // A guest (mode 0) and a device-bound quick login (a device name without password) are taken by the
    // device name; any other login needs the sample's account.
    const bool guest = (rq.miLoginMode == 0 || rq.mstrPwd.empty()) && !rq.mstrAccountName.empty();
    const bool known =
        (rq.mstrAccountName == at(account, "name").toString() && rq.mstrPwd == at(account, "password").toString()) ||
        standInStoreLogin(rq.mstrAccountName, rq.mstrPwd);
    if (!guest && !known) {
      rs.miResult = static_cast<int32_t>(kWrongPassword);
      return;
    }
    loggedAccount_ = accountId;
    rs.miAccountID = accountId;
    rs.mstrAccountName = rq.mstrAccountName;
    rs.miLoginMode = rq.miLoginMode;
  });
  answer<net::CS_PACK_GET_ZONE_ENTRY_ADDRESS_RQ, net::SC_PACK_GET_ZONE_ENTRY_ADDRESS_RS>(
      [this, &data](const auto& rq, auto& rs) {
        if (rq.miAccountID != loggedAccount_ || loggedAccount_ == 0) {
          rs.miResult = kNotLoggedIn;
          return;
        }
        bool found = false;
        const auto zones = recordsOf<net::Stru_ZONE_CFG>(arrayAt(data, "zones"));
        for (const auto& zone : *zones) found = found || zone->miZoneID == rq.miZoneID;
        if (!found) {
          rs.miResult = kUnknownZone;
          return;
        }
        // The zone server is this server.
        rs.miEntryIP = kLoopback;
        rs.miEntryPort = port_;
        rs.mstrTips = std::to_string(rq.miZoneID);
      });
  answer<net::CS_PACK_ACCOUNT_USER_LIST_RQ, net::SC_PACK_ACCOUNT_USER_LIST_RS>([this](const auto& rq, auto& rs) {
    rs.miAccountID = rq.miAccountID;
    if (rq.miAccountID != loggedAccount_ || loggedAccount_ == 0) {
      rs.miResult = kNotLoggedIn;
      return;
    }
    rs.moUserList = recordsOf<net::Stru_USER_MINI_DISPLAY_INFO>(*roles_);
  });
  answer<net::CS_PACK_PLAYER_ROLL_NAME_RQ, net::SC_PACK_PLAYER_ROLL_NAME_RS>([this](const auto& rq, auto& rs) {
    rs.miAccountID = rq.miAccountID;
    rs.miRollName = "侠客" + std::to_string(nextRoleId_ % 1000);
  });
  answer<net::CS_PACK_PLAYER_CREATE_RQ, net::SC_PACK_PLAYER_CREATE_RS>([this, &data](const auto& rq, auto& rs) {
    rs.miAccountID = rq.miAccountID;
    if (rq.miAccountID != loggedAccount_ || loggedAccount_ == 0) {
      rs.miResult = kNotLoggedIn;
      return;
    }
    bool taken = false;
    const auto roles = recordsOf<net::Stru_USER_MINI_DISPLAY_INFO>(*roles_);
    for (const auto& role : *roles) taken = taken || role->mstrUserName == rq.mstrPlayerName;
    if (rq.mstrPlayerName.empty() || rq.mstrPlayerName.size() > kRoleNameMaxBytes || taken) {
      rs.miResult = kBadRoleName;
      return;
    }
    const uint32_t id = nextRoleId_++;
    const rt::Value role(rt::Object::create({{"miUserID", static_cast<double>(id)},
                                             {"miUserLv", 1},
                                             {"miUserHeadID", static_cast<int32_t>(rq.miSelectCardID)},
                                             {"mstrUserName", rq.mstrPlayerName}}));
    roles_->push(role);
    // The starting cards are the sample's "starterCards" (else its line-up), one for each role of the
    // creation window in its order: the picked role's card leads, the others follow in order.
    const rt::Array& sampleCards = arrayAt(data, "cards");
    const rt::Array& starters = arrayAt(data, "starterCards").size() > 0 ? arrayAt(data, "starterCards") : arrayAt(data, "team");
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < starters.size(); ++i)
      if (const uint32_t id = starters.get(i).toUint32(); id != 0) ids.push_back(id);
    if (rq.miSelectCardID < ids.size())
      std::rotate(ids.begin(), ids.begin() + rq.miSelectCardID, ids.begin() + rq.miSelectCardID + 1);
    auto ownCards = rt::Array::create();
    for (uint32_t cardId : ids)
      for (size_t i = 0; i < sampleCards.size(); ++i)
        if (at(sampleCards.get(i), "miCardID").toUint32() == cardId) ownCards->push(sampleCards.get(i));
    rs.moAward->moCardList = recordsOf<net::Stru_CARD_DISPLAY_INFO>(*ownCards);
    rs.moAward->miCardCount = static_cast<uint8_t>(rs.moAward->moCardList->size());
    // The role keeps the sample's bag: the reply hands it with the cards, which may wear its pieces, as the
    // next login's bag does.
    auto keptProps = rt::Array::create();
    const rt::Array& sampleProps = arrayAt(data, "props");
    for (size_t i = 0; i < sampleProps.size() && i < kMostInAward; ++i) keptProps->push(sampleProps.get(i));
    rs.moAward->moPropsList = recordsOf<net::Stru_PROPS_INST_INFO>(*keptProps);
    rs.moAward->miPropsCount = static_cast<uint8_t>(rs.moAward->moPropsList->size());
    // From here on the new role is the player this server serves, in this run and in a later one on the kept
    // state: its record is the sample's "newRole" and its progress a new role's, with nothing cleared, so its
    // fights spend its own spirit and count its own clears.
    if (rt::Object* sample = player_.data.asObject()) {
      if (!sample->get("roles").asArray()) sample->set("roles", rt::Value(rt::Array::create()));
      sample->get("roles").asArray()->push(role);
      const rt::Object* fresh = at(data, "newRole").asObject();
      auto record = fresh ? fresh->clone() : rt::Object::create();
      record->set("mstrPlayerName", rq.mstrPlayerName);
      // The role owns its starting cards, in the line-up the client makes of them: the leader first, up to
      // four more in order, nobody on the bench. A restart hands back the same cards and line-up.
      auto team = rt::Array::create();
      for (size_t i = 0; i < kTeamPlaces; ++i)
        team->push(i < ownCards->size() && i < kMainPlaces ? at(ownCards->get(i), "miCardID") : rt::Value(0));
      sample->set("cards", rt::Value(ownCards));
      sample->set("team", rt::Value(team));
      // A new role's bag is what the reply handed, as the client holds it after the creation (it asks for no
      // bag then): a later session finds the same items.
      sample->set("props", rt::Value(keptProps));
      if (!rs.moAward->moCardList->empty())
        record->set("miCaptainCardID", static_cast<double>(rs.moAward->moCardList->front()->miCardID));
      sample->set("player", rt::Value(record));
      sample->set("progress", rt::Value(rt::Object::create({{"completed", rt::Value(rt::Array::create())},
                                                            {"tasks", rt::Value(rt::Array::create())},
                                                            {"activities", rt::Value(rt::Array::create())},
                                                            {"typeTasks", rt::Value(rt::Array::create())},
                                                            {"monthCardDaysRemaining", 0},
                                                            {"mainProgress", 0}})));
    }
    rs.moPlayerInfo->readObject(at(data, "player"));
  });
  answer<net::CS_PACK_PLAYER_ENTER_GAME_RQ, net::SC_PACK_PLAYER_ENTER_GAME_RS>([this, &data](const auto& rq, auto& rs) {
    if (rq.miAccountID != loggedAccount_ || loggedAccount_ == 0) {
      rs.miResult = kNotLoggedIn;
      return;
    }
    ++entries_;
    // The sample player, or the role created last, as it stands now.
    rs.moPlayerInfo->readObject(at(data, "player"));
    rs.miOperationType = at(data, "operationType").toUint32();
    rs.miServerStartDays = at(data, "serverStartDays").toUint32();
  });
  answer<net::CS_PACK_PLAYER_PROPS_LIST_RQ, net::SC_PACK_PLAYER_PROPS_LIST_RS>(
      [&data](const auto&, auto& rs) { rs.moProps = recordsOf<net::Stru_PROPS_INST_INFO>(arrayAt(data, "props")); });
  answer<net::CS_PACK_PLAYER_CARD_LIST_RQ, net::SC_PACK_PLAYER_CARD_LIST_RS>([&data](const auto&, auto& rs) {
    rs.moCards = recordsOf<net::Stru_CARD_DISPLAY_INFO>(arrayAt(data, "cards"));
    const rt::Array& team = arrayAt(data, "team");
    for (size_t i = 0; i < team.size(); ++i) rs.moCombatCards->push_back(team.get(i).toUint32());
  });
  answer<net::CS_PACK_PLAYER_PROGRESS_DATA_RQ1, net::SC_PACK_PLAYER_PROGRESS_DATA_RS1>([&data](const auto&, auto& rs) {
    const rt::Value p = at(data, "progress");
    rs.moCompletedInsts = recordsOf<net::Stru_INST_PROGRESS_INFO>(arrayAt(p, "completed"));
    rs.moTasks = recordsOf<net::Stru_CL_TASK_DATA>(arrayAt(p, "tasks"));
    rs.moActivityList = recordsOf<net::Stru_ACTIVITY_DATA>(arrayAt(p, "activities"));
    rs.moTypeTasks = recordsOf<net::Stru_CL_TASK_DATA>(arrayAt(p, "typeTasks"));
    rs.miMonthCardDaysRemaining = at(p, "monthCardDaysRemaining").toUint32();
    rs.miMainInstProgress = at(p, "mainProgress").toUint32();
  });
  // The guild standing, asked at the end of the road by a player at the guild level: the sample's guild
  // and membership when it names them, else no guild.
  answer<net::CS_PACK_PLAYER_GUILD_APPLICATION_LIST_RQ, net::SC_PACK_PLAYER_GUILD_APPLICATION_LIST_RS>(
      [&data](const auto&, auto& rs) {
        const rt::Value guild = at(data, "guild");
        if (!guild.asObject()) return;
        rs.miIsExistGuild = 1;
        rs.miGuildData->readObject(at(guild, "guild"));
        rs.miUserGuildData->readObject(at(guild, "member"));
      });
  // Asked right after entering the game, queued behind the bag.
  answer<net::CS_PACK_PLAYER_LOTTERY_DATA_RQ, net::SC_PACK_PLAYER_LOTTERY_DATA_RS>([&data](const auto&, auto& rs) {
    const rt::Value lottery = at(data, "lottery");
    rs.moLotteryData = recordsOf<net::Stru_LOTTERY_DATA>(arrayAt(lottery, "cooldowns"));
    rs.miTurnTableRemainCnt = at(lottery, "turnTableRemain").toInt32();
  });

  // The screens past the login road, one file per feature.
  answerCampaign(*this);
  answerHome(*this);
  answerLineup(*this);
  answerBattle(*this);
  answerStrengthen(*this);
  // After the campaign: the friend list, cool-downs and line-ups are the friend screens' answers, over its own.
  answerFriends(*this);
  answerShop(*this);
  answerTraining(*this);
  answerUser(*this);
  answerLottery(*this);
  answerEvolution(*this);
  answerBag(*this);
  answerQuest(*this);
  answerGuild(*this);
  answerRanked(*this);
  answerGuildWar(*this);
  answerWorldBoss(*this);
  answerExam(*this);
  answerPromotion(*this);
}

std::vector<uint8_t> DevServer::handleFrame(const GameFrame& frame) {
  auto validator = validators_.find(frame.id);
  if (validator == validators_.end()) {
    log("<- " + std::to_string(frame.id) + " not served here (" + std::to_string(frame.body.size()) + " bytes)");
    return {};
  }
  if (!validator->second(frame.body)) {
    log("<- " + std::to_string(frame.id) + " " + names_[frame.id] + " malformed body of " +
        std::to_string(frame.body.size()) + " bytes: refused with " + std::to_string(kMalformed));
    GameFrame refusal = refusals_[frame.id](kMalformed);
    refusal.addressToken = server_.addressToken;
    refusal.portToken = server_.portToken;
    refusal.userId = frame.userId;
    return game::net::testing::encodeFrame(refusal);
  }
  // The reply carries the user id the client knows; a created role's reply carries the new role's id.
  user_ = frame.userId;
  server_.userId = frame.id == net::CS_PACK_PLAYER_CREATE_RQ::ID ? nextRoleId_ : frame.userId;
  recoverPowerAndEnergy(*this);
  const bool watched = logChanges_;
  const std::string before = watched ? rt::jsonStringify(player_.data).valueOr("") : std::string();
  auto reply = server_.handle(game::net::testing::encodeFrame(frame));
  if (watched && rt::jsonStringify(player_.data).valueOr("") != before)
    log("<> " + std::to_string(frame.id) + " " + names_[frame.id] + " changed the player");
  saveState();
  if (auto found = faults_.find(frame.id); found != faults_.end()) {
    const Fault fault = found->second;
    if (fault.times > 0 && --found->second.times == 0) faults_.erase(found);
    if (fault.close) {
      log("-- " + std::to_string(frame.id) + " answered by closing the connection");
      closing_.push_back(connection_);
      return {};
    }
    if (fault.delayMs > 0) {
      log("-- " + std::to_string(frame.id) + " answered " + std::to_string(fault.delayMs) + " ms late");
      held_.push_back({connection_, std::chrono::steady_clock::now() + std::chrono::milliseconds(fault.delayMs),
                       std::move(reply)});
      return {};
    }
  }
  return reply;
}

std::vector<uint8_t> DevServer::handle(int connection, std::span<const uint8_t> bytes) {
  connection_ = connection;
  std::vector<uint8_t>& pending = pending_[connection];
  pending.insert(pending.end(), bytes.begin(), bytes.end());
  std::vector<uint8_t> out;
  size_t used = 0;
  while (auto frame = game::net::testing::decodeFrame(pending, used)) {
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(used));
    auto reply = handleFrame(*frame);
    out.insert(out.end(), reply.begin(), reply.end());
  }
  // A header whose length is below its own size can never complete: the connection's input is dropped.
  if (pending.size() >= game::net::testing::kFrameHeaderSize &&
      game::net::testing::getLe(pending, 0, 2) < game::net::testing::kFrameHeaderSize) {
    log("<- a frame with a length below its header: input dropped");
    pending.clear();
  }
  return out;
}

uint16_t DevServer::listen(uint16_t port) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  if (listener_ < 0) return 0;
  int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  socklen_t len = sizeof(addr);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(listener_, 8) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(listener_);
    listener_ = -1;
    return 0;
  }
  port_ = ntohs(addr.sin_port);
  return port_;
}

void DevServer::sendAll(int fd, const std::vector<uint8_t>& out) {
  size_t sent = 0;
  while (sent < out.size()) {
    ssize_t k = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (k < 0 && errno == EAGAIN) {
      pollfd w{fd, POLLOUT, 0};
      ::poll(&w, 1, 100);
      continue;
    }
    if (k <= 0) break;
    sent += static_cast<size_t>(k);
  }
}

void DevServer::pump(int waitMs) {
  std::vector<pollfd> fds{{listener_, POLLIN, 0}};
  for (int fd : connections_) fds.push_back({fd, POLLIN, 0});
  // Held replies that fell due go first (a closed connection's are dropped).
  const auto now = std::chrono::steady_clock::now();
  for (auto it = held_.begin(); it != held_.end();) {
    if (it->due > now) {
      ++it;
      continue;
    }
    if (std::find(connections_.begin(), connections_.end(), it->connection) != connections_.end())
      sendAll(it->connection, it->bytes);
    it = held_.erase(it);
  }
  if (!held_.empty()) waitMs = std::min(waitMs, 1);
  if (::poll(fds.data(), fds.size(), waitMs) <= 0) return;
  if (fds[0].revents & POLLIN) {
    int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
    if (fd >= 0) {
      connections_.push_back(fd);
      log("connection " + std::to_string(fd) + " opened");
    }
  }
  std::vector<int> closed;
  for (size_t i = 1; i < fds.size(); ++i) {
    if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    const int fd = fds[i].fd;
    uint8_t buffer[4096];
    ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    if (n <= 0) {
      closed.push_back(fd);
      continue;
    }
    sendAll(fd, handle(fd, std::span<const uint8_t>(buffer, static_cast<size_t>(n))));
  }
  for (int fd : closing_) {
    if (std::find(connections_.begin(), connections_.end(), fd) != connections_.end() &&
        std::find(closed.begin(), closed.end(), fd) == closed.end())
      closed.push_back(fd);
  }
  closing_.clear();
  for (int fd : closed) {
    ::close(fd);
    std::erase(connections_, fd);
    pending_.erase(fd);
    std::erase_if(held_, [fd](const Held& h) { return h.connection == fd; });
    log("connection " + std::to_string(fd) + " closed");
  }
}

}  // namespace devserver
