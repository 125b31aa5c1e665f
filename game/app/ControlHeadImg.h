#pragma once
// ControlHeadImg: the icon cache of role-card heads. One icon per distinct art id of the card table, cut
// as the art table places it (a square at x, y of side length) from "assets/img/card/big/<name>.png".

#include "game/app/SmallIconCache.h"

namespace app {

class MainFrame;
struct ControllerStart;

class ControlHeadImg : public SmallIconCache {
 public:
  // Ready inside create when the stored cache is reused.
  static std::shared_ptr<ControlHeadImg> create(OnceCallback<> complete, bool rebuild, bool inCacheDirectory,
                                                model::SystemModel sys, std::shared_ptr<model::ReadModel> read,
                                                IconCacheHooks hooks = {});

  // The head icon of a role-card type (card_id), or null (logged).
  std::shared_ptr<ui::BitmapSprite> getImage(uint32_t id);

 protected:
  using SmallIconCache::SmallIconCache;
  size_t listSize() const override { return images_.size(); }
  std::optional<Source> sourceAt(size_t index) const override;
  bool finishedFlag() const override { return sys_.saveHeadImg(); }
  void setFinishedFlag(bool on) override { sys_.setSaveHeadImg(on); }

 private:
  std::vector<uint32_t> images_;
};

// The start-up's maker.
std::shared_ptr<Controller> makeControlHeadImg(MainFrame& frame, ControllerStart& start);

}  // namespace app
