#pragma once
// AllianceDetail: the details of a guild a lobby list picked ("view_AllianceDetail"): its name (with the
// dissolution mark while it is being dissolved), level, id, leader, rank, members against the level's quota
// and announcement, and the one action that fits the player: close (in a guild), withdraw the application
// (applied to it), or apply once the limits allow it.

#include <cstdint>
#include <memory>

#include "game/view/ViewSprite.h"

namespace view::alliance {

class AllianceDetail : public ViewSprite {
  RT_CLASS(AllianceDetail, ViewSprite, "view.alliance.AllianceDetail")

 public:
  static std::shared_ptr<AllianceDetail> create();
  static constexpr double kWidth = 560, kHeight = 600;

 protected:
  AllianceDetail();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void act();
  void close();
  void closePrompted();
  void withdraw();
  void withdrawn();

  int64_t joinCd_ = 0, dismissPeriod_ = 0;
  bool inGuild_ = false, applied_ = false;
  std::shared_ptr<rt::Sprite> layer_;
  rt::Value prompt_;
};

}  // namespace view::alliance
