#pragma once
// ShellLayers: the shell's display beneath the screens. The root's background is painted over the whole
// display, the layer "allDisplay" the game draws in is scaled and placed in the design space for the
// display's size (StageLayout.h), and the start-up's loading screen shows its steps until it is taken down
// at the login window.
//
// EXAMPLE (MainFrame):
//   layers_.fit(*this, stage->stageWidth(), stage->stageHeight());   // at start and every resize
//   if (auto loader = layers_.makeLoader()) addChild(loader);
//   layers_.showStep(2, loaded, total);

#include <memory>

#include "engine/display/Sprite.h"

namespace frame {
class AbstractItemBase;
}
namespace ui {
class Loading;
}

namespace app {

class ShellLayers {
 public:
  // Makes the layer and publishes it under "allDisplay".
  ShellLayers();
  ~ShellLayers();

  const std::shared_ptr<rt::Sprite>& layer() const { return layer_; }
  const std::shared_ptr<ui::Loading>& loader() const { return loader_; }

  // Lays out `root`'s background and the layer for a display of w x h device pixels, and writes the
  // design space to the settings. A size already laid out changes nothing; an old iPhone turned
  // sideways is not laid out, nor remembered.
  void fit(rt::Sprite& root, double w, double h);

  // The loading screen with the captions of its steps, or null when the kit makes none.
  const std::shared_ptr<ui::Loading>& makeLoader();
  // Shows step `step`; with a count, its progress.
  void showStep(int step, double loaded = 0, double total = 0);
  // The loading screen follows `item`'s progress.
  void lockLoader(std::shared_ptr<frame::AbstractItemBase> item);
  // Takes the loading screen down for good.
  void removeLoader();

 private:
  std::shared_ptr<rt::Sprite> layer_;
  std::shared_ptr<ui::Loading> loader_;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace app
