#pragma once
// The input field the player hub's windows share: bold 25-pixel text in the skin's language font (else
// "MSYH_Bold" outside the Chinese pack), at most `maxChars` characters, on a white rounded box, with a hint
// that leaves on focus and comes back when the field is left empty.

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"

namespace view::user {

// The field, added on a white box at (x, y) of `parent`, w x h; `multiline` wraps words. An empty hint
// shows nothing.
std::shared_ptr<rt::TextField> makeHintedInput(rt::DisplayObjectContainer& parent, double x, double y, double w,
                                               double h, int maxChars, const std::string& hint,
                                               bool multiline = false);

}  // namespace view::user
