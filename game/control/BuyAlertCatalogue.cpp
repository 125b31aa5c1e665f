/*
 * Holds the wording and button wiring of the prompts that are plain data, and finds them by name.
 * Small builders cover the recurring shapes, build() joins them with rows written out in full, and
 * promptCatalogue() keeps the result for the life of the program. ControlBuyAlert asks findPrompt
 * for a row, resolves its argument indices against the caller's arguments and remembers the alert
 * under promptField. refusalGroup and the guildRefusal rows must name the same prompts, while the
 * two stock records supply the texts of the power and energy offers.
 */
#include "game/control/BuyAlertCatalogue.h"

#include "game/control/ControlKeys.h"

namespace game::control {
namespace {

using A = ButtonAction;

// A result or confirmation of the guild: its content, the values filled in, the caller's ok (and cancel).
PromptRow guildResult(std::string_view name, std::string_view content, std::vector<int> values, int ok,
                      int cancel = -1) {
  // Indices count from the argument after the prompt's name, because ControlBuyAlert::run strips
  // the name first. allianceQuit, with values {0}, ok 1 and cancel 2, fills its text from the
  // first argument and takes its functions from the second and third.
  std::vector<PromptButton> buttons{{"GZD00009", A::CallArgument, ok}};
  // -1 means no cancel button; 0 is a real argument index, hence >= rather than >.
  if (cancel >= 0) buttons.push_back({"GZD00007", A::CallArgument, cancel});
  // The alert is returned because a CallArgument button leaves it open: the caller needs the value
  // to close it later. The title is left at the row's default.
  return {.name = name, .content = content, .values = std::move(values), .buttons = std::move(buttons),
          .returnsAlert = true};
}

// Takes nothing from the caller: the text is fixed and the button closes the group. returnsAlert
// stays false, so whoever raises a refusal gets an empty value back and cannot close it by hand.
PromptRow guildRefusal(std::string_view name, std::string_view content) {
  return {.name = name, .content = content, .buttons = {{"GZD00009", A::CloseRefusals}}};
}

// A card, bag or friend notice that hands its buttons to the caller's functions.
PromptRow notice(std::string_view name, std::string_view content, std::vector<PromptButton> buttons,
                 std::vector<int> values = {}) {
  // Like guildResult, but with the buttons spelled out, so labels and indices can vary. A value
  // and a function need different indices: clearCDAlert fills its text from argument 0 and its
  // buttons call arguments 1 and 2.
  return {.name = name, .content = content, .values = std::move(values), .buttons = std::move(buttons),
          .returnsAlert = true};
}

// A row's name must be unique, since findPrompt stops at the first match. It must also differ from
// the names in ControlBuyAlert::handlers(), which show() tries first: a row under such a name
// would not be reached from there.
std::vector<PromptRow> build() {
  // With no action the button gets an empty handler, so nothing in ControlBuyAlert runs on the tap
  // and the remembered entry stays.
  const PromptButton okOnly{"GZD00009", A::Nothing};
  // Two rows stand apart. decomposeCard has no content id: its argument 0 is the finished text, so
  // its functions start at index 1. notOpen remembers its alert under powerFullAlertTip, so
  // showing either of the two replaces the other's remembered alert. Of the top-up rows,
  // alertChongZhiTip keeps its entry after the tap and RmbNotEnoughAlert drops it.
  std::vector<PromptRow> rows{
      // Full bars, the top-up offers and the paid arena fight.
      {.name = "powerFullAlertTip", .title = "GZA00057", .content = "GZA00058", .clickClose = true, .buttons = {okOnly}},
      {.name = "energyFullAlertTip", .title = "GZA00062", .content = "GZA00063", .clickClose = true,
       .buttons = {okOnly}},
      {.name = "alertChongZhiTip", .title = "GZA00064", .content = "GZA00065", .buttons = {{"GZD00016", A::TopUp}}},
      {.name = "RmbNotEnoughAlert", .title = "GZF00013", .content = "GZA00065",
       .buttons = {{"GZD00016", A::TopUpForget}}},
      {.name = "buyPKCDAlert", .title = "GZF00013", .content = "GZD00022",
       .buttons = {{"GZD00021", A::CallArgument, 0}, {"GZD00007", A::CloseForget}}},
      // Shortages, the equipment bag, blocked words, sharing, cards and friends.
      {.name = "friendPointNotEnoughAlert", .title = "GZF00013", .content = "GZF00014", .clickClose = true,
       .buttons = {okOnly}},
      {.name = "silverNotEnoughAlert", .title = "GZF00013", .content = "GZF00015", .clickClose = true,
       .buttons = {okOnly}},
      {.name = "goodsBagFull", .content = "GZD10113",
       .buttons = {{"GZD00006", A::SellEquipment}, {"GZD00007", A::CloseForget}}},
      {.name = "notOpen", .content = "GVB01015", .clickClose = true, .buttons = {okOnly},
       .field = "powerFullAlertTip"},
      {.name = "pngbizi", .content = "GVFTIP00008", .clickClose = true,
       .buttons = {{"GZD00009", A::CallArgument, 0}}, .returnsAlert = true},
      notice("sharePrize", "GVPTIP00002", {{"GZD00009", A::CallArgument, 1}}, {0}),
      {.name = "decomposeCard", .content = {}, .values = {}, .clickClose = false, .buttons = {{"GVD00007", A::CallArgument, 1}, {"GZD00007", A::CallArgument, 2}},
       .returnsAlert = true, .contentArgument = 0},
      notice("strengthenNoSkill", "GVSTIP00002", {{"GZD00009", A::CallArgument, 0}}),
      notice("strengthenHasSuperCards", "GVSTIP00001",
             {{"GZD00009", A::CallArgument, 0}, {"GZD00007", A::CallArgument, 1}}),
      notice("strengthenNoMaterial", "GVSTIP00003", {{"GZD00009", A::CallArgument, 0}}),
      notice("strengthenForbid", "GVSTIP00004", {{"GZD00009", A::CallArgument, 0}}),
      notice("evolutionOverLead", "GVSTIP00005",
             {{"GVSTIP00006", A::CallArgument, 0}, {"GZD00007", A::CallArgument, 1}}),
      notice("evolutionProtect", "GVETIP00007", {{"GZD00009", A::CallArgument, 0}}),
      notice("addFriendOk", "GVFTIP00009", {{"GZD00009", A::CallArgument, 0}}),
      notice("swapOkAlert", "GVFTIP00002", {{"GVFTIP00001", A::CallArgument, 0}}),
      notice("swapNotOkAlert", "GVFTIP00005",
             {{"GVFTIP00001", A::CallArgument, 0}, {"BZ000032", A::CallArgument, 1}}),
      notice("swapOverAlert", "GVFTIP00007", {{"GZD00009", A::CallArgument, 0}}),
      // Arguments (ok, count, prestige, points); the text reads prestige, points, count.
      notice("giftOkAlert", "GVFTIP00003", {{"GVFTIP00001", A::CallArgument, 0}}, {2, 3, 1}),
      notice("clearCDAlert", "GVFTIP00004", {{"GZD00009", A::CallArgument, 1}, {"GZD00007", A::CallArgument, 2}},
             {0}),
      notice("clearCDByRmbAlert", "GVFTIP10004",
             {{"GZD00009", A::CallArgument, 1}, {"GZD00007", A::CallArgument, 2}}, {0}),
      notice("cantViewUser", "GVFTIP00006", {{"GZD00009", A::CallArgument, 0}}),
      // Guild results and confirmations.
      guildResult("allianceApplyOk", "GVATIP00001", {}, 0),
      guildResult("allianceApplyCancel", "GVATIP00003", {}, 0, 1),
      guildResult("allianceApplyCancelOk", "GVATIP00002", {}, 0),
      guildResult("allianceApplyFull", "GVATIP00018", {}, 0),
      guildResult("allianceApplyCD", "GVATIP00019", {0}, 1),
      guildResult("allianceDismiss", "GVATIP00017", {}, 0),
      guildResult("allianceApplyHandle", "GVATIP00004", {}, 0),
      guildResult("allianceUpgradeOk", "GVATIP00014", {}, 0),
      guildResult("allianceAssignOk", "GVATIP00015", {}, 0),
      guildResult("allianceAssignErr", "GVATIP00016", {}, 0),
      guildResult("alliancePostChangeOk", "GVATIP00021", {}, 0),
      guildResult("allianceLeaderChangeOk", "GVATIP00022", {}, 0),
      guildResult("allianceKick", "GVATIP00006", {}, 0, 1),
      guildResult("allianceQuit", "GVATIP00007", {0}, 1, 2),
      {.name = "allianceFight", .content = "GVATIP00026", .buttons = {{"GVABT0036", A::CallArgument, 0}},
       .returnsAlert = true},
      guildResult("annChangeOk", "GVATIP00008", {}, 0),
      guildResult("createAllianceOk", "GVATIP00011", {0}, 1),
      guildResult("destroyAllianceOk", "GVATIP00012", {0}, 1),
      guildResult("cancelDestroyAllianceOk", "GVATIP00013", {}, 0),
      // Guild refusals and hints: one tap closes the whole group.
      guildRefusal("alliancePowerNotEnough", "GVATIP00005"),
      guildRefusal("allianceGoldNotEnough", "GVATIP00030"),
      guildRefusal("allianceLvMax", "GVATIP00029"),
      guildRefusal("alliancePostFull", "GVATIP00020"),
      guildRefusal("alliancePostSame", "GVATIP00034"),
      guildRefusal("allianceNameTooLong", "GVATIP00035"),
      guildRefusal("allianceLeaderQuit", "GVATIP00023"),
      guildRefusal("allianceAppCantOp", "GVATIP00033"),
      guildRefusal("allianceDestroy", "GVATIP00024"),
      guildRefusal("allianceGoldSendCD", "GVATIP00025"),
      guildRefusal("createLvNotEnough", "GVATIP00009"),
      guildRefusal("alliacneNameEmpty", "GVATIP00010"),
      guildRefusal("firstBlessHint", "GVATIP00038"),
      guildRefusal("blessHint", "GVATIP00039"),
      guildRefusal("callRobotOk", "GVATIP00040"),
      // Membership notices: both lead home.
      {.name = "allianceBeKick", .content = "GVATIP00027", .buttons = {{"GZD00009", A::GoHome}}},
      {.name = "allianceBeAccept", .content = "GVATIP00028", .buttons = {{"GZD00009", A::GoHome}}},
  };
  return rows;
}

}  // namespace

const std::vector<PromptRow>& promptCatalogue() {
  // Built on the first call and not changed afterwards, so the pointers findPrompt hands out stay
  // valid. Adding rows later could move the vector's storage and leave those pointers dangling.
  static const std::vector<PromptRow> rows = build();
  return rows;
}

// The match is exact and case-sensitive, so callers must use the table's own spelling,
// alliacneNameEmpty included. Null tells show() to log the name as unknown.
const PromptRow* findPrompt(std::string_view name) {
  for (const auto& row : promptCatalogue())
    if (row.name == name) return &row;
  return nullptr;
}

// An empty field means that the name itself is the key: goodsBagFull gives goodsBagFull, while
// notOpen gives powerFullAlertTip.
std::string_view promptField(const PromptRow& row) { return row.field.empty() ? row.name : row.field; }

// Keep this list in step with the guildRefusal rows; both hold the same fifteen names. A refusal
// added to the table alone would still open, but closeRefusals() would pass over it. The order
// differs from the table's on purpose of closing, not of display.
const std::vector<std::string_view>& refusalGroup() {
  static const std::vector<std::string_view> order{
      "alliancePowerNotEnough", "createLvNotEnough", "alliacneNameEmpty",     "alliancePostFull",
      "allianceLeaderQuit",     "allianceDestroy",   "allianceGoldSendCD",    "allianceLvMax",
      "allianceGoldNotEnough",  "allianceAppCantOp", "alliancePostSame",      "allianceNameTooLong",
      "firstBlessHint",         "blessHint",         "callRobotOk"};
  return order;
}

const StockPrompt& powerStock() {
  // Static because offerStock keeps a pointer to this record in the buy button's handler, which
  // runs long after the call that showed the offer. The flag energy = false makes offerStock count
  // power purchases against the power allowance.
  static const StockPrompt s{.type = BoughtType::Power,
                             .field = keys::kPromptBuyPower,
                             .energy = false,
                             .limitTitle = "GZA00154",
                             .higherContent = "GZA00168",
                             .noHigherContent = "GZA00167",
                             .noPriceTitle = "GZA00154",
                             .offerTitleFromFight = "GZA00054",
                             .offerContentFromFight = "GZA00055",
                             .offerTitle = "GZA00154",
                             .offerContent = "GZA00155",
                             .wrongIdLog = "购买体力返回错误，包ID没有对应上",
                             .wrongTypeLog = "购买体力返回的购买类型不对",
                             .failLog = "购买体力错误，请重试！"};
  return s;
}

const StockPrompt& energyStock() {
  // Here the offer from a fight differs from the ordinary one in its title only, as both use
  // content GZA00172; for power the title and the content both differ. noHigherContent serves
  // twice in either record: when no higher allowance exists and when the next purchase has no
  // price.
  static const StockPrompt s{.type = BoughtType::Energy,
                             .field = keys::kPromptBuyEnergy,
                             .energy = true,
                             .limitTitle = "GZA00059",
                             .higherContent = "GZA00170",
                             .noHigherContent = "GZA00169",
                             .noPriceTitle = "GZA00171",
                             .offerTitleFromFight = "GZA00059",
                             .offerContentFromFight = "GZA00172",
                             .offerTitle = "GZA00171",
                             .offerContent = "GZA00172",
                             .wrongIdLog = "购买活力返回错误，包ID没有对应上",
                             .wrongTypeLog = "购买活力返回的购买类型不对",
                             .failLog = "购买活力错误，请重试！"};
  return s;
}

}  // namespace game::control
