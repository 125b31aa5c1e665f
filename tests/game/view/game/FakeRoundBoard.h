/*
 * Stands in for the battle stage so that the effect, death and buff players can run without a real
 * one. The board builds those three players on itself; they ask it for cards, rows, movies and
 * layers, and what they request lands in public lists that a test reads afterwards. Steps finish
 * synchronously unless the test holds motions, in which case it must call the kept callbacks
 * itself. Answers are fixed or come from public fields and maps, so a run repeats exactly.
 */
#pragma once
// A fake battle stage for the round's players: twelve cards on real display objects, tables held in maps,
// motions recorded and ended at once (or held, to test waiting), and the calls it saw.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Graphics.h"
#include "lib/file/BitmapMovieData.h"
#include "tests/game/model/read/ConfigRows.h"
#include "game/view/game/CardBlood.h"
#include "game/view/game/PlayGameBuff.h"
#include "game/view/game/PlayGameDeath.h"
#include "game/view/game/PlayGameEffect.h"
#include "game/view/game/RoundBoard.h"
#include "game/view/game/StepDone.h"

namespace view::game::testing {

// Calls that would change a card's look are only written down as text, in one list, so a test can
// check their order across methods. The blood bar is a real one.
class FakeCard : public RoundCard {
 public:
  FakeCard(uint32_t slot, rt::Point at) : slot_(slot), home_(at), display_(rt::Sprite::create()) {
    display_->setX(at.x);
    display_->setY(at.y);
    // A blue card picture with its bar under it.
    auto picture = display_->addChild(rt::Shape::create());
    picture->graphics().beginFill(0x2040C0);
    // Centred on the card's origin, so the picture reaches down to y = 70; the bar at 82 starts 12
    // below it, and its width of 110 from x = -55 centres it too.
    picture->graphics().drawRect(-50, -70, 100, 140);
    picture->graphics().endFill();
    display_->addChild(blood_.bitmap());
    blood_.bitmap()->setX(-55);
    blood_.bitmap()->setY(82);
    blood_.setWidth(110);
    blood_.setMaxHp(1000);
    blood_.setHp(1000);
  }
  uint32_t sizeId() const override { return slot_; }
  uint32_t look() const override { return look_; }
  bool isBoss() const override { return false; }
  rt::Point home() const override { return home_; }
  std::shared_ptr<rt::DisplayObject> display() const override { return display_; }
  // Only reported to callers: the display built above stays at its own scale.
  double pictureScaleX() const override { return 0.6; }
  double pictureScaleY() const override { return 0.6; }
  CardBlood& blood() override { return blood_; }
  void addBuff(uint32_t id) override { calls.push_back("addBuff " + std::to_string(id)); }
  void delBuff(uint32_t id) override { calls.push_back("delBuff " + std::to_string(id)); }
  void removeAllBuff() override { calls.push_back("removeAllBuff"); }
  void pushXiXie(int32_t amount) override { calls.push_back("xixie " + std::to_string(amount)); }
  void rotateIng(bool on) override { calls.push_back(on ? "spin" : "unspin"); }

  uint32_t look_ = 1001;
  std::vector<std::string> calls;

 private:
  uint32_t slot_;
  rt::Point home_;
  std::shared_ptr<rt::Sprite> display_;
  CardBlood blood_;
};

// Owns its cards and layers and answers the players' lookups from them. Entering cards and motions
// are recorded but change nothing on the cards themselves.
class FakeRoundBoard : public RoundBoard {
 public:
  // The players receive the board before the constructor body has run, when it still has no cards
  // or movies.
  FakeRoundBoard() : effect_(*this), death_(*this), buff_(*this) {
    for (uint32_t s : {0u, 1u, 2u, 3u, 4u, 5u, 128u, 129u, 130u, 131u, 132u, 133u}) {
      // Own slots are 0 to 5 and the other side's 128 to 133, three to a row. Slot 4 gives column
      // 1, so x = 0 and y = 330; slot 131 becomes 3, column 0, so x = -180 and y = -330.
      const double col = double((s < 10 ? s : s - 128) % 3) * 180 - 180;
      const double row = s < 10 ? (s < 3 ? 140 : 330) : (s < 131 ? -140 : -330);
      cards_[s] = std::make_unique<FakeCard>(s, rt::Point(col, row));
      layer_->addChild(cards_[s]->display());
    }
    display->addChild(layer_);
    display->addChild(effects_);
    display->addChild(numbers_);
    for (uint32_t id : {37u, 201u, 202u, 203u, 300u, 301u}) movie(id, 12);
  }
  // Throws for a slot outside the twelve, whereas card() answers null, which lets a test cover a
  // missing card.
  FakeCard& at(uint32_t slot) { return *cards_.at(slot); }

