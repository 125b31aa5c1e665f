/*
 * Carries a battle fetch from a bridge call to its success or failure callback. The bridge
 * function calls run(), which publishes the fetch key, stores the two callbacks and calls start();
 * the fetch then ends through complete() or failed(). Request faults are sorted in fetchFault(),
 * which picks the hook to inform and in nearly all cases leads to failed(). With callbacksOnce_
 * set, both callbacks are dropped as soon as either ending is reached.
 */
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

// The bridge function holds only a weak pointer, so a call after the fetcher is gone does nothing.
// A missing argument, or one that is no function, becomes an empty callback.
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
  })).release();
  registered_ = true;
}

// The flag is cleared first, so a second call, or one without registration, does nothing.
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
  // Copied and cleared before the call, so that a callback which starts another run does not have
  // its new callbacks wiped afterwards. The connection is closed only once the callback has
  // returned.
  rt::Function done = done_;
  if (callbacksOnce_) done_ = failed_ = rt::Function();
  if (done) done();
  closeConnection();
}

// `mayHaveBegun` is passed on to the failure callback; true means the server may have started the
// fight although no usable reply came.
void BattleFetcher::failed(bool mayHaveBegun) {
  // No battle follows: nothing may go on waiting for its end (the daily reset, the polls).
  info_.game().setInGame(false);
  rt::Function fail = failed_;
  if (callbacksOnce_) done_ = failed_ = rt::Function();
  const rt::Value said[] = {rt::Value(mayHaveBegun)};
  if (fail) fail(rt::Args(said, 1));
}

void BattleFetcher::socketError(uint32_t code) {
  if (hooks_.socketError) hooks_.socketError(code);
}

const ::model::ReadModel* BattleFetcher::read() const { return hooks_.read ? hooks_.read() : nullptr; }

// The error hook runs before the failure callback here; a refusal in fetchRemainingRounds() runs
// them the other way round.
void BattleFetcher::refuseStart(uint32_t code) {
  socketError(code);
  failed();
}

void BattleFetcher::unusableReply() {
  if (hooks_.unusableReplyAlert) hooks_.unusableReplyAlert();
  failed();
}

void BattleFetcher::fetchFault(const RequestFault& fault, std::string_view wrongIdLine, std::string_view replyName,
                               const std::function<void(uint32_t)>& onRefused) {
  // Checked before all other faults. This branch skips failed(), so the failure callback is not
  // run and stays stored.
  if (reactToWrongId(fault, this, wrongIdLine, hooks_.socketIdError)) {
    // The session has ended under the login window: nothing of the fight may follow, not even a retry.
    info_.game().setInGame(false);
  } else if (fault.refused()) {
    // A given handler replaces refuseStart() entirely, so it has to call failed() itself if the
    // fetch is to end.
    if (onRefused) {
      onRefused(fault.result);
    } else {
      refuseStart(fault.result);
    }
  } else if (fault.outcomeUnknown()) {
    // Its costs may have been taken and the fight begun: said once, instead of the connection's words.
    if (fault.why == RequestFailure::ShortBody)
      frame::g::log().pushLog(this, frame::LogType::_ErrorLog, "战斗回复不完整: " + std::string(replyName));
    if (hooks_.outcomeUnknown) hooks_.outcomeUnknown();
    // The only branch that passes true, because the request may have taken effect.
    failed(true);
  } else if (fault.changeNeverSent()) {
    if (hooks_.connectFailed) hooks_.connectFailed();
    failed();
  } else if (fault.why == RequestFailure::ShortBody) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog, "战斗回复不完整: " + std::string(replyName));
    unusableReply();
  } else {
    failed();  // the connection has shown its alert
  }
}

// Appends one reply to the published fight and then hands over to `onAdded`. It does not call
// complete() itself, so finishing the fetch is left to that callback.
void BattleFetcher::fetchRemainingRounds(std::function<void(const std::shared_ptr<game::model::BattleModel>&)> onAdded) {
  fetch(
      std::make_shared<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ>(), kRoundFetch, "获取战斗小包，包ID没有对应上",
      [this, onAdded = std::move(onAdded)](net::SC_PACK_PLAYER_COMBAT_ROUND_RS& rs) {
        auto battle = publishedBattle();
        // Without a published fight the rounds have nowhere to go, so the reply is treated as an
        // incomplete one. Both ids passed are the reply's own, so they cannot differ.
        if (!battle) {
          fetchFault(RequestFault{RequestFailure::ShortBody, 0, rs.bagID(), rs.bagID()}, {}, rs.className(), {});
          return;
        }
        addRounds(*battle, rs);
        if (onAdded) onAdded(battle);
      },
      [this](uint32_t code) {
        failed();
        socketError(code);
      });
}

}  // namespace game::control
