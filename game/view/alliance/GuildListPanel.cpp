/*
 * Builds a searchable list of guild rows and turns row taps into a details window or an
 * application, while the derived screen supplies the records, their selection type and the normal
 * content through lobby() and drawNormal(). A tap is matched to its row in rows_, then recordOf
 * looks the guild up again in the screen's list or in the one search record. Before a window
 * opens, the guild's id and selection type go into the temporary settings, so each path selects
 * first and opens second.
 */
#include "game/view/alliance/GuildListPanel.h"

#include <algorithm>

#include "game/control/Scene.h"
#include "game/handle/AllianceManager.h"
#include "game/model/info_root.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/components/Kit.h"
#include "game/view/user/InputField.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace vars = model::progression::vars;

namespace view::alliance {
namespace {

constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32;
constexpr double kFieldX = 30, kFieldY = 55, kFieldW = 300, kFieldH = 50, kSearchX = 375, kButtonsY = 80;
// The largest 32-bit id, 4294967295, has ten digits.
constexpr int kIdDigits = 10;

// A double holds each 32-bit id exactly, so a lookup by "id" can't hit a neighbouring guild
// through rounding.
double asId(uint32_t id) { return static_cast<double>(id); }

// The id and the type are written as a pair, because the type says which list the id belongs to.
void select(uint32_t id, uint32_t type) {
  auto temp = services().settings().asTemp();
  temp.setSelectAllianceId(id);
  temp.setSelectAllianceType(type);
}

}  // namespace

// Selects before looking for the record, so the selection stands even if the guild has left its
// list. A type outside the four cases changes the selection and stores no text.
void keepAnnouncement(uint32_t id, uint32_t type, const std::string& text) {
  select(id, type);
  auto info = services().info();
  auto mark = [&](model::AllianceModel guild) {
    guild.setAnnouncement(text);
    // detailsTap reads this flag: once it is set, the next details tap opens the window without a
    // request.
    guild.setIsCD(true);
  };
  auto inList = [&](model::AllianceModel_ArrayLib list) {
    if (auto g = list.getItem("id", asId(id))) mark(*g);
  };
  switch (type) {
    case keys::kSelectRanks: inList(info.allianceRanks()); break;
    case keys::kSelectJoins: inList(info.allianceJoins()); break;
    case keys::kSelectApplys: inList(info.allianceApplys()); break;
    // A search result is one record and not a list, so there is nothing to look up by id.
    case keys::kSelectSearch: mark(info.allianceSearch()); break;
    default: break;
  }
}

GuildListPanel::GuildListPanel() = default;

void GuildListPanel::moduleInit() {
  // Kept as a member because searchPressed compares the field's text with it to tell an untouched
  // field from a typed id.
  hint_ = lang(keys::kTextSearchHint);
  // Both settings feed the apply checks; the join cooldown also gives the hours named in the
  // cooldown prompt.
  joinCd_ = services().clientVarInteger(vars::kAllianceJoinCd);
  dismissTime_ = services().clientVarInteger(vars::kAllianceDismissTime);
}

void GuildListPanel::buildList(std::string_view titleId, double listHeight) {
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = titleId, .centred = true})));
  search_ = user::makeHintedInput(*this, kFieldX, kFieldY, kFieldW, kFieldH, kIdDigits, hint_);
  search_->setName("search");
  search_->setRestrict(std::string("0-9"));
  shown(search_->parent());  // the field's box
  auto button = shown(kit::button(*this, {.name = "searchButton", .x = kSearchX, .y = kButtonsY,
                                          .skin = kit::Skin::BTN_SEARCH, .onTap = tap(&GuildListPanel::searchPressed)}));
  button->setScaleX(0.5);
  button->setScaleY(0.5);
  shown(list_, kit::list<AllianceRankBar>(*this, {.name = "guilds",
                                                  .rect = {kListX, kListY, AllianceRankBar::kWidth, listHeight},
                                                  .rowHeight = AllianceRankBar::kHeight, .onRow = tap(&GuildListPanel::onRow)}));
  // The back arrow stands over the search field's corner: a tap on any of its picture goes back, a tap on the
  // field beside or under it types.
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = tap(&GuildListPanel::doReturn)}));
  // Must follow the creation of the list: showRows drops its rows while list_ is empty.
  drawNormal();
  // A change of the applications also ends a search result shown alone, since the normal content
  // replaces it.
  onBridge(keys::kApplicationsChanged, [this] { drawNormal(); });
}

// The list is filled from rows_ and not from the argument, because onRow resolves taps against
// rows_ and both must hold the same rows in the same order.
void GuildListPanel::showRows(std::vector<AllianceRankBar::Row> rows) {
  if (!list_) return;
  rows_ = std::move(rows);
  kit::fill(list_, rows_, &AllianceRankBar::setRow, {.fromTop = true});
}

void GuildListPanel::showAlone(const model::AllianceModel& guild) {
  showRows({{.guild = guild, .showRank = true, .showApply = true}});
}