  RoundCard* card(uint32_t slot) override {
    auto it = cards_.find(slot);
    return it == cards_.end() ? nullptr : it->second.get();
  }
  bool isPlay() const override { return playing; }
  double playSpeed() const override { return speed; }
  // Constant, so whatever a player derives from chance is the same on each run.
  double random() override { return 0.25; }
  int32_t roundId() const override { return 0; }
  void countDrop(DropKind kind) override { drops.push_back(kind); }
  bool simpleDisplay() const override { return simple; }
  double stageWidth() const override { return 640; }
  double stageHeight() const override { return 960; }
  double visibleWidth() const override { return 640; }
  rt::Point sideCentre(bool own) const override { return {0, own ? 240.0 : -240.0}; }
  rt::Point strikingPoint(RoundCard&, RoundCard& other) const override { return other.home(); }
  std::shared_ptr<rt::DisplayObjectContainer> effectLayer() override { return effects_; }
  std::shared_ptr<rt::DisplayObjectContainer> numberLayer() override { return numbers_; }
  std::optional<EffectRow> effectDisplay(uint32_t id) const override {
    auto it = rows.find(id);
    if (it == rows.end()) return std::nullopt;
    return it->second;
  }
  std::optional<uint32_t> skillEffectId(uint32_t skill) const override {
    auto it = skills.find(skill);
    if (it == skills.end()) return std::nullopt;
    return it->second;
  }
  // An effectFPS row of a card movie.
  void movie(uint32_t id, double fps, std::string info = "fx", uint32_t type = 1) {
    // Replaces an earlier row of the same id: movie(37, 24) overrides the 12 frames a second set
    // in the constructor.
    movies.insert_or_assign(id, model::EffectFPSModel(model::test::row({{"id", id}, {"info", info}, {"type", type}, {"fps", fps}})));
  }
  std::optional<model::EffectFPSModel> effectMovie(uint32_t id) const override {
    auto it = movies.find(id);
    if (it == movies.end()) return std::nullopt;
    return it->second;
  }
  // Every movie is four red frames.
  std::shared_ptr<lib::BitmapMovieData> movieData(const std::string& name) override {
    // Any name yields a movie, so a wrong name shows up only in this list.
    movieNames.push_back(name);
    auto movie = lib::BitmapMovieData::instance();
    for (int i = 0; i < 4; ++i) {
      auto frame = lib::BitmapMovieDataFrameItem::instance();
      frame->data = lib::BitmapDataItem::instance();
      frame->data->setBitmapData(rt::BitmapData::create(20, 20, true, 0xFFFF0000));
      movie->data.push_back(frame);
    }
    return movie;
  }
  // One block a character, coloured by the format.
  void drawNumber(rt::DisplayObjectContainer& into, const std::string& text, const std::string& format) override {
    shown.push_back(text + " " + format);
    // A format other than the two named here falls back to the last colour.
    const uint32_t colour = format == "flyNumber2" ? 0x20E020 : format == "flyNumber3" ? 0xFFE000 : 0xFF4020;
    for (size_t i = 0; i < text.size(); ++i) {
      auto glyph = into.addChild(rt::Shape::create());
      glyph->graphics().beginFill(colour);
      // Blocks are 10 wide at a step of 12: "-25" draws at 0, 12 and 24 and ends at 34.
      glyph->graphics().drawRect(double(i) * 12, 0, 10, 16);
      glyph->graphics().endFill();
    }
  }
  std::shared_ptr<rt::BitmapData> missImage() override { return nullptr; }
  void move(Motion motion, RoundCard& card, RoundCard*, double, StepDone done) override {
    // Recorded before done runs, because done may start the next motion from inside this call; the
    // list then keeps the order of the requests. The card is not moved.
    motions.push_back({motion, card.sizeId()});
    if (holdMotions)
      held.push_back(std::move(done));
    else
      done();
  }
  void playSound(const std::string& name) override { sounds.push_back(name); }
  void skillBanner(rt::Point, uint32_t skill) override { banners.push_back(skill); }
  void shake(double distance) override { shakes.push_back(distance); }
  std::optional<CardValues> benchCard(uint32_t slot) override {
    // Slot 6 is the one bench entry that holds a card; others answer empty.
    if (slot == 6) return CardValues{2002, 800, 20};
    return std::nullopt;
  }
  std::optional<CardValues> opposite(uint32_t index) override {
    if (index < 6) return CardValues{3003, 500, 0};
    return std::nullopt;
  }
  void enterCard(uint32_t slot, const CardValues& values, StepDone done) override {
    // The card standing in the slot keeps its old look; only this record tells who entered.
    entered.push_back({slot, values.look});
    done();
  }
  PlayGameEffect& effect() override { return effect_; }
  PlayGameDeath& death() override { return death_; }
  PlayGameBuff& buffEffect() override { return buff_; }

  // The battle display: cards, effects and numbers, bottom to top.
  std::shared_ptr<rt::Sprite> display = rt::Sprite::create();
  bool playing = true;
  double speed = 1;
  bool simple = false;
  bool holdMotions = false;
  std::map<uint32_t, EffectRow> rows;
  std::map<uint32_t, uint32_t> skills;
  std::map<uint32_t, model::EffectFPSModel> movies;
  std::vector<std::pair<Motion, uint32_t>> motions;
  std::vector<StepDone> held;
  std::vector<std::string> sounds, shown, movieNames;
  std::vector<uint32_t> banners;
  std::vector<double> shakes;
  std::vector<DropKind> drops;
  std::vector<std::pair<uint32_t, uint32_t>> entered;

 private:
  std::shared_ptr<rt::Sprite> layer_ = rt::Sprite::create();
  std::shared_ptr<rt::Sprite> effects_ = rt::Sprite::create();
  std::shared_ptr<rt::Sprite> numbers_ = rt::Sprite::create();
  // Held by pointer, so references from at() and card() stay good for the board's life.
  std::map<uint32_t, std::unique_ptr<FakeCard>> cards_;
  // Declared after the maps and layers, so the players are built last and destroyed first, while
  // what they reach through the board still exists.
  PlayGameEffect effect_;
  PlayGameDeath death_;
  PlayGameBuff buff_;
};

}  // namespace view::game::testing
