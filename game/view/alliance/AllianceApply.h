#pragma once
// AllianceApply: the application window ("view_AllianceApply"): the picked guild's name, a declaration of at
// most 100 code units (Enter swallowed) with the characters left, and the send button. The openers have
// checked the limits; the window tests only the banned words. A success keeps a copy of the guild among the
// player's applications and tells the lobby lists.

#include <memory>
#include <string>

#include "engine/display/text/TextField.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::alliance {

class AllianceApply : public ViewSprite {
  RT_CLASS(AllianceApply, ViewSprite, "view.alliance.AllianceApply")

 public:
  static std::shared_ptr<AllianceApply> create();
  static constexpr double kWidth = 560, kHeight = 480;

 protected:
  AllianceApply();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void drawCounter();
  void sendApplication();
  void applied();
  void close();

  std::string default_;
  std::shared_ptr<rt::Sprite> layer_;
  std::shared_ptr<rt::TextField> input_;
  std::shared_ptr<ui::BitmapText> counter_;
  rt::Value prompt_;
};

// An accepted application: a copy of the guild the window shows joins the player's applications (once),
// and the lists that show them are told.
void keepApplication();

}  // namespace view::alliance
