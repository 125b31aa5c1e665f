#include "game/view/ViewTypes.h"

#include "game/view/BgViewSprite.h"
#include "game/view/ViewSprite.h"
#include "game/view/mainstage/VXStage.h"

namespace view {

// One line per class; screens of later features add theirs here.
void registerViewTypes(rt::ClassRegistry& registry) {
  registry.add<ViewSprite>();
  registry.add<BgViewSprite>();
  registry.add<VXStage>();
}

}  // namespace view
