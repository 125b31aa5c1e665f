#pragma once
// MyAllianceBless: the guild blessing ("view_allianceBless"): the ring of seven places filled by the members
// who prayed and by paid robots, the prayer, the call to the guild (once in 180 s) and a robot hired into
// an empty place for premium currency, with a confirmation the player can turn off. Each activation asks
// for the ring again; its return button leads to the buildings.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/app/IGameAlert.h"
#include "game/model/info_guild.h"
#include "game/net/guild.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/CheckBox.h"
#include "game/view/components/DisplayButton.h"


namespace ui {
class BitmapText;
}

namespace view::alliance {

class MyAllianceBless : public BgViewSprite {
  RT_CLASS(MyAllianceBless, BgViewSprite, "view.alliance.MyAllianceBless")

 public:
  static std::shared_ptr<MyAllianceBless> create();
  static constexpr size_t kPlaces = 7;

  const std::vector<model::AllianceMemModel>& ring() const { return ring_; }
  // The place sprites in ring order; a place holds its icon.
  const std::array<std::shared_ptr<rt::Sprite>, kPlaces>& places() const { return places_; }
  int64_t cost() const { return cost_; }

 protected:
  MyAllianceBless();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void listCame(game::net::SC_PACK_GUILD_BENEDICTION_LIST_RS& rs);
  void prayed(game::net::SC_PACK_GUILD_BENEDICTION_RS& rs);
  void robotCame(game::net::SC_PACK_GUILD_BENEDICTION_CALL_RS& rs);
  void robotAnswered(bool confirm);
  void takeList(const std::vector<std::shared_ptr<game::net::Stru_CL_GUILD_BENEDICTION_DATA>>& list);
  void drawRing();
  void clearRing();
  void prayPressed();
  void callPressed();
  void hire();
  void hireConfirmed();
  void showHint(size_t place);
  void hideHint();
  void hearReleases();

  bool isBlessing_ = false;
  double lastTime_ = 0;
  int64_t cost_ = 5;
  std::vector<model::AllianceMemModel> ring_;
  std::array<std::shared_ptr<rt::Sprite>, kPlaces> places_;
  std::array<std::shared_ptr<rt::DisplayObject>, kPlaces> icons_;
  std::array<std::shared_ptr<rt::Bitmap>, kPlaces> callArt_;
  std::array<std::string, kPlaces> hints_;
  std::shared_ptr<components::DisplayButton> pray_, call_;
  std::shared_ptr<rt::Sprite> hintBox_;
  std::shared_ptr<components::CheckBox> box_;
  std::weak_ptr<app::IGameAlert> robotAlert_;
};

}  // namespace view::alliance
