/*
 * Tracks which player the re-submission serves and polls for the named handler that receives the
 * receipts. A login reported by followLogin is the cue to search; find then either returns the
 * handler or keeps a single interval that runs the retry later. A logout zeroes both ids and stops
 * that interval.
 */
#include "game/ane/Resubmission.h"

#include "engine/app/FrameLoop.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"

namespace ane {
namespace {

std::optional<rt::Function> published(const std::string& name) {
  const rt::Value named = frame::g::bridge().getObjByName(name, false);
  if (const rt::Function* handler = named.asFunction()) return *handler;
  return std::nullopt;
}

}  // namespace

std::optional<rt::Function> ReceiptHandlerWait::find(std::string_view name, std::function<void()> retry) {
  const std::string key(name);
  if (auto handler = published(key)) {
    wait_.reset();
    return handler;
  }
  // An active wait is left alone, even when this call asks for another name.
  if (!wait_.active() && frame::g::loopOrNull()) {
    wait_ = frame::g::loop().setInterval(kPollMs, [this, key, retry = std::move(retry)] {
      if (!published(key)) return;
      // The retry may look again at once: this wait is over first.
      const auto again = retry;
      // The copy in `again` is needed because reset may destroy this closure together with its
      // captured retry.
      wait_.reset();
      again();
    });
  }
  return std::nullopt;
}

bool followLogin(uint32_t& accountId, uint32_t& gameUserId, ReceiptHandlerWait& wait, const AdapterLog& log) {
  const auto& info = app::AllData::getInstance().info();
  const uint32_t account = info.accountID();
  const uint32_t role = info.user().id();
  if (account == 0 || role == 0) {
    accountId = gameUserId = 0;
    wait.reset();
    return false;
  }
  log.user("检测自动补单是否已经启用");
  // After a logout both ids are 0, so a login as 5/9 returns true; asking again with 5/9 returns
  // false.
  if (account != accountId && role != gameUserId) {
    accountId = account;
    gameUserId = role;
    return true;
  }
  log.user("未启动 accountId : " + std::to_string(account) + " gameUserId : " + std::to_string(role));
  return false;
}

}  // namespace ane
