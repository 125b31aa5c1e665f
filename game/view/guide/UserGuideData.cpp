/*
 * Holds the tutorial flows as one fixed table and turns a step key into the flow, the step and the
 * screen that moves it on. The overlay calls lookUp when a flow is set, and again with the step
 * raised by one each time the awaited screen opens. Progress is therefore kept in the overlay, and
 * nothing here changes after the table is built.
 */
#include "game/view/guide/UserGuideData.h"

#include "game/model/ItemNames.h"

#include <charconv>

namespace view::guide {

namespace {

constexpr std::string_view kIndex = items::kIndex;
constexpr std::string_view kCopy = items::kCopyModule;
constexpr std::string_view kLevels = items::kLevelListSprite;
constexpr std::string_view kFriends = items::kFightingFriends;
constexpr std::string_view kFormation = items::kGameFormation;
constexpr std::string_view kShop = items::kMyShopPanel;
constexpr std::string_view kReward = items::kGetRewardPanel;

// Numbers the views from 1 in the order given, so inserting a view in the middle of a list shifts
// the step keys after it. The steps keep string_views, so the text behind them must outlive the
// table.
std::vector<GuideStep> steps(std::initializer_list<std::string_view> views) {
  std::vector<GuideStep> out;
  int32_t i = 0;
  for (auto v : views) out.push_back({++i, v});
  return out;
}

// The whole part must be a number: "4" gives 4, while "", "4x" and a value too large for int32_t
// give 0, which the overlay's check takes as nothing to show.
int32_t number(std::string_view part) {
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (ec != std::errc() || ptr != part.data() + part.size()) return 0;
  return value;
}

}  // namespace

// Flow 4 names kReward at steps 3 and 5, so a step is told by its index, not by its screen.
const std::vector<GuideFlow>& UserGuideData::allGuideData() {
  static const std::vector<GuideFlow> flows{
      {1, "lilian", steps({kIndex, kCopy, kLevels, kFriends, kFormation})},
      {2, "lingjiang", steps({kLevels, kIndex, items::kQuestGetPrizePanel})},
      {3, "huanren", steps({kLevels, kIndex})},
      {4, "choujiang",
       steps({kLevels, kShop, kReward, items::kShowOneRewardPanel, kReward, kIndex, items::kChangeTeam})},
      {5, "shengji", steps({kIndex})},
      {6, "jinjie", steps({kLevels, kIndex})},
      {7, "fengyao", steps({kLevels})},
      {8, "huodong", steps({kLevels, kCopy})},
      {9, "zhuangbei", steps({kIndex})},
      {10, "zhuangbeichoujiang", steps({kLevels, kShop, kReward})},
      {11, "shimen", steps({kLevels, kIndex})},
      {12, "pvp", steps({kLevels, items::kPvpPanel})},
      {13, "zhenfa", steps({kIndex})},
      {14, "keju", steps({kIndex})},
      {15, "jiadian", steps({kIndex})},
      {16, "nextguanka", steps({kLevels, kFriends})},
      {17, "nextzhangjie", steps({kLevels})},
      {18, "bangpai", steps({kLevels, kIndex})},
      {19, "tibu", steps({kLevels, kIndex})},
      {20, "yuanbaojiangli", steps({kLevels})},
  };
  return flows;
}

GuideLookUp UserGuideData::lookUp(std::string_view key, std::string_view view) {
  GuideLookUp out;
  const auto cut = key.find('_');
  out.flow = number(key.substr(0, cut));
  // Without an underscore the step is 0: "2" awaits the first screen of flow 2.
  out.step = cut == std::string_view::npos ? 0 : number(key.substr(cut + 1));
  if (!view.empty()) {
    out.awaited = std::string(view);
    return out;
  }
  // "1_4" finds index 5, kFormation. "1_5" finds no further step, so awaited stays empty and the
  // overlay closes the guide at the next screen change.
  for (const auto& flow : allGuideData()) {
    if (flow.id != out.flow) continue;
    for (const auto& s : flow.arr)
      if (s.index == out.step + 1) out.awaited = std::string(s.msg);
    break;
  }
  return out;
}

}  // namespace view::guide
