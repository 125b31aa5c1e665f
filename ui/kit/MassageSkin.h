#pragma once
// MassageSkin: the mobile skin of the floating message: its cloud picture, text and the waiting loader.

#include "ui/display/DisplaySource.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/Massage.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace lib {
class HTTPMinBitmapData;
}

namespace lib {
class TimeLine;
}

namespace ui {

class MassageSkin : public SkinSprite {
  RT_CLASS(MassageSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.Massage")

 public:
  static constexpr double kRevealMs = 1200;
  static constexpr int kSpinnerFps = 12;
  static constexpr const char* kCloud = "assets/img/cloud.png";
  static constexpr const char* kCloudText = "assets/img/cloud_text.png";
  // Starts the two picture fetches.
  static std::shared_ptr<MassageSkin> create();

  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) override;
  void stageRectChange() override;
  void destroy() override;

  const std::shared_ptr<rt::Sprite>& mcInfo() const { return mcInfo_; }
  double fillAlpha() const { return fillAlpha_; }
  bool revealed() const { return revealed_; }
  // The pictures once arrived (else null: drawn stand-ins of the same size show).
  const std::shared_ptr<frame::FBitmap>& cloud() const { return cloud_; }
  const std::shared_ptr<frame::FBitmap>& cloudText() const { return cloudText_; }
  const std::shared_ptr<BitmapMovie>& spinner() const { return spinner_; }
  // The fetches still remembered; empty after destroy.
  const std::vector<std::shared_ptr<lib::HTTPMinBitmapData>>& fetches() const { return fetches_; }

 private:
  MassageSkin() = default;
  void apply(bool fromStageChange);
  void stopReveal();
  void showNow();
  void hideNow();
  void reveal();
  void drawFill(double alpha);
  void onTouch();
  void stopListening();
  void pictureArrived(bool isCloud, std::shared_ptr<rt::BitmapData> picture);
  void restack();

  std::shared_ptr<rt::Sprite> mcInfo_;
  std::shared_ptr<rt::Shape> cloudStandIn_, cloudTextStandIn_;
  std::shared_ptr<frame::FBitmap> cloud_, cloudText_;
  std::shared_ptr<BitmapMovie> spinner_;
  std::vector<std::shared_ptr<lib::HTTPMinBitmapData>> fetches_;
  std::shared_ptr<lib::TimeLine> revealLine_;
  rt::Function touch_;
  double fillAlpha_ = 0;
  bool revealed_ = false;
  bool touchHidden_ = false;
};

}  // namespace ui
