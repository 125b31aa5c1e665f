#pragma once
// AllianceAnnouncePop: the announcement editor ("view_allianceAnnouncePop"): the guild's name, the current
// announcement in an input of at most 100 code units (Enter swallowed, the placeholder while empty and out
// of focus) with the characters left, and OK. A success stores the text and tells the hub.

#include <memory>
#include <string>

#include "engine/display/text/TextField.h"
#include "game/view/ViewSprite.h"

namespace ui {
class BitmapText;
}

namespace view::alliance {

class AllianceAnnouncePop : public ViewSprite {
  RT_CLASS(AllianceAnnouncePop, ViewSprite, "view.alliance.AllianceAnnouncePop")

 public:
  static std::shared_ptr<AllianceAnnouncePop> create();
  static constexpr double kWidth = 560, kHeight = 480;

 protected:
  AllianceAnnouncePop();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void inputChange();
  void doOk();
  void announced();
  void confirmed();
  void closeAlert();
  void doReturn();
  std::string typed() const;

  std::string placeholder_;
  bool framed_ = false;
  std::shared_ptr<rt::Sprite> layer_;
  std::shared_ptr<rt::TextField> input_;
  std::shared_ptr<ui::BitmapText> counter_;
  rt::Value alert_;
};

}  // namespace view::alliance
