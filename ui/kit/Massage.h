#pragma once
// Massage: the waiting overlay. Once shown it covers the stage and takes every touch; only a wait longer
// than 1,200 ms darkens the screen and shows the centre group (cloud, text picture, spinner).

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/BitmapData.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "frame/factory/PooledDisplay.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/DisplaySource.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace lib {
class HTTPMinBitmapData;
}

namespace lib {
class TimeLine;
}

namespace ui {

// The spinner clip of the mobile skins, drawn in code: eight frames, the bright dot of a ring of eight
// moving on by one each frame.
class SkinMinLoader : public rt::MovieClip {
  RT_CLASS(SkinMinLoader, rt::MovieClip, "SkinMinLoader")

 public:
  static constexpr int kFrames = 8;
  static std::shared_ptr<SkinMinLoader> create();
  // The one clip the spinners are rasterised from, so the movie cache keeps a single frame list.
  static DisplaySource source();

 protected:
  SkinMinLoader() : rt::MovieClip(kFrames) {}
  void constructFrame(int frame) override;
};

class VarsMassage : public VarsBase {
 public:
  UI_KIT_OPTION(VarsMassage, visible)
  // text and display replace each other.
  VarsMassage& text(std::optional<rt::Value> v) {
    setOption("text", std::move(v));
    setOption("display", std::nullopt);
    return *this;
  }
  rt::Value text() const { return get("text"); }
  VarsMassage& display(std::optional<rt::Value> v) {
    setOption("display", std::move(v));
    setOption("text", std::nullopt);
    return *this;
  }
  rt::Value display() const { return get("display"); }
  UI_KIT_OPTION(VarsMassage, textSize)
  UI_KIT_OPTION(VarsMassage, labelColor)
  UI_KIT_OPTION(VarsMassage, maxWidth)
  UI_KIT_OPTION(VarsMassage, minWidth)
  UI_KIT_OPTION(VarsMassage, showLoader)
  UI_KIT_OPTION(VarsMassage, showTime)
  UI_KIT_OPTION(VarsMassage, clickHide)
  UI_KIT_OPTION(VarsMassage, hideDestroy)
  UI_KIT_OPTION(VarsMassage, stage)
};

class Massage : public ComponentSprite {
  RT_CLASS(Massage, ComponentSprite, "cn.zuv.muroframe.ui.components.Massage")

 public:
  static std::shared_ptr<Massage> create();
  VarsMassage config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }

  void show(std::string_view text = "");
  void showDisplay(const std::shared_ptr<rt::DisplayObject>& display);
  void hide();

 protected:
  Massage() = default;
};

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
