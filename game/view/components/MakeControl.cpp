/*
 * Asks the asset manager for the item's class object first; when the item is missing, or its
 * object is no DisplayButton, the class's own create() supplies the button.
 */
#include "game/view/components/MakeControl.h"

#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "game/view/components/ComponentKeys.h"

namespace view::components {

std::shared_ptr<DisplayButton> makeDisplayButton() {
  auto& assets = frame::g::loader().asset().asset();
  const std::string item(keys::kItemDisplayButton);
  if (assets.getAssetItem(item)) {
    if (auto b = assets.getAssetClassObj(item).template nativeRef<DisplayButton>()) return b;
  }
  return DisplayButton::create();
}

}  // namespace view::components
