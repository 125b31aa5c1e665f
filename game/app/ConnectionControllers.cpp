/*
 * Builds the controllers around the server connection and wraps them for the start-up. The socket
 * has to be made before the version check, which finds it under the name "controlSocket", and the
 * version check is the one maker here that ends its stage through start.done. The tips controller
 * is also published in the frame's neighbours, where other controllers' hooks find it.
 */
#include "game/app/ConnectionControllers.h"

#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/HeldController.h"
#include "game/app/MainFrame.h"
#include "game/app/StartupControllers.h"
#include "game/control/ControlClientVersion.h"
#include "game/control/ControlMassage.h"
#include "game/control/ControlSocket.h"
#include "game/control/ControlTips.h"
#include "game/control/ITips.h"
#include "game/control/WebView.h"

namespace app {
namespace {

// Keeps the version check alive for the start-up and exposes its data version. The string is read
// from the check at each call, so it follows later changes, and is empty when there is no check.
class HeldVersionCheck : public ClientVersionCheck {
 public:
  explicit HeldVersionCheck(std::shared_ptr<game::control::ControlClientVersion> check) : check_(std::move(check)) {}
  std::string dataVersion() const override { return check_ ? check_->s_gv : std::string(); }
  const std::shared_ptr<game::control::ControlClientVersion>& check() const { return check_; }

 private:
  std::shared_ptr<game::control::ControlClientVersion> check_;
};

std::string startText(std::string_view code) { return ASLanguage::o().getStr(code); }

}  // namespace

std::shared_ptr<Controller> makeControlMassage(MainFrame&, ControllerStart&) {
  return std::make_shared<Held<game::control::ControlMassage>>(game::control::createControlMassage());
}

std::shared_ptr<Controller> makeControlSocket(MainFrame&, ControllerStart&) {
  game::control::ControlSocket::Hooks hooks;
  hooks.startText = startText;
  hooks.socketIdError = [] { AllData::getInstance().socketIdError(); };
  return std::make_shared<Held<game::control::ControlSocket>>(game::control::createControlSocket(std::move(hooks)));
}

std::shared_ptr<Controller> makeControlClientVersion(MainFrame& frame, ControllerStart& start) {
  // When the lookup finds no socket controller, the check is created with a null socket instead of
  // being skipped.
  auto socket = frame.controllerAs<Held<game::control::ControlSocket>>("controlSocket");
  game::control::ControlClientVersion::Hooks hooks;
  hooks.startText = startText;
  hooks.socketError = [](uint32_t code) { AllData::getInstance().socketError(code); };
  hooks.socketIdError = [] { AllData::getInstance().socketIdError(); };
  auto check = game::control::createControlClientVersion(socket ? socket->held() : nullptr, std::move(hooks));
  // Moving start.done leaves the start without it, and the shared pointer lets every copy of the
  // lambda refer to the one callback. If the check answers at once, the stage ends before this
  // function has returned the controller.
  auto held = std::make_shared<HeldVersionCheck>(check);
  // The check may answer at once; the stage's continuation is handed over before it starts.
  auto done = std::make_shared<OnceCallback<>>(std::move(start.done));
  // Asked at every start, offline too: a newer client stops the game whatever the mode.
  check->start([done] { (*done)(); });
  return held;
}

std::shared_ptr<Controller> makeControlTips(MainFrame& frame, ControllerStart&) {
  // The gain panel is the asset list's one "getPrizeResultView", made when first played.
  auto tips = game::control::createControlTips([]() -> std::shared_ptr<game::control::IGainPanel> {
    const rt::Value panel = frame::g::loader().asset().asset().getAssetClassObj("getPrizeResultView");
    auto* native = panel.asNative<rt::NativeObject>();
    // shared_from_this() makes the panel co-owned, so it does not hang on the local value. An
    // asset that is missing or is no IGainPanel gives null.
    return native ? std::dynamic_pointer_cast<game::control::IGainPanel>(native->shared_from_this()) : nullptr;
  });
  // Copied here before the move in the return below; in the other order the neighbour would be
  // left empty.
  frame.neighbours().tips = tips;
  return std::make_shared<Held<game::control::ControlTips>>(std::move(tips));
}

std::shared_ptr<Controller> makeWebView(MainFrame&, ControllerStart&) {
  return std::make_shared<Held<game::control::WebView>>(game::control::createWebView());
}

}  // namespace app
