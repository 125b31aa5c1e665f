#pragma once
// The two skin tables of the shared buttons, as data: table A by skin id, table B by named kind.

#include <cstdint>
#include <string_view>

namespace view::components {

struct ButtonSkin {
  int32_t id;
  std::string_view up, down, disabled;  // empty down or disabled: the up art
  double hitWidth = 0, hitHeight = 0;   // 0: no hit area of its own
  bool keepsField = true;               // false: the art carries its own lettering
};

struct ButtonKind {
  std::string_view kind;
  std::string_view art;
  bool shrinksField;  // the label field becomes 1 x 1
};

// The row of a skin id, or null.
const ButtonSkin* buttonSkin(int32_t id);
// The row of a named kind, or null.
const ButtonKind* buttonKind(std::string_view kind);

}  // namespace view::components
