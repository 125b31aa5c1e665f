/*
 * Draws the window for the guild whose id the temporary settings hold, and carries out its one
 * action. moduleAddStage reads the guild record, the player's own guild and the applications, then
 * fixes inGuild_ and applied_. These two flags choose the button's label and later steer act, so
 * the word on the button and its effect agree. act closes the window, asks before a withdrawal, or
 * checks the limits and moves on to the application window. A withdrawal runs from prompt to
 * request to reply; the model changes on the reply, and the player's OK then closes the window.
 */
#include "game/view/alliance/AllianceDetail.h"

#include <string>
#include <utility>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Prompts.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/Lang.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/GuildPopup.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::alliance {
namespace {

constexpr double kInnerX = 20, kUpperY = 60, kInnerW = 520, kUpperH = 200, kLowerY = 275, kLowerH = 300;
constexpr double kLeftX = 40, kRightX = 290, kNameY = 72, kRuleY = 120, kRow1Y = 140, kRow2Y = 190;
constexpr double kHeadingY = 287, kTextY = 330, kTextW = 480, kTextH = 230, kActionBelow = 50;

// Numbers go into rt::Value as doubles; a double holds any uint32_t exactly, so ids keep their
// last digit.
double num(uint32_t v) { return static_cast<double>(v); }

}  // namespace

std::shared_ptr<AllianceDetail> AllianceDetail::create() { return std::shared_ptr<AllianceDetail>(new AllianceDetail()); }

AllianceDetail::AllianceDetail() = default;

void AllianceDetail::moduleInit() {
  // Both settings are read before the stage is built, because moduleAddStage needs the dissolution
  // period for the name's mark and act needs both for its checks.
  joinCd_ = services().clientVarInteger(vars::kAllianceJoinCd);
  dismissPeriod_ = services().clientVarInteger(vars::kAllianceDismissTime);
  popupFrame(*this, kWidth, kHeight, keys::kTextDetailTitle, tap(&AllianceDetail::close));
}

void AllianceDetail::moduleAddStage() {
  auto& layer = freshLayer(*this, layer_);
  const auto guild = selectedGuild();
  auto info = services().info();
  const uint32_t id = services().settings().asTemp().SelectAllianceId();
  // Guild id 0 means the player is in no guild. Both flags are a snapshot from the time of
  // drawing; a change in the model shows here after the next moduleAddStage.
  inGuild_ = info.alliance().id() != 0;
  applied_ = info.allianceApplys().getItem("id", rt::Value(num(id))).has_value();
  for (double y : {kUpperY, kLowerY}) {
    // y is a copy of one of the two constants, so the exact comparison of doubles holds. The upper
    // panel spans 60 to 260 and the lower 275 to 575, inside the height of 600.
    if (auto inner = components::nineRect(keys::kArtInner, kInnerW, y == kUpperY ? kUpperH : kLowerH)) {
      inner->setX(kInnerX);
      inner->setY(y);
      layer.addChild(inner);
    }
  }
  if (auto strip = kit::picture(layer, {.name = "nameStrip", .y = kNameY - 8, .art = keys::kArtTitleStrip}))
    strip->setX((kWidth - strip->width()) / 2);
  kit::picture(layer, {.name = "rule", .x = kLeftX, .y = kRuleY, .art = keys::kArtDottedRule});
  if (auto strip = kit::picture(layer, {.name = "headingStrip", .y = kHeadingY - 8, .art = keys::kArtTitleStrip}))
    strip->setX((kWidth - strip->width()) / 2);
  kit::label(layer, {.name = "announcementHeading", .x = kWidth / 2, .y = kHeadingY, .text = keys::kTextAnnouncementHeading,
                     .centred = true});
  // Without a record for the selected id the panels, strips and heading still stand, but no guild
  // text is drawn. The action button below does not depend on the record.
  if (guild) {
    const bool dismissing = model::progression::isDismissing(guild->dismissTime(), dismissPeriod_);
    const std::string name = guild->name() + (dismissing ? lang(keys::kTextDismissing) : std::string());
    kit::label(layer, {.name = "name", .x = kWidth / 2, .y = kNameY, .text = keys::kTextNameLine,
                       .values = {rt::Value(name)}, .centred = true});
    kit::label(layer, {.name = "level", .x = kRightX + 120, .y = kNameY + 30, .text = keys::kTextDetailLevel,
                       .values = {rt::Value(num(guild->level()))}});
    kit::label(layer, {.name = "id", .x = kLeftX, .y = kRow1Y, .text = keys::kTextDetailId, .values = {rt::Value(num(id))}});
    kit::label(layer, {.name = "leader", .x = kRightX, .y = kRow1Y, .text = keys::kTextDetailLeader,
                       .values = {rt::Value(guild->leaderName())}});
    // Rank 0 stands for no rank and is shown as a word; rank 3 is shown as the number 3.
    const rt::Value rank = guild->rank() == 0 ? rt::Value(lang(keys::kTextUnranked)) : rt::Value(num(guild->rank()));
    kit::label(layer, {.name = "rank", .x = kLeftX, .y = kRow2Y, .text = keys::kTextDetailRank, .values = {rank}});
    // The quota comes from the level table; until the tables are there it stays 0, so 12 members
    // would read as 12 against 0.
    int32_t quota = 0;
    if (auto tables = services().read()) quota = model::progression::memberMax(tables->bangpaidengji(), guild->level());
    kit::label(layer, {.name = "members", .x = kRightX, .y = kRow2Y, .text = keys::kTextDetailMembers,
                       .values = {rt::Value(num(guild->count())), rt::Value(static_cast<double>(quota))}});
    // Another player's text: a plain field, never markup.
    auto text = kit::field(layer, {.name = "announcement", .x = kLeftX, .y = kTextY, .w = kTextW, .h = kTextH, .wrap = true});
    text->setText(lang(keys::kTextAnnouncement, {rt::Value(guild->announcement())}));
  }
  // Membership goes before an application: a player in a guild gets the closing label even if an
  // application to this guild is still listed. act tests in the same order.
  const std::string_view label = inGuild_ ? keys::kTextActionInGuild : applied_ ? keys::kTextActionWithdraw : keys::kTextActionApply;
  kit::button(layer, {.name = "action", .x = kWidth / 2, .y = kHeight + kActionBelow, .text = label,
                      .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceDetail::act)});
}

