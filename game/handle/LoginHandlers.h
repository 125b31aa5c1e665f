#pragma once
// LoginHandlers: the data handlers of one login as one object. It keeps what each handler holds for the
// player (caches, cool-downs, callback slots, timers), implements what the controllers use of the
// handlers, and reaches the controllers the shell hands in. The shell owns it and drops it when the next
// player logs in, so nothing of a player outlives his login.
//
// The handlers' operations stay static (screens call them by name); they find their state in the
// handlers of the login in progress (current()): the newest one alive, or one kept aside for handlers used
// on their own (tests, tools), which the framework's reset drops.
//
// EXAMPLE (the shell):
//   auto handlers = handle::LoginHandlers::create(needs, {.sweepCheckBox = makeTickBox, .alert = showAlert});
//   handlers->storeOpponentArmy(userId, army);    // what ControlPK's reply gives
//   handlers.reset();                            // the next login: every handler starts empty

#include <functional>
#include <memory>
#include <unordered_map>

#include "game/control/HandlerSlots.h"
#include "game/handle/FastFightManager.h"

namespace app {
struct PromptOptions;
}

namespace handle {

// The controls of the screen layer the handlers show.
struct ScreenParts {
  // The sweep confirmation's "don't ask again" box, made on first use.
  std::function<SweepCheckBox()> sweepCheckBox;
  // The login road's alerts (the kit's prompt when none is given).
  std::function<void(const app::PromptOptions&)> alert;
};

class LoginHandlers final : public game::control::LoginHandlers {
 public:
  static std::shared_ptr<LoginHandlers> create(game::control::HandlerNeeds needs = {}, ScreenParts parts = {});
  ~LoginHandlers() override;
  LoginHandlers(const LoginHandlers&) = delete;
  LoginHandlers& operator=(const LoginHandlers&) = delete;

  // The handlers of the login in progress.
  static LoginHandlers& current();

  const game::control::HandlerNeeds& needs() const { return needs_; }
  const ScreenParts& parts() const { return parts_; }

  // What one handler keeps for this login, made on first use. A handler names its own state type (one
  // in its source file's unnamed namespace), so no two handlers share an entry.
  template <typename T>
  T& state() {
    auto& slot = states_[key<T>()];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  // Puts one handler's state back to its start.
  template <typename T>
  void drop() {
    auto it = states_.find(key<T>());
    if (it == states_.end()) return;
    auto gone = std::move(it->second);  // its destructor may reach other handlers
    states_.erase(it);
  }

  void storeOpponentArmy(uint32_t userId, std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> army) override;
  void fileDuelArmy(uint32_t userId, std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> army) override;
  void clearGuildWarInfo() override;
  game::net::SC_PACK_GUILD_FIGHTING_INFO_RS* guildWarInfo() override;
  void powerTimeOut() override;
  void energyTimeOut() override;
  void applyAward(const rt::Value& container, const std::shared_ptr<game::net::Stru_AWARD_INFO>& award) override;

 private:
  LoginHandlers(game::control::HandlerNeeds needs, ScreenParts parts);

  game::control::HandlerNeeds needs_;
  ScreenParts parts_;
  // One address per state type. Not the type's name: the unnamed namespaces of two files give their
  // `State`s the same name under some compilers, and their entries would be mixed up.
  template <typename T>
  static const void* key() {
    static const char tag = 0;
    return &tag;
  }

  std::unordered_map<const void*, std::shared_ptr<void>> states_;
};

}  // namespace handle
