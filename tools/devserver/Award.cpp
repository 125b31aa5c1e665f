// Crediting what an answer pays: every value of an award the server sends moves the stored player (or his
// guild) exactly as the client's award application moves what it shows, so the next login hands back what
// the player was told he got.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Numbers.h"
#include "engine/value/Object.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/PlayerRecord.h"
#include "game/model/rules/ValueKinds.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/net/card.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// Experience past the level's need carries the player up, as the client carries what it shows: the levels
// the user-experience table's needs reach, the rest kept; a new level refills its energy up to its cap.
void levelUp(rt::Value& sample, const rt::Value& tables, uint32_t user, rt::Object& player) {
  auto tree = rt::Object::create();
  tree->set("userExp", rt::Value(rowObjects(at(tables, "userExp"))));
  const model::ReadModel read(tree);
  const int64_t level = wholeNumber(player.get("miLv"));
  const auto carry = model::rules::carryExperience(static_cast<int32_t>(level),
                                                   rt::clampedWholeNumber<int32_t>(player.get("miExp").toNumber()), read);
  player.set("miExp", static_cast<double>(carry.exp));
  if (carry.level == level) return;
  player.set("miLv", static_cast<double>(carry.level));
  if (const auto row = read.userExp().getItem("lv", static_cast<double>(carry.level)))
    player.set("miEnergy", static_cast<double>(model::rules::addUpToCap(wholeNumber(player.get("miEnergy")),
                                                                        row->up_energy(), row->energy())));
  // The role list shows the level too.
  if (rt::Array* roles = sample.asObject() ? sample.asObject()->get("roles").asArray() : nullptr)
    for (size_t i = 0; i < roles->size(); ++i)
      if (rt::Object* role = roles->get(i).asObject(); role && role->get("miUserID").toUint32() == user)
        role->set("miUserLv", static_cast<double>(carry.level));
}

}  // namespace

void creditValue(DevServer& server, uint32_t kind, int64_t amount) {
  creditValue(server.sample(), server.tables(), kind, amount, server.user());
}

void creditValue(rt::Value& sample, const rt::Value& tables, uint32_t kind, int64_t amount, uint32_t user) {
  namespace rules = model::rules;
  const rules::ValueKind* row = rules::valueKind(kind);
  if (!row) return;
  rt::Object* holder = row->holder == rules::ValueHolder::Player ? at(sample, "player").asObject()
                       : at(at(sample, "guild"), row->holder == rules::ValueHolder::Member ? "member" : "guild")
                             .asObject();
  if (!holder) return;
  std::optional<int64_t> cap;
  if (row->cap) {
    const model::ClientVarsConfigModel_ArrayLib table(rowObjects(at(tables, "clientVarsConfig")));
    cap = model::progression::ClientVars(table).integer(*row->cap);
  }
  const int64_t now = wholeNumber(holder->get(row->stored));
  holder->set(std::string(row->stored), static_cast<double>(rules::creditedValue(*row, now, amount, cap)));
  if (row->kind == rules::GoodsType::EXP) levelUp(sample, tables, user, *holder);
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
