#pragma once
// RoleCreation: the requests of the role-creation window, apart from its pixels: the random name, the name
// check, the creation request and its reply (the player record, line-up, cards and items go into the
// models), the progress request and the hand-over "场景.角色数据获取完毕".
//
// The window closes when the creation reply arrives, before the progress is asked for, so every ending of
// the progress request is told to the player under a locked alert: a failure or a refusal offers a retry, a
// reply of another id sends the player back to the login window. The player is never left on a bare stage.
//
// EXAMPLE:
//   auto creation = RoleCreation::create(windowValue);
//   creation->rollName([field](const std::string& name) { field->setText(name); });
//   creation->create(field->text(), selection);

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "game/handle/Request.h"
#include "game/view/ViewObject.h"

namespace app {
struct PromptOptions;
}
namespace lib {
class CustomByteArray;
}

namespace game::net {
class SC_PACK_PLAYER_CREATE_RS;
class SC_PACK_PLAYER_PROGRESS_DATA_RS1;
}  // namespace game::net

namespace view::login {

class RoleCreation : public rt::NativeObject, public ViewObject {
  RT_CLASS(RoleCreation, rt::NativeObject, "view.login.RoleCreation")

 public:
  enum class State { Choosing, Creating, Progress, HandedOver };

  struct Hooks {
    // The framework alert (the kit's by default).
    std::function<void(const app::PromptOptions&)> alert;
  };

  // `window` gives what the creation reply closes (the window owns this, so it is not held here).
  using WindowOf = std::function<rt::Value()>;
  static std::shared_ptr<RoleCreation> create(WindowOf window, Hooks hooks = {});
  RoleCreation(WindowOf window, Hooks hooks);

  // Asks the server for a random name; `fill` gets it when the reply succeeds.
  void rollName(std::function<void(const std::string& name)> fill);
  // Checks the typed name and sends the creation; false (after the rule's alert) when the name is refused
  // or the program runs offline.
  bool create(const std::string& typedName, uint16_t selection);

  State state() const { return state_; }

  // The reply handlers, public for the tests that feed them directly.
  void onCreated(game::net::SC_PACK_PLAYER_CREATE_RS& rs);
  void onCreateRefused(const handle::RequestFault& fault);
  void onProgress(game::net::SC_PACK_PLAYER_PROGRESS_DATA_RS1& rs);
  void onProgressRefused(const handle::RequestFault& fault);

 private:
  void sendCopy();
  void progressFailed(const std::string& text);
  void lockedAlert(const std::string& text, std::function<void()> action);
  void alertText(std::string_view textId);

  WindowOf window_;
  Hooks hooks_;
  State state_ = State::Choosing;
};

}  // namespace view::login
