#pragma once
// Item name, pictures and text ids of the gain panel, spelt as the asset list, the data pack and the
// language pack spell them.

#include <string_view>
#include "game/view/components/ComponentKeys.h"

namespace view::prize::keys {

inline constexpr std::string_view kItemGainPanel = "getPrizeResultView";

inline constexpr std::string_view kPicTitle = "art/task_result_title.png";
inline constexpr std::string_view kPicBackdrop = "art/task_black_bar.png";
inline constexpr std::string_view kPicEdgeBar = "art/task_color_bar.png";
inline constexpr std::string_view kPicItems = ::view::components::keys::kPicItems;

inline constexpr std::string_view kTextAmount = "GGQ00005";
inline constexpr std::string_view kTextItems = "GGQ30000";

inline constexpr std::string_view kLogEnter = "执行了进入函数";
inline constexpr std::string_view kLogOver = "执行了完成函数";

// One kind of gain: the field of the gains record, its icon and its label, in the order of the rows.
struct GainKind {
  std::string_view field;
  std::string_view icon;
  std::string_view label;
};
inline constexpr GainKind kKinds[] = {
    {"bp_zijin", "art/icon_bangpaizijin.png", "GGQ20016"},
    {"bp_jingbi", "art/icon_bangbi.png", "GGQ20017"},
    {"bp_gongxian", "art/icon_banggong.png", "GGQ20018"},
    {"exp", "art/icon_s_exp.png", "GGQ20008"},
    {"prestige", "art/icon_s_prestige.png", "GGQ20009"},
    {"rmb", "art/icon_s_rmb.png", "GGQ20010"},
    {"gold", "art/icon_s_gold.png", "GGQ20011"},
    {"honor", "art/icon_s_honor.png", "GGQ20012"},
    {"friendship", "art/icon_s_friendship.png", "GGQ20013"},
    {"power", "art/icon_s_power.png", "GGQ20014"},
    {"energy", "art/icon_s_energy2.png", "GGQ20015"},
};
inline constexpr std::string_view kItemsField = "card";

}  // namespace view::prize::keys
