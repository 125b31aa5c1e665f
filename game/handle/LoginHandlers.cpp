/*
 * Decides which login's handlers are in force and gives the controllers a way into the static
 * handler modules. The registry holds the shell's object weakly, so dropping that object ends its
 * state, while an object made on demand is held strongly here. The overrides at the end forward to
 * the duel, guild war, user and award modules.
 */
#include "game/handle/LoginHandlers.h"

#include "engine/base/ClassWideState.h"
#include "engine/display/DisplayObject.h"
#include "game/handle/ArmyData.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/BangZhanManager.h"
#include "game/handle/GetFriendListCout.h"
#include "game/handle/PVPDataManager.h"
#include "game/handle/UserInfoManager.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/guild.h"

namespace handle {
namespace {

struct Current {
  // The newest handlers made; the shell owns them.
  std::weak_ptr<LoginHandlers> newest;
  // Handlers used with no shell around (made on demand).
  std::shared_ptr<LoginHandlers> aside;
};

Current& registry() {
  static Current c;
  return c;
}

// The aside object is moved out first and dies at the end of the function, when the registry is
// already blank, so a destructor that calls current() never meets a half-cleared registry.
void forgetAll() {
  auto aside = std::move(registry().aside);
  registry() = Current{};
}

}  // namespace

RT_CLASS_WIDE_STATE(forgetAll);

LoginHandlers::LoginHandlers(game::control::HandlerNeeds needs, ScreenParts parts)
    : needs_(std::move(needs)), parts_(std::move(parts)) {}

LoginHandlers::~LoginHandlers() = default;

std::shared_ptr<LoginHandlers> LoginHandlers::create(game::control::HandlerNeeds needs, ScreenParts parts) {
  std::shared_ptr<LoginHandlers> self(new LoginHandlers(std::move(needs), std::move(parts)));
  auto& r = registry();
  // Handlers of a new login replace any kept aside: their state belonged to nobody.
  auto aside = std::move(r.aside);
  r.newest = self;
  // Released only after `newest` names the new object, so destructors reaching for current() find
  // the new login.
  aside.reset();
  GetFriendListCout::installBridge();
  return self;
}

LoginHandlers& LoginHandlers::current() {
  auto& r = registry();
  // The lock ends with this call, so the returned reference lives only as long as the owner keeps
  // the object. Ask again instead of storing it.
  if (auto live = r.newest.lock()) return *live;
  if (!r.aside) {
    r.aside = std::shared_ptr<LoginHandlers>(new LoginHandlers({}, {}));
    r.newest = r.aside;
    GetFriendListCout::installBridge();
  }
  return *r.aside;
}

void LoginHandlers::storeOpponentArmy(uint32_t userId, std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> army) {
  auto entry = std::make_shared<ArmyData>();
  entry->userID = userId;
  entry->army = std::move(army);
  PVPDataManager::addArmyData(std::move(entry));
}

void LoginHandlers::fileDuelArmy(uint32_t userId, std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> army) {
  auto entry = PVPDataManager::getArmyDataByID(userId);
  if (!entry) {
    entry = std::make_shared<ArmyData>();
    entry->userID = userId;
    PVPDataManager::addArmyData(entry);
  }
  // An existing entry is refilled in place, whereas storeOpponentArmy() builds a new entry on each
  // call.
  entry->army = std::move(army);
}

void LoginHandlers::clearGuildWarInfo() { BangZhanManager::bangzhanInfo().reset(); }

game::net::SC_PACK_GUILD_FIGHTING_INFO_RS* LoginHandlers::guildWarInfo() { return BangZhanManager::bangzhanInfo().get(); }

void LoginHandlers::powerTimeOut() { UserInfoManager::getInstance().powerTimeOut(); }

void LoginHandlers::energyTimeOut() { UserInfoManager::getInstance().energyTimeOut(); }

void LoginHandlers::applyAward(const rt::Value& container, const std::shared_ptr<game::net::Stru_AWARD_INFO>& award) {
  auto* display = container.asNative<rt::DisplayObject>();
  if (!award || !display) return;
  handle::applyAward(*award, GainsPanel{.on = std::static_pointer_cast<rt::DisplayObject>(display->shared_from_this())});
}

}  // namespace handle
