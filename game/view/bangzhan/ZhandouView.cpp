/*
 * Draws the tab's fixed rules and buttons once, and redraws the two lines of figures when the tab
 * is shown or a ticket is bought. create() runs build(), which starts the lines at zero;
 * setContent() and purchased() then refill them through drawLines() from the state BangZhanManager
 * holds. A tap on start asks the guild-war rules for a verdict, which can lead to a notice, the
 * purchase prompt or the target list.
 */
#include "game/view/bangzhan/ZhandouView.h"

#include "engine/display/Graphics.h"
#include "engine/value/Bind.h"
#include "game/control/Prompts.h"
#include "game/control/Scene.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/BangZhanManager.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/GuildWarRules.h"
#include "game/net/card.h"
#include "game/net/guild.h"
#include "game/view/ScreenServices.h"
#include "game/view/bangzhan/BangZhanKeys.h"
#include "game/view/bangzhan/WarAlerts.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"

namespace view::bangzhan {

namespace rules = model::progression::guildwar;
namespace {

// A rule's text stands under its title, across the view: the longer languages need the whole width for it.
constexpr double kLineX = 30, kTicketY = 20, kScoreY = 60, kRulesY = 110, kRuleGap = 70, kRuleTextX = 50, kRuleTextBelow = 30;
constexpr double kStartX = 200, kBuyX = 460, kButtonsY = 560;

// The limit in the row of the guild's current level; 0 without tables or without a row for that
// level.
uint32_t bangzhanMax() {
  auto tables = services().read();
  if (!tables) return 0;
  auto row = tables->bangpaidengji().getItem("lv", static_cast<int32_t>(services().info().alliance().level()));
  return row ? static_cast<uint32_t>(row->bangzhan_max()) : 0;
}

}  // namespace

std::shared_ptr<ZhandouView> ZhandouView::create() {
  // The protected constructor rules out std::make_shared here.
  auto p = std::shared_ptr<ZhandouView>(new ZhandouView());
  p->build();
  return p;
}

void ZhandouView::build() {
  setName("zhandou");
  kit::label(*this, {.name = "rulesTitle", .x = kLineX, .y = kRulesY, .text = keys::kTextRules});
  for (int i = 0; i < 5; ++i) {
    // The titles stand at 150, 220, 290, 360 and 430, each text 30 lower, so the last text at 460
    // keeps clear of the buttons at 560.
    const double y = kRulesY + 40 + kRuleGap * i;
    kit::label(*this, {.name = "ruleTitle" + std::to_string(i), .x = kLineX, .y = y, .text = keys::kTextRuleTitles[i]});
    kit::label(*this, {.name = "ruleText" + std::to_string(i), .x = kRuleTextX, .y = y + kRuleTextBelow,
                       .text = keys::kTextRuleTexts[i]});
  }
  kit::button(*this, {.name = "start", .x = kStartX, .y = kButtonsY, .text = keys::kTextStart, .skin = kit::Skin::YELLOW_4,
                      .onTap = tap(&ZhandouView::startPressed)});
  kit::button(*this, {.name = "buy", .x = kBuyX, .y = kButtonsY, .skin = kit::Skin::GOUMAI_BTN,
                      .onTap = tap(&ZhandouView::buy)});
  // Makes both labels exist before the first setContent().
  drawLines(0, 0, 0);
}

void ZhandouView::drawLines(uint32_t tickets, uint32_t wins, uint32_t losses) {
  // The figures go in when a label is made, so new figures need new labels, and the old pair goes
  // first so that the lines do not pile up.
  kit::drop(tickets_);
  kit::drop(score_);
  shown_ = {tickets, wins, losses};
  tickets_ = kit::label(*this, {.name = "tickets", .x = kLineX, .y = kTicketY, .text = keys::kTextTickets,
                                .values = {rt::Value(static_cast<double>(tickets)), rt::Value(static_cast<double>(keys::kTicketMax))}});
  score_ = kit::label(*this, {.name = "score", .x = kLineX, .y = kScoreY, .text = keys::kTextScore,
                              .values = {rt::Value(static_cast<double>(wins)), rt::Value(static_cast<double>(losses))}});
}

void ZhandouView::setContent() {
  const auto state = handle::BangZhanManager::bangzhanInfo();
  // Without a state the lines keep the figures drawn last.
  if (!state) return;
  drawLines(state->miFightingCount, state->miFightingWinCount, state->miFightingLoseCount);
}

void ZhandouView::buy() {
  ::game::control::prompt(::game::control::prompts::BuyGuildWarFight{.onBought = tap(&ZhandouView::purchased)});
}

void ZhandouView::purchased(const rt::Value& award) {
  // The new ticket count comes from the held state and not from the award, so the state has to be
  // up to date before this runs.
  if (const auto state = handle::BangZhanManager::bangzhanInfo())
    drawLines(state->miFightingCount, state->miFightingWinCount, state->miFightingLoseCount);
  auto record = std::make_shared<::game::net::Stru_AWARD_INFO>();
  // An award that is no object leaves the record at its defaults, and it is still applied.
  if (award.asObject()) record->readObject(award);
  view::applyAward(*record, gainsPanel());
}

void ZhandouView::startPressed() {
  const auto state = handle::BangZhanManager::bangzhanInfo();
  switch (rules::attackTest(services().info().alliance().me().post(), state.get(), bangzhanMax(), false)) {
    case rules::Attack::NotLeader: warNotice(keys::kTextNotLeaderTitle, keys::kTextNotLeader); return;
    case rules::Attack::NoMoreBuys: warNotice(keys::kTextNoticeTitle, keys::kTextNoMoreBuys); return;
    case rules::Attack::BuyTicket: buy(); return;
    // These two verdicts end the tap without a notice.
    case rules::Attack::FetchState:
    case rules::Attack::WarRunning: return;
    case rules::Attack::Go: scene::switchModule(keys::kItemTargets); return;
  }
}

}  // namespace view::bangzhan
