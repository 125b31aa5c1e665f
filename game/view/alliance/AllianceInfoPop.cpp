/*
 * Shows the player's own guild and is the way to its upgrade, fund distribution and dismissal.
 * moduleAddStage draws the fixed lines once from the model and the level table; the dismissal
 * button and the count-down have draw methods of their own, because they must change while the
 * window is open. The three actions check the rights of the player's post and the current state at
 * the tap, and answer a refusal with a prompt. For the dismissal, the server's reply sets
 * dismissTime in the model, and redrawDismissal then draws both changeable parts from it.
 */
#include "game/view/alliance/AllianceInfoPop.h"

#include <string>

#include "game/control/Prompts.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/net/guild.h"
#include "game/view/Lang.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/GuildPopup.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::alliance {
namespace {

namespace pg = model::progression;

constexpr double kLeftX = 40, kRightX = 300, kTop = 60, kLine = 38, kButtonsY = 610, kCountDownY = 560;

// Exact up to 2 to the power of 53; a larger amount would be rounded on its way into rt::Value.
double num(int64_t v) { return static_cast<double>(v); }

// The table row for the player's current post. It is looked up at each call, so a change of post
// counts at the next tap. Empty while the tables are not there.
std::optional<model::AlliancePositionModel> ownRights() {
  auto tables = services().read();
  return tables ? pg::rightsRow(tables->bangpaizhiwei(), services().info().alliance().me().post()) : std::nullopt;
}

}  // namespace

std::shared_ptr<AllianceInfoPop> AllianceInfoPop::create() { return std::shared_ptr<AllianceInfoPop>(new AllianceInfoPop()); }

AllianceInfoPop::AllianceInfoPop() = default;

// Finds a button by the name it was drawn with: upgrade, distribute or dismiss. Null without a
// layer, for an unknown name, or if the child of that name is not a DisplayButton.
std::shared_ptr<components::DisplayButton> AllianceInfoPop::button(std::string_view name) const {
  return layer_ ? std::dynamic_pointer_cast<components::DisplayButton>(layer_->getChildByName(name)) : nullptr;
}

void AllianceInfoPop::moduleInit() {
  sendGoldCd_ = services().clientVarInteger(vars::kAllianceSendGoldCd);
  dismissPeriod_ = services().clientVarInteger(vars::kAllianceDismissTime);
  popupFrame(*this, kWidth, kHeight, keys::kTextDetailTitle, tap(&AllianceInfoPop::close), 100);
}

