#include "game/view/alliance/AllianceJoin.h"

#include <algorithm>
#include <random>
#include <string>

#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/AllianceMainPanel.h"
#include "game/view/alliance/AllianceRankBar.h"
#include "game/view/components/Kit.h"
#include "game/view/user/InputField.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentEvent.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance {
namespace {

constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32, kListLess = 175;
constexpr double kFieldX = 30, kFieldY = 55, kFieldW = 300, kFieldH = 50, kSearchX = 375, kChangeX = 530;
constexpr double kButtonsY = 80;
constexpr int kIdDigits = 10;

double asId(uint32_t id) { return static_cast<double>(id); }

void prompt(std::string_view name, std::vector<rt::Value> more = {}) {
  if (more.empty()) frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(name));
  else frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(name), more[0]);
}

void select(uint32_t id, uint32_t type) {
  auto temp = services().settings().asTemp();
  temp.setSelectAllianceId(id);
  temp.setSelectAllianceType(type);
}

// The entry of the list with that id, else the search result when it is that guild.
std::optional<std::pair<model::AllianceModel, uint32_t>> recordOf(uint32_t id, const LobbyList& l) {
  if (auto g = l.list.getItem("id", asId(id))) return std::make_pair(*g, l.selectType);
  auto search = services().info().allianceSearch();
  if (search.id() != 0 && search.id() == id) return std::make_pair(search, keys::kSelectSearch);
  return std::nullopt;
}

uint16_t randomBatchPage() {
  static std::mt19937 engine{std::random_device{}()};
  return static_cast<uint16_t>(std::uniform_int_distribution<uint32_t>(0, 4999)(engine));
}

}  // namespace

void detailsTap(const std::shared_ptr<AllianceRankBar>& row, const LobbyList& l) {
  const uint32_t id = row->getAllianceId();
  if (id == 0) return;
  auto found = recordOf(id, l);
  if (!found) return;
  const uint32_t type = found->second;
  if (found->first.isCD()) {
    select(id, type);
    scene::openWindow(keys::kItemDetail);
    return;
  }
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_GUILD_ANNOUNCEMENT_RQ>();
  rq->miGuildId = id;
  std::weak_ptr<AllianceRankBar> weak = row;
  lobbyRequest(rq, keys::kLogAnnouncementReply, [weak, id, type](game::net::SC_PACK_PLAYER_GUILD_ANNOUNCEMENT_RS& rs) {
    select(id, type);
    if (auto r = weak.lock(); r && r->getAllianceId() == id) {
      r->setAnnounce(rs.miGuildAnnouncement);
    } else if (auto found = recordOf(id, {services().info().allianceJoins(), type})) {
      found->first.setAnnouncement(rs.miGuildAnnouncement);
      found->first.setIsCD(true);
    }
    scene::openWindow(keys::kItemDetail);
  });
}

void applyTap(const AllianceRankBar& row, const LobbyList& l) {
  if (!l.applyTaps) return;
  const int64_t joinCdSetting = services().clientVarInteger(keys::kVarJoinCd).value_or(model::rules::kGuildJoinCdDefault);
  const int64_t dismissSetting =
      services().clientVarInteger(keys::kVarDismissTime).value_or(model::rules::kGuildDismissDefault);
  auto info = services().info();
  auto found = recordOf(row.getAllianceId(), l);
  const model::rules::ApplyFacts facts{.applications = info.allianceApplys().getAll().size(),
                                       .applied = row.getApplyed(),
                                       .joinCd = static_cast<int64_t>(info.alliance().me().joinCD()),
                                       .dismissTime = found ? static_cast<int64_t>(found->first.dismissTime()) : dismissSetting,
                                       .joinCdSetting = joinCdSetting,
                                       .dismissSetting = dismissSetting};
  using model::rules::ApplyCheck;
  const ApplyCheck check = model::rules::applyCheck(facts);
  if (check == ApplyCheck::Full) return prompt(keys::kPromptApplyFull);
  if (check == ApplyCheck::Cooldown)
    return prompt(keys::kPromptApplyCd, {rt::Value(static_cast<double>(model::rules::joinCdHours(joinCdSetting)))});
  if (check == ApplyCheck::Applied || !found) return;
  select(row.getAllianceId(), found->second);
  if (check == ApplyCheck::Dismissing) return prompt(keys::kPromptDismiss);
  scene::openWindow(keys::kItemApply);
}

