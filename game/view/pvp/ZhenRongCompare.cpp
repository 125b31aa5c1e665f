/*
 * Compares two line-ups by turning both into the same kind of card rows and filling one column for
 * each side. Activation takes the chosen player's id from the scratch settings and looks in the
 * army cache; a complete entry is drawn at once, anything less goes through fetch. The reply is
 * first cached by cacheArmy and then drawn by onDetail from that cache, so both paths end in fill
 * with the same type of data. The id must therefore be stored before the window is opened.
 */
#include "game/view/pvp/ZhenRongCompare.h"

#include <algorithm>
#include <string>

#include "game/control/Scene.h"
#include "game/handle/PVPDataManager.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/combat.h"
#include "game/net/login.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/pvp/PvpKeys.h"
#include "game/view/pvp/ZhenRongComponent.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::pvp {
namespace {

namespace net = game::net;

constexpr double kBackdropAlpha = 0.5, kBannerY = 70, kMiddleY = 98, kMiddleLess = 200;
constexpr double kBackX = 50, kBackY = 118, kTitleY = 84, kVersusY = 150;
constexpr double kNamesY = 200, kIdsY = 228;

// The team slots hold the server ids of cards. Empty slots and ids without a card in the player's
// collection are skipped, so the result keeps the slot order but closes the gaps and may hold from
// 0 to 8 cards.
std::vector<model::InfoRoleCardModel> ownLineUp() {
  auto info = services().info();
  const auto team = info.team();
  const uint32_t slots[] = {team.item1(), team.item2(), team.item3(), team.item4(),
                            team.item5(), team.item6(), team.item7(), team.item8()};
  std::vector<model::InfoRoleCardModel> out;
  for (uint32_t id : slots) {
    if (id == 0) continue;
    if (auto card = info.roleCard().getItem("serverId", rt::Value(static_cast<double>(id)))) out.push_back(*card);
  }
  return out;
}

void fillColumn(const std::shared_ptr<ui::ScrollPaneContent>& column, const std::vector<model::InfoRoleCardModel>& cards,
                uint32_t style) {
  if (!column) return;
  std::vector<ZhenRongComponent::Row> rows;
  // The style travels with each card because a cell is filled from its row alone and has to know
  // which side to lay out for.
  for (const auto& card : cards) rows.push_back({card, style});
  kit::fill(column, rows, &ZhenRongComponent::fill);
}

}  // namespace

std::shared_ptr<ZhenRongCompare> ZhenRongCompare::create() { return std::shared_ptr<ZhenRongCompare>(new ZhenRongCompare()); }

ZhenRongCompare::ZhenRongCompare() {
  showTop = false;
  showCenter = false;
  showEnd = false;
}

void ZhenRongCompare::moduleInit() {
  auto sys = services().settings();
  const double width = sys.stageWidth(), height = sys.stageHeight();
  backdrop_ = rt::Shape::create();
  backdrop_->setName("backdrop");
  auto& g = backdrop_->graphics();
  g.beginFill(0x000000, kBackdropAlpha);
  g.drawRect(0, 0, width, height);
  g.endFill();
  // Index 0 puts the dark sheet beneath the children that are already there and those added later.
  addChildAt(backdrop_, 0);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  redrawMidbg(height - kMiddleLess);
  if (auto banner = panelBanner()) banner->setY(kBannerY);
  if (auto middle = middleBg()) middle->setY(kMiddleY);

  kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                      .onTap = tap([this] { scene::closeWindow(sharedAs(this)); })});
  titleOnBanner(kit::label(*this, {.name = "title", .x = width / 2, .y = kTitleY, .text = keys::kTextCompareTitle, .centred = true}));
  if (auto versus = kit::picture(*this, {.name = "versus", .y = kVersusY, .art = keys::kPicVersus}))
    versus->setX((width - versus->width()) / 2);
  // A stage height of 960 gives 960 - 345 = 615. On a low stage the column still keeps 115, the
  // height of one row.
  const double columnHeight = std::max(ZhenRongComponent::kHeight, height - kColumnHeightLess);
  // The loop runs over the addresses of the two members, so one body creates and stores both
  // lists.
  for (auto* column : {&own_, &other_}) {
    const bool own = column == &own_;
    *column = kit::list<ZhenRongComponent>(*this, {.name = own ? "ownColumn" : "otherColumn",
                                                   .rect = {own ? kOwnX : kOtherX, kColumnsY, kColumnWidth, columnHeight},
                                                   .rowHeight = ZhenRongComponent::kHeight});
  }
}

