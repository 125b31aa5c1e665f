#pragma once
// HomeBt: one building of the home plaza: a plate, an icon and a name label, lit from the building's open
// level ("mainBtOpen" + id) on and dark before, with a press squash and a hop that draws the eye. The home
// screen makes each once, shows it at every activation and hides it at every leave; what a tap does is the
// screen's. Its children take no touches: the whole building is one target named "bt" + id.

#include <cstdint>
#include <memory>

#include "engine/base/Subscription.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "frame/factory/PooledDisplay.h"
#include "game/view/ViewObject.h"

namespace view::home {

class HomeBt : public rt::Sprite, public ViewObject {
  RT_CLASS(HomeBt, rt::Sprite, "view.home.HomeBt")

 public:
  static std::shared_ptr<HomeBt> create(uint32_t id = 0, double bgScale = 1);
  ~HomeBt() override;

  // The icon's rest and the hop's steps.
  static constexpr double kIconRestY = -5;
  static constexpr double kPlateTop = -92;
  static constexpr double kLabelTop = 5;

  void show();
  void hide();
  // Press squash, release and hop; the home screen calls them.
  void mouseDown();
  void mouseOut();
  void mouseEff();

  bool showEff() const { return showEff_; }
  void setShowEff(bool value);

  uint32_t id() const { return id_; }
  double bgScale() const { return bgScale_; }
  bool isOpen() const;
  const std::shared_ptr<rt::Sprite>& icon() const { return icon_; }

 protected:
  HomeBt(uint32_t id, double bgScale);

 private:
  void lvChange(bool byWatch);
  void watchLevel(bool on);
  void levelChanged();
  void drawLabel();
  void stopIcon();
  void squash(bool down);
  void hopStep(int step);
  void hopAgain();
  std::shared_ptr<frame::FBitmap> take(const std::string& path);

  uint32_t id_;
  double bgScale_;
  int64_t openLv_ = 0;
  bool isShow_ = false;
  bool showEff_ = false;
  bool playEff_ = false;
  std::shared_ptr<frame::FBitmap> bg_;
  std::shared_ptr<rt::Sprite> icon_;  // placed by the picture's bottom centre
  std::shared_ptr<frame::FBitmap> iconPicture_;
  std::shared_ptr<frame::FBitmap> tx_;
  rt::Subscription levelWatch_;
};

}  // namespace view::home
