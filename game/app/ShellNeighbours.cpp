#include "game/app/ShellNeighbours.h"

namespace app {

ShellNeighbours& shellNeighbours() {
  static ShellNeighbours n;
  return n;
}

}  // namespace app
