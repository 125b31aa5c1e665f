/*
 * Shows one guild as a row and carries an attack on it from the tap to the declaration.
 * attackPressed turns away the own guild and asks for confirmation, confirmAttack applies the war
 * rules, and a passed test sends the guild's id over the event bridge to the hub. The steps share
 * bid_, which setInfo fills and removeHandler zeroes; zero means the row stands for no guild and
 * stops the attack.
 */
#include "game/view/bangzhan/SudiComponent.h"

#include "engine/display/Graphics.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Prompts.h"
#include "game/handle/AllianceManager.h"
#include "game/handle/BangZhanManager.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/GuildWarRules.h"
#include "game/net/guild.h"
#include "game/view/ScreenServices.h"
#include "game/view/bangzhan/BangZhanKeys.h"
#include "game/view/bangzhan/WarAlerts.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::bangzhan {

namespace rules = model::progression::guildwar;
namespace {

constexpr double kBannerX = 10, kBannerY = 10, kTextX = 120, kTopY = 16, kBottomY = 64, kRightX = 300;
// The attack button stands below the loot estimate of the top line, which reaches over its left part.
constexpr double kAttackX = 525, kAttackY = 72, kLootSpacing = 10;

// Reads one column of the guild level table, chosen by a member pointer: level 5 with man_max
// gives the member maximum of the row whose lv is 5. Missing tables or a missing level give 0.
int32_t levelMax(uint32_t level, int32_t (model::AllianceLvModel::*column)() const) {
  auto tables = services().read();
  if (!tables) return 0;
  auto row = tables->bangpaidengji().getItem("lv", static_cast<int32_t>(level));
  return row ? ((*row).*column)() : 0;
}

}  // namespace

SudiComponent::SudiComponent() { skinAlignCenter = false; }

void SudiComponent::onCreated() {
  ComponentBar::onCreated();
  auto& g = graphics();
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
  if (auto bg = kit::picture(*this, {.name = "rowBg", .y = 4, .art = keys::kArtRowBg, .scale = 2})) setChildIndex(bg, 0);
  // The button is made once with the row and not passed to shown, unlike the labels, which each
  // fill replaces. It therefore also exists on a row without a guild, which is why attackPressed
  // tests for id 0.
  kit::button(*this, {.name = kAttackPart, .x = kAttackX, .y = kAttackY, .skin = kit::Skin::BTN_JINGONG});
}

void SudiComponent::bindMembers(rt::ClassBuilder<SudiComponent>& b) {
  b.method("setInfo", &SudiComponent::setInfo);
  b.property("y", &SudiComponent::rowY, &SudiComponent::setRowY);
  b.method("removeHandler", &SudiComponent::removeHandler);
}

// The old id and labels go first, so a value that is no object ends with an empty row whose id is
// 0.
void SudiComponent::setInfo(const rt::Value& value) {
  removeHandler();
  emptyBag();  // what the last fill showed
  const rt::Object* o = value.asObject();
  if (!o) return;
  bid_ = o->get("bid").toUint32();
  const uint32_t level = o->get("lv").toUint32();
  shown(banner_, kit::picture(*this, {.name = "banner", .x = kBannerX, .y = kBannerY, .art = keys::kArtGuildBanner}));
  // Bitmap texts show another guild's name as it is: no markup reaches them.
  shown(name_, kit::label(*this, {.name = "name", .x = kTextX, .y = kTopY, .text = keys::kTextStrongholdName, .values = {o->get("bname")}}));
  shown(level_, kit::label(*this, {.name = "level", .x = kRightX, .y = kTopY, .text = keys::kTextGuildLevel,
                                   .values = {rt::Value(static_cast<double>(level))}}));
  shown(master_, kit::label(*this, {.name = "master", .x = kTextX, .y = kBottomY, .text = keys::kTextGuildLeader, .values = {o->get("master")}}));
  // Two values fill this text: the guild's member count and the maximum for its level, which reads
  // 0 if the level is not in the table.
  shown(members_, kit::label(*this, {.name = "members", .x = kRightX, .y = kBottomY, .text = keys::kTextGuildMembers,
                                     .values = {rt::Value(static_cast<double>(o->get("member").toUint32())),
                                                rt::Value(static_cast<double>(levelMax(level, &model::AllianceLvModel::man_max)))}}));
  // The estimate is looked up by bid_, so the id must have been read before this label is made.
  shown(loot_, kit::label(*this, {.name = "loot", .x = kRightX + 100, .y = kTopY, .text = keys::kTextLoot,
                                  .values = {rt::Value(static_cast<double>(handle::AllianceManager::calcFightResultByID(bid_)))}}));
}

