#include "game/view/alliance/AllianceRank.h"

#include <algorithm>
#include <string>

#include "game/control/Scene.h"
#include "game/handle/AllianceManager.h"
#include "game/model/info_root.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/system_root.h"
#include "game/view/PanelBanner.h"
#include "game/view/alliance/AllianceJoin.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/alliance/AllianceLobby.h"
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

constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32, kListLess = 245;
constexpr double kFieldX = 30, kFieldY = 55, kFieldW = 300, kFieldH = 50, kSearchX = 375, kButtonsY = 80;
constexpr double kPreviousX = 170, kNextX = 470, kPagesBelow = 60;
constexpr int kIdDigits = 10;

double asId(uint32_t id) { return static_cast<double>(id); }

ui::ScrollPaneContent::Row rowValue(bool rank, bool apply, const model::AllianceModel& guild, double y) {
  auto cell = lib::ClassParameter::create();
  cell->push("showRank", rank);
  cell->push("showApply", apply);
  cell->push("setInfo", rt::Value(guild.getObject()));
  cell->push("y", y);
  return cell;
}

}  // namespace

std::shared_ptr<AllianceRank> AllianceRank::create() {
  auto p = std::shared_ptr<AllianceRank>(new AllianceRank());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

AllianceRank::AllianceRank() = default;

void AllianceRank::moduleInit() { hint_ = ui::language().getString(keys::kTextSearchHint, {}); }

void AllianceRank::moduleAddStage() {
  std::weak_ptr<AllianceRank> weak = sharedAs(this);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON, .onTap = [] {
                                scene::switchModule(services().info().alliance().id() == 0 ? keys::kItemMain
                                                                                           : keys::kItemOwnGuild);
                              }});
  title_ = kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextRankTitle, .centred = true});
  search_ = user::makeHintedInput(*this, kFieldX, kFieldY, kFieldW, kFieldH, kIdDigits, hint_);
  search_->setName("search");
  search_->setRestrict(std::string("0-9"));
  searchButton_ = kit::button(*this, {.name = "searchButton", .x = kSearchX, .y = kButtonsY, .skin = kit::Skin::BTN_SEARCH,
                                      .onTap = [weak] {
                                        if (auto s = weak.lock()) s->searchPressed();
                                      }});
  searchButton_->setScaleX(0.5);
  searchButton_->setScaleY(0.5);
  const double listHeight = std::max(0.0, services().settings().heightCenter() - kListLess);
  const double pagesY = kListY + listHeight + kPagesBelow;
  previous_ = kit::button(*this, {.name = "previous", .x = kPreviousX, .y = pagesY, .text = keys::kTextPreviousPage,
                                  .skin = kit::Skin::YELLOW_1, .onTap = [weak] {
                                    if (auto s = weak.lock()) s->previousPage();
                                  }});
  next_ = kit::button(*this, {.name = "next", .x = kNextX, .y = pagesY, .text = keys::kTextNextPage,
                              .skin = kit::Skin::YELLOW_1, .onTap = [weak] {
                                if (auto s = weak.lock()) s->nextPage();
                              }});
  list_ = kit::pane(*this, {.name = "guilds", .x = kListX, .y = kListY, .w = AllianceRankBar::kWidth, .h = listHeight});
  list_->fastSetContent(ui::CellClass::of<AllianceRankBar>(), static_cast<uint32_t>(AllianceRankBar::kWidth),
                        static_cast<uint32_t>(AllianceRankBar::kHeight), "removeHandler", true, true, true);
  listen(list_, ui::ScrollPaneContentEvent::Click, &AllianceRank::onRow);
  page_ = 0;
  drawPage();
  onBridge(keys::kApplicationsChanged, &AllianceRank::drawPage);
}

