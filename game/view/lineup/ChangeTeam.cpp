/*
 * Runs the line-up editing window from opening to closing. On a new opening a snapshot of the
 * line-up is taken, then list, header and panel are set up for the view that the scratch record
 * names. Row taps in the member and bench views edit the local line-up directly and refresh
 * redraws from it, while submit sends the result; online, a captain choice is sent first and
 * written when the reply arrives. keep_ has to be set before the window closes, since
 * moduleDelStage otherwise writes the snapshot back.
 */
#include "game/view/lineup/ChangeTeam.h"

#include <algorithm>
#include <string>

#include "engine/display/Graphics.h"
#include "engine/display/Matrix.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/factory/PooledDisplay.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/RoleCardCount.h"
#include "game/handle/RoleCardSort.h"
#include "game/model/rules/LineUp.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system/GuideAnchors.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/view/PanelBanner.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/lineup/BarUserTeam.h"
#include "game/view/lineup/ChangeTeamInfo.h"
#include "game/view/lineup/LineUpKeys.h"
#include "game/model/rules/LineUpEditor.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::lineup {

namespace {

constexpr double kReturnX = 66, kReturnY = 228;
constexpr double kTitleY = 214;
constexpr double kCaptainSlotX = 30, kCaptainSlotY = 78;
// Small slot i, from 1 to 4, stands at 150 + 98 * (i - 1), which gives 150, 248, 346 and 444, all
// left of the switch at 548.
constexpr double kSmallSlotX = 150, kSmallSlotStep = 98, kSmallSlotY = 88, kSmallSlotScale = 0.8;
constexpr double kSwitchX = 548, kSwitchY = 96, kSwitchSize = 80;
constexpr double kBandTopAlpha = 0.3, kBandBottomAlpha = 0.8;
// The tutorial's box around the third row of the list.
const model::GuideAnchor kThirdRowAnchor{.x = 0, .y = 231, .width = 596, .height = 109, .arrx = 500,
                                             .arry = 80, .arrdir = 4, .guanyiny = 160};
constexpr std::string_view kThirdRowStep = "4_7";

int32_t asI32(uint32_t v) { return static_cast<int32_t>(v); }

}  // namespace

std::shared_ptr<ChangeTeam> ChangeTeam::create() { return std::shared_ptr<ChangeTeam>(new ChangeTeam()); }

ChangeTeam::ChangeTeam() {
  showTop = false;
  showEnd = false;
  showCenter = false;
}

ChangeTeam::~ChangeTeam() = default;

// Worked out from the scratch record on each call and not cached, so a ChangeTeamNum set by
// onSwitchTap counts at once.
rules::TeamView ChangeTeam::view() const { return rules::viewOf(services().settings().asTemp().ChangeTeamNum()); }

void ChangeTeam::moduleInit() {
  setShowTopBg(true);
  redrawMidbg(static_cast<double>(services().settings().stageHeight()) - kMiddleHeightLess);
  setBannerType(PanelBanner::ONE);
  back_ = kit::button(*this, {.name = "return", .x = kReturnX, .y = kReturnY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&ChangeTeam::closingSteps)});
  // Both go on the window's own children: they may hold the window.
  switchTap_ = rt::makeFunction([this](rt::Args) { onSwitchTap(); });
}

void ChangeTeam::moduleAddStage() {
  // Being put on the stage again while still open is no new opening: the snapshot and keep_ stay,
  // so earlier edits can still be undone.
  const bool fresh = !opened_;
  opened_ = true;
  if (fresh) keep_ = false;
  opening(fresh);
}

