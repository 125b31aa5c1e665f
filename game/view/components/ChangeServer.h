#pragma once
// ChangeServer: the debug dialog that picks the game server before the game starts ("view_changeServer").
// Start-up adds it to the root display only while the debug setting is on and goes on at the bridge
// "选择完毕服务器". Preset buttons only fill the fields; the go buttons store them; the close cross goes on
// with the settings as they stand.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"

namespace view::components {

class ChangeServer : public rt::Sprite, public ViewObject {
  RT_CLASS(ChangeServer, rt::Sprite, "view.components.ChangeServer")

 public:
  static std::shared_ptr<ChangeServer> create();
  ~ChangeServer() override;

  static constexpr const char* kPresetPort = "3000";

  // Text read as a number and cut to 32 bits unsigned; not a number gives 0.
  static uint32_t toUint32(const std::string& text);

  // The six buttons: bt1 to bt4, btGo, btGo2.
  void press(const std::string& name);
  const std::shared_ptr<DisplayButton>& button(const std::string& name) const;
  // Goes on without storing the fields: start-up waits for the chooser either way.
  void close();

 protected:
  ChangeServer() = default;

 private:
  void build();
  void onAdded();
  void go(bool offline);
  void leave();
  void listen(bool on);

  std::shared_ptr<rt::TextField> txIp_, txPort_, txMac_;
  std::array<std::shared_ptr<DisplayButton>, 6> buttons_;
  std::shared_ptr<DisplayButton> close_;
  rt::Function added_;
  bool listening_ = false;
};

}  // namespace view::components