// The screen's own list wins over the search record, and the type returned names the place where
// the record was found. A search record with id 0 counts as empty, so asking for id 0 never
// matches it.
std::optional<std::pair<model::AllianceModel, uint32_t>> GuildListPanel::recordOf(uint32_t id) const {
  const Lobby l = lobby();
  if (auto g = l.list.getItem("id", asId(id))) return std::make_pair(*g, l.selectType);
  auto search = services().info().allianceSearch();
  if (search.id() != 0 && search.id() == id) return std::make_pair(search, keys::kSelectSearch);
  return std::nullopt;
}

void GuildListPanel::searchPressed() {
  if (!search_) return;
  const std::string typed = search_->text();
  if (typed.empty() || typed == hint_) return drawNormal();
  // Ten digits can still be too many: 9999999999 lies above 4294967295 and gives no id.
  const auto id = model::rules::searchedGuildId(typed);
  // The hint comes back whether or not the id is usable, so a second press without typing draws
  // the normal content again.
  search_->setText(hint_);
  if (!id) return;  // beyond a guild id: nothing is asked
  if (auto kept = lobby().list.getItem("id", asId(*id))) return showAlone(*kept);
  auto rq = std::make_shared<game::net::CS_PACK_FIND_GUILD_RQ>();
  rq->miGuildId = *id;
  send(rq, kLobbySend,
       {.apply =
            [](game::net::SC_PACK_FIND_GUILD_RS& rs) {
              // A reply without guild data leaves the earlier search record as it is, and the show
              // step below leaves the rows alone too.
              if (!rs.miGuildData) return;
              // The one search record of the player state, filled in place with the listing copy's fields.
              auto search = services().info().allianceSearch();
              handle::AllianceManager::fillGuild(search, *rs.miGuildData, handle::GuildForm::Found);
            },
        .show = [this](game::net::SC_PACK_FIND_GUILD_RS& rs) {
          // Draws from the record the apply step has just filled, the same one recordOf finds when
          // this row is tapped.
          if (rs.miGuildData) showAlone(services().info().allianceSearch());
        },
        .fault = guildFaults(faults(keys::kLogSearchReply))});
}

void GuildListPanel::onRow(const kit::RowTap& tapped) {
  const AllianceRankBar::Row* row = kit::clicked(rows_, tapped);
  if (!row) return;
  const uint32_t id = row->guild.id();
  if (tapped.part == AllianceRankBar::kDetailsPart) return detailsTap(id);
  // Whether the player has applied is looked up at the moment of the tap and not taken from the
  // drawn row.
  applyTap(id, services().info().allianceApplys().getItem("id", asId(id)).has_value());
}

void GuildListPanel::detailsTap(uint32_t id) {
  if (id == 0) return;
  const auto found = recordOf(id);
  if (!found) return;
  // Captured by value for the reply, so the announcement is filed under the list the guild was
  // found in at the tap.
  const uint32_t type = found->second;
  if (found->first.isCD()) {
    select(id, type);
    scene::openWindow(keys::kItemDetail);
    return;
  }
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_GUILD_ANNOUNCEMENT_RQ>();
  rq->miGuildId = id;
  send(rq, kLobbySend,
       {.apply = [id, type](game::net::SC_PACK_PLAYER_GUILD_ANNOUNCEMENT_RS& rs) {
          keepAnnouncement(id, type, rs.miGuildAnnouncement);
        },
        .show = [] { scene::openWindow(keys::kItemDetail); },
        .fault = guildFaults(faults(keys::kLogAnnouncementReply))});
}

void GuildListPanel::applyTap(uint32_t id, bool applied) {
  const Lobby l = lobby();
  // A screen can switch applying off this way; details taps don't come through here and keep
  // working.
  if (!l.applyTaps) return;
  auto info = services().info();
  const auto found = recordOf(id);
  // Without a record the setting itself fills in for the guild's dismiss time. The full and
  // cooldown prompts can still appear then, but the tap goes no further than the test on `found`
  // below.
  const model::rules::ApplyFacts facts{.applications = info.allianceApplys().getAll().size(),
                                       .applied = applied,
                                       .joinCd = static_cast<int64_t>(info.alliance().me().joinCD()),
                                       .dismissTime = found ? static_cast<int64_t>(found->first.dismissTime()) : dismissTime_,
                                       .joinCdSetting = joinCd_,
                                       .dismissSetting = dismissTime_};
  using model::rules::ApplyCheck;
  const ApplyCheck check = model::rules::applyCheck(facts);
  if (check == ApplyCheck::Full) {
    prompt(prompts::GuildApplyFull{});
    return;
  }
  if (check == ApplyCheck::Cooldown) {
    // The hours come from the cooldown setting, so the prompt names the whole waiting period and
    // not the time left.
    prompt(prompts::GuildApplyCooldown{.hours = static_cast<int32_t>(model::rules::joinCdHours(joinCd_))});
    return;
  }
  if (check == ApplyCheck::Applied || !found) return;
  // `found` holds a record from here on. The selection is made before the dismissing check, so it
  // changes even when only the prompt appears.
  select(id, found->second);
  if (check == ApplyCheck::Dismissing) {
    prompt(prompts::GuildDismissed{});
    return;
  }
  scene::openWindow(keys::kItemApply);
}

}  // namespace view::alliance
