#pragma once
// AllianceApplyHandler: one application to the own guild ("view_AllianceAppHandler"): the applicant's name
// and declaration, accept and refuse. A decision the server takes removes the application (an accepted
// applicant's membership is fetched with the count); a refused one leaves it to the list fetched again, so
// an application still pending never vanishes. An application no longer listed shows no decision buttons.

#include <cstdint>
#include <memory>

#include "game/view/ViewSprite.h"

namespace view::alliance {

class AllianceApplyHandler : public ViewSprite {
  RT_CLASS(AllianceApplyHandler, ViewSprite, "view.alliance.AllianceApplyHandler")

 public:
  static std::shared_ptr<AllianceApplyHandler> create();
  static constexpr double kWidth = 560, kHeight = 520;

 protected:
  AllianceApplyHandler();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void decide(bool accept);
  void decided();
  void handled();
  void close();

  uint32_t applyId_ = 0;
  std::shared_ptr<rt::Sprite> layer_;
  rt::Value alert_;
};

}  // namespace view::alliance
