#pragma once
// The looks a player meets on many screens, declared once: a list row's ground and the cap at its right
// end, the bands that carry a row's texts, the line-up marks, the sect and profession emblems and the hub's
// tab. A screen names its row's look by what it means here; a folder's keys bring these in by name.

#include <cstdint>
#include <string>
#include <string_view>

namespace view::components::looks {

// A list row's ground: plain, greyed (nothing to do on it) and lit (something to claim or pick).
inline constexpr std::string_view kRowBg = "art/barbg_1.png";
inline constexpr std::string_view kRowBgGrey = "art/barbg_2.png";
inline constexpr std::string_view kRowBgLit = "art/barbg_3.png";
// The cap at a row's right end, in the ground's colour.
inline constexpr std::string_view kRowEndBlue = "art/bar_blue_end.png";
inline constexpr std::string_view kRowEndGrey = "art/bar_gray_end.png";
inline constexpr std::string_view kRowEndYellow = "art/bar_yellow_end.png";
// The band under a row's texts: on a lit row, on a plain row, on a greyed row.
inline constexpr std::string_view kRowBandLit = "art/bar_2_bg1.png";
inline constexpr std::string_view kRowBandPlain = "art/bar_2_bg3.png";
inline constexpr std::string_view kRowBandGrey = "art/bar_2_bg4.png";

// A card's place in the line-up: captain, main team, bench.
inline constexpr std::string_view kLineUpLeader = "art/card_leader.png";
inline constexpr std::string_view kLineUpMember = "art/card_member.png";
inline constexpr std::string_view kLineUpBench = "art/card_tb.png";

// The profession emblem "art/vocation" + 1…5 + ".png" and the sect emblem, the language image "img_mp_" +
// sect.
inline constexpr std::string_view kProfessionPrefix = "art/vocation";
inline constexpr std::string_view kSectPrefix = "img_mp_";
inline std::string professionEmblem(int64_t profession) {
  return std::string(kProfessionPrefix) + std::to_string(profession) + ".png";
}
inline std::string sectEmblem(int64_t sect) { return std::string(kSectPrefix) + std::to_string(sect); }

// A hub's tab, up and selected.
inline constexpr std::string_view kTabUp = "art/yellowbtnup.png";
inline constexpr std::string_view kTabOn = "art/yellowbtnon.png";

}  // namespace view::components::looks
