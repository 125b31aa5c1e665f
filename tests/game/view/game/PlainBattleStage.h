#pragma once
// The battle stage without data packs, for the replay's benchmark and the fight replay's fuzz target: the
// models it reads published, tables built from rows, and its art as plain blocks (every picture one block,
// every movie a few frames of another, the skill banner's name a third). PlainStageArt::install() hands the
// art, with the tables, to the screens' services; its destructor takes the services back.
//
// EXAMPLE:
//   publishBattleModels(rt::Object::create());
//   auto read = tablesOf({{"skillActive", {rt::Object::create({{"id", 500}, {"Effect_id", 11}})}}});
//   PlainStageArt art({.pictureWidth = 200, .pictureHeight = 280});
//   art.install(read);

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/model/system_root.h"
#include "game/model/read/ReadModel.h"
#include "game/view/ScreenServices.h"
#include "game/view/game/SkillStartPlay.h"
#include "lib/file/BitmapDataItem.h"
#include "lib/file/BitmapMovieData.h"
#include "lib/file/BitmapMovieDataFrameItem.h"
#include "tests/support/RecordingServices.h"
#include "ui/language/LanguageManage.h"

namespace view::game::testing {

// The settings at their defaults on a 640 x 960 stage and the player `info`, published, and the language
// pack installed. AllData, made after, sees them: call it on a new program's class-wide state.
inline void publishBattleModels(const std::shared_ptr<rt::Object>& info) {
  auto sys = rt::Object::create();
  frame::g::bridge().setObjByName("allSys", rt::Value(sys));
  frame::g::bridge().setObjByName("allInfo", rt::Value(info));
  model::SystemModel::getThis(sys).setDefault();
  sys->set("stageWidth", 640);
  sys->set("stageHeight", 960);
  ui::installLanguage();
}

// Tables by name, each a list of rows.
inline std::shared_ptr<model::ReadModel> tablesOf(
    std::initializer_list<std::pair<const char*, std::vector<std::shared_ptr<rt::Object>>>> lists) {
  auto tree = rt::Object::create();
  for (const auto& [name, rows] : lists) {
    auto array = rt::Array::create();
    for (const auto& r : rows) array->push(rt::Value(r));
    tree->set(name, rt::Value(array));
  }
  return std::make_shared<model::ReadModel>(tree);
}

class PlainStageArt {
 public:
  struct Sizes {
    int pictureWidth = 20, pictureHeight = 28;
    int frameSize = 12, frames = 3;
  };

  explicit PlainStageArt(Sizes sizes)
      : picture(rt::BitmapData::create(sizes.pictureWidth, sizes.pictureHeight, true, 0xFF886644)),
        skillName(rt::BitmapData::create(120, 30, true, 0xFFE0C040)),
        movie(lib::BitmapMovieData::instance()) {
    for (int i = 0; i < sizes.frames; ++i) {
      auto f = lib::BitmapMovieDataFrameItem::instance();
      f->data = lib::BitmapDataItem::instance();
      f->data->setBitmapData(rt::BitmapData::create(sizes.frameSize, sizes.frameSize, true, 0x80FF4020));
      movie->data.push_back(f);
    }
  }
  ~PlainStageArt() {
    if (!installed_) return;
    view::installServices(nullptr);
  }
  PlainStageArt(const PlainStageArt&) = delete;
  PlainStageArt& operator=(const PlainStageArt&) = delete;

  void install(std::shared_ptr<model::ReadModel> read) {
    auto hooks = std::make_shared<view::testing::RecordingServices>();
    hooks->pictures = [this](std::string_view) { return picture; };
    hooks->tables = [read = std::move(read)] { return read; };
    hooks->movies = [this](std::string_view) { return movie; };
    // The skill banner shows its name as the language pack's image would.
    hooks->languageImages = [this](std::string_view) { return skillName; };
    view::installServices(std::move(hooks));
    installed_ = true;
  }

  std::shared_ptr<rt::BitmapData> picture;
  std::shared_ptr<rt::BitmapData> skillName;
  std::shared_ptr<lib::BitmapMovieData> movie;

 private:
  bool installed_ = false;
};

}  // namespace view::game::testing