// Serves a new opening and a view switch alike, so its steps have to bear repeating: makeChrome
// builds just what is absent, and the old header icons go before showHeader makes new ones. The
// chrome comes first because later steps use switchHolder_, switchImage_ and panel_.
void ChangeTeam::opening(bool fresh) {
  showHint_ = false;
  makeChrome();
  if (panel_) panel_->hideHint();
  dropHeader();
  onBridge(keys::kRoleCardChanged, &ChangeTeam::refresh);
  // A view switch keeps the older snapshot. Taking a new one there would make the edits of the
  // view just left impossible to undo, and submit could find nothing to send.
  if (fresh) oldTeam_ = rules::takeSnapshot(services().info().team());

  const double stageHeight = services().settings().stageHeight();
  // On a stage 960 high the list is 560 high and ends at 820, above the band at 845 and the panel
  // at 850.
  const kit::List cards{.name = "cards", .rect = {kListX, kListY, kListWidth, stageHeight - kListHeightLess},
                        .rowHeight = BarUserTeam::kHeight, .onRow = tap(&ChangeTeam::onRow)};
  if (!list_) {
    shown(list_, kit::list<BarUserTeam>(*this, cards));
    auto anchor = kThirdRowAnchor;
    anchor.disp = list_;
    model::GuideAnchors::the().put(kThirdRowStep, anchor);
  } else {
    kit::turnTo<BarUserTeam>(list_, cards);  // each opening starts from the top with fresh cells
  }

  const rules::TeamView v = view();
  shown(title_, kit::label(*this, {.name = "title", .x = kListX + kListWidth / 2, .y = kTitleY,
                                   .text = v == rules::TeamView::Captain   ? keys::kTitleCaptain
                                           : v == rules::TeamView::Members ? keys::kTitleMembers
                                                                           : keys::kTitleBench,
                                   .centred = true}));
  titleOnBanner(title_);
  showHeader();
  fillList();
  // makeChrome leaves a new panel unattached. It goes on here, after the list and the header, so
  // that it lies in front of them; setThis then fits the submit button to the view.
  addChild(panel_);
  panel_->setThis();
  // Taken off first, so that an opening in the captain view, or without hasTB, leaves no listener
  // from an earlier one. Removal works because switchTap_ is one stored function.
  switchHolder_->removeEventListener(rt::MouseEvent::CLICK, switchTap_);
  if (services().settings().hasTB() && v != rules::TeamView::Captain)
    switchHolder_->addEventListener(rt::MouseEvent::CLICK, switchTap_);
}

void ChangeTeam::makeChrome() {
  const auto sys = services().settings();
  const double stageWidth = std::max<double>(sys.stageWidth(), 640), stageHeight = sys.stageHeight();
  if (!switchHolder_) {
    switchHolder_ = rt::Sprite::create();
    switchHolder_->setName("viewSwitch");
    switchHolder_->setX(kSwitchX);
    switchHolder_->setY(kSwitchY);
    // The holder takes the taps also while the language image is missing.
    auto hit = rt::Shape::create();
    hit->graphics().beginFill(0x000000, 0);
    hit->graphics().drawRect(0, 0, kSwitchSize, kSwitchSize);
    hit->graphics().endFill();
    switchHolder_->addChild(hit);
    switchImage_ = frame::FBitmap::instance(nullptr, rt::PixelSnapping::Auto, true);
    switchHolder_->addChild(switchImage_);
    addChild(switchHolder_);
  }
  if (!band_) {
    auto band = rt::Shape::create();
    band->setName("bottomBand");
    rt::Matrix m;
    // The quarter turn makes the gradient run downwards, from alpha 0.3 at the band's top to 0.8
    // at its bottom.
    m.createGradientBox(stageWidth, kBandHeight, 3.14159265358979 / 2);
    auto& g = band->graphics();
    g.beginGradientFill(rt::GradientType::Linear, {0x000000, 0x000000}, {kBandTopAlpha, kBandBottomAlpha}, {0, 255},
                        m);
    g.drawRect(0, 0, stageWidth, kBandHeight);
    g.endFill();
    band->setY(stageHeight - kBandHeight);
    addChild(band);
    shown(band_, std::move(band));
  }
  if (!panel_) {
    panel_ = ChangeTeamInfo::create(tap(&ChangeTeam::submit));
    panel_->setY(stageHeight - kPanelAbove);
  }
}

// Overwrites the entries of header_ without releasing them, so callers run dropHeader first;
// otherwise the old icons would stay on the window with nothing pointing at them.
void ChangeTeam::showHeader() {
  if (panel_) panel_->reGetInfo();
  auto info = services().info();
  auto team = info.team();
  auto user = info.user();
  const rules::TeamView v = view();
  const rules::PlayerLimits limits{.bcardMax = user.bcard_max(), .scardMax = user.scard_max()};
  // The picture names the view that the switch leads to, not the one being shown.
  ui::language().setBitmap(
      switchImage_, std::string(v == rules::TeamView::Bench ? keys::kImgSwitchToMembers : keys::kImgSwitchToBench));
  const rules::Slots slots = rules::slotsOf(team);
  for (size_t i = 0; i < header_.size(); ++i) {
    const bool captainSlot = i == 0;
    if (captainSlot && v == rules::TeamView::Bench) continue;  // the bench view hides slot 1
    // Slot numbers in the header: 1 the captain, 2 to 5 the members, 1 to 4 the bench.
    const uint32_t number = captainSlot ? 1 : v == rules::TeamView::Bench ? static_cast<uint32_t>(i) : static_cast<uint32_t>(i + 1);
    // Here the count runs through the whole line-up, while number counts as the view does. For i =
    // 2 the member view gives number 3 and slot 3, read from slots[2]; the bench view gives number
    // 2 and slot 7, read from slots[6].
    const uint32_t slot = captainSlot ? 1 : v == rules::TeamView::Bench ? static_cast<uint32_t>(i + 5) : static_cast<uint32_t>(i + 1);
    const uint32_t cardId = slots[slot - 1];
    cards::SmallRoleValues values;
    // Id 0 is an empty slot and is not looked up. An id without an owned card is drawn like an
    // empty slot too, with the add sign or the lock.
    auto card = cardId ? info.roleCard().getItem("serverId", rt::Value(static_cast<double>(cardId))) : std::nullopt;
    if (card) {
      values = {.serverId = cardId, .planId = asI32(card->planId()), .lv = card->level(), .showLv = true,
                .showTupo = true, .showTopLock = card->protect()};
    } else if (rules::emptySlotLook(v, number, limits) == rules::EmptySlotLook::Add) {
      values = {.showAdd = true};
    } else {
      values = {.showCenterLock = true};
    }
    auto icon = cards::createSmallRoleIcon(values);
    if (!icon) continue;
    icon->setName("slot" + std::to_string(i + 1));
    const double scale = captainSlot ? 1 : kSmallSlotScale;
    icon->setScaleX(scale);
    icon->setScaleY(scale);
    icon->setX(captainSlot ? kCaptainSlotX : kSmallSlotX + kSmallSlotStep * static_cast<double>(i - 1));
    icon->setY(captainSlot ? kCaptainSlotY : kSmallSlotY);
    addChild(icon);
    header_[i] = icon;
  }
}

