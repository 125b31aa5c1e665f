#pragma once
// A module switch that waits for the server: the centre module starts its slide out while the caller asks
// which module comes next. The next scene::switchModule() brings its module in as soon as the old one is out;
// slideModuleBack() returns the old one when the answer opens nothing. The main stage answers both bridges.
//
// EXAMPLE:
//   scene::slideModuleAway();
//   fetch([next] { scene::switchModule(next); }, [] { scene::slideModuleBack(); });

namespace game::control::keys {

inline constexpr const char* kSlideModuleAway = "场景.模块先行滑出";
inline constexpr const char* kSlideModuleBack = "场景.模块滑回";

}  // namespace game::control::keys

namespace scene {

// Neither does anything without a module on the stage; a second slide away, or a slide back without one
// before, is ignored.
void slideModuleAway();
void slideModuleBack();

}  // namespace scene
