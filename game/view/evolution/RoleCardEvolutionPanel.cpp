/*
 * Supplies the role-card side of the evolution window through overrides of CardEvolutionPanel.
 * load resolves the owned card, its recipe and the target type, and keeps planId_ and targetType_,
 * from which the later methods look the table rows up again. drawPreview works out the evolved
 * level and combat values, and evolve reuses that level when it builds a record offline. Both the
 * offline way and the server request apply their success through EvolutionResults::roleEvolved.
 */
#include "game/view/evolution/RoleCardEvolutionPanel.h"

#include <algorithm>

#include "engine/value/Array.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/model/rules/Strengthening.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/view/Lang.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::evolution {

namespace {
rt::Value num(int64_t v) { return rt::Value(static_cast<double>(v)); }
std::string slash(int64_t a, int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }
}  // namespace

RoleCardEvolutionPanel::RoleCardEvolutionPanel()
    : CardEvolutionPanel({.mainY = kMainY, .growScale = 1.25, .ghostSeconds = 0.2, .title = keys::kTextRoleTitle,
                          .tailMovie = keys::kMovieTail, .shineMovie = keys::kMovieShine, .picker = keys::kItemRolePicker,
                          .noTeamSort = false}) {}

bool RoleCardEvolutionPanel::load(uint32_t id) {
  auto& s = services();
  auto read = s.read();
  const auto team = s.info().team();
  // Id 0 is ruled out, so a place that reads 0 cannot count as a match. The flag decides whether
  // overLead checks leadership at all.
  for (uint32_t k : {team.item1(), team.item2(), team.item3(), team.item4(), team.item5()})
    if (k == id && id != 0) inMainLineUp_ = true;
  const auto card = s.info().roleCard().getItem("serverId", num(id));
  planId_ = card ? static_cast<int32_t>(card->planId()) : 0;
  const auto row = read ? read->cardRole().getItem("card_id", num(planId_)) : std::nullopt;
  const auto recipe = read ? read->cardRoleEvolution().getItem("card_ID", num(planId_)) : std::nullopt;
  targetType_ = recipe ? recipe->target_card_ID() : 0;
  const auto target = read && recipe ? read->cardRole().getItem("card_id", num(targetType_)) : std::nullopt;
  // drawPreview dereferences the card and all three table rows unchecked, so load has to fail when
  // any of them is missing.
  return card && row && recipe && target;
}

std::optional<CardEvolutionPanel::Recipe> RoleCardEvolutionPanel::recipe() const {
  auto read = services().read();
  const auto r = read ? read->cardRoleEvolution().getItem("card_ID", num(planId_)) : std::nullopt;
  if (!r) return std::nullopt;
  return Recipe{model::cards::recipeSlots(*r), r->card_lv(), r->tael(), r->honour(), r->prestige()};
}

uint32_t RoleCardEvolutionPanel::mainLevel() const {
  const auto card = services().info().roleCard().getItem("serverId", num(serverId_));
  return card ? card->level() : 0;
}

// The first call creates the picture; later calls change the one already in the slot.
void RoleCardEvolutionPanel::bigIcon(std::shared_ptr<rt::DisplayObject>& slot, int32_t planId) {
  if (!slot) slot = cards::createBigRoleIcon({.planId = planId});
  else cards::changeBigRoleIcon(slot, {.planId = planId});
}

void RoleCardEvolutionPanel::disposeBig(const std::shared_ptr<rt::DisplayObject>& picture) {
  cards::disposeBigRoleIcon(picture);
}

void RoleCardEvolutionPanel::drawLabels() {
  rowLabel(0, "leadershipLabel", keys::kTextLeadership);
  rowLabel(1, "levelLabel", keys::kTextLevel);
  // The stat labels start at row 2, below leadership and level, in step with the i + 2 that
  // drawPreview uses for the values.
  for (size_t i = 0; i < std::size(keys::kTextStatLabels); ++i)
    rowLabel(i + 2, "label" + std::to_string(i + 2), keys::kTextStatLabels[i]);
}

