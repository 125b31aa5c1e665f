#include "game/control/BattleFetcher.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/BattleFetch.h"
#include "game/model/info_copy.h"
#include "game/net/combat.h"
#include "lib/data/CustomByteArray.h"

namespace game::control {

BattleFetcher::BattleFetcher(::model::InfoModel info, ::model::SystemModel sys, FetchHooks hooks, std::string_view key,
                             bool callbacksOnce)
    : info_(std::move(info)), sys_(std::move(sys)), hooks_(std::move(hooks)), key_(key), callbacksOnce_(callbacksOnce) {}

BattleFetcher::~BattleFetcher() = default;

void BattleFetcher::registerBridge() {
  std::weak_ptr<BattleFetcher> weak = sharedAs(this);
  frame::g::event().addEventBridge(rt::Value(sharedAs(this)), key_, rt::makeFunction([weak](rt::Args args) {
    auto self = weak.lock();
    if (!self) return;
    auto fn = [&](size_t i) {
      const rt::Function* f = i < args.size() ? args[i].asFunction() : nullptr;
      return f ? *f : rt::Function();
    };
    self->run(fn(0), fn(1));
  }));
  registered_ = true;
}

void BattleFetcher::destroy() {
  if (!registered_) return;
  registered_ = false;
  frame::g::event().removeEventBridge(rt::Value(sharedAs(this)));
}

void BattleFetcher::run(const rt::Function& done, const rt::Function& failedFn) {
  publishFetchKey(key_);
  done_ = done;
  failed_ = failedFn;
  start();
}

void BattleFetcher::complete() {
  rt::Function done = done_;
  if (callbacksOnce_) done_ = failed_ = rt::Function();
  if (done) done();
  closeConnection();
}

void BattleFetcher::failed() {
  // No battle follows: nothing may go on waiting for its end (the daily reset, the polls).
  info_.game().setInGame(false);
  rt::Function fail = failed_;
  if (callbacksOnce_) done_ = failed_ = rt::Function();
  if (fail) fail();
}

void BattleFetcher::wrongId(std::string_view line, uint32_t id, uint32_t expected) {
  frame::g::log().pushLog(this, frame::LogType::_ErrorLog,
                          std::string(line) + std::to_string(id) + "!=" + std::to_string(expected));
  if (hooks_.socketIdError) hooks_.socketIdError();
  failed();
}

void BattleFetcher::truncated(std::string_view what) {
  frame::g::log().pushLog(this, frame::LogType::_ErrorLog, "战斗回复不完整: " + std::string(what));
  failed();
}

void BattleFetcher::socketError(uint32_t code) {
  if (hooks_.socketError) hooks_.socketError(code);
}

const ::model::ReadModel* BattleFetcher::read() const { return hooks_.read ? hooks_.read() : nullptr; }

std::shared_ptr<game::model::BattleModel> BattleFetcher::addRemainingRounds(uint32_t id, lib::CustomByteArray& body) {
  constexpr uint32_t kRoundReply = net::SC_PACK_PLAYER_COMBAT_ROUND_RS::ID;
  if (id != kRoundReply) {
    wrongId("获取战斗小包，包ID没有对应上", id, kRoundReply);
    return nullptr;
  }
  net::SC_PACK_PLAYER_COMBAT_ROUND_RS rs;
  const bool whole = decodeReply(body, rs);
  if (rs.miResult != 0) {
    failed();
    socketError(rs.miResult);
    return nullptr;
  }
  auto battle = publishedBattle();
  if (!whole || !battle) {
    truncated(rs.className());
    return nullptr;
  }
  addRounds(*battle, rs);
  return battle;
}

void BattleFetcher::send(std::shared_ptr<net::SocketRequest> request,
                         std::function<void(uint32_t, lib::CustomByteArray&)> onReply) {
  std::weak_ptr<BattleFetcher> weak = sharedAs(this);
  sendRequest(
      std::move(request),
      [weak, onReply = std::move(onReply)](uint32_t id, lib::CustomByteArray& body) {
        if (weak.lock()) onReply(id, body);
      },
      [weak] {
        if (auto self = weak.lock()) self->failed();
      },
      kFetchFlags);
}

}  // namespace game::control
