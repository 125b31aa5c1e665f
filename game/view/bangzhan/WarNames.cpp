/*
 * Turns a post code into display text by using the number in its table row as a language key.
 */
#include "game/view/bangzhan/WarNames.h"

#include "game/model/read/ReadModel.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"

namespace view::bangzhan {

std::string postName(uint32_t code) {
  auto tables = services().read();
  // The empty result makes postTag() give "[]".
  if (!tables) return "";
  auto row = tables->bangpaizhiwei().getItem("id", static_cast<int32_t>(code));
  return row ? lang(std::to_string(row->zhiwei())) : "";
}

}  // namespace view::bangzhan
