/*
 * Keeps track of which language-pack image each bitmap shows, sets it at once, and can set the
 * remembered ones again from the current pack. The map is keyed by weak pointers, so a binding
 * does not keep its bitmap alive.
 */
#include "ui/language/ImageLib.h"

#include "ui/language/LanguageManage.h"

namespace ui {

void ImageLib::apply(rt::Bitmap& bitmap, const ImgItem& item) {
  const LanguagePack* pack = manage_.allDefaultInfo().get();
  if (!pack) return;
  auto it = pack->img.find(item.id);
  if (it == pack->img.end()) return;
  manage_.api().SetBitmap(bitmap, &it->second, item.run);
}

void ImageLib::setBitmap(const std::shared_ptr<rt::Bitmap>& bitmap, const std::string& id,
                         std::function<void()> setOver) {
  if (!bitmap) return;
  ImgItem item{id, std::move(setOver)};
  if (manage_.config_change) {
    // Dead bitmaps are swept out whenever a binding is added, so the map does not fill up between
    // calls of reSetAllImg().
    for (auto it = images_.begin(); it != images_.end();) it = it->first.expired() ? images_.erase(it) : std::next(it);
    images_[bitmap] = item;
  }
  apply(*bitmap, item);
}

void ImageLib::setImgUseLib(const std::shared_ptr<rt::Bitmap>& bitmap) {
  auto it = images_.find(bitmap);
  if (it != images_.end()) apply(*bitmap, it->second);
}

void ImageLib::reSetAllImg() {
  // A copy: a setOver function may bind or unbind images.
  std::vector<std::pair<std::shared_ptr<rt::Bitmap>, ImgItem>> live;
  for (auto it = images_.begin(); it != images_.end();) {
    if (auto b = it->first.lock()) {
      live.emplace_back(std::move(b), it->second);
      ++it;
    } else {
      it = images_.erase(it);
    }
  }
  for (auto& [bitmap, item] : live) apply(*bitmap, item);
}

}  // namespace ui
