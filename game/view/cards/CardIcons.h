#pragma once
// The pools of the card icon classes, by the full class name that the asset list gives for an icon item,
// and the registration of the card classes. Small icons, sect emblems and big equipment pictures are kept
// in their class's AdvancedFactory pool; the big role-card picture has its own pool of six.

#include <memory>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/value/ClassRegistry.h"

namespace view::cards {

struct IconPool {
  std::shared_ptr<rt::DisplayObject> (*take)();
  void (*giveBack)(const std::shared_ptr<rt::DisplayObject>&);
};
// Null for a class that is no pooled card icon.
const IconPool* iconPoolOf(std::string_view className);

// Returned icons a pool holds firmly: a list rebuilt at once finds its icons again. Held only weakly, an
// icon given back would be gone at once, as nothing else keeps it.
inline constexpr uint32_t kSmallIconsKept = 120;
inline constexpr uint32_t kBigIconsKept = 12;

// One line per class of the card icons and pop-ups.
void registerCardTypes(rt::ClassRegistry& registry);

}  // namespace view::cards
