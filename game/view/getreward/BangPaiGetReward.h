#pragma once
// BangPaiGetReward ("view_showBangPaiRewardPanel"): the guild lottery. Each activation fetches the
// cool-downs from the server and then lists the guild's lottery kinds the guild level shows, with the
// member's guild coins at the bottom; a row's draw is checked here (cool-down, guild level, coins, bags)
// and sent through the lottery handler, whose result window returns here.

#include <memory>
#include <vector>

#include "engine/display/Shape.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/getreward/LotteryLayout.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::getreward {

class BangPaiRewardCompoent;

class BangPaiGetReward : public BgViewSprite {
  RT_CLASS(BangPaiGetReward, BgViewSprite, "view.getreward.BangPaiGetReward")

 public:
  static std::shared_ptr<BangPaiGetReward> create();
  static constexpr double kListX = 20, kListY = 80, kListWidth = 600;


 protected:
  BangPaiGetReward();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void fill();
  void fetched(unsigned fetch);
  void emptyList();
  void draw(const Kind& k);
  double coolDownEnd(int32_t kind) const;

  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<ui::BitmapText> title_, coins_;
  std::shared_ptr<rt::Shape> coinsBg_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<rt::Sprite> content_;
  std::vector<std::shared_ptr<BangPaiRewardCompoent>> rows_;
  unsigned fetch_ = 0;
};

}  // namespace view::getreward