std::shared_ptr<AllianceJoin> AllianceJoin::create() {
  auto p = std::shared_ptr<AllianceJoin>(new AllianceJoin());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

AllianceJoin::AllianceJoin() = default;

void AllianceJoin::moduleInit() {
  hint_ = ui::language().getString(keys::kTextSearchHint, {});
  joinCd_ = services().clientVarInteger(keys::kVarJoinCd).value_or(model::rules::kGuildJoinCdDefault);
  dismissTime_ = services().clientVarInteger(keys::kVarDismissTime).value_or(model::rules::kGuildDismissDefault);
}

LobbyList AllianceJoin::lobbyList() const { return {services().info().allianceJoins(), keys::kSelectJoins, true}; }

void AllianceJoin::moduleAddStage() {
  std::weak_ptr<AllianceJoin> weak = sharedAs(this);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = [] { scene::switchModule(keys::kItemMain); }});
  title_ = kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextJoinTitle, .centred = true});
  search_ = user::makeHintedInput(*this, kFieldX, kFieldY, kFieldW, kFieldH, kIdDigits, hint_);
  search_->setName("search");
  search_->setRestrict(std::string("0-9"));
  searchButton_ = kit::button(*this, {.name = "searchButton", .x = kSearchX, .y = kButtonsY, .skin = kit::Skin::BTN_SEARCH,
                                      .onTap = [weak] {
                                        if (auto s = weak.lock()) s->searchPressed();
                                      }});
  searchButton_->setScaleX(0.5);
  searchButton_->setScaleY(0.5);
  change_ = kit::button(*this, {.name = "change", .x = kChangeX, .y = kButtonsY, .text = keys::kTextChangeBatch,
                                .skin = kit::Skin::YELLOW_1, .onTap = [weak] {
                                  if (auto s = weak.lock()) s->changeBatch();
                                }});
  list_ = kit::pane(*this, {.name = "guilds", .x = kListX, .y = kListY, .w = AllianceRankBar::kWidth,
                            .h = std::max(0.0, services().settings().heightCenter() - kListLess)});
  list_->fastSetContent(ui::CellClass::of<AllianceRankBar>(), static_cast<uint32_t>(AllianceRankBar::kWidth),
                        static_cast<uint32_t>(AllianceRankBar::kHeight), "removeHandler", true, true, true);
  listen(list_, ui::ScrollPaneContentEvent::Click, &AllianceJoin::onRow);
  drawBatch();
  onBridge(keys::kApplicationsChanged, &AllianceJoin::drawBatch);
}

void AllianceJoin::moduleDelStage() {
  kit::drop(back_);
  kit::drop(searchButton_);
  kit::drop(change_);
  kit::drop(title_);
  if (search_) {
    if (auto box = search_->parent())
      if (auto p = box->parent()) p->removeChild(box);
    search_.reset();
  }
  kit::drop(list_);
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

void AllianceJoin::drawBatch() {
  if (!list_) return;
  list_->removeAllContent();
  list_->reLoadConfig();
  const auto joins = services().info().allianceJoins().getAll();
  std::vector<ui::ScrollPaneContent::Row> cells;
  for (size_t i = 0; i < joins.size(); ++i) {
    auto cell = lib::ClassParameter::create();
    cell->push("showRank", false);
    cell->push("showApply", true);
    cell->push("setInfo", rt::Value(joins[i].getObject()));
    cell->push("y", static_cast<double>(i) * AllianceRankBar::kHeight);
    cells.push_back(std::move(cell));
  }
  list_->fastAddListContent(cells);
  list_->reLoadConfig();
}

void AllianceJoin::showAlone(const model::AllianceModel& guild) {
  if (!list_) return;
  list_->removeAllContent();
  list_->reLoadConfig();
  auto cell = lib::ClassParameter::create();
  cell->push("showRank", true);
  cell->push("showApply", true);
  cell->push("setInfo", rt::Value(guild.getObject()));
  cell->push("y", 0.0);
  list_->fastAddListContent({cell});
  list_->reLoadConfig();
}

void AllianceJoin::changeBatch() {
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  rq->miType = 1;
  rq->miPag = randomBatchPage();
  std::weak_ptr<AllianceJoin> weak = sharedAs(this);
  lobbyRequest(rq, keys::kLogJoinReply, [weak](game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
    auto joins = services().info().allianceJoins();
    joins.delAll();
    for (const auto& record : *rs.miGuildRankDataList) joins.addItem(listingCopy(*record));
    if (auto s = weak.lock()) s->drawBatch();
  });
}

void AllianceJoin::searchPressed() {
  if (!search_) return;
  const std::string typed = search_->text();
  if (typed.empty() || typed == hint_) return drawBatch();
  const auto id = model::rules::searchedGuildId(typed);
  search_->setText(hint_);
  if (!id) return;  // beyond a guild id: nothing is asked
  if (auto kept = services().info().allianceJoins().getItem("id", asId(*id))) return showAlone(*kept);
  auto rq = std::make_shared<game::net::CS_PACK_FIND_GUILD_RQ>();
  rq->miGuildId = *id;
  std::weak_ptr<AllianceJoin> weak = sharedAs(this);
  lobbyRequest(rq, keys::kLogSearchReply, [weak](game::net::SC_PACK_FIND_GUILD_RS& rs) {
    if (!rs.miGuildData) return;
    // The one search record of the player state, filled in place with the listing copy's fields.
    auto search = services().info().allianceSearch();
    handle::AllianceManager::fillGuild(search, *rs.miGuildData, handle::GuildForm::Found);
    if (auto s = weak.lock()) s->showAlone(search);
  });
}

std::vector<std::shared_ptr<AllianceRankBar>> AllianceJoin::rows() const {
  std::vector<std::shared_ptr<AllianceRankBar>> out;
  if (!list_) return out;
  for (const auto& cell : list_->getAllContent())
    if (auto row = std::dynamic_pointer_cast<AllianceRankBar>(cell); row && row->parent()) out.push_back(row);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
  return out;
}

void AllianceJoin::onRow(const rt::Value& value) {
  auto event = value.nativeRef<ui::ScrollPaneContentEvent>();
  if (!event || !event->point) return;
  auto row = std::dynamic_pointer_cast<AllianceRankBar>(event->mouseDisplay);
  if (!row) return;
  const double x = event->point->x;
  if (x >= AllianceRankBar::kDetailsLeft && x <= AllianceRankBar::kDetailsRight) return detailsTap(row, lobbyList());
  applyTap(*row, lobbyList());
}

}  // namespace view::alliance
