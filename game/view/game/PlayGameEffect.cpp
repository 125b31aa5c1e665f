#include "game/view/game/PlayGameEffect.h"

#include <algorithm>
#include <cmath>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/model/rules/cards/BattleDisplayRules.h"

namespace view::game {

namespace {
void logError(const std::string& text) { frame::g::log().pushLog(nullptr, frame::LogType::_ErrorLog, text); }
}  // namespace

PlayGameEffect::~PlayGameEffect() {
  for (auto& item : effectLib_) item->onOver = nullptr;
  for (auto& locus : effectLib2_) locus->onOver = nullptr;
}

std::optional<model::EffectFPSModel> PlayGameEffect::row(uint32_t id, const char* missing) {
  auto found = game_.effectMovie(id);
  if (!found) logError(std::string(missing) + std::to_string(id) + "的配置文件!");
  return found;
}

std::shared_ptr<ui::BitmapMovie> PlayGameEffect::movieOf(const model::EffectFPSModel& row) {
  if (!model::cards::moviePlayable(row)) return nullptr;
  const std::string name = "view.game.effect." + row.info();
  auto data = game_.movieData(name);
  if (!data) {
    logError("[通知:美术]GameEffect 未找到 : " + name + " 动画!");
    return nullptr;
  }
  auto movie = ui::BitmapMovie::instance(data, model::cards::movieRate(row, game_.playSpeed()));
  if (!movie) logError("[通知:美术]GameEffect 解压失败 : " + name + " 动画!");
  return movie;
}

std::shared_ptr<PlayGameEffectItem> PlayGameEffect::playEffect(uint32_t id, rt::Point point, int loop, bool forward,
                                                               bool isBoss) {
  if (!game_.isPlay()) return nullptr;
  auto r = row(id, "[通知:策划/美术]没有文档 effectFPS 中找到 id:");
  if (!r) return nullptr;
  auto movie = movieOf(*r);
  auto layer = game_.effectLayer();
  if (!movie || !layer) return nullptr;
  auto item = std::make_shared<PlayGameEffectItem>();
  item->id = id;
  item->fps = int(r->fps());
  item->onOver = [this](PlayGameEffectItem& over) {
    std::erase_if(effectLib_, [&](const auto& i) { return i.get() == &over; });
  };
  effectLib_.push_back(item);
  item->show(point, movie, loop, !forward && r->isRotation() == 1 ? 180 : 0, isBoss, *layer);
  return item->m ? item : nullptr;
}

std::shared_ptr<PlayGameEffectItem> PlayGameEffect::playBuff(uint32_t id, rt::DisplayObjectContainer& card) {
  if (!game_.isPlay()) return nullptr;
  auto r = row(id, "[通知:策划/美术]没有文档 effectFPS 中找到 id:");
  if (!r) return nullptr;
  auto movie = movieOf(*r);
  if (!movie) return nullptr;
  auto item = std::make_shared<PlayGameEffectItem>();
  item->id = id;
  item->fps = int(r->fps());
  item->isbuff = true;
  item->onOver = [this](PlayGameEffectItem& over) {
    std::erase_if(effectLib_, [&](const auto& i) { return i.get() == &over; });
  };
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
  auto locus = std::make_shared<PlayGameEffectLocus>();
  locus->id = id;
  locus->fps = int(r->fps());
  locus->onOver = [this](PlayGameEffectLocus& over) {
    std::erase_if(effectLib2_, [&](const auto& i) { return i.get() == &over; });
  };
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
  auto items = effectLib_;
  for (auto& item : items) item->playOver();
  auto loci = effectLib2_;
  for (auto& locus : loci) locus->playOver();
  effectLib_.clear();
  effectLib2_.clear();
}

bool PlayGameEffect::hasLib1Play() const {
  return std::any_of(effectLib_.begin(), effectLib_.end(), [](const auto& item) { return !item->isbuff; });
}

}  // namespace view::game
