#include "game/view/cards/CardRules.h"

#include <cmath>
#include <cstdlib>

#include "game/view/cards/CardKeys.h"

namespace view::cards {

std::string vocationPath(int64_t profession) {
  if (profession < 1 || profession > 5) return {};
  return std::string(keys::kArtVocationPrefix) + std::to_string(profession) + ".png";
}

std::string equipSlotPath(int32_t typeId) {
  return std::string(keys::kArtEquipSlotPrefix) + std::to_string(typeId) + ".png";
}

std::string sectNameId(int32_t menpai) {
  if (menpai < 1 || menpai > 12) return {};
  return "GWC0103" + std::string(menpai < 10 ? "0" : "") + std::to_string(menpai);
}

int32_t pageFollowX(double stripXAtPress, double pointerXAtPress, double pointerX, int32_t pageCount) {
  double x = std::floor(stripXAtPress + (pointerX - pointerXAtPress));
  const double last = -640.0 * (pageCount - 1);
  if (x > 0) x = std::floor(x * 0.3);
  else if (x < last) x = last + std::floor((x - last) * 0.3);
  return static_cast<int32_t>(x);
}

int32_t pageAfterRelease(double stripX, int32_t page, int32_t pageCount) {
  const double d = std::fabs(stripX);
  if (d > 640.0 * (page - 1) + 100 && page < pageCount && stripX < 0) return page + 1;
  if (d < 640.0 * (page - 1) - 100 && page > 1) return page - 1;
  return page;
}

int32_t reviewerFollowX(double stripXAtPress, double pointerXAtPress, double pointerX, bool hasPrevious, bool hasNext) {
  double offset = std::floor(stripXAtPress + (pointerX - pointerXAtPress));
  if ((!hasPrevious && offset > 0) || (!hasNext && offset < 0)) offset = std::floor(offset * 0.3);
  if (offset > 640) offset = 640;
  if (offset < -640) offset = -640;
  return static_cast<int32_t>(offset);
}

int32_t reviewerPositionAfterRelease(double stripX, bool hasPrevious, bool hasNext) {
  if (std::fabs(stripX) <= 100) return 2;
  if (stripX < 0 && hasNext) return 3;
  if (stripX > 0 && hasPrevious) return 1;
  return 2;
}

}  // namespace view::cards
