/*
 * Shows guilds to attack a page at a time and finds a single guild by its id. Pages come from
 * AllianceManager's cache or, when missing there, from a fetch that fills the cache first; both
 * ways end in showPage, which filters them. A search asks the kept guilds before the server and
 * skips that filter. page_ is the cursor shared by paging and search, and it moves before the page
 * itself has arrived. The lasting controls are built in moduleInit, while moduleAddStage adds the
 * back button and title and restarts the list.
 */
#include "game/view/bangzhan/BangpaiListView.h"

#include <algorithm>

#include "engine/app/FrameLoop.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/AllianceManager.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/bangzhan/BangZhanKeys.h"
#include "game/view/bangzhan/SudiComponent.h"
#include "game/view/bangzhan/SudiView.h"
#include "game/view/components/Kit.h"
#include "game/view/user/InputField.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::bangzhan {
namespace {

constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32, kFieldX = 30, kFieldY = 55, kFieldW = 300;
constexpr double kFieldH = 50, kSearchX = 375, kButtonsY = 80, kPreviousX = 170, kNextX = 470, kPagesBelow = 60;
// Ten digits hold the largest 32-bit id, 4294967295, but also larger numbers such as 9999999999,
// so searchPressed still checks the range.
constexpr int kIdDigits = 10;

// Without a loop the time is 0. The first press passes even then, because lastAction_ starts at
// -1e18.
double monotonicNow() {
  rt::FrameLoop* loop = frame::g::loopOrNull();
  return loop ? loop->now() : 0;
}

}  // namespace

std::shared_ptr<BangpaiListView> BangpaiListView::create() {
  auto p = std::shared_ptr<BangpaiListView>(new BangpaiListView());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

BangpaiListView::BangpaiListView() = default;

void BangpaiListView::moduleInit() {
  // Kept as a member because searchPressed compares the field's text with it to tell an untouched
  // field from a typed id.
  hint_ = lang(std::string(keys::kTextSearchHint));
  // The clamp keeps the height from going negative on a short screen. With heightCenter() at 900
  // the list is 600 high and the page buttons stand at 130 + 600 + 60 = 790.
  const double listHeight = std::max(0.0, services().settings().heightCenter() - kListLess);
  const double pagesY = kListY + listHeight + kPagesBelow;
  // Kept, unlike the next button, because its enabled state follows page_.
  previous_ = kit::button(*this, {.name = "previous", .x = kPreviousX, .y = pagesY, .text = keys::kTextPrevious,
                                  .skin = kit::Skin::YELLOW_1, .onTap = tap(&BangpaiListView::previousPage)});
  kit::button(*this, {.name = "next", .x = kNextX, .y = pagesY, .text = keys::kTextNext, .skin = kit::Skin::YELLOW_1,
                      .onTap = tap(&BangpaiListView::nextPage)});
  search_ = user::makeHintedInput(*this, kFieldX, kFieldY, kFieldW, kFieldH, kIdDigits, hint_);
  search_->setName("search");
  search_->setRestrict(std::string("0-9"));
  kit::button(*this, {.name = "searchButton", .x = kSearchX, .y = kButtonsY, .skin = kit::Skin::BTN_SEARCH,
                      .onTap = tap(&BangpaiListView::searchPressed)});
  list_ = guildList(*this, "targets", kListX, kListY, listHeight);
}

void BangpaiListView::moduleAddStage() {
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = [] { scene::switchModule(keys::kItemHub); }}));
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextTargetsTitle, .centred = true})));
  setContent();
}

void BangpaiListView::setContent() {
  page_ = 0;
  if (previous_) previous_->setEnabled(false);
  // Has to come before load(0), which prefers kept pages and would show the last visit's page
  // again.
  handle::AllianceManager::cleanBangPaiFightList();
  load(0);
}

// Tests and records in one call, so call it once per press. A refused press leaves lastAction_
// alone and does not lengthen the wait: after a press at 5000, one at 6999 is refused and one at
// 7000 passes.
bool BangpaiListView::throttled() {
  const double now = monotonicNow();
  if (now - lastAction_ < keys::kPageThrottleMs) return true;
  lastAction_ = now;
  return false;
}

// An empty kept page counts as not fetched, so it is asked for again.
void BangpaiListView::load(uint32_t page) {
  const auto cached = handle::AllianceManager::getBangPaiListByPage(page);
  if (!cached.empty()) return showPage(cached);
  // The fetched page is kept with the others before the callback runs.
  handle::AllianceManager::getfightBangPaiList(
      page, [show = tap(&BangpaiListView::showKeptPage)](uint32_t fetched, const handle::AllianceManager::Guilds&) { show(fetched); });
}

void BangpaiListView::showKeptPage(uint32_t page) { showPage(handle::AllianceManager::getBangPaiListByPage(page)); }

// Filtering happens after paging: a page may show fewer rows than it holds, or none, while page_
// goes on counting unfiltered pages.
void BangpaiListView::showPage(const std::vector<model::AllianceModel>& guilds) {
  const uint32_t own = services().info().alliance().id();
  std::vector<model::AllianceModel> shown;
  // A page guild keeps the time left before its dismissal: none left means none under way (its record's
  // dissolution field at least the dismissal period, as the other guild screens read it).
  for (const auto& g : guilds)
    if (g.beAttackId() == 0 && g.dismissTime() == 0 && g.id() != own) shown.push_back(g);
  fillGuildRows(list_, shown);
}

// Id 0 means nothing was found and empties the list. page_ stays as it was, so paging resumes from
// there.
void BangpaiListView::showOnly(const model::AllianceModel& guild) {
  fillGuildRows(list_, guild.id() == 0 ? std::vector<model::AllianceModel>{} : std::vector<model::AllianceModel>{guild});
}

// A value without an object leaves the present rows standing.
void BangpaiListView::showFound(const rt::Value& guild) {
  if (auto row = guild.objectRef()) showOnly(model::AllianceModel::fromRow(row));
}

void BangpaiListView::nextPage() {
  if (throttled()) return;
  ++page_;
  if (previous_) previous_->setEnabled(true);
  load(page_);
}

void BangpaiListView::previousPage() {
  if (throttled()) return;
  // The button is disabled on page 0, but a press that still gets here must not wrap the unsigned
  // page_ round to 4294967295.
  if (page_ == 0) {
    if (previous_) previous_->setEnabled(false);
    return;
  }
  --page_;
  if (page_ == 0 && previous_) previous_->setEnabled(false);
  load(page_);
}

void BangpaiListView::searchPressed() {
  if (throttled() || !search_) return;
  const std::string typed = search_->text();
  // An empty field leads back from a search result to the current page.
  if (typed.empty() || typed == hint_) return load(page_);
  // end tells how far the number ran: still at the start means no digits, short of the terminator
  // means a stray character, as in 12a.
  char* end = nullptr;
  const unsigned long long v = std::strtoull(typed.c_str(), &end, 10);
  // An id past 32 bits would find another guild once cut: nothing is searched.
  if (end == typed.c_str() || *end != '\0' || v > 0xFFFFFFFFull) return;
  const uint32_t id = static_cast<uint32_t>(v);
  if (auto kept = handle::AllianceManager::getBangPaiByID(id)) {
    showOnly(*kept);
    search_->setText(hint_);
    return;
  }
  handle::AllianceManager::searchBangPai(id, [show = tap(&BangpaiListView::showFound)](const model::AllianceModel& guild) {
    // The guild travels as its row object in a Value, which showFound turns back into a model.
    show(rt::Value(guild.getObject()));
  });
}

}  // namespace view::bangzhan
