// The development server's player hub: the mail the inbox shows (the home screen's mail and the sample's
// "user" mail, newest first, each once a session), claiming a mail (its award goes to the sample player once), the status refresh
// of the information sheet and renaming for ingots, and the power and energy that come back with time. Every
// change stays in the sample player for the run.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/net/card.h"
#include "game/net/friend.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/net/login.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// The message is unknown or was claimed already.
constexpr uint32_t kNoSuchMessage = 0x80003001;
// The new name is empty, the current one, or the player has too few ingots.
constexpr uint32_t kBadName = 0x80003002;
constexpr uint32_t kIngotsShort = 0x80003003;
constexpr int64_t kDefaultRenameCost = 288;

rt::Object* playerOf(DevServer& server) { return at(server.sample(), "player").asObject(); }

// The mail row of that id in the home mail or the hub's own mail, or null.
rt::Object* mailOf(DevServer& server, uint32_t id) {
  for (const rt::Value& owner : {at(server.sample(), "home"), at(server.sample(), "user")}) {
    const rt::Array& mail = arrayAt(owner, "mail");
    for (size_t i = 0; i < mail.size(); ++i)
      if (rt::Object* row = mail.get(i).asObject(); row && row->get("miMessageID").toUint32() == id) return row;
  }
  return nullptr;
}

int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// One kind of point the clock gives back: its value and recovery fields in the player record, where the
// server keeps the start of the running period, and the client variable of its period and the column of
// its cap in the level table.
struct Recovering {
  std::string_view value, sinceLast, periodStart, period, capColumn;
};
constexpr Recovering kSpirit{"miSpirit", "miLastRecoverSpiritDT", "spiritPeriodStart", "powerCD", "power"};
constexpr Recovering kEnergy{"miEnergy", "miLastRecoverEnergyDT", "energyPeriodStart", "energyCD", "energy"};

// A point per period below the cap, as the client counts them down: a period starts when the value drops
// below its cap and stands idle at the cap. The record then tells the seconds of the running period.
void recover(rt::Object& player, const Recovering& kind, int64_t period, int64_t cap, int64_t now) {
  int64_t value = wholeNumber(player.get(kind.value));
  const rt::Value started = player.get(kind.periodStart);
  int64_t start = started.isNullish() ? now - wholeNumber(player.get(kind.sinceLast)) : wholeNumber(started);
  start = std::min(start, now);
  if (value < cap) {
    const int64_t periods = (now - start) / period;
    if (periods > 0) {
      value = std::min(cap, value + periods);
      start += periods * period;
      player.set(kind.value, static_cast<double>(value));
    }
  }
  if (value >= cap) start = now;
  player.set(kind.periodStart, static_cast<double>(start));
  player.set(kind.sinceLast, static_cast<double>(now - start));
}

}  // namespace

void recoverPowerAndEnergy(DevServer& server) {
  rt::Object* player = playerOf(server);
  if (!player) return;
  const rt::Value level = tableRow(at(server.tables(), "userExp"), "lv", player->get("miLv").toNumber());
  // Without the level table the cap is unknown: the record stays as the sample has it.
  if (!level.isObject()) return;
  const model::ClientVarsConfigModel_ArrayLib table(rowObjects(at(server.tables(), "clientVarsConfig")));
  const model::progression::ClientVars vars(table);
  const int64_t now = nowSeconds();
  for (const Recovering* kind : {&kSpirit, &kEnergy}) {
    const int64_t period = vars.integer(kind->period);
    if (period <= 0) continue;
    recover(*player, *kind, period, wholeNumber(at(level, kind->capColumn)), now);
  }
}

void answerUser(DevServer& server) {
  DevServer* s = &server;
  // The poll carries the mail not delivered before: the client appends what it gets, so a mail sent twice
  // would stand twice in its inbox. A new entry into the game starts afresh, as the client has emptied its
  // lists then; a claimed mail comes again as done.
  struct Delivered {
    uint32_t entry = 0;
    std::set<uint32_t> ids;
  };
  auto delivered = std::make_shared<Delivered>();
  server.answer<net::CS_PACK_PLAYER_GET_MESSAGE_RQ, net::SC_PACK_PLAYER_GET_MESSAGE_RS>([s, delivered](const auto&, auto& rs) {
    if (delivered->entry != s->entries()) *delivered = {s->entries(), {}};
    auto rows = rt::Array::create();
    for (const rt::Value& owner : {at(s->sample(), "user"), at(s->sample(), "home")}) {
      const rt::Array& mail = arrayAt(owner, "mail");
      for (size_t i = 0; i < mail.size(); ++i)
        if (delivered->ids.insert(at(mail.get(i), "miMessageID").toUint32()).second) rows->push(mail.get(i));
    }
    rs.moMsgList = recordsOf<net::Stru_CL_MESSAGE>(*rows);
    rs.miCount = static_cast<uint32_t>(rs.moMsgList->size());
  });

  server.answer<net::CS_PACK_PLAYER_FINISH_MESSAGE_RQ, net::SC_PACK_PLAYER_FINISH_MESSAGE_RS>(
      [s](const auto& rq, auto& rs) {
        rt::Object* mail = mailOf(*s, rq.miMessageID);
        if (!mail || mail->get("miFinishState").toUint32() != 0) {
          rs.miResult = kNoSuchMessage;
          return;
        }
        mail->set("miFinishState", 1);
        const uint32_t kind = mail->get("miMessageType").toUint32();
        const bool award = kind == 1 || kind == 7 || (kind >= 8 && kind <= 12);
        if (!award) return;
        const rt::Array& values = arrayAt(at(s->sample(), "user"), "mailAward");
        rs.moAward = payValues(*s, values);
      });

  server.answer<net::CS_PACK_PLAYER_UPDATE_INFO_RQ, net::SC_PACK_PLAYER_UPDATE_INFO_RS>([s](const auto&, auto& rs) {
    rs.miPlayerInfoData->readObject(at(s->sample(), "player"));
  });

  server.answer<net::CS_PACK_CHANGE_NAME_RQ, net::SC_PACK_CHANGE_NAME_RS>([s](const auto& rq, auto& rs) {
    rt::Object* player = playerOf(*s);
    if (!player || rq.miStr.empty() || rq.miStr == player->get("mstrPlayerName").toString()) {
      rs.miResult = kBadName;
      return;
    }
    const rt::Value cost = at(at(s->sample(), "user"), "renameCost");
    const double price = cost.isNullish() ? static_cast<double>(kDefaultRenameCost) : cost.toNumber();
    if (player->get("miMoney").toNumber() < price) {
      rs.miResult = kIngotsShort;
      return;
    }
    player->set("miMoney", player->get("miMoney").toNumber() - price);
    player->set("mstrPlayerName", rq.miStr);
  });
}

}  // namespace devserver
