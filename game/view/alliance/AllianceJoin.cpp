/*
 * Shows the stored batch of guilds to join and replaces it on request. The base panel learns from
 * lobby() which list it works on; entering the stage builds that list and the change button, and
 * drawNormal turns the stored guilds into rows. A new batch takes the same path: keepJoinBatch
 * writes the reply into info, and drawNormal then reads it from there.
 */
#include "game/view/alliance/AllianceJoin.h"

#include <algorithm>
#include <vector>

#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/view/PanelBanner.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/components/Kit.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance {
namespace {

constexpr double kListLess = 175, kChangeX = 530, kButtonsY = 80;

}  // namespace

std::shared_ptr<AllianceJoin> AllianceJoin::create() {
  auto p = std::shared_ptr<AllianceJoin>(new AllianceJoin());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

AllianceJoin::AllianceJoin() = default;

GuildListPanel::Lobby AllianceJoin::lobby() const { return {services().info().allianceJoins(), keys::kSelectJoins, true}; }

void AllianceJoin::moduleAddStage() {
  // The list gets what is left of the height after kListLess, and zero on a very short screen: 600
  // gives 425, while 150 gives 0 and not -25.
  buildList(keys::kTextJoinTitle, std::max(0.0, services().settings().heightCenter() - kListLess));
  shown(kit::button(*this, {.name = "change", .x = kChangeX, .y = kButtonsY, .text = keys::kTextChangeBatch,
                            .skin = kit::Skin::YELLOW_1, .onTap = tap(&AllianceJoin::changeBatch)}));
}

void AllianceJoin::moduleDelStage() {
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

void AllianceJoin::doReturn() { scene::switchModule(keys::kItemMain); }

void AllianceJoin::drawNormal() {
  std::vector<AllianceRankBar::Row> rows;
  // The rows follow the stored order, and an empty batch passes an empty set of rows on to
  // showRows.
  for (const auto& guild : services().info().allianceJoins().getAll()) rows.push_back({.guild = guild, .showApply = true});
  showRows(std::move(rows));
}

// A search result on screen gives way to the new batch.
void AllianceJoin::changeBatch() {
  // drawNormal takes no reply and reads info, so keepJoinBatch has to be the apply step; without
  // it the old batch would be drawn again.
  send(joinBatchRequest(), kLobbySend,
       {.apply = keepJoinBatch, .show = &AllianceJoin::drawNormal, .fault = guildFaults(faults(keys::kLogJoinReply))});
}

}  // namespace view::alliance
