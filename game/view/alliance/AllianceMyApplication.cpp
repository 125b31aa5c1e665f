/*
 * Fills a scrolling list from the model's applications and turns a tap on a row into a window on
 * that guild. moduleAddStage lays out the list, the strip and the back button, then calls
 * drawList, which the bridge calls again on each change. rows_ ties the two halves together:
 * drawList refills it along with the list, and onRow looks the tapped row up in it.
 */
#include "game/view/alliance/AllianceMyApplication.h"

#include <algorithm>

#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/alliance/AllianceRankBar.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance {
namespace {

// The list, the strip and the count under it end above the bottom bar.
constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32, kListBelow = 80, kCounterX = 30, kStripGap = 10;

}  // namespace

std::shared_ptr<AllianceMyApplication> AllianceMyApplication::create() {
  auto p = std::shared_ptr<AllianceMyApplication>(new AllianceMyApplication());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

AllianceMyApplication::AllianceMyApplication() = default;

void AllianceMyApplication::moduleAddStage() {
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextApplicationsTitle, .centred = true})));
  // With a heightCenter of 800 the list is 670 high (800 - 50 - 80) and the strip stands at 730;
  // on a very low stage the height stops at 0 instead of going negative.
  const double height = std::max(0.0, services().settings().heightCenter() - kListY - kListBelow);
  shown(list_, kit::list<AllianceRankBar>(*this, {.name = "applications", .rect = {kListX, kListY, AllianceRankBar::kWidth, height},
                                                  .rowHeight = AllianceRankBar::kHeight, .onRow = tap(&AllianceMyApplication::onRow)}));
  shown(strip_, kit::picture(*this, {.name = "countStrip", .x = kPanelX, .y = kListY + height + kStripGap,
                                     .art = keys::kArtCountStrip}));
  // The back arrow stands over the list's top corner: a tap on any of it goes back.
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = [] { scene::switchModule(keys::kItemMain); }}));
  // Must follow the list and the strip: drawList returns at once without a list and takes the
  // counter's height from the strip.
  drawList();
  onBridge(keys::kApplicationsChanged, &AllianceMyApplication::drawList);
}

void AllianceMyApplication::moduleDelStage() {
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

void AllianceMyApplication::drawList() {
  if (!list_) return;
  const auto applys = services().info().allianceApplys().getAll();
  // Rebuilt from empty, so a withdrawn application leaves no stale row behind for onRow to find.
  rows_.clear();
  for (const auto& guild : applys) rows_.push_back({.guild = guild});
  kit::fill(list_, rows_, &AllianceRankBar::setRow, {.fromTop = true});
  // Both ways give the same height: the strip is 10 below the list and the text 8 into it, hence
  // the 18 without a strip.
  const double y = strip_ ? strip_->y() + 8 : kListY + list_->height() + 18;
  shown(counter_, kit::label(*this, {.name = "counter", .x = kCounterX, .y = y, .text = keys::kTextApplicationsCount,
                                     .values = {rt::Value(static_cast<double>(applys.size())),
                                                rt::Value(static_cast<double>(model::rules::kGuildApplyMax))}}));
}

void AllianceMyApplication::onRow(const kit::RowTap& tapped) {
  const AllianceRankBar::Row* row = kit::clicked(rows_, tapped);
  // A tap off the details end does nothing, nor does a row whose guild has id 0.
  if (!row || row->guild.id() == 0 || tapped.part != AllianceRankBar::kDetailsPart) return;
  auto temp = services().settings().asTemp();
  // openWindow gets only the window's key, so the guild and the list it came from are left in the
  // temporary settings before the window opens.
  temp.setSelectAllianceId(row->guild.id());
  temp.setSelectAllianceType(keys::kSelectApplys);
  scene::openWindow(keys::kItemDetail);
}

}  // namespace view::alliance
