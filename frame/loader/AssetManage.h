#pragma once
// The loader's asset side: the file cache, the named assets and the sound player, made in that order.

#include <memory>

namespace frame {

class MuroFrame;
class AssetFileManage;
class AssetItemManage;
class AssetSoundManage;

class AssetManage {
 public:
  explicit AssetManage(MuroFrame& frame);
  ~AssetManage();

  AssetFileManage& file() { return *file_; }
  AssetItemManage& asset() { return *asset_; }
  AssetSoundManage& sound() { return *sound_; }

 private:
  std::unique_ptr<AssetFileManage> file_;
  std::unique_ptr<AssetItemManage> asset_;
  std::unique_ptr<AssetSoundManage> sound_;
};

}  // namespace frame
