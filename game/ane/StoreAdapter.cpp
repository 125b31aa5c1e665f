/*
 * Small helpers through which the store adapters reach the game, and the readers for their loosely
 * typed arguments. The game side is reached by event keys, ANE_RUN and prompts, so no adapter
 * state changes here.
 */
#include "game/ane/StoreAdapter.h"

#include <cmath>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/ane/ANE_RUN.h"
#include "game/ane/AneKeys.h"
#include "game/app/Prompts.h"

namespace ane {

StoreAdapter::StoreAdapter(std::string kind, std::string tag) : log_(std::move(tag)), kind_(std::move(kind)) {}

void StoreAdapter::askTopUp() const { frame::g::event().runEventBridge(keys::kTopUpQueryTimer); }

void StoreAdapter::openLoginWindow() const { frame::g::event().runEventBridge(keys::kPopWindow, keys::kLoginView); }

void StoreAdapter::storeAccount(const std::string& userId, const std::string& proof) const {
  ANE_RUN::pushUserInfo(userId, proof);
}

void StoreAdapter::clearAccount() const { ANE_RUN::clearUserInfo(); }

void StoreAdapter::closableAlert(const std::string& title, const std::string& text, const std::string& button) {
  app::PromptOptions o;
  o.title = title;
  o.windowTitle = title;
  o.content = text;
  o.canClose = true;
  // With an empty button text `exit` stays unset.
  if (!button.empty()) o.exit = app::PromptButton{button, nullptr};
  app::showPrompt(o);
}

std::string StoreAdapter::textArg(rt::Args args, size_t i) {
  return i < args.size() && !args[i].isNullish() ? args[i].toString() : std::string();
}

// NaN and infinity, such as from a text that is no number, also give the fallback.
double StoreAdapter::numberArg(rt::Args args, size_t i, double fallback) {
  if (i >= args.size() || args[i].isNullish()) return fallback;
  const double v = args[i].toNumber();
  return std::isfinite(v) ? v : fallback;
}

int64_t StoreAdapter::intArg(rt::Args args, size_t i, int64_t fallback) {
  const double v = numberArg(args, i, static_cast<double>(fallback));
  // The bound lies below the int64_t limit of about 9.22e18, so the cast is always defined.
  // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (v >= 9.0e18 || v <= -9.0e18) return fallback;
  return static_cast<int64_t>(std::trunc(v));
}

}  // namespace ane