void AllianceDetail::moduleDelStage() { dropLayer(*this, layer_); }

void AllianceDetail::close() { scene::closeWindow(shared_from_this()); }

void AllianceDetail::act() {
  if (inGuild_) return close();
  auto info = services().info();
  if (applied_) {
    // The prompt is kept in prompt_ so that either answer can close it through closePrompted.
    prompt_ = prompt(prompts::GuildWithdraw{{.onOk = tap(&AllianceDetail::withdraw), .onCancel = tap(&AllianceDetail::closePrompted)}});
    return;
  }
  const auto guild = selectedGuild();
  // applications counts the applications to all guilds, not just this one. The record is looked up
  // again, so the checks use the dismissal time at the tap and not the one drawn.
  const model::rules::ApplyFacts facts{
      .applications = info.allianceApplys().getAll().size(),
      .joinCd = static_cast<int64_t>(info.alliance().me().joinCD()),
      // Without the record there is no dissolution to look at.
      .dismissTime = guild ? static_cast<int64_t>(guild->dismissTime()) : dismissPeriod_,
      .joinCdSetting = joinCd_,
      .dismissSetting = dismissPeriod_};
  using model::rules::ApplyCheck;
  switch (model::rules::applyCheck(facts)) {
    case ApplyCheck::Full: prompt(prompts::GuildApplyFull{}); return;
    case ApplyCheck::Cooldown:
      prompt(prompts::GuildApplyCooldown{.hours = static_cast<int32_t>(model::rules::joinCdHours(joinCd_))});
      return;
    case ApplyCheck::Dismissing: prompt(prompts::GuildDismissed{}); return;
    // Applied goes on like Pass; a guild found among the applications at drawing time has already
    // left through the withdrawal branch above.
    case ApplyCheck::Applied:
    case ApplyCheck::Pass: break;
  }
  close();
  scene::openWindow(keys::kItemApply);
}

void AllianceDetail::closePrompted() { closePrompt(prompt_); }

void AllianceDetail::withdraw() {
  closePrompted();
  const uint32_t id = services().settings().asTemp().SelectAllianceId();
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_DEL_GUILD_RQ>();
  rq->miGuildId = id;
  send(rq, kGuildChange,
       {.apply =
            [id](game::net::SC_PACK_PLAYER_DEL_GUILD_RS&) {
              services().info().allianceApplys().delItem("id", rt::Value(num(id)));
              frame::g::event().runEventBridge(keys::kApplicationsChanged);
            },
        .show = [this] { prompt_ = prompt(prompts::GuildWithdrawn{{.onOk = tap(&AllianceDetail::withdrawn)}}); },
        .fault = guildFaults(faults(keys::kLogWithdrawReply))});
}

// Closing the window along with the prompt also retires applied_, which still says true after the
// withdrawal.
void AllianceDetail::withdrawn() {
  closePrompted();
  close();
}

}  // namespace view::alliance
