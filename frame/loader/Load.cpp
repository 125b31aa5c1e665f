/*
 * Forms the front door of the loader: it owns the farm, the asset side and the speed window, and
 * passes most calls straight on to them. Downloads and teams go to the farm, and jobs come back
 * here for the transport, the picture decoder and the speed window. The transport is made at its
 * first use, so the install directory can be set beforehand.
 */
#include "frame/loader/Load.h"

#include "engine/render/ImageDecoder.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/DownloadTransport.h"
#include "frame/loader/Farm.h"
#include "frame/loader/Item.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/LoadSpeed.h"
#include "frame/loader/LoadXMLConfig.h"
#include "frame/loader/Team.h"

namespace frame {

Load::Load(MuroFrame& frame)
    : frame_(frame),
      asset_(std::make_unique<AssetManage>(frame)),
      farm_(std::make_unique<Farm>(frame)),
      speed_(std::make_unique<LoadSpeed>(frame)) {
  imageDecoder = [](std::vector<uint8_t> bytes, ImageDecoded done) {
    rt::decodeBitmapData(std::move(bytes), [done = std::move(done)](rt::Result<std::shared_ptr<rt::BitmapData>> r) {
      // A failed decode is passed on as an empty value, so done is called either way and the
      // waiting job can end.
      done(r.ok() ? rt::Value(std::move(r).value()) : rt::Value());
    }, g::loop());
  };
}

// Left to declaration order, speed_ would be destroyed before farm_, while jobs still use it when
// they are reset.
Load::~Load() {
  // Workers first: their jobs report to the asset side.
  farm_.reset();
}

bool Load::isRuning() const { return farm_->isRuning(); }
std::shared_ptr<Item> Load::addItem(const std::string& url, bool forceStart) { return farm_->addItem(url, forceStart); }
std::shared_ptr<Item> Load::getItem(const std::string& url) const { return farm_->getItem(url); }
std::shared_ptr<Team> Load::addTeam(const std::string& name) { return farm_->addTeam(name); }
std::shared_ptr<Team> Load::getTeam(const std::string& name) const { return farm_->getTeam(name); }

std::shared_ptr<Item> Load::setAssetFinishRun(const std::string& info, bool useName, const rt::Function& method) {
  return asset_->asset().assetFinishRun(info, useName, method);
}

// False for an unknown address as well as for an item in any state but FINISH.
bool Load::isCompleteItem(const std::string& url) const {
  auto item = farm_->getItem(url);
  return item && item->state() == ItemState::FINISH;
}

std::shared_ptr<LoadXMLConfig> Load::loadXMLConfig(const std::string& teamName, const std::string& xmlURL) {
  // Must be a shared_ptr, because loadXML() calls shared_from_this(). Its callbacks hold the
  // reader, so the caller may drop the result.
  auto reader = std::make_shared<LoadXMLConfig>(frame_, teamName);
  reader->loadXML(xmlURL);
  return reader;
}

double Load::getSpeed() { return speed_->getLoaderSpeed(); }

void Load::setInstallDirectory(std::filesystem::path directory) {
  installDirectory_ = std::move(directory);
  // Drops only the built-in transport, so that the next transport() call makes one with the new
  // directory; a transport set from outside stays. References obtained from transport() earlier
  // should not be kept across this call.
  if (std::dynamic_pointer_cast<HttpTransport>(transport_)) transport_.reset();
}

DownloadTransport& Load::transport() {
  if (!transport_) transport_ = std::make_shared<HttpTransport>(installDirectory_);
  return *transport_;
}

}  // namespace frame
