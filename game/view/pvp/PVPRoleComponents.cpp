/*
 * Fills and cleans one arena row that is reused for many players. fill finds the entry and hands
 * it to setData, which redraws the texts, picks skin, band and action text by the row's kind, and
 * keeps the portrait object across fills. The texts and the vocation picture go with emptyBag,
 * while the portrait and the sect emblem have to be detached by hand. removeHandler returns the
 * row to a blank state.
 */
#include "game/view/pvp/PVPRoleComponents.h"

#include <string>

#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/view/ScreenServices.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/pvp/PvpKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::pvp {
namespace {
constexpr double kIconX = 20, kIconY = 8, kTextX = 135, kNameY = 12, kRankY = 45, kLevelY = 80;
// The band runs from 360 to 600 and so ends inside the row's width of 610.
constexpr double kBarX = 360, kBarY = 60, kBarWidth = 240, kActionX = 400, kActionY = 68;
constexpr double kEmblemScale = 0.6, kVocationX = 470, kSectX = 520, kEmblemY = 8;
}  // namespace

// Gives the row the challenger's skin from the start; setData sets the skin again for the kind it
// is given.
void PVPRoleComponents::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicFightRow), std::string(keys::kPicFightRow), std::string(keys::kPicFightRowGrey));
}

void PVPRoleComponents::bindMembers(rt::ClassBuilder<PVPRoleComponents>& b) {
  b.method("removeHandler", &PVPRoleComponents::removeHandler);
}

// Top players are looked up in the top list, every other kind, the player's own row included, in
// the fight list. If the id is not found, the row is left as it was.
void PVPRoleComponents::fill(const model::rules::ArenaRow& row) {
  auto info = services().info();
  auto list = row.kind == TOP_PLAYER ? info.pvpTopList() : info.pvpFightList();
  if (auto entry = list.getItem("userID", rt::Value(static_cast<double>(row.userID)))) setData(*entry, row.kind);
}

void PVPRoleComponents::setData(const model::InfoPlayerPVPModel& entry, uint32_t kind) {
  data_ = entry;
  type_ = kind;
  emptyBag();  // the last fill's texts
  const cards::SmallRoleValues values{.planId = static_cast<int32_t>(entry.headID()),
                                      .lv = entry.lv(), .showLv = false, .showTupo = true};
  // An existing portrait is changed in place. Otherwise one is created, and if that gives nothing
  // the row goes without a portrait until a later fill tries again.
  if (icon_) {
    cards::changeSmallRoleIcon(icon_, values);
  } else if ((icon_ = cards::createSmallRoleIcon(values))) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  // A bitmap text draws the name as it stands: no markup is read from it. The player's own entry shows the
  // name the player has now: a rename since the last fetch does not wait for the next one.
  auto user = services().info().user();
  const std::string name = entry.userID() == user.id() && !user.name().empty() ? user.name() : entry.strName();
  shown(name_, kit::label(*this, {.name = "name", .x = kTextX, .y = kNameY, .text = keys::kTextRowName,
                                  .values = {rt::Value(name)}}));
  shown(rank_, kit::label(*this, {.name = "rank", .x = kTextX, .y = kRankY, .text = keys::kTextRowRank,
                                  .values = {rt::Value(static_cast<double>(entry.rank()))}}));
  shown(level_, kit::label(*this, {.name = "level", .x = kTextX, .y = kLevelY, .text = keys::kTextRowLevel,
                                   .values = {rt::Value(static_cast<double>(entry.lv()))}}));
  if (const auto row = addpoint::cardRow(entry.headID())) {
    // The second test matters because emptyBag takes the picture away while profession_ keeps its
    // value: two players of the same vocation in a row still need it drawn.
    if (static_cast<int64_t>(row->Cprofession()) != profession_ || !vocation_) {
      profession_ = row->Cprofession();
      const auto voc = strengthen::vocationPicture(static_cast<uint32_t>(profession_));
      shown(vocation_, voc.empty() ? nullptr
                                   : kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kEmblemY, .art = voc,
                                                          .scale = kEmblemScale}));
    }
    if (static_cast<int64_t>(row->Cmenpai()) != sect_ || !sectIcon_) {
      // The old emblem is detached first, or it would stay on the row beneath the new one.
      if (sectIcon_ && sectIcon_->parent()) sectIcon_->parent()->removeChild(sectIcon_);
      sect_ = row->Cmenpai();
      sectIcon_ = kit::languageImage(*this, addpoint::sectImage(static_cast<uint32_t>(sect_)), kSectX, kEmblemY,
                                          kEmblemScale);
    }
  }
  // Starts from the challenger's look and overrides it: a top player changes skin, band and text,
  // the player's own entry only band and text.
  std::string_view barArt = keys::kPicFightBar, actionText = keys::kTextActFight;
  if (kind == TOP_PLAYER) {
    setSkinbyPath(std::string(keys::kPicTopRow), std::string(keys::kPicTopRow), std::string(keys::kPicTopRow));
    barArt = keys::kPicTopBar;
    actionText = keys::kTextActCompare;
  } else {
    setSkinbyPath(std::string(keys::kPicFightRow), std::string(keys::kPicFightRow),
                  std::string(keys::kPicFightRowGrey));
    if (kind == SELF) {
      barArt = keys::kPicSelfBar;
      actionText = keys::kTextActSelf;
    }
  }
  // Set for every kind, because a cell that last showed the player's own entry has to become
  // tappable again.
  setEnabled(kind != SELF);
  shown(bar_, kit::picture(*this, {.name = "bar", .x = kBarX, .y = kBarY, .art = barArt}));
  // Each kind brings its own band art; every band ends inside the row.
  if (bar_) bar_->setWidth(kBarWidth);
  shown(action_, kit::label(*this, {.name = "action", .x = kActionX, .y = kActionY, .text = actionText}));
}

void PVPRoleComponents::removeHandler() {
  // The pointer takes whatever the dispose call gives back; a portrait still held after that is
  // detached and released here.
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  if (icon_) {
    if (auto p = icon_->parent()) p->removeChild(icon_);
    icon_.reset();
  }
  emptyBag();  // the texts and the vocation's picture
  if (sectIcon_) {
    if (sectIcon_->parent()) sectIcon_->parent()->removeChild(sectIcon_);
    sectIcon_.reset();
  }
  // With both at -1 and the emblems gone, the next fill draws them afresh. type_ keeps its last
  // value.
  profession_ = sect_ = -1;
  data_ = model::InfoPlayerPVPModel();
}

}  // namespace view::pvp
