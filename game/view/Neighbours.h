#pragma once
// Joins the handlers of the login road to the controllers the start-up makes: the daily reset, the
// campaign progress, the quest engine, the guild-lottery cool-downs, and the friend-list bridge. The
// handlers sit below the start-up and cannot name its controllers, so the joins live here, above both;
// each looks its controller up when it runs, and one not made (yet) is skipped.
//
// EXAMPLE (client/main.cpp):
//   view::registerViewTypes();
//   view::wireNeighbours();

namespace view {

void wireNeighbours();

}  // namespace view
