#pragma once
// What a store offers to the code that shows its images: entries by path, and their held bitmaps.

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"

namespace lib {

class GFileBase;

class IGFile {
 public:
  virtual ~IGFile() = default;
  virtual std::shared_ptr<GFileBase> getPath(const std::string& path) = 0;
  virtual std::shared_ptr<rt::BitmapData> getPathBitmapData(const std::string& path) = 0;
  virtual void setPathBitmap(rt::Bitmap& bitmap, const std::string& path) = 0;
};

}  // namespace lib
