#pragma once
// MyAllianceMainPanel: the own guild's hub ("view_MyAllianceMainPanel"): the guild's name, the information
// area (president, id, members against the level's maximum, rank), the announcement area with its marker,
// six buttons (task, war, events; buildings, members, rank) and the player's guild coins. The information
// area fetches the members before the information pop-up; the announcement opens its editor for a post with
// the right; the war notice shows once each time the login flow raises it, and an effect marks the war
// button then and the task button while guild tasks are left.

#include <memory>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapMovie;
class BitmapText;
}  // namespace ui

namespace view::alliance {

class MyAllianceMainPanel : public BgViewSprite {
  RT_CLASS(MyAllianceMainPanel, BgViewSprite, "view.alliance.MyAllianceMainPanel")

 public:
  static std::shared_ptr<MyAllianceMainPanel> create();
  static constexpr double kWidth = 640;

  std::shared_ptr<components::DisplayButton> button(std::string_view name) const;

 protected:
  MyAllianceMainPanel();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void showLevel();
  void resetAnn();
  void popInfo();
  void onAnnArea(const rt::Value& event);
  void doReturn();
  void doAnn();
  void doTask();
  void doBattle();
  void doEvent();
  void doBuilding();
  void doMember();
  void doRank();
  void warNoticeOk();
  std::shared_ptr<ui::BitmapMovie> effectOver(const std::shared_ptr<components::DisplayButton>& button);
  void dropEffect(std::shared_ptr<ui::BitmapMovie>& effect);

  std::shared_ptr<rt::Sprite> layer_, info_, ann_;
  std::shared_ptr<ui::BitmapText> level_, members_;
  std::shared_ptr<rt::TextField> annText_;
  std::shared_ptr<components::DisplayButton> marker_;
  std::shared_ptr<ui::BitmapMovie> warEffect_, taskEffect_;
  rt::Value warAlert_;
};

}  // namespace view::alliance
