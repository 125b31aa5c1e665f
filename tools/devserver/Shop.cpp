// The top-up result query: what the web orders booked on the sample player (ShopHttp.cpp).

#include "engine/value/Object.h"
#include "game/model/read_progress.h"
#include "game/model/rules/PlayerRecord.h"
#include "game/net/task.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {

void answerShop(DevServer& server) {
  server.answer<game::net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ, game::net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>(
      [&server](const auto&, auto& rs) {
        const rt::Value player = at(server.sample(), "player");
        // The total reaches its VIP level here, as the client raises it on this reply: the purchases the
        // level allows are then priced and limited by it.
        if (rt::Object* record = player.asObject()) {
          const model::VipLevelModel_ArrayLib vip(rowObjects(at(server.tables(), "vipLevel")));
          record->set("miVIPLv", static_cast<double>(model::rules::vipReached(
                                     vip, record->get("miVIPLv").toUint32(), record->get("miRechargeValue").toNumber())));
        }
        rs.miResult = 0;
        rs.miCurMoney = at(player, "miMoney").toUint32();
        rs.miAddMoney = at(player, "miRechargeValue").toUint32();
        rs.miMonthCardDays = static_cast<uint8_t>(at(at(server.sample(), "shop"), "monthCardDays").toUint32());
      });
}

}  // namespace devserver
