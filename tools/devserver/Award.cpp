// Crediting what an answer pays: every value of an award the server sends moves the stored player (or his
// guild) exactly as the client's award application moves what it shows, so the next login hands back what
// the player was told he got.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/value/Object.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/PlayerRecord.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/net/card.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

struct Field {
  std::string_view holder;  // "player", or the guild's "member" or "guild"
  std::string_view name;
  std::string_view cap;  // the client variable an award stops at, or ""
};

// The record field a value kind moves, as the client's award application reads the kinds; {} for a kind it
// passes over.
Field fieldOf(uint32_t kind) {
  switch (kind) {
    case 4: return {"player", "miGold", ""};
    case 10: return {"player", "miMoney", ""};
    case 11: return {"player", "miReputation", ""};
    case 12: return {"player", "miHonour", ""};
    case 14: return {"player", "miFriendPT", ""};
    case 15: return {"player", "miSpirit", model::progression::vars::kPowerMax.name};
    case 16: return {"player", "miEnergy", model::progression::vars::kEnergyMax.name};
    case 17: return {"player", "miExp", ""};
    case 13: return {"guild", "miGuildMoney", ""};
    case 24: return {"member", "miGuildGold", ""};
    case 25: return {"member", "miUserContribute", ""};
    default: return {};
  }
}

constexpr uint32_t kExperience = 17;

// Experience past the level's need carries the player up, as the client carries what it shows: the levels
// the user-experience table's needs reach, the rest kept; a new level refills its energy up to its cap.
void levelUp(DevServer& server, rt::Object& player) {
  auto tree = rt::Object::create();
  tree->set("userExp", rt::Value(rowObjects(at(server.tables(), "userExp"))));
  const model::ReadModel read(tree);
  const int64_t level = wholeNumber(player.get("miLv"));
  const auto carry = model::rules::carryExperience(static_cast<int32_t>(level), player.get("miExp").toInt32(), read);
  player.set("miExp", static_cast<double>(carry.exp));
  if (carry.level == level) return;
  player.set("miLv", static_cast<double>(carry.level));
  if (const auto row = read.userExp().getItem("lv", static_cast<double>(carry.level)))
    player.set("miEnergy", static_cast<double>(model::rules::addUpToCap(wholeNumber(player.get("miEnergy")),
                                                                        row->up_energy(), row->energy())));
  // The role list shows the level too.
  if (rt::Array* roles = server.sample().asObject() ? server.sample().asObject()->get("roles").asArray() : nullptr)
    for (size_t i = 0; i < roles->size(); ++i)
      if (rt::Object* role = roles->get(i).asObject(); role && role->get("miUserID").toUint32() == server.user())
        role->set("miUserLv", static_cast<double>(carry.level));
}

}  // namespace

void creditValue(DevServer& server, uint32_t kind, int64_t amount) {
  const Field field = fieldOf(kind);
  if (field.name.empty()) return;
  rt::Object* holder = field.holder == "player" ? at(server.sample(), "player").asObject()
                                                : at(at(server.sample(), "guild"), field.holder).asObject();
  if (!holder) return;
  const int64_t now = wholeNumber(holder->get(field.name));
  int64_t next = now + amount;
  if (!field.cap.empty()) {
    const model::ClientVarsConfigModel_ArrayLib table(rowObjects(at(server.tables(), "clientVarsConfig")));
    next = model::rules::addUpToCap(now, amount, model::progression::ClientVars(table).integer(field.cap));
  }
  holder->set(std::string(field.name), static_cast<double>(std::max<int64_t>(0, next)));
  if (kind == kExperience) levelUp(server, *holder);
}

void creditValues(DevServer& server, const net::Stru_AWARD_INFO& award) {
  for (const auto& value : *award.moAwardValueList)
    if (value) creditValue(server, value->miChgPropertyType, value->miTargetValue);
}

std::shared_ptr<net::Stru_AWARD_INFO> payAward(DevServer& server, const rt::Value& award, int64_t times) {
  auto record = std::make_shared<net::Stru_AWARD_INFO>();
  if (times > 0) record->moAwardValueList = recordsOf<net::Stru_ACTION_PROPERTY_CHG>(arrayAt(award, "moAwardValueList"));
  for (auto& value : *record->moAwardValueList)
    value->miTargetValue = static_cast<int32_t>(std::clamp<int64_t>(int64_t{value->miTargetValue} * times, INT32_MIN, INT32_MAX));
  record->miAwardValueCount = static_cast<uint8_t>(record->moAwardValueList->size());
  creditValues(server, *record);
  return record;
}

std::shared_ptr<net::Stru_AWARD_INFO> payValues(DevServer& server, const rt::Array& values) {
  auto award = rt::Object::create();
  award->set("moAwardValueList", rt::Value(std::make_shared<rt::Array>(values)));
  return payAward(server, rt::Value(award));
}

}  // namespace devserver