void AllianceInfoPop::moduleAddStage() {
  auto& layer = freshLayer(*this, layer_);
  auto own = services().info().alliance();
  auto tables = services().read();
  // Stays empty without tables or without a row for the level; the cost, the member maximum and
  // the quotas below then read 0.
  std::optional<model::AllianceLvModel> level;
  if (tables) level = tables->bangpaidengji().getItem("lv", static_cast<int32_t>(own.level()));
  const auto counts = pg::postCounts(own.members().getAll());
  const int64_t fightMax = services().clientVarInteger(vars::kAllianceFightMax);
  // Places a label by column and row: row 0 is at y 60 and row 8 at 60 + 8 * 38 = 364. Row 7 is
  // left out, which sets the tickets apart from the members.
  auto line = [&](std::string_view name, double x, int row, std::string_view text, std::vector<rt::Value> values) {
    kit::label(layer, {.name = name, .x = x, .y = kTop + kLine * row, .text = text, .values = std::move(values)});
  };
  line("name", kLeftX, 0, keys::kTextGuildHeading, {rt::Value(own.name())});
  line("id", kRightX, 0, keys::kTextInfoId, {rt::Value(num(own.id()))});
  line("level", kLeftX, 1, keys::kTextInfoLevel, {rt::Value(num(own.level()))});
  const int32_t cost = level ? level->lvup_cost() : 0;
  // A cost of -1 in the level row means there is no price to show, so a word takes its place. A
  // missing row gives 0, which is printed as a number.
  line("cost", kRightX, 1, keys::kTextUpgradeCost, {cost == -1 ? rt::Value(lang(keys::kTextNone)) : rt::Value(num(cost))});
  line("funds", kLeftX, 2, keys::kTextFunds, {rt::Value(num(own.gold()))});
  line("membersHeading", kRightX, 2, keys::kTextMembersHeading,
       {rt::Value(num(own.count())), rt::Value(num(level ? level->man_max() : 0))});
  line("president", kLeftX, 3, keys::kTextPresident, {rt::Value(own.leaderName())});
  line("vicePresident", kRightX, 3, keys::kTextVicePresident,
       {own.viceLeaderName().empty() ? rt::Value(lang(keys::kTextNone)) : rt::Value(own.viceLeaderName())});
  // counts is indexed by post code: 5 controllers, 4 hall masters, 3 elites, 2 plain members, 1
  // trainees. The first three have a quota in the level row; the last two show just their number.
  line("controllers", kLeftX, 4, keys::kTextControllers, {rt::Value(num(counts[5])), rt::Value(num(level ? level->zongguan() : 0))});
  line("hallMasters", kRightX, 4, keys::kTextHallMasters, {rt::Value(num(counts[4])), rt::Value(num(level ? level->tangzhu() : 0))});
  line("elites", kLeftX, 5, keys::kTextElites, {rt::Value(num(counts[3])), rt::Value(num(level ? level->jinyin() : 0))});
  line("plainMembers", kRightX, 5, keys::kTextPlainMembers, {rt::Value(num(counts[2]))});
  line("trainees", kLeftX, 6, keys::kTextTrainees, {rt::Value(num(counts[1]))});
  line("tickets", kLeftX, 8, keys::kTextTickets, {rt::Value(num(own.fightCount())), rt::Value(num(fightMax))});
  line("ticketLine", kLeftX, 9, keys::kTextTicketLine, {});
  kit::button(layer, {.name = "upgrade", .x = 100, .y = kButtonsY, .text = keys::kTextUpgrade, .skin = kit::Skin::YELLOW_2,
                      .onTap = tap(&AllianceInfoPop::doUpgrade)});
  kit::button(layer, {.name = "distribute", .x = 280, .y = kButtonsY, .text = keys::kTextDistribute,
                      .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceInfoPop::doSendGold)});
  drawDismissButton();
  drawCountDown();
}

void AllianceInfoPop::moduleDelStage() { dropLayer(*this, layer_); }

void AllianceInfoPop::close() { scene::closeWindow(shared_from_this()); }

void AllianceInfoPop::drawDismissButton() {
  if (!layer_) return;
  // The old button is found by name and disposed of first; otherwise a redraw would leave two of
  // them in the same place. On the first drawing there is none.
  if (auto old = button("dismiss")) old->dispose();
  const bool pending = pg::isDismissing(services().info().alliance().dismissTime(), dismissPeriod_);
  kit::button(*layer_, {.name = "dismiss", .x = 460, .y = kButtonsY, .text = pending ? keys::kTextCancelDismiss : keys::kTextDismiss,
                        .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceInfoPop::doDestroy)});
}

void AllianceInfoPop::drawCountDown() {
  if (!layer_) return;
  auto own = services().info().alliance();
  // Takes both clocks, the dismissal's and the distribution's, and returns one kind, so a single
  // line serves both. The figures are those at the moment of drawing.
  const auto c = pg::countDown(own.dismissTime(), dismissPeriod_, own.goldCD(), sendGoldCd_);
  using K = pg::CountDown::Kind;
  if (c.kind == K::None) {
    shown(countDown_, nullptr);
    return;
  }
  std::vector<rt::Value> values;
  // The number and order of values must fit the text: the distribution takes days, hours and
  // minutes, such as 2, 3, 15, and the dismissal just hours and minutes, such as 12, 5.
  if (c.kind == K::Distribution) values.push_back(rt::Value(num(c.days)));
  values.push_back(rt::Value(num(c.hours)));
  values.push_back(rt::Value(num(c.minutes)));
  shown(countDown_, kit::label(*layer_, {.name = "countDown", .x = kWidth / 2, .y = kCountDownY,
                                         .text = c.kind == K::Dismissal ? keys::kTextDismissCountDown
                                                                        : keys::kTextGoldCountDown,
                                         .values = std::move(values), .centred = true}));
}