// May run twice in a row, as when onRow calls refresh: the second pass finds null entries and
// skips them.
void ChangeTeam::dropHeader() {
  for (auto& icon : header_)
    if (icon) icon = cards::disposeSmallRoleIcon(icon);
  header_ = {};
}

// Collects and sorts the owned cards, then hands the list their server ids alone. refresh does not
// come through here, so the sorted order holds while the player edits.
void ChangeTeam::fillList() {
  handle::RoleCardCount::reSetCunique();
  std::vector<rt::Value> cards;
  for (const auto& card : services().info().roleCard().getAll()) cards.emplace_back(card.getObject());
  const std::vector<rt::Value> sorted = handle::RoleCardSort::sortQualityTeamObj(cards);
  std::vector<uint32_t> rows;
  rows.reserve(sorted.size());
  for (const auto& card : sorted)
    if (const rt::Object* o = card.asObject()) rows.push_back(o->get("serverId").toUint32());
  kit::fill(list_, rows, &BarUserTeam::setServerId);
}

// Redraws without sorting again. Giving a row its own id once more makes it refresh its state,
// which is needed because one edit can change what other rows allow.
void ChangeTeam::refresh() {
  handle::RoleCardCount::reSetCunique();
  if (list_) {
    list_->fastRemoveOther();
    // Copied first: a refill may hand cells back to the pool.
    for (const auto& row : kit::shownCells<BarUserTeam>(list_)) row->setServerId(row->serverId());
  }
  dropHeader();
  showHeader();
}

void ChangeTeam::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<BarUserTeam>(tapped.row);
  if (!row) return;
  auto temp = services().settings().asTemp();
  // The icon part opens the card's own window and leaves the line-up alone.
  if (tapped.part == kit::kIconPart) {
    temp.setDisplayBigHeroServerId(row->serverId());
    scene::openWindow(keys::kItemSelfHeroCard);
    return;
  }
  const rules::TeamView v = view();
  if (row->canSelect()) {
    const uint32_t cardId = row->serverId();
    if (v == rules::TeamView::Captain) {
      // The sitting captain needs no request, so a tap on that card just closes the window.
      if (cardId == services().info().team().item1()) closingSteps();
      else chooseCaptain(cardId);
      return;
    }
    auto team = services().info().team();
    // The row's selected state tells whether this tap puts the card in or takes it out, so it has
    // to be current; the refresh below renews it for the next tap.
    rules::tapInGroup(team, v, cardId, row->isSelect());
    dropHeader();
    refresh();
  }
  // The captain view has no submit button to point at.
  if (v != rules::TeamView::Captain && !showHint_) {
    // Taps on rows that cannot be selected get here as well. opening resets the flag, so the glow
    // starts once per view.
    showHint_ = true;
    if (panel_) panel_->showHint();
  }
}

void ChangeTeam::onSwitchTap() {
  auto temp = services().settings().asTemp();
  const rules::TeamView v = view();
  if (v == rules::TeamView::Members) {
    const int64_t level = services().clientVarInteger(vars::kOtherBtOpen3);
    // With a required level of 20, a player at 19 gets the tip and stays in the member view, while
    // one at 20 passes. The way back has no such test.
    if (static_cast<int64_t>(services().info().user().level()) < level) {
      services().tips(keys::kBenchLocked, {rt::Value(static_cast<double>(level))});
      return;
    }
    // Both fields have to change together: view() goes by ChangeTeamNum, the panel's leadership
    // line by TeamChangeMode.
    temp.setChangeTeamNum(6);
    temp.setTeamChangeMode(false);
  } else if (v == rules::TeamView::Bench) {
    temp.setChangeTeamNum(2);
    temp.setTeamChangeMode(true);
  } else {
    return;
  }
  opening(false);
}

