/*
 * Turns a display size into the numbers that place a 640-unit-wide design on it, and a device
 * description into a rendering quality. The geometry picks a design height from the aspect ratio,
 * derives the scale from that height, and takes the offsets from the scale, so the steps depend on
 * their order. The quality choice matches the model name or the display size against fixed limits.
 * Neither keeps any state between calls.
 */
#include "game/app/StageLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace app {
namespace {

// Rounded up to four decimals; the epsilon keeps an exact quotient (1.6875) from rounding up a step.
double ceil4(double v) { return std::ceil(v * 10000 - 1e-7) / 10000; }

bool inPhoneRange(double w, double h) { return w >= 640 && w <= 768 && h >= 853 && h <= 1136; }

// Text without a space comes back whole; text ending in a space gives an empty word.
std::string_view lastWord(std::string_view text) {
  const size_t space = text.find_last_of(' ');
  return space == std::string_view::npos ? text : text.substr(space + 1);
}

template <size_t N>
bool oneOf(std::string_view v, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

StageGeometry designSpaceFor(double w, double h) {
  StageGeometry g;
  // h / w rounded down to five decimals, kept as an integer so 3:4 compares exactly.
  const int64_t ratio = static_cast<int64_t>(std::floor(h * 100000 / w + 1e-9));
  double H = 0;
  double k = 0;
  if (ratio < 133333) {
    if (inPhoneRange(w, h)) H = h;
    else if (w >= 1280 && w <= 1536 && h >= 1706 && h <= 2272) H = std::ceil(h / 2);
    else H = 853;
  } else if (ratio == 133333) {
    H = 1024;
    k = ceil4(h / 1024);
  } else if (ratio >= 177777) {
    H = 1136;
  } else {
    // Between the two ratios the height follows the display so that the width fills it: 1200 x
    // 1920 gives 1024 at scale 1.875.
    H = inPhoneRange(w, h) ? h : std::ceil(640 * h / w - 1e-9);
  }
  // Zero means no scale was chosen above. The smaller quotient fits both axes: 1080 x 1920 with
  // height 1136 takes 1.6875, not about 1.6901.
  if (k == 0) k = ceil4(std::min(w / 640, h / H));
  g.stageHeight = static_cast<uint32_t>(H);
  g.stageScale = k;
  g.layerX = std::floor((w - k * 640) / 2 + 1e-9);
  g.layerY = std::floor((h - k * H) / 2 + 1e-9);
  g.stageStartX = -static_cast<int32_t>(std::floor((w - 640 * k) / k / 2 + 1e-9));
  g.stageEndX = 640 - 2 * g.stageStartX;
  // Counted from the whole-pixel layerY: at 1080 x 1920 layerY is 1, so the start is -1 and the
  // end 1138.
  g.stageStartY = -static_cast<int32_t>(std::ceil(g.layerY / k - 1e-9));
  g.stageEndY = static_cast<int32_t>(H) - 2 * g.stageStartY;
  return g;
}

QualityChoice qualityFor(std::string_view osType, std::string_view osText, double w, double h) {
  QualityChoice c;
  if (osType == "IOS") {
    static constexpr std::array<std::string_view, 7> kSmallPhones = {
        "iPhone2,1", "iPod4,1", "iPhone3,1", "iPhone3,2", "iPhone4,1", "iPhone5,1", "iPod5,1"};
    static constexpr std::array<std::string_view, 3> kLow = {"iPhone2,1", "iPod4,1", "iPad1,1"};
    static constexpr std::array<std::string_view, 3> kKeep = {"iPhone3,1", "iPhone3,2", "iPhone4,1"};
    const std::string_view model = lastWord(osText);
    // Tested before the quality lists, since some models stand in both; this exit leaves quality
    // unset.
    if (oneOf(model, kSmallPhones) && w > 640) {
      c.stopLayout = true;
      return c;
    }
    // A model in neither list, even an empty one, gets "high"; those in kKeep leave quality unset.
    if (oneOf(model, kLow)) c.quality = "low";
    else if (!oneOf(model, kKeep)) c.quality = "high";
    return c;
  }
  if (osType == "Android") {
    // Sizes between the limits, such as 480 x 800, leave quality unset.
    if (w > 500 && h > 800) c.quality = "high";
    else if (w < 400 && h < 640) c.quality = "low";
    return c;
  }
  c.quality = "best";
  return c;
}

}  // namespace app