void AllianceRank::moduleDelStage() {
  for (auto* b : {&back_, &searchButton_, &previous_, &next_}) kit::drop(*b);
  kit::drop(title_);
  if (search_) {
    if (auto box = search_->parent())
      if (auto p = box->parent()) p->removeChild(box);
    search_.reset();
  }
  kit::drop(list_);
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

void AllianceRank::drawPage() {
  if (!list_) return;
  list_->removeAllContent();
  list_->reLoadConfig();
  const auto ranks = services().info().allianceRanks().getAll();
  const size_t first = static_cast<size_t>(page_) * model::rules::kGuildRankPage;
  std::vector<ui::ScrollPaneContent::Row> cells;
  for (size_t i = first; i < first + model::rules::kGuildRankPage && i < ranks.size(); ++i)
    cells.push_back(rowValue(true, true, ranks[i], static_cast<double>(i - first) * AllianceRankBar::kHeight));
  list_->fastAddListContent(cells);
  list_->reLoadConfig();
}

void AllianceRank::showAlone(const model::AllianceModel& guild) {
  if (!list_) return;
  list_->removeAllContent();
  list_->reLoadConfig();
  list_->fastAddListContent({rowValue(true, true, guild, 0)});
  list_->reLoadConfig();
}

void AllianceRank::previousPage() {
  if (page_ == 0) return services().tips(keys::kTipFirstPage);
  --page_;
  drawPage();
}

void AllianceRank::nextPage() {
  const size_t kept = services().info().allianceRanks().getAll().size();
  switch (model::rules::nextPage(page_, kept)) {
    case model::rules::NextPage::NoMore: return services().tips(keys::kTipLastPage);
    case model::rules::NextPage::FromKept:
      ++page_;
      return drawPage();
    case model::rules::NextPage::Fetch: break;
  }
  const uint32_t wanted = page_ + 1;
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  rq->miType = 0;
  rq->miPag = static_cast<uint16_t>(wanted);
  std::weak_ptr<AllianceRank> weak = sharedAs(this);
  lobbyRequest(rq, keys::kLogRankReply, [weak, wanted](game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
    if (rs.miGuildRankDataList->empty()) return services().tips(keys::kTipLastPage);
    auto ranks = services().info().allianceRanks();
    for (const auto& record : *rs.miGuildRankDataList) ranks.addItem(listingCopy(*record));
    auto s = weak.lock();
    if (!s) return;
    s->page_ = wanted;  // only now that its page is kept
    s->drawPage();
  });
}

void AllianceRank::searchPressed() {
  if (!search_) return;
  const std::string typed = search_->text();
  if (typed.empty() || typed == hint_) return drawPage();
  const auto id = model::rules::searchedGuildId(typed);
  search_->setText(hint_);
  if (!id) return;
  if (auto kept = services().info().allianceRanks().getItem("id", asId(*id))) return showAlone(*kept);
  auto rq = std::make_shared<game::net::CS_PACK_FIND_GUILD_RQ>();
  rq->miGuildId = *id;
  std::weak_ptr<AllianceRank> weak = sharedAs(this);
  lobbyRequest(rq, keys::kLogSearchReply, [weak](game::net::SC_PACK_FIND_GUILD_RS& rs) {
    if (!rs.miGuildData) return;
    auto search = services().info().allianceSearch();
    handle::AllianceManager::fillGuild(search, *rs.miGuildData, handle::GuildForm::Found);
    if (auto s = weak.lock()) s->showAlone(search);
  });
}

std::vector<std::shared_ptr<AllianceRankBar>> AllianceRank::rows() const {
  std::vector<std::shared_ptr<AllianceRankBar>> out;
  if (!list_) return out;
  for (const auto& cell : list_->getAllContent())
    if (auto row = std::dynamic_pointer_cast<AllianceRankBar>(cell); row && row->parent()) out.push_back(row);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
  return out;
}

void AllianceRank::onRow(const rt::Value& value) {
  auto event = value.nativeRef<ui::ScrollPaneContentEvent>();
  if (!event || !event->point) return;
  auto row = std::dynamic_pointer_cast<AllianceRankBar>(event->mouseDisplay);
  if (!row) return;
  const LobbyList lobby{services().info().allianceRanks(), keys::kSelectRanks, services().info().alliance().id() == 0};
  const double x = event->point->x;
  if (x >= AllianceRankBar::kDetailsLeft && x <= AllianceRankBar::kDetailsRight) return detailsTap(row, lobby);
  applyTap(*row, lobby);
}

}  // namespace view::alliance