void RoleCardEvolutionPanel::drawPreview() {
  auto& s = services();
  auto read = s.read();
  const auto card = s.info().roleCard().getItem("serverId", num(serverId_));
  const auto row = read->cardRole().getItem("card_id", num(planId_));
  const auto recipe = read->cardRoleEvolution().getItem("card_ID", num(planId_));
  const auto target = read->cardRole().getItem("card_id", num(targetType_));
  // Comes before the preview, which takes this level as input; evolve reads it later for the
  // offline record.
  previewLevel_ = model::cards::evolvedCardLevel(*recipe, *row);
  const model::cards::CardCombat now{card->attack(), card->mAttack(), card->health(), card->speed()};
  next_ = model::cards::evolutionPreview(*row, *target, now, {card->str(), card->magic(), card->phy(), card->agi()},
                                         card->level(), previewLevel_);

  valueRow(0, keys::kTextOld, {num(row->Cleadership())}, {num(target->Cleadership())});
  // At level 30 with a cap of 40, the old side gets 30 and 40 as two values for a text of its own.
  // At 40 it gets the single string "40/40".
  const bool belowCap = card->level() < row->Clvcap();
  valueRow(1, belowCap ? keys::kTextLevelBelowCap : keys::kTextOld,
           belowCap ? std::vector<rt::Value>{num(card->level()), num(row->Clvcap())}
                    : std::vector<rt::Value>{rt::Value(slash(card->level(), row->Clvcap()))},
           {rt::Value(slash(previewLevel_, target->Clvcap()))});
  // Both arrays must keep the same order, health, attack, mAttack, speed, and it has to agree with
  // the stat labels. The CardCombat initialiser above starts with attack instead.
  const int64_t olds[] = {now.health, now.attack, now.mAttack, now.speed};
  const int64_t news[] = {next_.health, next_.attack, next_.mAttack, next_.speed};
  for (size_t i = 0; i < 4; ++i) valueRow(i + 2, keys::kTextOld, {num(olds[i])}, {num(news[i])});

  // The hint under the pictures.
  const auto hint = model::rules::evolutionHint(*row, *target);
  // An empty hint skips the lang lookup, but text is still called, with an empty string.
  text(hint_, "hint", kCentreX, kHintY, keys::kTextHint, {rt::Value(hint.empty() ? std::string() : lang(hint))},
       true);
}

bool RoleCardEvolutionPanel::overLead() const {
  // A card outside the main line-up gets its answer without any table lookup.
  if (!inMainLineUp_) return false;
  auto read = services().read();
  const auto row = read->cardRole().getItem("card_id", num(planId_));
  const auto target = read->cardRole().getItem("card_id", num(targetType_));
  const auto user = services().info().user();
  return model::cards::evolutionOverLead(user.consumption(), user.consumptionMax(), *row, *target);
}

void RoleCardEvolutionPanel::evolve(const std::shared_ptr<PendingEvolution>& pending) {
  frame::g::mlog(std::string(keys::kLogRoleRequest));
  // Offline there is no reply, so the record is put together from the owned card, the target type
  // and the previewed level, then applied at once.
  if (strengthen::offNet()) {
    const auto card = services().info().roleCard().getItem("serverId", num(serverId_));
    auto& r = pending->card;
    r.miCardTypeID = static_cast<uint32_t>(targetType_);
    // The card keeps its instance id, so the line-up place that roleEvolved rewrites ends up with
    // the same id.
    r.miCardID = serverId_;
    // A negative level would wrap in the unsigned field, so it is floored at 0.
    r.miCardLv = static_cast<uint32_t>(std::max<int64_t>(0, previewLevel_));
    r.miCardExp = 0;
    r.miAdvSkillLv = 1;
    r.moCardProtect = card->protect() ? 1 : 0;
    r.moCardCambatBaseInfo->miStr = static_cast<int16_t>(card->Pstr());
    r.moCardCambatBaseInfo->miMagic = static_cast<int16_t>(card->Pmagic());
    r.moCardCambatBaseInfo->miPhy = static_cast<int16_t>(card->Pphy());
    r.moCardCambatBaseInfo->miAgi = static_cast<int16_t>(card->Pagi());
    r.moCardCambatBaseInfo->miPotential = static_cast<int16_t>(card->potential());
    EvolutionResults::roleEvolved(*pending, EvolutionResults::Record::MadeUp);
    played();
    return;
  }
  game::net::CS_PACK_PLAYER_EVOLVE_CARD_RQ rq;
  rq.miCardID = serverId_;
  *rq.moConsumPropsIDList = consumption();
  // Taken from the list after it is filled, so that count and list agree.
  rq.moConsumPropCount = static_cast<uint32_t>(rq.moConsumPropsIDList->size());
  // The apply step captures pending by value and not the window, so the shared record stays alive
  // until the reply and can be applied without touching the panel.
  send(rq, {.changesState = true},
       {.apply =
            [pending](game::net::SC_PACK_PLAYER_EVOLVE_CARD_RS& rs) {
              // roleEvolved reads the record out of pending, so the copy has to come first.
              pending->card = *rs.moCard;
              EvolutionResults::roleEvolved(*pending);
            },
        .show = &RoleCardEvolutionPanel::played,
        .fault = faults(keys::kLogRoleWrongId),
        .failed = &RoleCardEvolutionPanel::socketBug});
}

void RoleCardEvolutionPanel::doJump() {
  // No jump while the success is playing.
  if (playing()) return;
  auto temp = services().settings().asTemp();
  scene::closeWindow(shared_from_this());
  // The card id and an empty material list are stored before openWindow, so they are in place when
  // the next window opens.
  temp.setStrengthenRoleCardId(serverId_);
  temp.setStrengthenRoleMaterialList(rt::Array::create());
  scene::openWindow(keys::kItemRoleWindow);
}

}  // namespace view::evolution
