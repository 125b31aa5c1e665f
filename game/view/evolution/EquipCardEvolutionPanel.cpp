/*
 * Supplies the equipment side of the evolution window; the base class drives it through the
 * overrides. load settles planId_ and targetType_, and the recipe, preview and request all work
 * from these two. drawPreview leaves previewLevel_ behind, which the offline branch of evolve
 * writes into the result it makes up. Online or offline, a successful evolution passes through
 * EvolutionResults::equipEvolved and then played.
 */
#include "game/view/evolution/EquipCardEvolutionPanel.h"

#include <algorithm>

#include "engine/value/Array.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/view/Lang.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::evolution {

namespace {
// Lookups take their key as a script value, which holds the number as a double; 32-bit ids survive
// that conversion exactly.
rt::Value num(int64_t v) { return rt::Value(static_cast<double>(v)); }
std::string slash(int64_t a, int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }
}  // namespace

EquipCardEvolutionPanel::EquipCardEvolutionPanel()
    : CardEvolutionPanel({.mainY = kMainY, .growScale = 1.2, .ghostSeconds = 0.3, .title = keys::kTextEquipTitle,
                          .tailMovie = keys::kMovieEquipTail, .shineMovie = keys::kMovieEquipShine,
                          .picker = keys::kItemEquipPicker, .noTeamSort = true}) {}

// Each lookup leans on an earlier one: the item gives the plan, the plan gives its row and recipe,
// the recipe gives the target. A broken link leaves 0 in the id that depends on it and makes the
// result false. drawPreview dereferences the same rows untested, so it may run only after a load
// that returned true.
bool EquipCardEvolutionPanel::load(uint32_t id) {
  auto& s = services();
  auto read = s.read();
  const auto item = s.info().props().getItem("serverId", num(id));
  planId_ = item ? static_cast<int32_t>(item->planId()) : 0;
  const auto row = read ? read->cardEquip().getItem("Id", num(planId_)) : std::nullopt;
  const auto recipe = read ? read->cardEquipEvolution().getItem("equip_ID", num(planId_)) : std::nullopt;
  targetType_ = recipe ? recipe->target_equip_ID() : 0;
  const auto target = read && recipe ? read->cardEquip().getItem("Id", num(targetType_)) : std::nullopt;
  return item && row && recipe && target;
}

std::optional<CardEvolutionPanel::Recipe> EquipCardEvolutionPanel::recipe() const {
  auto read = services().read();
  const auto r = read ? read->cardEquipEvolution().getItem("equip_ID", num(planId_)) : std::nullopt;
  if (!r) return std::nullopt;
  return Recipe{model::cards::recipeSlots(*r), r->equip_lv(), r->tael(), r->honour(), r->prestige()};
}

uint32_t EquipCardEvolutionPanel::mainLevel() const {
  const auto item = services().info().props().getItem("serverId", num(serverId_));
  return item ? item->level() : 0;
}

// The first plan creates the picture; later plans change that same object in place. Plan 0 only
// hides it, so it can be reused.
void EquipCardEvolutionPanel::bigIcon(std::shared_ptr<rt::DisplayObject>& slot, int32_t planId) {
  // No plan: the blank picture of the done state is no picture at all.
  if (planId == 0) {
    if (slot) slot->setVisible(false);
    return;
  }
  if (!slot) slot = cards::creatBigEquipIcon({.serverType = 2, .planId = planId});
  else cards::changeBigEquipIcon(slot, {.serverType = 2, .planId = planId});
  if (slot) slot->setVisible(true);
}

void EquipCardEvolutionPanel::disposeBig(const std::shared_ptr<rt::DisplayObject>& picture) {
  cards::disposeBigEquipIcon(picture);
}

void EquipCardEvolutionPanel::drawLabels() { rowLabel(0, "levelLabel", keys::kTextLevel); }

