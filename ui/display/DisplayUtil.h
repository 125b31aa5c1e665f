#pragma once
// DisplayUtil: empties a display container. Static.

#include "engine/value/Value.h"

namespace ui {

class DisplayUtil {
 public:
  // Nothing for null; children removed from the front until none remain; anything else only logs.
  static void removeAllChild(const rt::Value& display);
};

}  // namespace ui
