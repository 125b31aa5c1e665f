/*
 * Takes a decoded player record from the bridge, checks that it has the record's fields and writes
 * it into the models. The handler set up by create passes its first argument to apply, which
 * filters and decodes it, and getPLAYER_DISPLAY_INFO then makes the updates in a fixed order, with
 * the top-up event and the log line last.
 */
#include "game/control/ControlSocketStru.h"

#include <string>
#include <vector>

#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/control/ControlKeys.h"
#include "game/model/BoundView.h"
#include "game/model/info_user.h"
#include "game/model/rules/FromServer.h"
#include "game/model/system_account.h"
#include "game/model/system_root.h"

namespace game::control {
namespace {

// The field names of the record, as its object view spells them.
const std::vector<std::string>& recordFields() {
  // Built once from a default record, so the check follows the struct's own fields.
  static const std::vector<std::string> fields = game::net::Stru_PLAYER_DISPLAY_INFO().getObj().asObject()->keys();
  return fields;
}

}  // namespace

std::shared_ptr<ControlSocketStru> ControlSocketStru::create(Hooks hooks) {
  auto self = std::make_shared<ControlSocketStru>(std::move(hooks));
  std::weak_ptr<ControlSocketStru> weak = self;
  // The closure holds a weak pointer: it does not keep the instance alive and does nothing once it
  // is gone.
  frame::g::event().addEventBridge(rt::Value(self), keys::kPlayerRecord, rt::makeFunction([weak](rt::Args args) {
    if (auto s = weak.lock(); s && args.size() > 0) s->apply(args[0]);
  })).release();
  return self;
}

ControlSocketStru::ControlSocketStru(Hooks hooks) : hooks_(std::move(hooks)) {}

ControlSocketStru::~ControlSocketStru() = default;

bool ControlSocketStru::isPlayerRecord(const rt::Value& value) {
  const rt::Object* o = value.asObject();
  if (!o) return false;
  // Only presence is tested, so extra fields pass and a missing one rejects the whole record.
  for (const auto& field : recordFields())
    if (!o->has(field)) return false;
  return true;
}

void ControlSocketStru::apply(const rt::Value& record) {
  if (!isPlayerRecord(record)) return;
  game::net::Stru_PLAYER_DISPLAY_INFO decoded;
  decoded.readObject(record);
  getPLAYER_DISPLAY_INFO(decoded);
}

void ControlSocketStru::getPLAYER_DISPLAY_INFO(const game::net::Stru_PLAYER_DISPLAY_INFO& record) {
  model::SystemModel sys(model::namedObject("allSys").objectRef(), "allSys", "");
  auto accounts = sys.userAccountList().getAll();
  // The name is set before sysSave runs; with no saved account this step is skipped.
  if (!accounts.empty()) accounts.front().setPlayerName(record.mstrPlayerName);
  if (hooks_.sysSave) hooks_.sysSave();

  model::UserModel user(nullptr, "allInfo", "user");
  model::rules::copyPlayerDisplay(user, record, hooks_.read());
  if (hooks_.powerTimeOut) hooks_.powerTimeOut();
  if (hooks_.energyTimeOut) hooks_.energyTimeOut();

  frame::g::event().runEventBridge(keys::kTopUpTotalChanged);
  // The level is read after the bridge has run, so the line shows what its handlers left.
  frame::g::log().pushLog(this, frame::LogType::_UserAction,
                          "通过元宝计算,设置玩家VIP等级为:" + std::to_string(user.vip()));
}

}  // namespace game::control
