/*
 * Hands out and takes back card icon objects by the name of their class. iconPoolOf() matches the
 * name and returns a static pair of functions, and an icon got through take should go back through
 * giveBack of the same pair. Five of the pairs share one template over AdvancedFactory, while the
 * big role-card picture goes through its own class. registerCardTypes() is separate and makes the
 * icon and pop-up classes known to the registry.
 */
#include "game/view/cards/CardIcons.h"

#include "game/view/cards/BigEquipIcon.h"
#include "game/view/cards/CardReviewer.h"
#include "game/view/cards/BiglHeroIcon.h"
#include "game/view/cards/DisplayHeroCard.h"
#include "game/view/cards/DisplaySelfHeroCard.h"
#include "game/view/cards/DisplayPropsCard.h"
#include "game/view/cards/MenpaiIcons.h"
#include "game/view/cards/MenpaiTip.h"
#include "game/view/cards/SmallEquipIcon.h"
#include "game/view/cards/SmallHeroIcon.h"
#include "lib/tool/AdvancedFactory.h"

namespace view::cards {

namespace {

// The class and the count are template parameters so that the lambdas capture nothing; only then
// do they convert to the plain function pointers of IconPool.
template <typename T, uint32_t Kept>
IconPool pooled() {
  return IconPool{
      [] () -> std::shared_ptr<rt::DisplayObject> {
        // The pool is set up on first use. If one for T already exists, it stays as it is and Kept
        // has no effect.
        if (!lib::AdvancedFactory::hasPool<T>()) lib::AdvancedFactory::setPrototype<T>(Kept);
        return lib::AdvancedFactory::getInstance<T>();
      },
      [](const std::shared_ptr<rt::DisplayObject>& icon) {
        // Checked here too, since an icon may be given back before anyone has taken one.
        if (!lib::AdvancedFactory::hasPool<T>()) lib::AdvancedFactory::setPrototype<T>(Kept);
        lib::AdvancedFactory::addRecover<T>(icon);
      }};
}

}  // namespace

const IconPool* iconPoolOf(std::string_view className) {
  // Function statics are built on the first call and live until the program ends, so callers may
  // keep the returned pointer.
  static const IconPool smallHero = pooled<SmallHeroIcon, kSmallIconsKept>();
  static const IconPool smallEquip = pooled<SmallEquipIcon, kSmallIconsKept>();
  static const IconPool smallMenpai = pooled<SmallMenpaiIcon, kSmallIconsKept>();
  static const IconPool bigMenpai = pooled<BigMenpaiIcon, kBigIconsKept>();
  static const IconPool bigEquip = pooled<BigEquipIcon, kBigIconsKept>();
  static const IconPool bigHero{[]() -> std::shared_ptr<rt::DisplayObject> { return BiglHeroIcon::instance(); },
                                [](const std::shared_ptr<rt::DisplayObject>& icon) {
                                  BiglHeroIcon::recover(std::dynamic_pointer_cast<BiglHeroIcon>(icon));
                                }};
  // The whole name must match, case included.
  if (className == SmallHeroIcon::staticClassInfo().name()) return &smallHero;
  if (className == SmallEquipIcon::staticClassInfo().name()) return &smallEquip;
  if (className == SmallMenpaiIcon::staticClassInfo().name()) return &smallMenpai;
  if (className == BigMenpaiIcon::staticClassInfo().name()) return &bigMenpai;
  if (className == BigEquipIcon::staticClassInfo().name()) return &bigEquip;
  if (className == BiglHeroIcon::staticClassInfo().name()) return &bigHero;
  return nullptr;
}

void registerCardTypes(rt::ClassRegistry& registry) {
  // A new pooled icon class needs a line here as well as a pool and a comparison in iconPoolOf().
  registry.add<SmallHeroIcon>();
  registry.add<SmallEquipIcon>();
  registry.add<SmallMenpaiIcon>();
  registry.add<BigMenpaiIcon>();
  registry.add<BigEquipIcon>();
  registry.add<BiglHeroIcon>();
  registry.add<DisplayHeroCard>();
  registry.add<DisplaySelfHeroCard>();
  registry.add<DisplayPropsCard>();
  registry.add<MenpaiTip>();
  registry.add<RoleCardReviewer>();
  registry.add<EquipCardReviewer>();
}

}  // namespace view::cards
