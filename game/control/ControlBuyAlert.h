#pragma once
// ControlBuyAlert: the catalogue of the game's shared prompts. Screens ask for one by name through
// "场景.购买提示" (name first, then the prompt's arguments); the catalogue fills a new shared alert and
// remembers it under the prompt's field, so the prompt's buttons, and later calls, act on the newest one.
// Most prompts are rows of the table in BuyAlertCatalogue.h; the purchases of power, energy, card-bag slots
// and guild-war fights, and the prompts that act on other prompts, are handlers here.
//
// EXAMPLE:
//   auto shown = g::event().runEventBridge("场景.购买提示", "strengthenForbid", rt::Value(okFunction));
//   rt::Value alert = shown.empty() ? rt::Value() : shown[0];   // close it with "onCancel"
//
// A purchase changes the player's record only on a successful reply (or at once offline). A name that is no
// prompt, a missing alert window or a missing table row is logged and shows nothing more than the failure
// alert; nothing is ever looked up by reflection.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "game/control/BuyAlertCatalogue.h"
#include "game/control/Request.h"
#include "game/control/SocketItem.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_root.h"
#include "game/net/Record.h"
#include "game/net/guild.h"

namespace game::net {
class SC_PACK_PLAYER_BOUGHT_RS;
}  // namespace game::net

namespace game::control {

// What a prompt puts on the shared alert: texts already looked up, then the closing rule and the buttons.
struct AlertButton {
  std::string labelId;
  rt::Function handler;
};
struct AlertLayout {
  std::string title;
  std::string content;
  bool clickClose = false;
  std::vector<AlertButton> buttons;
  bool closeButtonVisible = true;
};

class ControlBuyAlert : public rt::NativeObject {
  RT_CLASS(ControlBuyAlert, rt::NativeObject, "system.ControlBuyAlert")

 public:
  using BoughtType = game::control::BoughtType;
  static constexpr uint32_t kBoughtReplyId = 86;
  static constexpr uint32_t kGuildBuyReplyId = 183;
  static constexpr uint8_t kGuildWarFight = 4;
  static constexpr int32_t kGuildWarFightMax = 3;

  struct Hooks {
    // Opens a new shared alert laid out as asked and returns it, or null when none can be had.
    std::function<rt::Value(const AlertLayout&)> showAlert;
    // The configuration tables, or null before they are built.
    std::function<std::shared_ptr<model::ReadModel>()> read;
    // The guild-war state of the last query, or null when it was never fetched.
    std::function<net::SC_PACK_GUILD_FIGHTING_INFO_RS*()> guildWarInfo;
    // The result-code alert and the foreign-reply alert of the global root.
    std::function<void(uint32_t result)> socketError;
    std::function<void()> socketIdError;
    // A purchase whose answer was lost: it may have gone through (AllData.outcomeUnknown).
    std::function<void()> outcomeUnknown;
    // A purchase of which nothing was sent: the connection failed (AllData.connectFailed).
    std::function<void()> connectFailed;
    // A language text with its values; by default the language pack.
    std::function<std::string(std::string_view id, const std::vector<rt::Value>& values)> text;
  };

  // Registers "场景.购买提示" with the catalogue as owner.
  static std::shared_ptr<ControlBuyAlert> create(model::InfoModel info, model::SystemModel sys, Hooks hooks);
  ControlBuyAlert(model::InfoModel info, model::SystemModel sys, Hooks hooks);
  ~ControlBuyAlert() override;

  // The bridge's handler: the prompt's name first. Null for no argument or a name that is no prompt.
  rt::Value run(rt::Args args);
  // One prompt by name with its own arguments.
  rt::Value show(std::string_view name, rt::Args args);

  // The alert remembered under a field (a prompt's name), or undefined.
  rt::Value remembered(std::string_view field) const;

  // The card-bag purchase of a screen that showed its own offer at `price`: the same request, reply and
  // alerts as the catalogue's own prompt.
  void buyCardBagAt(uint32_t price);

  // What the last offers were made with.
  uint32_t buyPowerYuanBao = 0;
  uint32_t canBuyPowerNum = 0;
  uint32_t buyEnergyYuanBao = 0;
  uint32_t canBuyEnergyNum = 0;
  uint32_t curBuyedRoleCardNum = 0;
  uint32_t onePrice = 0;
  uint32_t curBuyedRoleCardMoney = 0;
  int32_t buyBangPaiZhanCost = 0;
  rt::Function buyBangZhanOKCall;

 private:
  using Handler = rt::Value (ControlBuyAlert::*)(rt::Args args);
  struct Button {
    std::string label;
    std::function<void()> run;
  };
  using Stock = StockPrompt;
  // What the last offer of the stock was made with.
  uint32_t& priceOf(const Stock& s) { return s.energy ? buyEnergyYuanBao : buyPowerYuanBao; }
  uint32_t& leftOf(const Stock& s) { return s.energy ? canBuyEnergyNum : canBuyPowerNum; }

  static const std::map<std::string_view, Handler>& handlers();

  rt::Value fromRow(const PromptRow& row, rt::Args args);
  // Builds the alert under `field`: title and content ids are looked up here.
  rt::Value present(std::string_view field, std::string_view titleId, std::string content, bool clickClose,
                    std::vector<Button> buttons, bool closeButtonVisible = true);
  Button rowButton(const PromptButton& button, std::string_view field, rt::Args args);
  void close(std::string_view field, bool forget);
  void closeValue(const rt::Value& alert);
  void topUp(std::string_view field, bool forget);
  std::string text(std::string_view id, const std::vector<rt::Value>& values = {}) const;
  void errorLine(const std::string& line);
  std::shared_ptr<model::ReadModel> read() const;

  rt::Value buyPowerAlert(rt::Args args);
  rt::Value buyEnergyAlert(rt::Args args);
  rt::Value buyBag(rt::Args args);
  rt::Value buyBangPaiZhan(rt::Args args);
  rt::Value buyRmbPt(rt::Args args);
  rt::Value onCancel(rt::Args args);
  rt::Value friendClose(rt::Args args);
  rt::Value jumpToIndex(rt::Args args);

  void offerStock(const Stock& stock, int32_t type);
  void buyStock(const Stock& stock);
  void onStockReply(const Stock& stock, net::SC_PACK_PLAYER_BOUGHT_RS& rs);
  void onStockFault(const Stock& stock, const RequestFault& fault);
  void buyCardBag();
  void onCardBagReply(net::SC_PACK_PLAYER_BOUGHT_RS& rs);
  void onCardBagFault(const RequestFault& fault);
  void buyGuildWarFight();
  void onGuildWarReply(net::SC_PACK_GUILD_BUY_TASK_RS& rs);
  void onGuildWarFault(const RequestFault& fault);
  // The shared outcome alerts of the purchases.
  void successAlert(std::string_view field, std::string_view title, std::string_view content);
  void failureAlert();
  // A purchase whose answer was lost: its outcome is unknown.
  void purchaseLost(const RequestFault& fault);
  void closeRefusals();
  // Sends a purchase through the request road; the endings reach this catalogue while it lives.
  template <typename Rq>
  void send(std::shared_ptr<Rq> rq, std::function<void(ControlBuyAlert&, typename Rq::Reply&)> onAccepted,
            std::function<void(ControlBuyAlert&, const RequestFault&)> onNotAccepted);

  model::InfoModel info_;
  model::SystemModel sys_;
  Hooks hooks_;
  std::map<std::string, rt::Value, std::less<>> remembered_;
};

}  // namespace game::control
