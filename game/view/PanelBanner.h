#pragma once
// PanelBanner: the gold title plate of full screens, a nine-slice picture of one of three widths under a
// roof picture. Screens centre their title text on the plate (BgViewSprite::titleOnBanner); a screen with no
// title shows the roof alone, as an empty frame reads as something missing.

#include <cstdint>
#include <memory>

#include "engine/display/Sprite.h"

namespace view {

class PanelBanner : public rt::Sprite {
  RT_CLASS(PanelBanner, rt::Sprite, "view.PanelBanner")

 public:
  static constexpr int32_t ONE = 1;
  static constexpr int32_t TWO = 2;
  static constexpr int32_t THREE = 3;
  // How far the plate reaches above the banner's origin: a window at the stage's top sets its banner this low
  // to show the plate whole (the roof may reach past the edge).
  static constexpr double kPlateRise = 25;

  static std::shared_ptr<PanelBanner> create(int32_t kind);
  ~PanelBanner() override;

  int32_t kind() const { return kind_; }
  // Takes `title` onto the plate, centred, and shows the plate (hidden while it has no title); the title moves
  // with the banner from then on.
  void holdTitle(const std::shared_ptr<rt::DisplayObject>& title);

 protected:
  explicit PanelBanner(int32_t kind) : kind_(kind) {}

 private:
  void build();

  int32_t kind_;
  std::shared_ptr<rt::DisplayObject> plate_;
  std::shared_ptr<rt::DisplayObject> roof_;
  std::shared_ptr<rt::Sprite> titles_;
  std::weak_ptr<rt::DisplayObject> title_;
};

}  // namespace view