void SudiComponent::removeHandler() { bid_ = 0; }

// The first half of an attack: nothing is declared here, the confirmation's attack button leads on
// to confirmAttack.
void SudiComponent::attackPressed() {
  if (bid_ == 0) return;
  // An attack on the own guild ends in a notice whose one button is cancel, so confirmAttack is
  // not reached.
  if (bid_ == services().info().alliance().id()) {
    warAlert(keys::kTextNoticeTitle, keys::kTextOwnGuild, {""}, {WarButton{keys::kTextCancel}});
    return;
  }
  const uint32_t loot = handle::AllianceManager::calcFightResultByID(bid_);
  auto alert = warAlert(keys::kTextAttackTitle, keys::kTextAttackAsk, {""},
                        {WarButton{keys::kTextAttack, tap(&SudiComponent::confirmAttack)},
                         WarButton{keys::kTextCancel}},
                        false);
  // Without an alert there is nothing to hang the loot line on, and no button that could continue
  // the attack.
  if (!alert) return;
  // The loot line is a sprite of its own added to the alert, since the alert's text takes no loot
  // value. It uses the same calculation as the row's estimate.
  auto line = rt::Sprite::create();
  line->setName("loot");
  kit::label(*line, {.name = "lootLine", .y = kLootSpacing, .text = keys::kTextAttackLoot, .values = {rt::Value(static_cast<double>(loot))}});
  alert->addDisplay(line);
}

// Completion of the war state's fetch. The row may have been refilled meanwhile, so the attack
// goes on only for the guild it began with: begun on guild 12 while the row now shows 15, it is
// dropped.
void SudiComponent::attackAgain(uint32_t target) {
  if (bid_ == target) confirmAttack();
}

void SudiComponent::confirmAttack() {
  const uint32_t target = bid_;
  if (target == 0) return;
  auto tables = services().read();
  const auto own = services().info().alliance();
  // Stays 0 when the tables or the own guild's level row are missing, so the test below then sees
  // no ticket purchases allowed.
  uint32_t buysMax = 0;
  if (tables)
    if (auto row = tables->bangpaidengji().getItem("lv", static_cast<int32_t>(own.level())))
      buysMax = static_cast<uint32_t>(row->bangzhan_max());
  const auto state = handle::BangZhanManager::bangzhanInfo();
  // The state may be null here; the rules get the raw pointer and answer FetchState for that case.
  // Of all outcomes, Go alone sends the declaration.
  switch (rules::attackTest(own.me().post(), state.get(), buysMax)) {
    case rules::Attack::NotLeader: warNotice(keys::kTextNotLeaderTitle, keys::kTextNotLeader); return;
    case rules::Attack::FetchState:
      // No war state held (the hub dropped a stale one): fetch it, then test again on the same guild.
      handle::BangZhanManager::getBangZhanInfo(tap(&SudiComponent::attackAgain, target));
      return;
    case rules::Attack::NoMoreBuys: warNotice(keys::kTextNoticeTitle, keys::kTextNoMoreBuys); return;
    case rules::Attack::BuyTicket:
      // A purchase made here applies no award: the prompt runs without a completion.
      ::game::control::prompt(::game::control::prompts::BuyGuildWarFight{});
      return;
    case rules::Attack::WarRunning: warNotice(keys::kTextNoticeTitle, keys::kTextWarRunning); return;
    case rules::Attack::Go:
      // The id travels as a double, which holds every 32-bit integer exactly, so
      // WaiwuPanel::declare gets the same id back from toUint32.
      frame::g::event().runEventBridge(std::string(keys::kBridgeDeclare), static_cast<double>(target));
      return;
  }
}

}  // namespace view::bangzhan