void AllianceInfoPop::doUpgrade() {
  auto tables = services().read();
  // Without tables neither the right nor the level limit can be checked, so the tap does nothing.
  if (!tables) return;
  switch (pg::upgradeOpen(tables->bangpaidengji(), tables->bangpaizhiwei(),
                          static_cast<int32_t>(services().info().alliance().level()),
                          rt::Value(num(services().info().alliance().me().post())))) {
    case pg::UpgradeOpen::NoRight: prompt(prompts::GuildNoRight{}); return;
    case pg::UpgradeOpen::AtMaxLevel: prompt(prompts::GuildLevelMax{}); return;
    case pg::UpgradeOpen::Open: break;
  }
  scene::closeWindow(sharedAs(this));
  scene::openWindow(keys::kItemUpgradePop);
}

void AllianceInfoPop::doSendGold() {
  // The right is checked before the cool-down, so a player without it is told about the right even
  // while the cool-down runs.
  if (!pg::granted(ownRights(), pg::PostRight::ShareFunds)) {
    prompt(prompts::GuildNoRight{});
    return;
  }
  if (!pg::distributionOpen(services().info().alliance().goldCD(), sendGoldCd_)) {
    prompt(prompts::GuildGoldSendCooldown{});
    return;
  }
  scene::closeWindow(sharedAs(this));
  scene::openWindow(keys::kItemGoldSend);
}

void AllianceInfoPop::doDestroy() {
  if (!pg::granted(ownRights(), pg::PostRight::Dismiss)) {
    prompt(prompts::GuildNoRight{});
    return;
  }
  auto own = services().info().alliance();
  // One button serves both directions. The choice is made from the model at the tap, not from the
  // label, so a label drawn earlier cannot start what should be cancelled.
  switch (pg::dismissAction(own.dismissTime(), dismissPeriod_, own.count())) {
    case pg::DismissAction::TooManyMembers: prompt(prompts::GuildDestroyRefused{}); return;
    case pg::DismissAction::Cancel:
      send(std::make_shared<game::net::CS_PACK_GUILD_DISMISS_CANCEL_RQ>(), kGuildChange,
           {.apply = [period = dismissPeriod_](game::net::SC_PACK_GUILD_DISMISS_CANCEL_RS&) {
              // A dismissTime equal to the full period stands for no dismissal running, while 0,
              // set by the start below, is its beginning. With a period of 86400, cancelling
              // stores 86400 and starting stores 0. The period is captured by value, so this step
              // does not need the window.
              services().info().alliance().setDismissTime(static_cast<uint32_t>(period));
            },
            .show = &AllianceInfoPop::dismissCancelled,
            .fault = guildFaults(faults(keys::kLogDismissCancelReply))});
      return;
    case pg::DismissAction::Start:
      send(std::make_shared<game::net::CS_PACK_GUILD_DISMISS_RQ>(), kGuildChange,
           {.apply = [](game::net::SC_PACK_GUILD_DISMISS_RS&) { services().info().alliance().setDismissTime(0); },
            .show = &AllianceInfoPop::dismissStarted,
            .fault = guildFaults(faults(keys::kLogDismissReply))});
      return;
  }
}

// The server has started or cancelled the dismissal and the model follows its reply at once, whether or
// not the player confirms the alert.
void AllianceInfoPop::dismissStarted() {
  // The redraw reads dismissTime from the model, so it relies on the reply having been applied. It
  // comes before the alert so that the window behind already shows the new state.
  redrawDismissal();
  // The period is in seconds and the prompt wants whole hours: 86400 gives 24, and a remainder is
  // dropped.
  alert_ = prompt(prompts::GuildDestroyStarted{.hours = static_cast<int32_t>(dismissPeriod_ / 3600),
                                               .onOk = tap(&AllianceInfoPop::closeAlert)});
}

void AllianceInfoPop::dismissCancelled() {
  redrawDismissal();
  alert_ = prompt(prompts::GuildDestroyCancelled{{.onOk = tap(&AllianceInfoPop::closeAlert)}});
}

void AllianceInfoPop::redrawDismissal() {
  drawCountDown();
  drawDismissButton();
}

void AllianceInfoPop::closeAlert() { closePrompt(alert_); }

}  // namespace view::alliance
