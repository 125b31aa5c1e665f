/*
 * Shows prompts by name on behalf of a single bridge entry and reacts to their buttons. run()
 * strips the name, show() picks a handler method or a catalogue row, and both routes end in
 * present(), which builds the layout, shows it and remembers the alert under a field. Buttons find
 * their alert again through that field, so close() works without the caller holding anything.
 * Offers follow the same path but first check tables and limits, and store the quoted amounts in
 * members before the buy button can be tapped.
 */
#include "game/control/ControlBuyAlert.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/ByteArray.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/language/LanguageManage.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/control/ControlKeys.h"
#include "game/control/Scene.h"
#include "game/model/info_guild.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/model/rules/progression/TableRules.h"
#include "lib/data/CustomByteArray.h"

namespace game::control {

namespace {

using A = ButtonAction;

// A missing argument becomes an empty value, so row indices need no range check of their own.
rt::Value arg(rt::Args args, size_t i) { return i < args.size() ? args[i] : rt::Value(); }

// Yields an empty function for a negative index, a missing argument or a value that is not a
// function; callers test the result instead of the input.
rt::Function functionAt(rt::Args args, int i) {
  if (i < 0) return {};
  const rt::Value v = arg(args, static_cast<size_t>(i));
  return v.asFunction() ? *v.asFunction() : rt::Function();
}

std::string integerText(int64_t n) { return std::to_string(n); }

}  // namespace

std::shared_ptr<ControlBuyAlert> ControlBuyAlert::create(model::InfoModel info, model::SystemModel sys, Hooks hooks) {
  auto self = std::make_shared<ControlBuyAlert>(std::move(info), std::move(sys), std::move(hooks));
  // The handler holds only a weak reference. A strong one would make the bridge entry keep this
  // object alive.
  std::weak_ptr<ControlBuyAlert> weak = self;
  // The bridge holds its owner weakly: the handler goes with the catalogue.
  frame::g::event().addEventBridge(rt::Value(std::static_pointer_cast<rt::NativeObject>(self)), keys::kBuyPrompt, rt::makeFunction([weak](rt::Args args) {
    auto s = weak.lock();
    return s ? s->run(args) : rt::Value::null();
  })).release();
  return self;
}

ControlBuyAlert::ControlBuyAlert(model::InfoModel info, model::SystemModel sys, Hooks hooks)
    : info_(std::move(info)), sys_(std::move(sys)), hooks_(std::move(hooks)) {}

ControlBuyAlert::~ControlBuyAlert() = default;

// Names whose prompts need code. The keys are views, so they must refer to text that lives as long
// as this static map, as literals do.
const std::map<std::string_view, ControlBuyAlert::Handler>& ControlBuyAlert::handlers() {
  static const std::map<std::string_view, Handler> table{
      {keys::kPromptBuyPower, &ControlBuyAlert::buyPowerAlert},
      {keys::kPromptBuyEnergy, &ControlBuyAlert::buyEnergyAlert},
      {keys::kPromptBuyBag, &ControlBuyAlert::buyBag},
      {keys::kPromptBuyGuildWar, &ControlBuyAlert::buyBangPaiZhan},
      {"buyRmbPt", &ControlBuyAlert::buyRmbPt},
      {keys::kPromptCancel, &ControlBuyAlert::onCancel},
      {"friendClose", &ControlBuyAlert::friendClose},
      {"jumpToIndex", &ControlBuyAlert::jumpToIndex},
  };
  return table;
}

rt::Value ControlBuyAlert::run(rt::Args args) {
  // Without a name there is nothing to look up, and subspan(1) below needs at least one element.
  if (args.empty()) return rt::Value::null();
  const std::string name = args[0].toString();
  // Runs for each named request, before the look-up, so an unknown name triggers it too.
  frame::g::event().runEventBridge(keys::kBrowser, keys::kBrowserRemove);
  // Dropping the name shifts the arguments: what the caller passed second is index 0 for handlers
  // and rows.
  return show(name, args.subspan(1));
}

// Handlers win over the catalogue. An unknown name is logged and gives null, with no alert on
// screen.
rt::Value ControlBuyAlert::show(std::string_view name, rt::Args args) {
  if (auto it = handlers().find(name); it != handlers().end()) return (this->*(it->second))(args);
  if (const PromptRow* row = findPrompt(name)) return fromRow(*row, args);
  errorLine("没有这个提示: " + std::string(name));
  return rt::Value::null();
}

// An entry can outlive its alert: close() without forget leaves it here, so a value returned is no
// proof that the prompt is still open.
rt::Value ControlBuyAlert::remembered(std::string_view field) const {
  auto it = remembered_.find(field);
  return it == remembered_.end() ? rt::Value() : it->second;
}

// Turns a row into an alert. For giftOkAlert called with (ok, 3, 20, 50), the indices {2, 3, 1}
// pass 20, 50, 3 to the text, and the button takes ok from index 0.
rt::Value ControlBuyAlert::fromRow(const PromptRow& row, rt::Args args) {
  std::string content;
  if (row.contentArgument >= 0) {
    content = arg(args, static_cast<size_t>(row.contentArgument)).toString();
  } else {
    std::vector<rt::Value> values;
    for (int i : row.values) values.push_back(arg(args, static_cast<size_t>(i)));
    content = text(row.content, values);
  }
  const std::string_view field = promptField(row);
  std::vector<Button> buttons;
  for (const auto& b : row.buttons) buttons.push_back(rowButton(b, field, args));
  rt::Value alert = present(field, row.title, std::move(content), row.clickClose, std::move(buttons));
  // Rows without returnsAlert give an empty value whether or not the alert could be shown.
  return row.returnsAlert ? alert : rt::Value();
}

// Binds a row's button to its effect. Handlers that use this object lock a weak reference at the
// tap and do nothing once it is gone.
ControlBuyAlert::Button ControlBuyAlert::rowButton(const PromptButton& button, std::string_view field, rt::Args args) {
  std::weak_ptr<ControlBuyAlert> weak = sharedAs(this);
  // Copied because the handler outlives this call, while the view may point at a caller's local
  // string, as in the purchase offers.
  const std::string f(field);
  std::function<void()> run;
  switch (button.action) {
    case A::Nothing:
      break;
    case A::CallArgument:
      // If the caller passed no function at this index, run stays empty and the button behaves
      // like one with action Nothing.
      if (rt::Function fn = functionAt(args, button.argument)) run = [fn] { fn(); };
      break;
    case A::Close:
    case A::CloseForget:
      run = [weak, f, forget = button.action == A::CloseForget] {
        if (auto s = weak.lock()) s->close(f, forget);
      };
      break;
    case A::TopUp:
    case A::TopUpForget:
      run = [weak, f, forget = button.action == A::TopUpForget] {
        if (auto s = weak.lock()) s->topUp(f, forget);
      };
      break;
    case A::SellEquipment:
      run = [weak, f] {
        auto s = weak.lock();
        if (!s) return;
        s->close(f, true);
        // The tab is chosen before the window opens, so that it opens on the equipment.
        s->info_.sessionVars().setSaleCardSelectType(2);
        scene::openWindow(keys::kSaleWindow);
      };
      break;
    case A::CloseRefusals:
      run = [weak] {
        if (auto s = weak.lock()) s->closeRefusals();
      };
      break;
    case A::GoHome:
      run = [weak] {
        if (auto s = weak.lock()) s->jumpToIndex({});
      };
      break;
  }
  return {std::string(button.label), std::move(run)};
}

// The one place where alerts are created and remembered. When nothing could be shown it logs,
// returns null and leaves an older entry under the field untouched.
rt::Value ControlBuyAlert::present(std::string_view field, std::string_view titleId, std::string content,
                                   bool clickClose, std::vector<Button> buttons, bool closeButtonVisible) {
  AlertLayout layout;
  layout.title = text(titleId);
  layout.content = std::move(content);
  layout.clickClose = clickClose;
  layout.closeButtonVisible = closeButtonVisible;
  for (auto& b : buttons) {
    rt::Function handler;
    // A button without an action keeps an empty handler instead of a wrapper around an empty
    // std::function, which would throw when called.
    if (b.run) handler = rt::makeFunction([run = std::move(b.run)](rt::Args) { run(); });
    layout.buttons.push_back({std::move(b.label), std::move(handler)});
  }
  rt::Value alert = hooks_.showAlert ? hooks_.showAlert(layout) : rt::Value();
  if (alert.isNullish()) {
    errorLine("没有获取到 view_gameAlert: " + std::string(field));
    return rt::Value::null();
  }
  // Replaces an earlier alert under the same field without closing it; from here on close()
  // reaches only the new one.
  remembered_[std::string(field)] = alert;
  return alert;
}

void ControlBuyAlert::close(std::string_view field, bool forget) {
  auto it = remembered_.find(field);
  if (it == remembered_.end()) return;
  // Copied before the erase, which destroys the stored value. An unknown field has already
  // returned, so closing a prompt that was never shown does nothing.
  const rt::Value alert = it->second;
  if (forget) remembered_.erase(it);
  closeValue(alert);
}

void ControlBuyAlert::closeValue(const rt::Value& alert) { scene::closeWindow(alert.nativeRef()); }

void ControlBuyAlert::topUp(std::string_view field, bool forget) {
  close(field, forget);
  scene::switchModule(keys::kTopUpModule);
}

std::string ControlBuyAlert::text(std::string_view id, const std::vector<rt::Value>& values) const {
  // A text hook replaces the language manager entirely; there is no fallback for an id the hook
  // does not know.
  if (hooks_.text) return hooks_.text(id, values);
  return frame::g::language().getStringArr(id, values);
}

void ControlBuyAlert::errorLine(const std::string& line) {
  frame::g::log().pushLog(this, frame::LogType::_ErrorLog, line);
}

std::shared_ptr<model::ReadModel> ControlBuyAlert::read() const { return hooks_.read ? hooks_.read() : nullptr; }

// --- Named prompts that act on other prompts ------------------------------------------------------------

rt::Value ControlBuyAlert::buyRmbPt(rt::Args args) {
  // Buttons pair two lists by position. Points [60, 300] with functions [f] give GVCZ_60, which
  // runs f, and GVCZ_300, which has no handler. If the first argument is not an array, the alert
  // has no buttons.
  std::vector<Button> buttons;
  const rt::Value points = arg(args, 0);
  const rt::Value functions = arg(args, 1);
  const auto* pointList = points.asArray();
  const auto* functionList = functions.asArray();
  if (pointList) {
    for (size_t i = 0; i < pointList->size(); ++i) {
      rt::Value fn = functionList && i < functionList->size() ? functionList->get(i) : rt::Value();
      std::function<void()> run;
      if (fn.asFunction()) run = [f = *fn.asFunction()] { f(); };
      buttons.push_back({"GVCZ_" + pointList->get(i).toString(), std::move(run)});
    }
  }
  // The last argument hides the close button, which other prompts leave at the default.
  return present("buyRmbPt", "GZD00017", text("GGB00008"), false, std::move(buttons), false);
}

rt::Value ControlBuyAlert::onCancel(rt::Args args) {
  // Closes the alert the caller hands in and leaves remembered_ alone, so it also serves alerts
  // returned to callers.
  closeValue(arg(args, 0));
  return rt::Value();
}

rt::Value ControlBuyAlert::friendClose(rt::Args) {
  close("addFriendOk", false);
  return rt::Value();
}

// Serves both as a named prompt and as the GoHome action, which passes no arguments. Either notice
// may be missing, since close() ignores unknown fields.
rt::Value ControlBuyAlert::jumpToIndex(rt::Args) {
  close(keys::kPromptGuildKicked, false);
  close(keys::kPromptGuildAccepted, false);
  scene::switchModule(keys::kHomeModule);
  return rt::Value();
}

void ControlBuyAlert::closeRefusals() {
  // Goes through the whole group because several refusals can be open at once under different
  // names; those never shown are skipped by close().
  for (std::string_view name : refusalGroup()) close(name, false);
}

// --- Shared outcome alerts ------------------------------------------------------------------------------

void ControlBuyAlert::successAlert(std::string_view field, std::string_view title, std::string_view content) {
  // A tap anywhere or on the single button is enough, and neither runs code here.
  present(field, title, text(content), true, {{"GZD00009", {}}});
}

void ControlBuyAlert::purchaseLost(const RequestFault& fault) {
  // The two cases need different words: a request that never left cannot have bought anything,
  // while one whose answer was lost may have gone through on the server.
  if (fault.changeNeverSent()) {
    if (hooks_.connectFailed) hooks_.connectFailed();
  } else if (hooks_.outcomeUnknown) {
    hooks_.outcomeUnknown();
  }
}

void ControlBuyAlert::failureAlert() { present("buyFailed", "GZD00017", text("GZD00019"), true, {{"GZD00009", {}}}); }

// --- Power and energy -----------------------------------------------------------------------------------

rt::Value ControlBuyAlert::buyPowerAlert(rt::Args args) {
  offerStock(powerStock(), arg(args, 0).toInt32());
  return rt::Value();
}

rt::Value ControlBuyAlert::buyEnergyAlert(rt::Args args) {
  offerStock(energyStock(), arg(args, 0).toInt32());
  return rt::Value();
}

// Shared by power and energy; the record decides which counters and texts apply. It ends in one of
// four alerts: failure, limit reached, no price, or the offer.
void ControlBuyAlert::offerStock(const Stock& s, int32_t type) {
  auto tables = read();
  auto user = info_.user();
  // Missing tables and an unlisted VIP level both leave own empty, so past the check below tables
  // is known to be set.
  const auto own = tables ? tables->vipLevel().getItem("vip_lv", static_cast<int32_t>(user.vip()))
                          : std::optional<model::VipLevelModel>();
  if (!own) {
    errorLine("VIP表中没有这个等级: " + std::to_string(user.vip()));
    failureAlert();
    return;
  }
  const int64_t bought = s.energy ? user.buyedEnergyNum() : user.buyedPowerNum();
  const int32_t allowed = s.energy ? own->energy_num() : own->power_num();
  std::weak_ptr<ControlBuyAlert> weak = sharedAs(this);
  const std::string field(s.field);
  auto closeForget = PromptButton{"GZA00166", A::CloseForget};
  // Tests the purchase about to be made. With 5 allowed, 4 bought still gets an offer with 1 left;
  // 5 bought gets the limit alert.
  if (bought + 1 > allowed) {
    std::vector<Button> buttons;
    std::string content;
    // Looks for a higher VIP level with a larger allowance. If there is one, the alert names the
    // missing top-up and gains a top-up button; otherwise it can only be closed.
    const auto next = model::progression::nextAllowance(tables->vipLevel(), static_cast<int32_t>(user.vip()), 0,
                                                        s.energy);
    if (next) {
      // Not clamped: a player who has topped up more already sees zero or less.
      const int64_t shortfall = static_cast<int64_t>(std::trunc(static_cast<double>(next->topUpNeeded) - user.buyedRmb()));
      // The shortfall is cut to a whole number: 500 needed and 120.5 topped up gives 379.5, shown
      // as 379.
      content = text(s.higherContent, {rt::Value(integerText(shortfall)), rt::Value(next->allowance)});
      buttons.push_back(rowButton({"GZD00016", A::TopUpForget}, field, {}));
    } else {
      content = text(s.noHigherContent);
    }
    buttons.push_back(rowButton(closeForget, field, {}));
    present(field, s.limitTitle, std::move(content), false, std::move(buttons));
    return;
  }
  // Prices the next purchase, so a player with 2 bought is quoted the third.
  const auto price = model::progression::purchasePrice(tables->vipLevel(), static_cast<int32_t>(user.vip()),
                                                       static_cast<int32_t>(bought + 1), s.energy);
  if (!price) {
    present(field, s.noPriceTitle, text(s.noHigherContent), false, {rowButton(closeForget, field, {})});
    return;
  }
  // A negative price is raised to 0 first, as the conversion to unsigned would turn it into a huge
  // number. The count left needs no such guard: the limit test above ensures it is at least 1.
  priceOf(s) = static_cast<uint32_t>(std::max(*price, 0));
  leftOf(s) = static_cast<uint32_t>(allowed - bought);
  const bool fromFight = type == 0;
  // Only a pointer is captured; it stays valid because both stock records are static.
  const Stock* stock = &s;
  Button buy{"GZD00021", [weak, stock] {
               if (auto self = weak.lock()) self->buyStock(*stock);
             }};
  present(field, fromFight ? s.offerTitleFromFight : s.offerTitle,
          text(fromFight ? s.offerContentFromFight : s.offerContent,
               {rt::Value(priceOf(s)), rt::Value(leftOf(s))}),
          false, {std::move(buy), rowButton({"GZD00007", A::CloseForget}, field, {})});
}

// --- Card-bag slots -------------------------------------------------------------------------------------

rt::Value ControlBuyAlert::buyBag(rt::Args) {
  auto tables = read();
  auto user = info_.user();
  // Also guards the second look-up of the same level below, which is dereferenced without a test.
  if (!tables || !tables->vipLevel().getItem("vip_lv", static_cast<int32_t>(user.vip()))) {
    errorLine("VIP表中没有这个等级: " + std::to_string(user.vip()));
    failureAlert();
    return rt::Value();
  }
  // A side effect on the user record: the title is recomputed from prestige each time this prompt
  // is asked for, even if no offer follows.
  user.setOfficer(static_cast<uint32_t>(model::progression::titleFromPrestige(tables->official(), user.prestige())));
  const auto own = tables->vipLevel().getItem("vip_lv", static_cast<int32_t>(user.vip()));
  // The slots per purchase and their price are kept in members, and the offer text below reads
  // them from there. Negative table values become 0.
  curBuyedRoleCardNum = static_cast<uint32_t>(std::max(own->package_num2(), 0));
  onePrice = curBuyedRoleCardMoney = static_cast<uint32_t>(std::max(own->package_price(), 0));
  const std::string field(keys::kPromptBuyBag);
  // Only a count below package_num1 gets an offer: with a limit of 20, 19 qualifies and 20 gets
  // the plain notice under the same field.
  if (static_cast<int64_t>(user.buyedRoleCardNum()) < own->package_num1()) {
    std::weak_ptr<ControlBuyAlert> weak = sharedAs(this);
    Button buy{"GZD00009", [weak] {
                 if (auto self = weak.lock()) self->buyCardBag();
               }};
    present(field, "GZS00014",
            text("GZS00015", {rt::Value(curBuyedRoleCardNum), rt::Value(curBuyedRoleCardMoney)}), false,
            {std::move(buy), rowButton({"GZD00007", A::CloseForget}, field, {})});
  } else {
    successAlert(field, "GZS00012", "GZS00013");
  }
  return rt::Value();
}

// --- Guild-war fights -----------------------------------------------------------------------------------

rt::Value ControlBuyAlert::buyBangPaiZhan(rt::Args args) {
  // Kept in a member since the buy button passes no arguments. It is replaced on each call, before
  // any check, and emptied when the caller gives no function.
  buyBangZhanOKCall = functionAt(args, 0);
  const std::string field(keys::kPromptBuyGuildWar);
  auto tables = read();
  auto user = info_.user();
  auto* war = hooks_.guildWarInfo ? hooks_.guildWarInfo() : nullptr;
  const auto level = tables ? tables->bangpaidengji().getItem("lv", static_cast<int32_t>(info_.alliance().level()))
                            : std::optional<model::AllianceLvModel>();
  if (!war || !level) {
    // Missing war information is reported first; if it is there, the guild level must be what the
    // table lacks.
    errorLine(war ? "帮派等级表中没有这个等级: " + std::to_string(info_.alliance().level())
                  : std::string("帮战信息还没有获取"));
    failureAlert();
    return rt::Value();
  }
  const PromptButton closeForget{"BZ000031", A::CloseForget};
  using Gate = model::progression::TicketGate;
  // The gate weighs fights bought, fights held, the guild level's maximum and the VIP level. Its
  // three refusals each show a text with a single closing button; only Offer goes on to the price.
  const Gate gate = model::progression::ticketGate(war->miBuyFightingCount, war->miFightingCount,
                                                   level->bangzhan_max(), static_cast<int32_t>(user.vip()),
                                                   kGuildWarFightMax);
  switch (gate) {
    case Gate::AtBuyCap:
      present(field, "BZ000028", text("BZ000030"), false, {rowButton(closeForget, field, {})});
      return rt::Value();
    case Gate::NeedVip3: {
      // tables needs no new check here, since level could only be found with the tables loaded.
      const auto vip3 = tables->vipLevel().getItem("vip_lv", 3);
      if (!vip3) {
        errorLine("VIP表中没有这个等级: 3");
        failureAlert();
        return rt::Value();
      }
      // Unlike the shortfall in offerStock this is not cut to a whole number: 500 less 120.5 stays
      // 379.5.
      const rt::Value needed(static_cast<double>(vip3->money()) - user.buyedRmb());
      present(field, "BZ000028", text("BZ000230", {rt::Value(needed.toString())}), false,
              {rowButton(closeForget, field, {})});
      return rt::Value();
    }
    case Gate::HoldingCap:
      present(field, "BZ000028", text("BZ000033"), false, {rowButton(closeForget, field, {})});
      return rt::Value();
    case Gate::Offer:
      break;
  }
  // Asks for the price of the next fight: after 2 bought, the third. No row for it ends in the
  // failure alert, not in a free offer.
  const auto price =
      model::progression::warTicketPrice(tables->bangpaizhanjiage(), static_cast<int32_t>(war->miBuyFightingCount) + 1);
  if (!price) {
    errorLine("帮战价格表中没有这一次: " + std::to_string(war->miBuyFightingCount + 1));
    failureAlert();
    return rt::Value();
  }
  // Stored before the offer is shown, so the text and the member hold the same cost.
  buyBangPaiZhanCost = *price;
  std::weak_ptr<ControlBuyAlert> weak = sharedAs(this);
  Button buy{"BZ000031", [weak] {
               if (auto self = weak.lock()) self->buyGuildWarFight();
             }};
  // The second value is the level's bangzhan_max less the fights bought, so 10 and 4 show 6. Here
  // BZ000031 labels the buying button, and BZ000032 the one that closes.
  present(field, "BZ000028",
          text("BZ000029", {rt::Value(integerText(buyBangPaiZhanCost)),
                            rt::Value(level->bangzhan_max() - static_cast<int32_t>(war->miBuyFightingCount))}),
          false, {std::move(buy), rowButton({"BZ000032", A::CloseForget}, field, {})});
  return rt::Value();
}

}  // namespace game::control
