/*
 * Draws the line-up slots, two texts and a toggle, and redraws them as the watched data changes.
 * show() sets live_, registers the watches and builds the pictures; after that a change reaches
 * redrawAll(), reSetIcon() or setUIFontText() through small wrappers that check live_. The half
 * shown is not kept here but read from asTemp.TeamChangeMode at each redraw, and mouseDo() may set
 * it. remove() undoes show() and leaves the strip ready to be shown again.
 */
#include "game/view/home/IndexTeam.h"

#include <string>

#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/system_temp.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/home/HomeKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::home {

namespace rules = model::rules::home;

namespace {

// Maps a place from 1 to 9 to the id the team holds there. A place outside that range gives 0,
// which reSetIcon() treats as no card.
uint32_t teamItem(const model::UserTeamModel& team, int place) {
  switch (place) {
    case 1: return team.item1();
    case 2: return team.item2();
    case 3: return team.item3();
    case 4: return team.item4();
    case 5: return team.item5();
    case 6: return team.item6();
    case 7: return team.item7();
    case 8: return team.item8();
    case 9: return team.item9();
    default: return 0;
  }
}

}  // namespace

IndexTeam::IndexTeam() { setName("top"); }

IndexTeam::~IndexTeam() = default;

std::shared_ptr<IndexTeam> IndexTeam::create() {
  auto strip = std::shared_ptr<IndexTeam>(new IndexTeam());
  // The tap functions are made once and kept, because taking a listener off needs the same
  // function that was added.
  for (int slot = 1; slot <= rules::kStripSlots; ++slot)
    strip->taps_[static_cast<size_t>(slot - 1)] = strip->tap(&IndexTeam::mouseDo, slot);
  return strip;
}

// A watch draws only while the strip shows.
void IndexTeam::redrawIfLive() {
  if (live_) redrawAll();
}
void IndexTeam::iconIfLive(int slot) {
  if (live_) reSetIcon(slot);
}
void IndexTeam::textsIfLive() {
  if (live_) setUIFontText();
}

void IndexTeam::show() {
  setMouseEnabled(false);
  // Must be set before the first redraw: while live_ is false, setUIFontText() clears the texts
  // and returns.
  live_ = true;
  watches_.clear();  // a second showing without a removal registers each once
  redrawAll();
  auto self = sharedAs(this);
  const rt::Function redraw = tap(&IndexTeam::redrawIfLive);
  const rt::Function texts = tap(&IndexTeam::textsIfLive);
  auto& event = frame::g::event();
  watches_.push_back(event.addEventBridge(rt::Value(self), keys::kRoleCardChanged, redraw));
  const rt::Value info = services().allInfo();
  const rt::Value sys = frame::g::bridge().getObjByName("allSys");
  // Pairs a watched field with the slot to redraw. Two fields can lead to one slot: a change of
  // team.item2 or team.item6 redraws slot 2, and reSetIcon() then works out which place to show.
  const std::pair<const char*, int> slotWatches[] = {{"team.item1", 1}, {"team.item2", 2}, {"team.item6", 2},
                                                     {"team.item3", 3}, {"team.item7", 3}, {"team.item4", 4},
                                                     {"team.item8", 4}, {"team.item5", 5}};
  for (const auto& [path, slot] : slotWatches)
    watches_.push_back(
        event.addEventData(info, path, tap(&IndexTeam::iconIfLive, slot)));
  for (const char* path : {"user.bcard_max", "user.scard_max"})
    watches_.push_back(event.addEventData(info, path, redraw));
  watches_.push_back(event.addEventData(sys, "asTemp.TeamChangeMode", redraw));
  for (const char* path : {"user.consumption", "user.consumptionMax", "user.TB_consumption", "user.TB_consumptionMax",
                           "user.combatPower"})
    watches_.push_back(event.addEventData(info, path, texts));
  setUIFontText();

  const bool smooth = services().settings().stageScale() != 1;
  if (!bg_) bg_ = frame::FBitmap::instance(services().picture(keys::kPicStripBg));
  bg_->setName("stripBg");
  bg_->setSmoothing(smooth);
  addChildAt(bg_, 0);
  if (!bt1_) {
    auto ornament = services().picture(keys::kPicStripOrnament);
    bt1_ = frame::FBitmap::instance(ornament);
    bt2_ = frame::FBitmap::instance(ornament);
    for (auto* bt : {&bt1_, &bt2_}) {
      (*bt)->setScaleX(2);
      (*bt)->setScaleY(2);
      (*bt)->setSmoothing(true);
      (*bt)->setY(kOrnamentY);
    }
    // Sets the ornament flush with the right edge of a 640-wide strip at its double scale: a
    // picture 100 wide gives 640 - 200 = 440.
    bt2_->setX(640 - (ornament ? 2 * ornament->width() : 0));
  }
  // Both ornaments go in at index 0 and push up what was there, so from back to front the order is
  // bt1_, bt2_, bg_.
  addChildAt(bt2_, 0);
  addChildAt(bt1_, 0);
  redrawAll();
  if (!tibu_) tibu_ = ButtonZR::create();
  tibu_->setX(kToggleX);
  tibu_->setY(kToggleY);
  tibu_->show();
  addChild(tibu_);
}

