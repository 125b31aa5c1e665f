#pragma once
// AllianceCreate: the founding window ("view_AllianceCreate"), popped from the guild hub: the guild's name
// (at most 5 characters, no space) and an optional announcement (at most 100), the choice of paying in
// silver or in premium currency, and the create button. The checks run in their order before one request
// goes out; a success fills the player's own guild, sets the guild-task maximum, charges the price, reports
// the founding quest condition and, once its prompt is confirmed, returns to the home screen.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/text/TextField.h"
#include "game/net/guild.h"
#include "game/view/ViewSprite.h"

namespace ui {
class BitmapText;
}

namespace view::alliance {

class AllianceCreate : public ViewSprite {
  RT_CLASS(AllianceCreate, ViewSprite, "view.alliance.AllianceCreate")

 public:
  static std::shared_ptr<AllianceCreate> create();
  static constexpr double kWidth = 560, kHeight = 560, kTop = 160;
  static constexpr double kChoiceX = 60, kSilverY = 400, kPremiumY = 460;

 protected:
  AllianceCreate();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void choose(uint32_t payType);
  void drawChoices();
  void drawCounter();
  void nameLeft();
  void press();
  void founded();
  void goHome();
  void close();
  std::string typedName() const;
  std::string typedAnnouncement() const;

  int64_t level_ = 0, silverPrice_ = 0, premiumPrice_ = 0;
  std::string defaultName_, defaultAnnouncement_;
  uint32_t payType_ = 0;
  std::shared_ptr<ui::BitmapText> counter_;
  std::shared_ptr<rt::Sprite> silver_, premium_;
  std::shared_ptr<rt::TextField> name_, announcement_;
  rt::Value prompt_;
};

}  // namespace view::alliance
