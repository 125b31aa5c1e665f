#pragma once
// The main stage fixture with the recording services scripted: every "art/…" picture is a solid block whose
// colour and size the test may choose, sounds and toasts are recorded, client variables come from a map,
// and the items are those of the program's asset list.

#include <map>
#include <set>
#include <tuple>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/MouseEvent.h"
#include "engine/render/StageRenderer.h"
#include "frame/loader/AssetClass.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewTypes.h"
#include "tests/game/view/StageFixture.h"

namespace view::testing {

class ComponentFixture : public StageFixture {
 protected:
  struct Art {
    int width = 60, height = 25;
    uint32_t argb = 0xFF3366CC;
  };

  ComponentFixture() {
    registerViewTypes(rt::ClassRegistry::instance());
    loadAssetList();
    frame::g::loader().asset().asset().getAssetItem("defaultTips")->data =
        rt::Value(frame::AssetClass::find("view.components.DefaultTips"));
    recorder->pictures = [this](std::string_view path) -> std::shared_ptr<rt::BitmapData> {
      std::string p(path);
      if (missing.count(p)) return nullptr;
      requested.push_back(p);
      auto it = art.find(p);
      Art a = it == art.end() ? Art{} : it->second;
      return rt::BitmapData::create(a.width, a.height, true, a.argb);
    };
    recorder->clientVars = [this](std::string_view key) -> std::optional<std::string> {
      auto it = vars.find(std::string(key));
      if (it == vars.end()) return std::nullopt;
      return it->second;
    };
  }

  // A language pack of plain texts under a fresh name, made current (a pack name is loaded only once).
  void useTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
    auto str = rt::Object::create();
    for (const auto& [id, text] : texts) str->set(id, text);
    auto pack = rt::Object::create();
    pack->set("str", rt::Value(str));
    const std::string name = "components" + std::to_string(++packs_);
    ui::language().loadConfigByte(name, rt::Value(pack));
    ui::language().setConfig(name);
    runUntilIdle();
  }

  // A press and release at a stage point (a click when both hit the same object).
  void tapAt(double x, double y) {
    stage->injectMouseDown(x, y);
    stage->injectMouseUp(x, y);
  }
  // A tap on the stage at the centre of where `d` is drawn: it reaches `d` only when nothing covers it there.
  void tapOn(const rt::DisplayObject& d) {
    const rt::Rectangle box = d.getBounds(stage.get());
    tapAt(box.x + box.width / 2, box.y + box.height / 2);
  }
  static void click(rt::DisplayObject& d) { d.dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK)); }

  // Renders the stage, writes it into the test program's working folder (the build tree's test folder) and
  // keeps it for pixel checks.
  rt::StageRenderer& snap(const std::string& file) {
    renderer.invalidate();
    renderer.render(*stage);
    EXPECT_TRUE(renderer.writePng(file).ok());
    return renderer;
  }

  std::map<std::string, Art> art;
  std::set<std::string> missing;
  std::vector<std::string> requested;
  // What the recorder heard.
  std::vector<std::string>& sounds = recorder->sounds;
  std::vector<std::string>& toasts = recorder->toasts;
  std::map<std::string, std::string> vars;
  rt::StageRenderer renderer{640, 960};

 private:
  int packs_ = 0;
};

}  // namespace view::testing
