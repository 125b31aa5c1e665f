#pragma once
// PVPOver: the result pop-up after an arena or guild-war fight (item "view_pkover", one instance). Each
// activation fills it from the fight of "PlayGameInfo": the victory or defeat banner, the opponent's name,
// the rounds, the stars of a victory and the amounts of each currency row, which it credits to the player
// unless the fight shown is a replay; a victory marks the arena or guild-war data stale. Its buttons replay
// the fight, compare the lineups and return to the arena or the guild-war hub.
//
// The opponent's name is resolved once per fight and kept with the opponent's id, so the replays of that
// fight show it again after the scratch record's name has been cleared.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}
namespace game::model {
class BattleModel;
}

namespace view::battle {

class Flyflag;

class PVPOver : public ViewSprite {
  RT_CLASS(PVPOver, ViewSprite, "view.game.PVPOver")

 public:
  static std::shared_ptr<PVPOver> create();
  ~PVPOver() override;

  static constexpr double kDesignHeight = 900, kWidth = 640, kVeilAlpha = 0.85;
  static constexpr double kBannerX = 320, kBannerY = 120;
  static constexpr double kRowTop = 290, kRowStep = 50, kLabelX = 130, kValueX = 360, kOpponentX = 330;
  static constexpr double kStarX = 360, kStarStep = 50, kBadgeX = 520, kStarDrop = -8;
  static constexpr double kButtonY = 830, kButtonX[3] = {130, 320, 510};

  // The rounds the result names: the fight's total, or the rounds it holds when its reply named none.
  static uint32_t roundsOf(const ::game::model::BattleModel& battle);

  bool victory() const { return victory_; }
  const std::string& opponentName() const { return opponent_; }
  // The texts on show, by name ("title", "opponent", "rounds", "roundsValue", "rating", "row0" … "row5",
  // "value0" … "value5").
  std::shared_ptr<ui::BitmapText> text(std::string_view name) const;
  const std::vector<std::shared_ptr<rt::Bitmap>>& stars() const { return stars_; }
  const std::array<std::shared_ptr<components::DisplayButton>, 3>& buttons() const { return buttons_; }

 protected:
  PVPOver();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void clear();
  void fill();
  std::string resolveOpponent();
  void label(std::string_view name, double x, double y, std::string_view id, std::vector<rt::Value> values = {});
  void replay();
  void compare();
  void back();

  std::shared_ptr<rt::Shape> veil_;
  std::shared_ptr<rt::Sprite> area_;
  std::shared_ptr<Flyflag> banner_;
  std::vector<std::pair<std::string, std::shared_ptr<ui::BitmapText>>> texts_;
  std::vector<std::shared_ptr<rt::Bitmap>> stars_;
  std::shared_ptr<rt::Bitmap> badge_;
  std::array<std::shared_ptr<components::DisplayButton>, 3> buttons_;
  bool victory_ = false;
  std::string opponent_;
  // The last opponent whose name came from the scratch record, for the replays of that fight.
  uint32_t keptOpponentId_ = 0;
  std::string keptOpponentName_;
};

}  // namespace view::battle
