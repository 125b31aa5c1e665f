#pragma once
// PersonalInfo: the player information sheet ("view_PersonalInfo"), popped by a tap on the top bar: the
// player's record (name, id, guild, level and experience, noble title, currencies, power and energy with
// their refill times) kept up to date through data watches, and buttons to rename, enter the guild, top up,
// draw and buy power or energy. The record is refreshed from the server on the first opening and then at
// most once per five minutes.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/GreenBar.h"

namespace ui {
class BitmapText;
}

namespace view::user {

class PersonalInfo : public ViewSprite {
  RT_CLASS(PersonalInfo, ViewSprite, "view.user.PersonalInfo")

 public:
  static std::shared_ptr<PersonalInfo> create();
  static constexpr double kHeight = 850, kWidth = 626, kLeft = 7;

  // The value text shown in a row, by its label id ("" when none).
  std::string valueOf(std::string_view labelId) const;
  const std::shared_ptr<components::DisplayButton>& button(std::string_view name) const;
  double lastRequestMs() const { return lastRequest_; }

 protected:
  PersonalInfo();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void requestPlayerInfo();
  void drawValues();
  void setValue(std::string_view labelId, std::string_view valueId, std::vector<rt::Value> values, double y);
  void setPlainValue(std::string_view labelId, const std::string& text, double y);
  void guildJump();
  void close();
  void dropValues();

  double top_ = 0;
  double lastRequest_ = -1;
  std::shared_ptr<rt::Shape> veil_;
  std::shared_ptr<rt::DisplayObject> frame_;
  std::map<std::string, std::shared_ptr<ui::BitmapText>, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> shown_;
  std::shared_ptr<components::GreenBar> expBar_;
  std::map<std::string, std::shared_ptr<components::DisplayButton>, std::less<>> buttons_;
  std::shared_ptr<components::DisplayButton> rename_;
};

}  // namespace view::user