void IndexTeam::redrawAll() {
  for (int slot = 1; slot <= rules::kStripSlots; ++slot) reSetIcon(slot);
  setUIFontText();
}

void IndexTeam::reSetIcon(int slot) {
  const auto at = static_cast<size_t>(slot - 1);
  auto info = services().info();
  auto user = info.user();
  const bool main = services().settings().asTemp().TeamChangeMode();
  // Slots count from 1, the arrays from 0. The rules turn the slot, the half and the two card
  // limits into a place in the team and whether the slot is open.
  const rules::SlotState state = rules::stripSlot(slot, main, user.bcard_max(), user.scard_max());
  const uint32_t serverId = teamItem(info.team(), state.place);
  // A closed slot asks for the lock, an open one for the add mark. Plan and level are filled in
  // below only when the id is not 0 and the role cards contain it.
  cards::SmallRoleValues values{.serverId = serverId, .showLv = true, .showJinjie = false,
                                .showCenterLock = !state.open, .showAdd = state.open};
  if (serverId != 0)
    if (auto card = info.roleCard().getItem("serverId", rt::Value(serverId))) {
      values.planId = card->planId();
      values.lv = static_cast<uint32_t>(card->level());
    }
  auto& icon = icons_[at];
  if (!icon) icon = cards::createSmallRoleIcon(values);
  else cards::changeSmallRoleIcon(icon, values);
  if (!icon) return;
  icon->setName("team" + std::to_string(slot));
  if (auto* io = dynamic_cast<rt::InteractiveObject*>(icon.get())) io->setMouseEnabled(state.open);
  // listening_ records whether the tap is attached, so the listener changes only when the slot
  // opens or closes; an open slot drawn twice still gets it once.
  if (state.open && !listening_[at]) {
    icon->addEventListener(rt::MouseEvent::CLICK, taps_[at]);
    listening_[at] = true;
  } else if (!state.open && listening_[at]) {
    icon->removeEventListener(rt::MouseEvent::CLICK, taps_[at]);
    listening_[at] = false;
  }
  icon->setX(kSlotX[at]);
  icon->setY(kSlotY);
  addChild(icon);
  if (tibu_ && live_) tibu_->show();
}

void IndexTeam::setUIFontText() {
  // The old texts go before the live_ check, which lets remove() use this method to clear them.
  for (auto* text : {&leadership_, &power_}) {
    if (*text) ui::language().removeBitmapText(*text);
    text->reset();
  }
  if (!live_) return;
  auto user = services().info().user();
  const bool main = services().settings().asTemp().TeamChangeMode();
  if (main)
    leadership_ = ui::language().getBitmapField(std::string(keys::kTextLeadership),
                                                {rt::Value(user.consumption()), rt::Value(user.consumptionMax())});
  else
    leadership_ = ui::language().getBitmapField(std::string(keys::kTextBenchLeadership),
                                                {rt::Value(user.TB_consumption()), rt::Value(user.TB_consumptionMax())});
  power_ = ui::language().getBitmapField(std::string(keys::kTextCombatPower),
                                         {rt::Value(static_cast<double>(user.combatPower()))});
  for (auto* text : {&leadership_, &power_})
    if (*text) addChild(*text);
}

void IndexTeam::mouseDo(int slot) {
  if (!live_) return;
  services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
  auto temp = services().settings().asTemp();
  const bool main = temp.TeamChangeMode();
  // The number comes from the half shown at the moment of the tap, read before slot 1 switches to
  // the main half. Both values are written before the editor opens.
  temp.setChangeTeamNum(rules::changeTeamNum(slot, main));
  if (slot == 1) temp.setTeamChangeMode(true);
  scene::openWindow(std::string(keys::kItemChangeTeam));
}

void IndexTeam::remove() {
  // Cleared first, so a watch or tap that still fires does nothing and setUIFontText() below
  // clears without drawing anew.
  live_ = false;
  watches_.clear();
  for (size_t at = 0; at < icons_.size(); ++at) {
    if (!icons_[at]) continue;
    // The listener comes off before the icon is disposed of, and its flag is cleared too, so the
    // next show() attaches the tap to the new icon.
    if (listening_[at]) icons_[at]->removeEventListener(rt::MouseEvent::CLICK, taps_[at]);
    listening_[at] = false;
    cards::disposeSmallRoleIcon(icons_[at]);
    icons_[at].reset();
  }
  for (auto* picture : {&bg_, &bt1_, &bt2_}) {
    if (*picture) (*picture)->dispose();
    picture->reset();
  }
  setUIFontText();
  // Unlike the pictures, the toggle object is kept, and the next show() uses it again.
  if (tibu_) tibu_->remove();
}

}  // namespace view::home
