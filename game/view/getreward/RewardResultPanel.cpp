/*
 * Holds what the draw result screens share: reading the award, making its card pictures, playing
 * movies, and opening a detail window for a tapped card. On opening, the stored result is turned
 * into entries and handed to play(). finish() ends the reveal by showing the draw-again bar and
 * attaching the tap listeners; until then revealed_ is false and taps are ignored. clear() undoes
 * all this and runs both when the screen opens and when it leaves. Pictures come from the card
 * factory and go back to it through give().
 */
#include "game/view/getreward/RewardResultPanel.h"

#include <string>

#include "engine/value/Bind.h"
#include "engine//display/MouseEvent.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "engine/tween/TweenManager.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "game/control/Scene.h"
#include "game/enums/GoodsType.h"
#include "game/handle/GetRewardMsgCount.h"
#include "game/model/read/ReadModel.h"
#include "game/model/read_card.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "game/view/getreward/MoreButtonGroup.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"

namespace view::getreward {
namespace {
constexpr double kDarkAlpha = 0.85;
constexpr double kBarX = 10, kBarAbove = 80;
constexpr int32_t kFragmentGoods = enums::GoodsType::CARD_SP;
}  // namespace

RewardResultPanel::RewardResultPanel() {
  showTop = false;
  showEnd = false;
  showCenter = false;
}

// The id field present decides the kind: miCardID makes a card, miPropsID an item or fragment, and
// an element with neither counts as currency. No stored result gives an empty award.
std::vector<Entry> RewardResultPanel::readAward() {
  std::vector<Entry> out;
  auto list = services().settings().asTemp().ChouJiangResult();
  if (!list) return out;
  for (size_t i = 0; i < list->size(); ++i) {
    const rt::Object* o = list->get(i).asObject();
    // Elements that are not objects are skipped, but index keeps the position in the source list:
    // with element 1 missing, the entries carry 0 and 2. The index is therefore not a position in
    // the returned vector.
    if (!o) continue;
    Entry e;
    e.index = i;
    if (!o->get("miCardID").isNullish()) {
      e.kind = EntryKind::Card;
      e.instanceId = o->get("miCardID").toUint32();
      e.planId = static_cast<int32_t>(o->get("miCardTypeID").toUint32());
      e.goods = enums::GoodsType::CARD;
      e.count = 1;
    } else if (!o->get("miPropsID").isNullish()) {
      e.goods = static_cast<int32_t>(o->get("miPropsType").toUint32());
      e.kind = e.goods == kFragmentGoods ? EntryKind::Fragment : EntryKind::Item;
      e.instanceId = o->get("miPropsID").toUint32();
      e.planId = static_cast<int32_t>(o->get("miPropsTypeID").toUint32());
      e.count = o->get("miCount").toUint32();
    } else {
      e.kind = EntryKind::Currency;
      e.goods = static_cast<int32_t>(o->get("type").toUint32());
      e.count = o->get("count").toUint32();
    }
    out.push_back(e);
  }
  return out;
}

// The bar is made once and only detached by clear(), so finish() relies on this having run.
void RewardResultPanel::moduleInit() { bar_ = MoreButtonGroup::create(); }

void RewardResultPanel::moduleAddStage() {
  // Opening one result screen closes the other (both are single items of the asset list).
  auto other = frame::g::loader().asset().asset().getAssetClassObj(std::string(otherItem()))
                   .template nativeRef<rt::NativeObject>();
  // The other screen may never have been created, and closing must not hit this panel itself.
  if (other && other.get() != this) scene::closeWindow(other);
  clear();
  const auto settings = services().settings();
  // Added ahead of play(), so that the cards and movies lie above the dark layer. It is made anew
  // on each opening with the stage size of that moment.
  dark_ = rt::Shape::create();
  dark_->setName("dark");
  dark_->graphics().beginFill(0x000000, kDarkAlpha);
  dark_->graphics().drawRect(0, 0, settings.stageWidth(), settings.stageHeight());
  dark_->graphics().endFill();
  addChild(dark_);
  play(readAward());
}

// The screen can be left in mid-reveal, so movies that are still running are stopped here as well.
void RewardResultPanel::moduleDelStage() {
  clear();
  dropMovie(movieA_);
  dropMovie(movieB_);
}

// Plays the movie once and then calls next. A movie still in the slot is dropped first, and the
// finished one stays in the slot until it is dropped or replaced.
void RewardResultPanel::playOnce(std::shared_ptr<ui::BitmapMovie>& slot, std::string_view path, double x, double y,
                                 double rotation, std::function<void()> next) {
  dropMovie(slot);
  auto frames = services().bitmapMovie(path);
  slot = frames ? ui::BitmapMovie::create(frames, keys::kMovieFps) : nullptr;
  // Without frames the step is skipped and next runs at once, inside this call, so the reveal goes
  // on when a picture set is absent. Callers must have their state ready before calling.
  if (!slot) {
    next();
    return;
  }
  slot->setName(std::string(path));
  slot->setX(x);
  slot->setY(y);
  slot->setRotation(rotation);
  addChild(slot);
  slot->gotoPlay(rt::Value(1), 1, rt::makeFunction([next = tap(std::move(next))](rt::Args) { next(); }));
}

void RewardResultPanel::dropMovie(std::shared_ptr<ui::BitmapMovie>& movie) {
  if (!movie) return;
  // Stopped and detached before it is disposed, while the slot still holds it. Resetting the slot
  // makes a second drop do nothing.
  movie->stop();
  if (auto p = movie->parent()) p->removeChild(movie);
  movie->dispose();
  movie.reset();
}

// The display may be null, and the result is returned all the same; finish() and give() test for
// that. makeFragment() returns nothing instead.
RewardResultPanel::Shown RewardResultPanel::makeBig(const Entry& e) {
  Shown s{.entry = e, .big = true, .role = e.kind == EntryKind::Card};
  s.display = s.role ? cards::createBigRoleIcon({.planId = e.planId})
                     : cards::creatBigEquipIcon({.serverId = 0, .serverType = e.goods, .planId = e.planId});
  if (s.display) s.display->setName("big" + std::to_string(e.index));
  return s;
}

std::optional<RewardResultPanel::Shown> RewardResultPanel::makeFragment(const Entry& e) {
  auto read = services().read();
  if (!read) return std::nullopt;
  // A fragment is drawn as the thing it makes. Its plan id finds the compose row, whose Type 1
  // means a role and whose Cardid is the picture to show, with the fragment count on it.
  const auto row = read->fragmentCompose().getItem("Itemid", rt::Value(e.planId));
  if (!row) return std::nullopt;
  Shown s{.entry = e, .big = false, .role = row->Type() == 1, .makes = row->Cardid()};
  const auto count = static_cast<int32_t>(e.count);
  s.display = s.role ? cards::createSmallRoleIcon(
                           {.planId = row->Cardid(), .num = count, .isSp = true, .showNum = true})
                     : cards::creatSmallEquipIcon({.serverId = e.instanceId, .serverType = 2,
                                                       .planId = row->Cardid(), .num = count, .isSp = true,
                                                       .showNum = true});
  if (!s.display) return std::nullopt;
  s.display->setName("fragment" + std::to_string(e.index));
  return s;
}

// Joins the currency entries into one line, each as its count with the goods type in brackets, a
// type of 0 being left out: 500 of type 1 and 20 of type 0 give "500(1)  20". The old label is
// dropped first, so an award without currency shows none.
void RewardResultPanel::showCurrencies(const std::vector<Entry>& award, double y) {
  kit::drop(currency_);
  std::string line;
  for (const auto& e : award) {
    if (e.kind != EntryKind::Currency) continue;
    if (!line.empty()) line += "  ";
    line += std::to_string(e.count);
    if (const auto icon = e.goods; icon) line.append("(").append(std::to_string(icon)).append(")");
  }
  if (line.empty()) return;
  currency_ = kit::label(*this, {.name = "currencies", .x = 320, .y = y, .text = keys::kTextCurrencyLine,
                                 .values = {rt::Value(line)}, .centred = true});
}

void RewardResultPanel::finish() {
  revealed_ = true;
  const double h = services().settings().stageHeight();
  bar_->setX(kBarX);
  bar_->setY(h - kBarAbove);
  // Sets the bar to the kind of the draw just answered, which also enables the draw buttons that
  // the last tap disabled.
  bar_->setTypeMode(handle::GetRewardMsgCount::idReward());
  addChild(bar_);
  // The listener lives on each card itself: the tapped card is the event's current target.
  const rt::Function onTap = tap(&RewardResultPanel::onCardTap);
  for (auto* list : {&bigCards_, &fragments_})
    for (auto& s : *list) {
      if (!s.display) continue;
      // The card pictures take taps only while told to.
      if (auto io = std::dynamic_pointer_cast<rt::InteractiveObject>(s.display)) io->setMouseEnabled(true);
      s.display->addEventListener(rt::MouseEvent::CLICK, onTap);
      // Kept so that give() can pass the same function to removeEventListener.
      taps_.push_back(onTap);
    }
}

void RewardResultPanel::onCardTap(const rt::Value& event) {
  const auto* e = event.asNative<rt::Event>();
  if (!revealed_ || !e) return;
  if (auto target = std::dynamic_pointer_cast<rt::DisplayObject>(e->currentTarget())) onTap(target);
}

// Finds the entry by comparing display pointers, then picks the window. The temp fields tell the
// window what to show, so they are written before it opens. Cards and equipment go by the instance
// the player now owns, materials by plan id; big pictures of other goods open nothing.
void RewardResultPanel::onTap(const std::shared_ptr<rt::DisplayObject>& target) {
  auto temp = services().settings().asTemp();
  for (auto* list : {&bigCards_, &fragments_})
    for (const auto& s : *list) {
      if (s.display != target) continue;
      const Entry& e = s.entry;
      if (s.big && e.kind == EntryKind::Card) {
        temp.setDisplayBigHeroServerId(e.instanceId);
        scene::openWindow(keys::kItemSelfHeroCard);
      } else if (s.big && e.goods == enums::GoodsType::CAILIAO) {
        temp.setMaterialTipID(static_cast<uint32_t>(e.planId));
        scene::openWindow(keys::kItemMaterialTip);
      } else if (s.big && e.goods == enums::GoodsType::EQUIPMENT) {
        temp.setDisplayBigEquipServerId(e.instanceId);
        temp.setDisplayBigEquipPlanOrSvr(false);
        scene::openWindow(keys::kItemPropsCard);
      } else if (!s.big && !s.role) {
        temp.setDisplayBigEquipServerId(e.instanceId);
        temp.setDisplayBigEquipPlanOrSvr(false);
        temp.setDisplayBigEquipIsSP(true);
        scene::openWindow(keys::kItemPropsCard);
      } else if (!s.big) {
        // The card view reads a card type: the card the fragment makes, not the fragment's own plan id.
        temp.setDisplayBigHeroCardId(static_cast<uint32_t>(s.makes));
        temp.setDisplayBigCardIsSP(true);
        scene::openWindow(keys::kItemHeroCard);
      }
      return;
    }
}

// Gives a picture back to the factory. Tweens, listeners and parent are cut first, so that nothing
// still moves, taps or draws it once it is disposed. A null display returns at once, which allows
// repeated calls.
void RewardResultPanel::give(Shown& s) {
  if (!s.display) return;
  frame::g::tweens().killTweensOf(s.display);
  for (const auto& onTap : taps_) s.display->removeEventListener(rt::MouseEvent::CLICK, onTap);
  if (auto p = s.display->parent()) p->removeChild(s.display);
  // Big or small and role or equipment must match the create call that made the picture, hence the
  // two flags kept in Shown.
  if (s.big) s.role ? cards::disposeBigRoleIcon(s.display) : cards::disposeBigEquipIcon(s.display);
  else s.role ? cards::disposeSmallRoleIcon(s.display) : cards::disposeSmallEquipIcon(s.display);
  s.display.reset();
}

// Works on a screen that has shown nothing yet, as moduleAddStage() calls it before the first
// reveal.
void RewardResultPanel::clear() {
  revealed_ = false;
  for (auto* list : {&bigCards_, &fragments_}) {
    for (auto& s : *list) give(s);
    list->clear();
  }
  // Emptied only after the loop, because give() needs these functions to detach the listeners.
  taps_.clear();
  clearOwn();
  kit::drop(currency_);
  if (bar_ && bar_->parent()) removeChild(bar_);
  if (dark_ && dark_->parent()) removeChild(dark_);
  dark_.reset();
}

}  // namespace view::getreward