void ChangeTeam::submit() {
  auto team = services().info().team();
  // Offline, or nothing to tell the server: the editor closes with the line-up as the player left it.
  if (services().settings().DebugOffNet() || rules::compareWithSnapshot(oldTeam_, team) == rules::LineUpChange::None) {
    closeKeepingEdits();
    return;
  }
  game::net::CS_PACK_PLAYER_SELECT_ARMY_RQ rq;
  const auto entries = model::rules::selectArmyEntries(team);
  rq.miMembers->assign(entries.begin(), entries.end());
  // The window closes in accepted, not here, so a refusal leaves the editor open with the edits in
  // place.
  send(rq, {.changesState = true, .showWaiting = true},
       {.apply = [](game::net::SC_PACK_PLAYER_SELECT_ARMY_RS&) {
          frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestLineUpChanged);
        },
        .show = &ChangeTeam::accepted,
        .fault = faults(keys::kLogArmyWrongId)});
}

void ChangeTeam::accepted() {
  markSubmitted();
  closeKeepingEdits();
}

void ChangeTeam::chooseCaptain(uint32_t cardId) {
  if (cardId == 0) return;
  if (services().settings().DebugOffNet()) {
    auto team = services().info().team();
    model::rules::changeCaptain(team, cardId);
    // Has to precede closingSteps, because moduleDelStage would otherwise write the snapshot over
    // the new choice.
    markSubmitted();
    closingSteps();
    return;
  }
  game::net::CS_PACK_PLAYER_SELECT_CAPTAIN_RQ rq;
  rq.miCardID = cardId;
  send(rq, {.changesState = true, .showWaiting = true},
       {.apply =
            [cardId](game::net::SC_PACK_PLAYER_SELECT_CAPTAIN_RS& rs) {
              frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestLineUpChanged);
              auto team = services().info().team();
              // A reply naming no captain would put the old captain into every empty slot: the card asked for.
              model::rules::changeCaptain(team, rs.miNewCaptainID != 0 ? rs.miNewCaptainID : cardId);
            },
        .show = &ChangeTeam::captainChosen,
        .fault = faults(keys::kLogCaptainWrongId)});
}

void ChangeTeam::captainChosen() {
  markSubmitted();
  closingSteps();
}

// The captain view restores nothing here, since a choice just accepted is already in the line-up
// and would be lost. The recount follows the restore, so that the totals match the line-up left
// behind.
void ChangeTeam::closingSteps() {
  if (view() != rules::TeamView::Captain) {
    auto team = services().info().team();
    rules::restoreSnapshot(team, oldTeam_);
  }
  handle::RoleCardCount::reGetTeamInfo();
  frame::g::event().runEventBridge(keys::kCloseGuide);
  scene::closeWindow(shared_from_this());
}

// No recount is needed, as showHeader has the panel recount after each edit.
void ChangeTeam::closeKeepingEdits() {
  keep_ = true;
  frame::g::event().runEventBridge(keys::kCloseGuide);
  scene::closeWindow(shared_from_this());
}

// After the return button this writes the same snapshot a second time, which changes nothing; it
// matters when something else closes the window. Testing opened_ keeps a snapshot that was never
// taken from overwriting the line-up.
void ChangeTeam::moduleDelStage() {
  // Left without a submission the server took: the line-up goes back to the server's.
  if (opened_ && !keep_) {
    auto team = services().info().team();
    rules::restoreSnapshot(team, oldTeam_);
    handle::RoleCardCount::reGetTeamInfo();
  }
  opened_ = false;
  keep_ = false;
  showHint_ = false;
  dropChrome();
  dropHeader();
}

// Holder and image go together, because makeChrome makes a new image only when the holder is null.
// The band, list and title stay for the next opening.
void ChangeTeam::dropChrome() {
  if (switchHolder_) {
    switchHolder_->removeEventListener(rt::MouseEvent::CLICK, switchTap_);
    if (switchHolder_->parent()) removeChild(switchHolder_);
    switchHolder_.reset();
  }
  if (switchImage_) frame::FBitmap::recover(switchImage_);
  switchImage_.reset();
  if (panel_) {
    panel_->hideHint();
    panel_->dispose();
    kit::drop(panel_);
  }
}

}  // namespace view::lineup
