#pragma once
// Joins the data handlers and the start-up's controllers, which cannot name each other: for the login road
// the daily reset, the campaign progress, the quest engine, the guild-lottery cool-downs and the
// friend-list bridge; for the battle fetchers and purchases the army cache, the guild-war state and the
// award panel. Each join looks its end up when it runs; one not made (yet) is skipped.
//
// EXAMPLE (client/main.cpp):
//   view::registerViewTypes();
//   view::wireNeighbours();

namespace view {

void wireNeighbours();

}  // namespace view
