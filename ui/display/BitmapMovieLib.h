#pragma once
// BitmapMovieLib: frame lists rasterised from clip classes and clip instances, kept for the life of the
// program (every caller of one source shares one list).

#include <memory>

#include "ui/display/BitmapPools.h"
#include "ui/display/DisplaySource.h"

namespace ui {

class BitmapMovieLib {
 public:
  // Null for an empty source or one that is no frame clip.
  static std::shared_ptr<BitmapMovieData> getBitmap(const DisplaySource& obj, bool saveThis = true,
                                                    bool directBitData = false);
  static void resetForTesting();
};

}  // namespace ui
