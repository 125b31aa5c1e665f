#include "game/view/home/HomeLayout.h"

#include <cmath>

#include "game/view/home/HomeKeys.h"

namespace view::home {

int bounceHeight(int count) { return 24 >> (kBounces - count); }

double bounceSeconds(int count) { return 0.3 / std::pow(2.0, 4 - count); }

PlazaFit fitPlaza(double width, double height, double stripBottom, double heightCenter, double stageWidth) {
  PlazaFit fit;
  fit.x = std::trunc((stageWidth - width) / 2);
  fit.y = stripBottom + kPlazaGap;
  fit.freeHeight = static_cast<int64_t>(std::trunc(heightCenter - fit.y - height));
  const auto free = static_cast<double>(fit.freeHeight);
  if (height <= 0) return fit;
  if (free > kPlazaSlack) {
    fit.scale = std::min(kPlazaMaxScale, 1 + (free - kPlazaSlack) / height);
    // A hair over the product keeps 149.99999… (the cap's 0.2 in binary) from truncating to 149.
    fit.y += free - std::trunc(height * (fit.scale - 1) * 1.5 + 1e-9);
  } else if (free < -kPlazaSlack) {
    fit.scale = 1 + free / height;
  }
  return fit;
}

BuildingRoute buildingRoute(int id) {
  switch (id) {
    case 0: return {"帮派", keys::kItemNoGuild, Opening::Guild};
    case 1: return {"阵法", keys::kItemFormations, Opening::Module};
    case 2: return {"加点", keys::kItemAddPoint, Opening::Module};
    case 3: return {"换装", keys::kItemEquipment, Opening::Module};
    case 4: return {"进阶", keys::kItemEvolution, Opening::Module};
    case 5: return {"升级", keys::kItemStrengthen, Opening::Module};
    case 6: return {"背包", keys::kItemBag, Opening::Window};
    case 7: return {"碎片", keys::kItemFragments, Opening::Module};
    case 8: return {"图鉴", keys::kItemAlbum, Opening::Window};
    default: return {};
  }
}

std::optional<int> buildingIdOf(std::string_view name) {
  if (name.size() != 3 || !name.starts_with("bt")) return std::nullopt;
  const char digit = name[2];
  if (digit < '0' || digit >= '0' + kBuildings) return std::nullopt;
  return digit - '0';
}

std::optional<int> topButtonAt(double x, double y) {
  for (int i = 0; i < kTopButtons; ++i) {
    const double left = kTopButtonLeft[static_cast<size_t>(i)];
    if (x >= left && x < left + kTopButtonSize && y >= kTopButtonTop && y < kTopButtonTop + kTopButtonSize)
      return i + 1;
  }
  return std::nullopt;
}

int32_t anchorY(int id, double scaleY) {
  if (id < 0 || id >= kBuildings) return 0;
  return static_cast<int32_t>(std::trunc(kAnchors[static_cast<size_t>(id)].y * scaleY));
}

}  // namespace view::home
