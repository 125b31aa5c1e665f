#pragma once
// ControlEquipImg: the icon cache of equipment and item pictures. One icon per distinct Image text of the
// equipment table and then the item table, the whole "assets/img/equip/big/<Image>.png" scaled to cover
// the square and centred along its longer side.

#include "game/app/SmallIconCache.h"

namespace app {

class MainFrame;
struct ControllerStart;

class ControlEquipImg : public SmallIconCache {
 public:
  static constexpr int32_t kEquipment = 2;
  static constexpr int32_t kItem = 3;

  // Ready inside create when the stored cache is reused.
  static std::shared_ptr<ControlEquipImg> create(OnceCallback<> complete, bool rebuild, bool inCacheDirectory,
                                                 model::SystemModel sys, std::shared_ptr<model::ReadModel> read,
                                                 IconCacheHooks hooks = {});

  // The icon of an equipment type (type 2, its Id) or an item type (type 3, its Itemid), or null (logged).
  std::shared_ptr<ui::BitmapSprite> getImage(uint32_t id, int32_t type = kEquipment);

 protected:
  using SmallIconCache::SmallIconCache;
  size_t listSize() const override { return images_.size(); }
  std::optional<Source> sourceAt(size_t index) const override;
  bool finishedFlag() const override { return sys_.saveEquipImg(); }
  void setFinishedFlag(bool on) override { sys_.setSaveEquipImg(on); }
  bool sideUsable(int32_t side) const override;

 private:
  std::vector<std::string> images_;
};

// The start-up's maker.
std::shared_ptr<Controller> makeControlEquipImg(MainFrame& frame, ControllerStart& start);

}  // namespace app
