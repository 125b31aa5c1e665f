/*
 * Turns effect row ids into playing movies. A request passes through the row lookup, the cached
 * movie data and a movie instance, then fills a new or spare item that joins a live list before it
 * is shown. When the item ends, its onOver moves it from the live list to the spares, where a
 * later request may take it up. Because ends edit the live lists, code that may end items walks
 * copies of them.
 */
#include "game/view/game/PlayGameEffect.h"

#include <algorithm>
#include <cmath>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/model/rules/cards/BattleDisplayRules.h"
#include "game/view/Lang.h"

namespace view::game {

namespace {

// An ended one that nobody else holds, back to its fresh values; none when there is none.
template <typename T>
std::shared_ptr<T> takeSpare(std::vector<std::shared_ptr<T>>& spare) {
  // A count of 1 means the spare list is the sole holder. An ended item that a caller still keeps
  // is passed over, since refilling it would turn that caller's old handle into a different
  // effect.
  for (auto it = spare.begin(); it != spare.end(); ++it) {
    if (it->use_count() != 1) continue;
    auto kept = std::move(*it);
    spare.erase(it);
    kept->reset();
    return kept;
  }
  return nullptr;
}

// Takes the ended `over` out of what plays, and keeps it for the next while there is room.
template <typename T>
void retire(std::vector<std::shared_ptr<T>>& live, std::vector<std::shared_ptr<T>>& spare, size_t room, T& over) {
  auto it = std::find_if(live.begin(), live.end(), [&](const auto& i) { return i.get() == &over; });
  if (it == live.end()) return;
  auto ended = std::move(*it);
  live.erase(it);
  // With the spares full, `ended` lets go of the object on return; the `keep` pointer in playOver
  // holds it until that call is through.
  if (spare.size() < room) spare.push_back(std::move(ended));
}
}  // namespace

// Callers may hold items longer than this player lives, and onOver captures a raw `this`, so the
// callbacks are cleared in the live and the spare lists alike.
PlayGameEffect::~PlayGameEffect() {
  for (auto& item : effectLib_) item->onOver = nullptr;
  for (auto& item : spareItems_) item->onOver = nullptr;
  for (auto& locus : effectLib2_) locus->onOver = nullptr;
  for (auto& locus : spareLoci_) locus->onOver = nullptr;
}

std::optional<model::EffectFPSModel> PlayGameEffect::row(uint32_t id, const char* missing) {
  auto found = game_.effectMovie(id);
  if (!found) logError(std::string(missing) + std::to_string(id) + "的配置文件!");
  return found;
}

std::shared_ptr<lib::BitmapMovieData> PlayGameEffect::dataOf(const model::EffectFPSModel& row, bool report) {
  auto& known = movies_[row.id()];
  // The cache entry is weak: it spares the lookup while a playing movie, prepared_ or another
  // holder keeps the data, and falls back to a fresh lookup once it has expired.
  if (auto data = known.lock()) return data;
  const std::string name = "view.game.effect." + row.info();
  auto data = game_.movieData(name);
  if (!data) {
    if (report) logError("[通知:美术]GameEffect 未找到 : " + name + " 动画!");
    return nullptr;
  }
  known = data;
  return data;
}

bool PlayGameEffect::prepare(uint32_t id) {
  auto found = game_.effectMovie(id);
  if (!found || !model::cards::moviePlayable(*found)) return false;
  // A missing movie is reported when it is to show.
  auto data = dataOf(*found, false);
  if (!data) return false;
  // This strong pointer is what keeps the weak entry in movies_ alive between the preparation and
  // the first showing.
  prepared_.push_back(std::move(data));
  return true;
}

std::shared_ptr<ui::BitmapMovie> PlayGameEffect::movieOf(const model::EffectFPSModel& row) {
  if (!model::cards::moviePlayable(row)) return nullptr;
  auto data = dataOf(row, true);
  if (!data) return nullptr;
  auto movie = ui::BitmapMovie::instance(data, model::cards::movieRate(row, game_.playSpeed()));
  if (!movie) logError("[通知:美术]GameEffect 解压失败 : view.game.effect." + row.info() + " 动画!");
  return movie;
}

std::shared_ptr<PlayGameEffectItem> PlayGameEffect::freshItem() {
  if (auto kept = takeSpare(spareItems_)) return kept;
  auto item = std::make_shared<PlayGameEffectItem>();
  // Set once per object; reset() leaves it in place, so a spare needs no new callback.
  item->onOver = [this](PlayGameEffectItem& over) { retire(effectLib_, spareItems_, kSpare, over); };
  return item;
}

std::shared_ptr<PlayGameEffectLocus> PlayGameEffect::freshLocus() {
  if (auto kept = takeSpare(spareLoci_)) return kept;
  auto locus = std::make_shared<PlayGameEffectLocus>();
  locus->onOver = [this](PlayGameEffectLocus& over) { retire(effectLib2_, spareLoci_, kSpare, over); };
  return locus;
}

std::shared_ptr<PlayGameEffectItem> PlayGameEffect::playEffect(uint32_t id, rt::Point point, int loop, bool forward,
                                                               bool isBoss) {
  if (!game_.isPlay()) return nullptr;
  auto r = row(id, "[通知:策划/美术]没有文档 effectFPS 中找到 id:");
  if (!r) return nullptr;
  auto movie = movieOf(*r);
  auto layer = game_.effectLayer();
  if (!movie || !layer) return nullptr;
  auto item = freshItem();
  item->id = id;
  item->fps = int(r->fps());
  // Listed before show, because retire searches this list: an item that ended inside show without
  // being listed would not be found, and would then be added as live after its end.
  effectLib_.push_back(item);
  // A backward shot is turned by 180 degrees only if its row has isRotation 1; other rows keep
  // their art upright.
  item->show(point, movie, loop, !forward && r->isRotation() == 1 ? 180 : 0, isBoss, *layer);
  // An empty `m` means the movie already ended during show, so the caller gets null instead of a
  // finished item.
  return item->m ? item : nullptr;
}

std::shared_ptr<PlayGameEffectItem> PlayGameEffect::playBuff(uint32_t id, rt::DisplayObjectContainer& card) {
  if (!game_.isPlay()) return nullptr;
  auto r = row(id, "[通知:策划/美术]没有文档 effectFPS 中找到 id:");
  if (!r) return nullptr;
  auto movie = movieOf(*r);
  if (!movie) return nullptr;
  auto item = freshItem();
  item->id = id;
  item->fps = int(r->fps());
  item->isbuff = true;
  effectLib_.push_back(item);
  item->buff(card, movie);
  return item;
}

std::shared_ptr<PlayGameEffectLocus> PlayGameEffect::playLocus(uint32_t id, rt::Point start, rt::Point end) {
  if (!game_.isPlay()) return nullptr;
  auto r = row(id, "[通知:策划/美术]播放弹道终止.没有文档 effectFPS 中找到 id:");
  if (!r) return nullptr;
  auto movie = movieOf(*r);
  auto layer = game_.effectLayer();
  if (!movie || !layer) return nullptr;
  auto locus = freshLocus();
  locus->id = id;
  locus->fps = int(r->fps());
  effectLib2_.push_back(locus);
  locus->show(start, end, movie, game_.playSpeed(), *layer);
  return locus->m ? locus : nullptr;
}

void PlayGameEffect::reSetAllFPS() {
  const double speed = game_.playSpeed();
  auto items = effectLib_;
  for (auto& item : items) item->reSetFPS(speed);
  auto loci = effectLib2_;
  for (auto& locus : loci) locus->reSetFPS(speed);
}

void PlayGameEffect::stopAll() {
  // playOver erases the item from effectLib_ through onOver, which would invalidate a loop over
  // the list itself.
  auto items = effectLib_;
  for (auto& item : items) item->playOver();
  auto loci = effectLib2_;
  for (auto& locus : loci) locus->playOver();
  effectLib_.clear();
  effectLib2_.clear();
  movies_.clear();  // the next replay looks its movies up afresh (the movie setting may have changed)
  prepared_.clear();
}

bool PlayGameEffect::hasLib1Play() const {
  // Buff movies loop until they are taken off, so counting them would keep a wait for the last hit
  // effects from finishing. Projectiles sit in effectLib2_ and are not counted either.
  return std::any_of(effectLib_.begin(), effectLib_.end(), [](const auto& item) { return !item->isbuff; });
}

}  // namespace view::game
