#include "game/view/alliance/AllianceMainPanel.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "engine/display/Graphics.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/view/PanelBanner.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/components/Kit.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentEvent.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance {
namespace {

constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32, kListLess = 105, kRowX = 5;
constexpr uint32_t kBatchDraws = 5000;

enum Entry : int32_t { Found = 0, Join = 1, Ranking = 2, Applications = 3 };

uint16_t randomBatchPage() {
  static std::mt19937 engine{std::random_device{}()};
  return static_cast<uint16_t>(std::uniform_int_distribution<uint32_t>(0, kBatchDraws - 1)(engine));
}

void fill(model::AllianceModel_ArrayLib list, const game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
  list.delAll();
  for (const auto& record : *rs.miGuildRankDataList) list.addItem(listingCopy(*record));
}

}  // namespace

void openJoinList() {
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  rq->miType = 1;
  rq->miPag = randomBatchPage();
  lobbyRequest(rq, keys::kLogJoinReply, [](game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
    fill(services().info().allianceJoins(), rs);
    scene::switchModule(keys::kItemJoin);
  });
}

void openRanking() {
  if (!services().info().allianceRanks().getAll().empty()) return scene::switchModule(keys::kItemRank);
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  rq->miType = 0;
  rq->miPag = 0;
  lobbyRequest(rq, keys::kLogRankReply, [](game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
    fill(services().info().allianceRanks(), rs);
    scene::switchModule(keys::kItemRank);
  });
}

AllianceItemBar::AllianceItemBar() { skinAlignCenter = false; }

void AllianceItemBar::onCreated() {
  ComponentBar::onCreated();
  setMouseChildren(false);  // the list reports the taps
  // The whole slot takes the tap, so its lower edge acts on this row.
  auto& g = graphics();
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
}

void AllianceItemBar::bindMembers(rt::ClassBuilder<AllianceItemBar>& b) {
  b.method("setInfo", &AllianceItemBar::setInfo);
  b.property("y", &AllianceItemBar::rowY, &AllianceItemBar::setRowY);
  b.property("x", &AllianceItemBar::rowX, &AllianceItemBar::setRowX);
  b.method("removeHandler", &AllianceItemBar::removeHandler);
}

void AllianceItemBar::setInfo(int32_t index) {
  removeHandler();
  index_ = index;
  const std::string art = std::string(keys::kArtEntryPrefix) + std::to_string(index + 1) + std::string(keys::kArtEntrySuffix);
  picture_ = kit::picture(*this, {.name = "entry", .art = art});
}

void AllianceItemBar::removeHandler() { kit::drop(picture_); }

std::shared_ptr<AllianceMainPanel> AllianceMainPanel::create() {
  auto p = std::shared_ptr<AllianceMainPanel>(new AllianceMainPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

AllianceMainPanel::AllianceMainPanel() = default;

void AllianceMainPanel::moduleInit() {}

void AllianceMainPanel::moduleAddStage() {
  std::weak_ptr<AllianceMainPanel> weak = sharedAs(this);
  kit::drop(back_);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = [weak] {
                                auto s = weak.lock();
                                if (!s) return;
                                scene::closeWindow(s);
                                scene::switchModule(keys::kItemHome);
                              }});
  kit::drop(title_);
  title_ = kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextHubTitle, .centred = true});
  kit::drop(list_);
  list_ = kit::pane(*this, {.name = "entries", .x = kListX, .y = kListY, .w = AllianceItemBar::kWidth,
                            .h = std::max(0.0, services().settings().heightCenter() - kListLess)});
  list_->fastSetContent(ui::CellClass::of<AllianceItemBar>(), static_cast<uint32_t>(AllianceItemBar::kWidth),
                        static_cast<uint32_t>(AllianceItemBar::kHeight), "removeHandler", true, true, true);
  listen(list_, ui::ScrollPaneContentEvent::Click, &AllianceMainPanel::onRow);
  std::vector<ui::ScrollPaneContent::Row> cells;
  for (int32_t i = 0; i < kEntries; ++i) {
    auto cell = lib::ClassParameter::create();
    cell->push("setInfo", static_cast<double>(i));
    cell->push("x", kRowX);
    cell->push("y", static_cast<double>(i) * AllianceItemBar::kHeight);
    cells.push_back(std::move(cell));
  }
  list_->fastAddListContent(cells);
  list_->reLoadConfig();
}

void AllianceMainPanel::moduleDelStage() {
  kit::drop(back_);
  kit::drop(title_);
  kit::drop(list_);
  ui::language().containerClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

std::vector<std::shared_ptr<AllianceItemBar>> AllianceMainPanel::rows() const {
  std::vector<std::shared_ptr<AllianceItemBar>> out;
  if (!list_) return out;
  for (const auto& cell : list_->getAllContent())
    if (auto row = std::dynamic_pointer_cast<AllianceItemBar>(cell); row && row->parent()) out.push_back(row);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
  return out;
}

void AllianceMainPanel::onRow(const rt::Value& value) {
  auto event = value.nativeRef<ui::ScrollPaneContentEvent>();
  if (!event) return;
  auto row = std::dynamic_pointer_cast<AllianceItemBar>(event->mouseDisplay);
  if (!row) return;
  switch (row->getIndex()) {
    case Found: scene::openWindow(keys::kItemCreate); break;
    case Join: openJoinList(); break;
    case Ranking: openRanking(); break;
    case Applications: scene::switchModule(keys::kItemMyApplication); break;
    default: break;
  }
}

}  // namespace view::alliance
