#pragma once
// AllianceCreate: the founding window ("view_AllianceCreate"), popped from the guild hub: the guild's name
// (at most 5 characters, no space) and an optional announcement (at most 100), the choice of paying in
// silver or in premium currency, and the create button. The checks run in their order before one request
// goes out; a success fills the player's own guild, sets the guild-task maximum, charges the price, reports
// the founding quest condition and, once its prompt is confirmed, returns to the home screen.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/text/TextField.h"
#include "game/net/guild.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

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

  const std::shared_ptr<rt::TextField>& nameInput() const { return name_; }
  const std::shared_ptr<rt::TextField>& announcementInput() const { return announcement_; }
  const std::shared_ptr<components::DisplayButton>& createButton() const { return create_; }
  const std::shared_ptr<rt::Sprite>& silverChoice() const { return silver_; }
  const std::shared_ptr<rt::Sprite>& premiumChoice() const { return premium_; }
  const std::shared_ptr<ui::BitmapText>& counter() const { return counter_; }
  uint32_t payType() const { return payType_; }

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
  void onCreated(const game::net::SC_PACK_PLAYER_CREATE_GUILD_RS& rs, uint32_t payType);
  std::string typedName() const;
  std::string typedAnnouncement() const;

  int64_t level_ = 0, silverPrice_ = 0, premiumPrice_ = 0;
  std::string defaultName_, defaultAnnouncement_;
  uint32_t payType_ = 0;
  std::shared_ptr<rt::DisplayObject> background_, inner_;
  std::shared_ptr<rt::Bitmap> titleArt_;
  std::shared_ptr<ui::BitmapText> title_, counter_;
  std::shared_ptr<components::DisplayButton> close_, create_;
  std::shared_ptr<rt::Sprite> nameBox_, announcementBox_, silver_, premium_;
  std::shared_ptr<rt::TextField> name_, announcement_;
  rt::Value prompt_;
};

}  // namespace view::alliance
