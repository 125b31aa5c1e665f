#pragma once
// The requests of the login road, one static operation each: the zone list, the zone groups, the zones of
// a group, the account login, the zone entry address, the role list, entering the game, the bag, the
// cards with the card team, the progress, and deleting a role. Each call keeps its own success and failure
// callbacks (two calls before a reply each hear their own outcome), goes through the request road and
// copies the reply into the player state, the settings and the zone store only once it is accepted.
//
// The login screen drives the road, calling each operation from the success callback of the one before.
//
// What the road needs of the controllers (the daily reset, the campaign progression, the quest engine) it
// reaches through the login's handlers (LoginHandlers), which the shell hands them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/model/system_account.h"

namespace app {
struct PromptOptions;
}
namespace game::net {
class SC_PACK_ACCOUNT_USER_LIST_RS;
class SC_PACK_PLAYER_PROGRESS_DATA_RS1;
}  // namespace game::net

namespace handle {

class LoginManager {
 public:
  using Callback = std::function<void()>;

  static void getServerZone(Callback success, Callback failure);
  static void getZoneGroupList(Callback success, Callback failure);
  static void getZoneList(std::function<void(uint32_t groupId)> success, Callback failure, uint32_t groupId);
  // Modes: 0 guest, 1 typed account, 2 and 3 account creation and guest binding, 5 password change,
  // 9 saved channel account.
  static void login(int32_t mode, int32_t platformId, const std::string& accountName, const std::string& password,
                    Callback success, Callback failure, const std::string& newPassword = "");
  static void getZoneEntry(Callback success, Callback failure);
  static void getRolelist(std::function<void(const game::net::SC_PACK_ACCOUNT_USER_LIST_RS&)> success,
                          Callback failure);
  static void enterGame(Callback success, Callback failure);
  static void getGoodsList(Callback success, Callback failure);
  static void getRoleCardList(Callback success, Callback failure);
  static void getCopyList(Callback success, Callback failure);
  // Who applies a progress reply: the login takes the sect and guild tasks and logs a task kind it does not
  // know; role creation takes the sect task only (a new role has no guild) and passes over the rest.
  enum class ProgressOf : uint8_t { Login, RoleCreation };
  // Copies a progress reply with result 0 into the stores: stage progress, task states, the daily tasks.
  // Role creation asks for the progress itself and applies it here.
  static void applyProgress(const game::net::SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply,
                            ProgressOf of = ProgressOf::Login);
  static void sendDelRole(uint32_t userId, Callback success, Callback failure);
  // The first saved account, or none.
  static std::optional<model::UserAccount> getLocalAccount();
};

}  // namespace handle
