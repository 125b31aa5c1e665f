/*
 * Builds the file, named-asset and sound parts from one frame and takes them down in reverse, so
 * sound stops while the assets still exist.
 */
#include "frame/loader/AssetManage.h"

#include "frame/loader/AssetFileManage.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetSoundManage.h"

namespace frame {

AssetManage::AssetManage(MuroFrame& frame)
    : file_(std::make_unique<AssetFileManage>(frame)),
      asset_(std::make_unique<AssetItemManage>(frame)),
      sound_(std::make_unique<AssetSoundManage>(frame)) {}

AssetManage::~AssetManage() {
  sound_.reset();
  asset_.reset();
  file_.reset();
}

}  // namespace frame
