#pragma once
// The prompts of the catalogue (ControlBuyAlert) as types: one record per prompt, its arguments by name.
// prompt() puts them in the order the catalogue reads ("场景.购买提示" takes them by position), so no caller
// counts positions. The catalogue's test holds every record against its row.
//
// EXAMPLE:
//   prompt(prompts::IngotsShort{});
//   rt::Value shown = prompt(prompts::GiftOk{.left = n, .prestige = p, .points = q, .onOk = closeGift});
//   closePrompt(shown);   // "onCancel"
//
// An action left empty gives a button that does nothing of its own.

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "game/control/ControlKeys.h"

namespace game::control {

namespace prompts {

using Action = std::function<void()>;

// An action as the catalogue takes it: a function, or nothing.
rt::Value action(const Action& run);
inline rt::Value number(double v) { return rt::Value(v); }

struct NoArguments {
  std::vector<rt::Value> args() const { return {}; }
};

// A prompt whose one button runs the caller's action.
struct WithOk {
  Action onOk;
  std::vector<rt::Value> args() const { return {action(onOk)}; }
};

// A confirmation: ok, then cancel.
struct WithOkCancel {
  Action onOk, onCancel;
  std::vector<rt::Value> args() const { return {action(onOk), action(onCancel)}; }
};

// --- Purchases and top-up ---
// The offer to buy power: `type` 0 from a fight, any other from the shop and the profile (other texts).
struct BuyPower {
  static constexpr std::string_view kName = ::game::control::keys::kPromptBuyPower;
  int32_t type = 0;
  std::vector<rt::Value> args() const { return {number(type)}; }
};
struct BuyEnergy {
  static constexpr std::string_view kName = ::game::control::keys::kPromptBuyEnergy;
  int32_t type = 0;
  std::vector<rt::Value> args() const { return {number(type)}; }
};
struct BuyBag : NoArguments {
  static constexpr std::string_view kName = ::game::control::keys::kPromptBuyBag;
};
// The guild-war fight; `onBought` gets the reply's award.
struct BuyGuildWarFight {
  static constexpr std::string_view kName = ::game::control::keys::kPromptBuyGuildWar;
  rt::Function onBought;
  std::vector<rt::Value> args() const { return {onBought ? rt::Value(onBought) : rt::Value::null()}; }
};
// One button per payment point, each running the action at the same index.
struct PayPoints {
  static constexpr std::string_view kName = "buyRmbPt";
  std::vector<std::string> points;
  std::vector<Action> onPick;
  std::vector<rt::Value> args() const;
};
struct PowerFull : NoArguments {
  static constexpr std::string_view kName = "powerFullAlertTip";
};
struct EnergyFull : NoArguments {
  static constexpr std::string_view kName = "energyFullAlertTip";
};
struct TopUp : NoArguments {
  static constexpr std::string_view kName = ::game::control::keys::kPromptTopUp;
};
struct IngotsShort : NoArguments {
  static constexpr std::string_view kName = ::game::control::keys::kPromptIngotsShort;
};
struct PaidDuel {
  static constexpr std::string_view kName = ::game::control::keys::kBuyPKCDAlert;
  Action onConfirm;
  std::vector<rt::Value> args() const { return {action(onConfirm)}; }
};

// --- Shortages, bags, cards and friends ---
struct FriendPointsShort : NoArguments {
  static constexpr std::string_view kName = ::game::control::keys::kPromptFriendPointsShort;
};
struct SilverShort : NoArguments {
  static constexpr std::string_view kName = "silverNotEnoughAlert";
};
struct GoodsBagFull : NoArguments {
  static constexpr std::string_view kName = "goodsBagFull";
};
struct NotOpen : NoArguments {
  static constexpr std::string_view kName = "notOpen";
};
struct BannedWord : WithOk {
  static constexpr std::string_view kName = "pngbizi";
};
// `text` lists the reward.
struct SharePrize {
  static constexpr std::string_view kName = "sharePrize";
  std::string text;
  Action onOk;
  std::vector<rt::Value> args() const { return {rt::Value(text), action(onOk)}; }
};
// `text` is the content as it stands (what the decomposition yields).
struct Decompose {
  static constexpr std::string_view kName = ::game::control::keys::kPromptDecompose;
  std::string text;
  Action onConfirm, onCancel;
  std::vector<rt::Value> args() const { return {rt::Value(text), action(onConfirm), action(onCancel)}; }
};
struct StrengthenNoSkill : WithOk {
  static constexpr std::string_view kName = "strengthenNoSkill";
};
struct StrengthenHasSuperCards : WithOkCancel {
  static constexpr std::string_view kName = "strengthenHasSuperCards";
};
struct StrengthenNoMaterial : WithOk {
  static constexpr std::string_view kName = "strengthenNoMaterial";
};
struct StrengthenForbid : WithOk {
  static constexpr std::string_view kName = "strengthenForbid";
};
struct EvolutionOverLead : WithOkCancel {
  static constexpr std::string_view kName = "evolutionOverLead";
};
struct EvolutionProtect : WithOk {
  static constexpr std::string_view kName = "evolutionProtect";
};
struct FriendAdded : WithOk {
  static constexpr std::string_view kName = "addFriendOk";
};
struct SwapOk : WithOk {
  static constexpr std::string_view kName = "swapOkAlert";
};
struct SwapNotFriend : WithOkCancel {
  static constexpr std::string_view kName = "swapNotOkAlert";
};
struct SwapsUsedUp : WithOk {
  static constexpr std::string_view kName = "swapOverAlert";
};
// The gifts left today, the prestige and the friend points gained.
struct GiftOk {
  static constexpr std::string_view kName = "giftOkAlert";
  uint32_t left = 0, prestige = 0, points = 0;
  Action onOk;
  std::vector<rt::Value> args() const { return {action(onOk), number(left), number(prestige), number(points)}; }
};
struct ClearCooldown {
  static constexpr std::string_view kName = "clearCDAlert";
  int32_t amount = 0;
  Action onOk, onCancel;
  std::vector<rt::Value> args() const { return {number(amount), action(onOk), action(onCancel)}; }
};
struct ClearCooldownByIngots {
  static constexpr std::string_view kName = "clearCDByRmbAlert";
  int32_t amount = 0;
  Action onOk, onCancel;
  std::vector<rt::Value> args() const { return {number(amount), action(onOk), action(onCancel)}; }
};
struct CantViewUser : WithOk {
  static constexpr std::string_view kName = "cantViewUser";
};
struct FriendClose : NoArguments {
  static constexpr std::string_view kName = "friendClose";
};

// --- Guild results and confirmations ---
struct GuildApplied : WithOk {
  static constexpr std::string_view kName = "allianceApplyOk";
};
struct GuildWithdraw : WithOkCancel {
  static constexpr std::string_view kName = "allianceApplyCancel";
};
struct GuildWithdrawn : WithOk {
  static constexpr std::string_view kName = "allianceApplyCancelOk";
};
struct GuildApplyFull : WithOk {
  static constexpr std::string_view kName = "allianceApplyFull";
};
// `hours` before the player may apply again.
struct GuildApplyCooldown {
  static constexpr std::string_view kName = "allianceApplyCD";
  int32_t hours = 0;
  Action onOk;
  std::vector<rt::Value> args() const { return {number(hours), action(onOk)}; }
};
struct GuildDismissed : WithOk {
  static constexpr std::string_view kName = "allianceDismiss";
};
struct GuildApplyHandled : WithOk {
  static constexpr std::string_view kName = "allianceApplyHandle";
};
struct GuildUpgraded : WithOk {
  static constexpr std::string_view kName = "allianceUpgradeOk";
};
struct GuildAssigned : WithOk {
  static constexpr std::string_view kName = "allianceAssignOk";
};
struct GuildAssignFailed : WithOk {
  static constexpr std::string_view kName = "allianceAssignErr";
};
struct GuildPostChanged : WithOk {
  static constexpr std::string_view kName = "alliancePostChangeOk";
};
struct GuildLeaderChanged : WithOk {
  static constexpr std::string_view kName = "allianceLeaderChangeOk";
};
struct GuildKick : WithOkCancel {
  static constexpr std::string_view kName = "allianceKick";
};
// `hours` before the player may join another guild.
struct GuildQuit {
  static constexpr std::string_view kName = "allianceQuit";
  int32_t hours = 0;
  Action onOk, onCancel;
  std::vector<rt::Value> args() const { return {number(hours), action(onOk), action(onCancel)}; }
};
struct GuildWarNotice : WithOk {
  static constexpr std::string_view kName = "allianceFight";
};
struct GuildNoticeChanged : WithOk {
  static constexpr std::string_view kName = "annChangeOk";
};
// `amount`: the funds granted to the new guild.
struct GuildCreated {
  static constexpr std::string_view kName = "createAllianceOk";
  int32_t amount = 0;
  Action onOk;
  std::vector<rt::Value> args() const { return {number(amount), action(onOk)}; }
};
// `hours` until the guild is gone.
struct GuildDestroyStarted {
  static constexpr std::string_view kName = "destroyAllianceOk";
  int32_t hours = 0;
  Action onOk;
  std::vector<rt::Value> args() const { return {number(hours), action(onOk)}; }
};
struct GuildDestroyCancelled : WithOk {
  static constexpr std::string_view kName = "cancelDestroyAllianceOk";
};

// --- Guild refusals and hints (one tap closes them all) ---
struct GuildNoRight : NoArguments {
  static constexpr std::string_view kName = "alliancePowerNotEnough";
};
struct GuildGoldShort : NoArguments {
  static constexpr std::string_view kName = "allianceGoldNotEnough";
};
struct GuildLevelMax : NoArguments {
  static constexpr std::string_view kName = "allianceLvMax";
};
struct GuildPostFull : NoArguments {
  static constexpr std::string_view kName = "alliancePostFull";
};
struct GuildPostSame : NoArguments {
  static constexpr std::string_view kName = "alliancePostSame";
};
struct GuildNameTooLong : NoArguments {
  static constexpr std::string_view kName = "allianceNameTooLong";
};
struct GuildLeaderQuit : NoArguments {
  static constexpr std::string_view kName = "allianceLeaderQuit";
};
struct GuildApplicantGone : NoArguments {
  static constexpr std::string_view kName = "allianceAppCantOp";
};
struct GuildDestroyRefused : NoArguments {
  static constexpr std::string_view kName = "allianceDestroy";
};
struct GuildGoldSendCooldown : NoArguments {
  static constexpr std::string_view kName = "allianceGoldSendCD";
};
struct GuildCreateLevelLow : NoArguments {
  static constexpr std::string_view kName = "createLvNotEnough";
};
struct GuildNameEmpty : NoArguments {
  static constexpr std::string_view kName = "alliacneNameEmpty";
};
struct FirstBlessHint : NoArguments {
  static constexpr std::string_view kName = "firstBlessHint";
};
struct BlessHint : NoArguments {
  static constexpr std::string_view kName = "blessHint";
};
struct RobotCalled : NoArguments {
  static constexpr std::string_view kName = "callRobotOk";
};
struct GuildKicked : NoArguments {
  static constexpr std::string_view kName = ::game::control::keys::kPromptGuildKicked;
};
struct GuildAccepted : NoArguments {
  static constexpr std::string_view kName = ::game::control::keys::kPromptGuildAccepted;
};

template <typename P>
concept Prompt = requires(const P& p) {
  { P::kName } -> std::convertible_to<std::string_view>;
  { p.args() } -> std::convertible_to<std::vector<rt::Value>>;
};

}  // namespace prompts

// Runs the named prompt with its arguments in the catalogue's order; the alert it returns, or undefined.
rt::Value runPrompt(std::string_view name, const std::vector<rt::Value>& args);

template <prompts::Prompt P>
rt::Value prompt(const P& p) {
  return runPrompt(P::kName, p.args());
}

// Closes an alert a prompt returned ("onCancel"); nothing for undefined.
void closePrompt(const rt::Value& alert);

}  // namespace game::control
