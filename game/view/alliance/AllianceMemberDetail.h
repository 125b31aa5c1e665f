#pragma once
// AllianceMemberDetail: another member of the own guild ("view_AllianceMemberDetail"): the post and name,
// change post and expel (elite and up, by the rights and seniority), befriend, a message of at most 50
// characters, and the line-up comparison. A member no longer listed is named by nobody and cannot be acted
// on; befriending, messages and the comparison go by the id.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/text/TextField.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::alliance {

class AllianceMemberDetail : public ViewSprite {
  RT_CLASS(AllianceMemberDetail, ViewSprite, "view.alliance.AllianceMemberDetail")

 public:
  static std::shared_ptr<AllianceMemberDetail> create();
  static constexpr double kWidth = 560, kHeight = 460;
  static constexpr size_t kMessageMax = 50;

  std::shared_ptr<components::DisplayButton> button(std::string_view name) const;

 protected:
  AllianceMemberDetail();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void drawCounter();
  void doChange();
  void doKick();
  void closeKick();
  void kick();
  void doAdd();
  void closeFriendAlert();
  void doSend();
  void closeBanned();
  void clearMessage();
  void doCompare();
  void close();
  std::string typed() const;

  uint32_t userId_ = 0;
  std::string placeholder_;
  std::shared_ptr<rt::Sprite> layer_;
  std::shared_ptr<rt::TextField> input_;
  std::shared_ptr<ui::BitmapText> counter_;
  rt::Value kickAlert_, friendAlert_, bannedAlert_;
};

}  // namespace view::alliance