void EquipCardEvolutionPanel::drawPreview() {
  auto& s = services();
  auto read = s.read();
  const auto row = read->cardEquip().getItem("Id", num(planId_));
  const auto recipe = read->cardEquipEvolution().getItem("equip_ID", num(planId_));
  const auto target = read->cardEquip().getItem("Id", num(targetType_));
  const uint32_t level = mainLevel();
  // The evolved level is worked out first because the preview takes both levels as arguments.
  previewLevel_ = model::cards::evolvedEquipLevel(*recipe, level);
  preview_ = model::rules::equipEvolutionPreview(*row, *target, level, previewLevel_);

  // The level line, then up to three attribute lines and the skill line of slot 2.
  for (size_t i = 1; i < labels_.size(); ++i) kit::drop(labels_[i]);
  // Labels from index 1 up belong to the preview drawn last and would linger if the new one has
  // fewer lines. Label 0 comes from drawLabels and stays.
  if (!labels_.empty()) labels_.resize(1);
  for (size_t i = 1; i < olds_.size(); ++i) kit::drop(olds_[i]);
  for (size_t i = 1; i < news_.size(); ++i) kit::drop(news_[i]);
  // Shown as level over cap: level 20 with a cap of 40 reads "20/40".
  valueRow(0, keys::kTextOld, {rt::Value(slash(level, row->Lvcap()))}, {rt::Value(slash(previewLevel_, target->Lvcap()))});
  // Row 0 holds the level, so entry i goes to row i + 1: entries 0, 1 and 2 fill rows 1 to 3, and
  // row 4 is left for the skills.
  for (size_t i = 0; i < preview_.entries.size() && i < 3; ++i) {
    const auto& e = preview_.entries[i];
    rowLabel(i + 1, "label" + std::to_string(i + 1), e.label);
    valueRow(i + 1, keys::kTextOld, {rt::Value(e.oldText)}, {rt::Value(e.newText)});
  }
  kit::drop(oldSkill_);
  kit::drop(newSkill_);
  if (preview_.skillLine) {
    auto skillName = [&](uint32_t id) {
      const auto skill = read->skillActive().getItem("id", num(id));
      if (!skill) log(frame::LogType::_ErrorLog, std::string(keys::kLogMissingSkill));
      return skill ? lang(std::to_string(skill->Name())) : std::string();
    };
    text(oldSkill_, "oldSkill", kLabelX, rowY(4), keys::kTextSkillOld, {rt::Value(skillName(row->Skill_id()))});
    text(newSkill_, "newSkill", kNewX, rowY(4), keys::kTextSkillNew, {rt::Value(skillName(target->Skill_id()))});
  }
}

// The old skill text lives outside the base's value rows, so it is blanked here, and only if the
// preview drew one.
void EquipCardEvolutionPanel::blankCurrentValues() {
  CardEvolutionPanel::blankCurrentValues();
  if (oldSkill_) text(oldSkill_, "oldSkill", kLabelX, rowY(4), keys::kTextOld, {rt::Value(std::string())});
}

void EquipCardEvolutionPanel::evolve(const std::shared_ptr<PendingEvolution>& pending) {
  frame::g::mlog(std::string(keys::kLogEquipRequest));
  // Offline there is no reply to copy, so the evolved piece is put together from the current one:
  // id, type, experience and lock carry over, while plan and level come from the preview.
  if (strengthen::offNet()) {
    const auto item = services().info().props().getItem("serverId", num(serverId_));
    auto& r = pending->equip;
    r.miPropsID = serverId_;
    r.miPropsType = static_cast<uint8_t>(item->type());
    r.miPropsExp = item->exp();
    r.miProtect = item->protect() ? 1 : 0;
    r.miCount = 1;
    r.miPropsTypeID = static_cast<uint16_t>(targetType_);
    // The field is one byte wide: a level of 300 is stored as 255 instead of wrapping to 44.
    r.miPropsLv = static_cast<uint8_t>(std::clamp<int64_t>(previewLevel_, 0, 255));
    EvolutionResults::equipEvolved(*pending, EvolutionResults::Record::MadeUp);
    played();
    return;
  }
  game::net::CS_PACK_PLAYER_EVOLVE_EQUIP_RQ rq;
  rq.miEquipID = serverId_;
  *rq.moConsumPropsIDList = consumption();
  // Counted after the list is filled, so that count and list agree.
  rq.moConsumPropCount = static_cast<uint32_t>(rq.moConsumPropsIDList->size());
  // The apply callback holds its own shared_ptr, which keeps the pending record alive until the
  // reply arrives.
  send(rq, {.changesState = true},
       {.apply =
            [pending](game::net::SC_PACK_PLAYER_EVOLVE_EQUIP_RS& rs) {
              pending->equip = *rs.miEquipInfo;
              EvolutionResults::equipEvolved(*pending);
            },
        .show = &EquipCardEvolutionPanel::played,
        .fault = faults(keys::kLogEquipWrongId),
        .failed = &EquipCardEvolutionPanel::socketBug});
}

void EquipCardEvolutionPanel::doJump() {
  if (playing()) return;
  auto temp = services().settings().asTemp();
  scene::closeWindow(shared_from_this());
  // Both values are in place before the window opens; the empty array clears materials picked
  // earlier.
  temp.setStrengthenEquipCardId(serverId_);
  temp.setStrengthenEquipMaterialList(rt::Array::create());
  scene::openWindow(keys::kItemEquipWindow);
}

}  // namespace view::evolution
