// The top-up result query: what the web orders booked on the sample player (ShopHttp.cpp).

#include "game/net/task.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Sample.h"

namespace devserver {

void answerShop(DevServer& server) {
  server.answer<game::net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ, game::net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>(
      [&server](const auto&, auto& rs) {
        const rt::Value player = at(server.sample(), "player");
        rs.miResult = 0;
        rs.miCurMoney = at(player, "miMoney").toUint32();
        rs.miAddMoney = at(player, "miRechargeValue").toUint32();
        rs.miMonthCardDays = static_cast<uint8_t>(at(at(server.sample(), "shop"), "monthCardDays").toUint32());
      });
}

}  // namespace devserver