// The columns are emptied but kept for reuse, while the four labels are dropped because fill makes
// new ones.
void ZhenRongCompare::clear() {
  for (auto* column : {&own_, &other_})
    kit::clear(*column);
  for (auto* text : {&ownName_, &ownId_, &otherName_, &otherId_}) kit::drop(*text);
}

void ZhenRongCompare::moduleAddStage() {
  // Clearing comes first so that the previous opponent is not shown while a request is running.
  clear();
  const uint32_t id = services().settings().asTemp().ComparePlayerID();
  auto cached = handle::PVPDataManager::getArmyDataByID(id);
  // Entries cached from the arena list have a record but no army, so they take the request path
  // here.
  if (!cached || !cached->army || !cached->pvpdata) return fetch(id);
  fill(*cached);
}

void ZhenRongCompare::fetch(uint32_t userId) {
  auto rq = std::make_shared<net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ>();
  rq->miDestPlayerID = userId;
  // The static apply step needs no window and fills the cache even if this one has been closed;
  // the show step then draws.
  send(rq, {.repeat = 1, .alertOnFailure = true},
       {.apply = &ZhenRongCompare::cacheArmy, .show = &ZhenRongCompare::onDetail, .fault = faults(keys::kLogDetailWrongId)});
}

void ZhenRongCompare::cacheArmy(net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS& rs) {
  auto entry = std::make_shared<handle::ArmyData>();
  entry->userID = rs.miDestPlayerID;
  // Only the id and the name are set in this record, which is all that fill reads from it.
  model::InfoPlayerPVPModel arena;
  arena.setUserID(rs.miDestPlayerID);
  arena.setStrName(rs.mstrName);
  entry->pvpdata = arena;
  // A reply without an army is stored as an empty one, not as null. The entry then passes the
  // completeness check in moduleAddStage, and the column is simply empty.
  entry->army = rs.moDetailArmy ? rs.moDetailArmy : std::make_shared<net::Stru_PLAYER_DETAIL_ARMY>();
  entry->fetchedMs = services().nowMs();
  handle::PVPDataManager::addArmyData(entry);
}

void ZhenRongCompare::onDetail(net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS& rs) {
  // The entry is read back by the id in the reply, so this relies on cacheArmy having run before.
  if (auto entry = handle::PVPDataManager::getArmyDataByID(rs.miDestPlayerID)) fill(*entry);
}

void ZhenRongCompare::fill(const handle::ArmyData& other) {
  // fill is reached from an activation and from a later reply, so it clears for itself; labels
  // from an earlier fill would otherwise remain underneath.
  clear();
  auto user = services().info().user();
  ownName_ = kit::label(*this, {.name = "ownName", .x = kOwnX, .y = kNamesY, .text = keys::kTextOwnName,
                                .values = {rt::Value(user.nick())}});
  ownId_ = kit::label(*this, {.name = "ownId", .x = kOwnX, .y = kIdsY, .text = keys::kTextOwnId,
                              .values = {rt::Value(static_cast<double>(user.id()))}});
  fillColumn(own_, ownLineUp(), ZhenRongComponent::LEFT_STYLE);
  // Null cards are skipped and the rest are converted to the model the own cards use, so both
  // columns can share one cell class.
  std::vector<model::InfoRoleCardModel> theirs;
  if (other.army)
    for (const auto& card : *other.army->moCards)
      if (card) theirs.push_back(handle::PVPDataManager::transRoleData(*card));
  fillColumn(other_, theirs, ZhenRongComponent::RIGHT_STYLE);
  const auto arena = other.pvpdata.value_or(model::InfoPlayerPVPModel());
  otherName_ = kit::label(*this, {.name = "otherName", .x = kOtherX, .y = kNamesY, .text = keys::kTextOtherName,
                                  .values = {rt::Value(arena.strName())}});
  // The x given here is provisional. The loop below uses the finished width: a label 80 wide moves
  // to 320 + 300 - 80 = 540.
  otherId_ = kit::label(*this, {.name = "otherId", .x = kOtherX, .y = kIdsY, .text = keys::kTextOtherId,
                                .values = {rt::Value(static_cast<double>(arena.userID()))}});
  // The other player's texts stand right-aligned over his column.
  for (auto* text : {&otherName_, &otherId_})
    if (*text) (*text)->setX(kOtherX + kColumnWidth - (*text)->width());
}

}  // namespace view::pvp
