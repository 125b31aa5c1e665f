#pragma once
// ControlSocketStru: the player record applier behind the bridge "Socket.处理特定块". The enter-game,
// role-creation and player-update replies hand it their decoded player record; it copies the record into
// the user model (the level rules run inside the setters), names the first saved account after the role,
// saves the settings, restarts the spirit and energy refill count-downs, raises the VIP level from the
// top-up total and tells the quest engine ("数据.充值总元宝变化"). Any other argument is ignored.
//
// EXAMPLE:
//   auto applier = ControlSocketStru::create(hooks);
//   g::event().runEventBridge("Socket.处理特定块", reply.moPlayerInfo->getObj());

#include <functional>
#include <memory>

#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "game/control/TableSource.h"
#include "game/net/player.h"

namespace game::control {

class ControlSocketStru : public rt::NativeObject {
  RT_CLASS(ControlSocketStru, rt::NativeObject, "system.ControlSocketStru")

 public:
  struct Hooks {
    TableSource read;
    // Writes the settings object (the start-up controller's sysSave); skipped when unset.
    std::function<void()> sysSave;
    // The refill count-downs, started in this order; skipped when unset.
    std::function<void()> powerTimeOut;
    std::function<void()> energyTimeOut;
  };

  // Registers the bridge for the life of the instance.
  static std::shared_ptr<ControlSocketStru> create(Hooks hooks);
  explicit ControlSocketStru(Hooks hooks);
  ~ControlSocketStru() override;

  // A bridge argument: applied when it is a player record (an object holding every field of one).
  void apply(const rt::Value& record);
  void getPLAYER_DISPLAY_INFO(const game::net::Stru_PLAYER_DISPLAY_INFO& record);

  static bool isPlayerRecord(const rt::Value& value);

 private:
  Hooks hooks_;
};

}  // namespace game::control
