#pragma once
// The component fixture with small real tables, owned cards and items, cached icons as solid blocks and
// the card pop-ups as items of the asset list.

#include <map>
#include <memory>
#include <string>

#include "frame/bridge/ObjBridge.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardIcons.h"
#include "game/view/cards/CardKeys.h"
#include "lib/file/BitmapMovieData.h"
#include "lib/tool/AdvancedFactory.h"
#include "tests/game/model/read/ConfigRows.h"
#include "tests/game/view/components/ComponentFixture.h"

namespace view::cards::testing {

class CardFixture : public view::testing::ComponentFixture {
 protected:
  CardFixture() {
    lib::AdvancedFactory::resetForTesting();
    // The shared frame as wide as the pop-ups, so its mask covers their content.
    art["art/TopComponent.png"] = {628, 60, 0xFF5A3A1E};
    art["art/CenterComponent.png"] = {628, 40, 0xFF6E4A28};
    art["art/EndComponent.png"] = {628, 60, 0xFF5A3A1E};
    model::InfoModel::getThis(info).setDefault();
    model::SystemModel::getThis(sys).setDefault();
    recorder->tables = [this] { return std::shared_ptr<model::ReadModel>(std::shared_ptr<void>(), const_cast<model::ReadModel*>(&rows.read())); };
    recorder->icons = [this](int32_t kind, uint32_t id) -> std::shared_ptr<rt::BitmapData> {
      iconAsks.push_back(std::to_string(kind) + ":" + std::to_string(id));
      return rt::BitmapData::create(95, 95, true, kind == 1 ? 0xFF22AA22 : 0xFF2222AA);
    };
    // The published root on the stage, as the program has it: movies take their own rates only then.
    frame::g::bridge().setSwfRoot(rt::Value(std::static_pointer_cast<rt::DisplayObject>(main)));
    movies[std::string(keys::kArrowRight)] = {4, 40, 60, 0xFFF0C040};
    movies[std::string(keys::kArrowLeft)] = {4, 40, 60, 0xFF40C0F0};
    recorder->movies = [this](std::string_view path) -> std::shared_ptr<lib::BitmapMovieData> {
      auto it = movies.find(std::string(path));
      return it == movies.end() ? nullptr : it->second.frames();
    };
  }
  ~CardFixture() override { lib::AdvancedFactory::resetForTesting(); }

  std::shared_ptr<rt::Object> cardType(uint32_t id, std::initializer_list<rt::Object::Entry> columns = {}) {
    return rows.upsert("cardRole", "card_id", rt::Value(id), columns);
  }
  std::shared_ptr<rt::Object> equipType(uint32_t id, std::initializer_list<rt::Object::Entry> columns = {}) {
    return rows.upsert("cardEquip", "Id", rt::Value(id), columns);
  }
  model::InfoRoleCardModel ownCard(uint32_t serverId, uint32_t planId, uint32_t level) {
    model::InfoRoleCardModel card;
    card.setServerId(serverId);
    card.setPlanId(planId);
    card.setLevel(level);
    view::services().info().roleCard().addItem(card);
    return card;
  }
  model::PropsModel ownItem(uint32_t serverId, uint32_t planId, uint32_t level, uint32_t kind = 2) {
    model::PropsModel p;
    p.setServerId(serverId);
    p.setPlanId(planId);
    p.setLevel(level);
    p.setType(kind);
    view::services().info().props().addItem(p);
    return p;
  }
  model::AS3TempModel temp() { return view::services().settings().asTemp(); }

  // The names of a container's children, bottom first.
  static std::vector<std::string> names(const rt::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.numChildren(); ++i) out.push_back(c.getChildAt(i)->name());
    return out;
  }
  static std::shared_ptr<rt::DisplayObject> child(const rt::DisplayObjectContainer& c, std::string_view name) {
    for (int i = 0; i < c.numChildren(); ++i)
      if (c.getChildAt(i)->name() == name) return c.getChildAt(i);
    return nullptr;
  }
  bool asked(std::string_view path) const {
    return std::find(requested.begin(), requested.end(), path) != requested.end();
  }

  // A data-pack bitmap movie of solid frames, each one a shade darker than the one before, placed around
  // its registration point at its centre.
  struct Movie {
    int count = 4;
    int width = 40, height = 60;
    uint32_t argb = 0xFFF0C040;
    std::shared_ptr<lib::BitmapMovieData> frames() const {
      auto movie = lib::BitmapMovieData::instance();
      for (int i = 0; i < count; ++i) {
        auto frame = lib::BitmapMovieDataFrameItem::instance();
        frame->data = lib::BitmapDataItem::instance();
        frame->data->x = -width / 2.0;
        frame->data->y = -height / 2.0;
        frame->data->setBitmapData(rt::BitmapData::create(width, height, true, shade(i)));
        movie->data.push_back(frame);
      }
      return movie;
    }
    uint32_t shade(int frame) const {
      const uint32_t k = 0x20u * static_cast<uint32_t>(frame);
      auto down = [k](uint32_t c) { return c > k ? c - k : 0u; };
      return (argb & 0xFF000000u) | down((argb >> 16) & 0xFF) << 16 | down((argb >> 8) & 0xFF) << 8 | down(argb & 0xFF);
    }
  };
  std::map<std::string, Movie> movies;

  model::test::ConfigRows rows;
  std::vector<std::string> iconAsks;
};

}  // namespace view::cards::testing
