#pragma once
// The home screen's layout and routes: the new-mail badge's bounce, how the plaza picture is fitted, where a
// tapped building or top button leads, and the building anchors. Its rules (polls, badges, level gates, the
// strip's slots) are the rules library's (model::rules::home).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace view::home {

// --- New-mail badge ---
// One cycle of the badge: bounce k (count = 3, 2, 1) rises by 24 >> (3 - count) px, each way taking
// 0.3 s / 2^(4 - count); then a rest before the next cycle.
inline constexpr int kBounces = 3;
inline constexpr double kBounceRestSeconds = 1.2;
int bounceHeight(int count);
double bounceSeconds(int count);

// --- Plaza ---
inline constexpr double kPlazaGap = 80;       // between the strip's bottom and the plaza picture
inline constexpr double kPlazaSlack = 30;     // free height within ±30 leaves the picture as it is
inline constexpr double kPlazaMaxScale = 1.2;
struct PlazaFit {
  double x = 0, y = 0;
  int64_t freeHeight = 0;
  double scale = 1;  // vertical scale of the picture and the anchors
};
PlazaFit fitPlaza(double width, double height, double stripBottom, double heightCenter, double stageWidth = 640);

// --- Buildings ---
inline constexpr int kBuildings = 9;
enum class Opening { Module, Window, Guild };
struct BuildingRoute {
  std::string_view log;  // the user-action log text
  std::string_view item;
  Opening how = Opening::Module;
};
// Ids 0 to 8; the guild opens one of two modules after asking the server.
BuildingRoute buildingRoute(int id);
// The building id of a display name "bt" + one digit, else none.
std::optional<int> buildingIdOf(std::string_view name);

// --- Top buttons ---
inline constexpr int kTopButtons = 4;
inline constexpr double kTopButtonSize = 88;
inline constexpr std::array<double, kTopButtons> kTopButtonLeft = {126, 220, 317, 415};
inline constexpr double kTopButtonTop = -60;
// The button 1..4 whose hit rectangle holds the point (screen coordinates), first match in order; else none.
std::optional<int> topButtonAt(double x, double y);

// --- Anchors of the buildings on the plaza picture ---
struct Anchor {
  int32_t x = 0, y = 0;
  double scale = 1;
};
inline constexpr std::array<Anchor, kBuildings> kAnchors = {{{265, 158, 1},
                                                             {368, 20, 0.6},
                                                             {472, 95, 0.65},
                                                             {516, 230, 0.74},
                                                             {372, 312, 0.8},
                                                             {157, 312, 0.8},
                                                             {13, 230, 0.74},
                                                             {59, 95, 0.65},
                                                             {160, 20, 0.6}}};
// The anchor's y for the picture's vertical scale, truncated.
int32_t anchorY(int id, double scaleY);

}  // namespace view::home
