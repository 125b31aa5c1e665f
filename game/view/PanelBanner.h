#pragma once
// PanelBanner: the gold title plate of full screens, a nine-slice picture of one of three widths under a
// roof picture. Screens centre their title text on its bounds.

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

  static std::shared_ptr<PanelBanner> create(int32_t kind);
  ~PanelBanner() override;

  int32_t kind() const { return kind_; }

 protected:
  explicit PanelBanner(int32_t kind) : kind_(kind) {}

 private:
  void build();

  int32_t kind_;
  std::shared_ptr<rt::DisplayObject> plate_;
  std::shared_ptr<rt::DisplayObject> roof_;
};

}  // namespace view
