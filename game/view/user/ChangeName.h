#pragma once
// ChangeName: the rename window ("view_changeNamePanel"), popped from the information sheet: an input of at
// most 12 characters with its hint, the confirm button with the price in ingots, and cancel and close. The
// name is checked locally (checkRename) before one request goes out; a success renames the player and
// charges the price locally.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/text/TextField.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/DisplayIcoButton.h"

namespace view::user {

class ChangeName : public ViewSprite {
  RT_CLASS(ChangeName, ViewSprite, "view.user.ChangeName")

 public:
  static std::shared_ptr<ChangeName> create();
  static constexpr double kWidth = 570, kHeight = 310, kTop = 200;

  int64_t cost() const { return cost_; }

 protected:
  ChangeName();
  void moduleInit() override;
  void moduleAddStage() override;

 private:
  void confirm();
  void close();
  void renamed();
  void enableButtons(bool on);

  int64_t cost_ = 0;
  std::string hint_;
  std::shared_ptr<rt::TextField> input_;
  std::shared_ptr<components::DisplayIcoButton> confirm_;
  std::shared_ptr<components::DisplayButton> cancel_, close_;
};

}  // namespace view::user
