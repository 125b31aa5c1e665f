/*
 * Keeps the game's drawing layer and the loading screen in step with the display. fit() turns a
 * display size into one geometry and applies it to both the layer and the settings, so the two
 * agree. The loading screen lives from makeLoader() to removeLoader(); outside that span
 * showStep() and lockLoader() do nothing.
 */
#include "game/app/ShellLayers.h"

#include <string>
#include <utility>

#include "engine/app/PlatformFacts.h"
#include "engine/value/Array.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/loader/Item.h"
#include "frame/log/LogType.h"
#include "frame/system/Status.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/AppKeys.h"
#include "game/app/StageLayout.h"
#include "ui/kit/Loading.h"
#include "ui/kit/MuroSkin.h"

namespace app {
namespace {

void userLog(const std::string& text) {
  frame::g::log().pushLog(frame::LogSource::ofClass("MainFrame"), frame::LogType::_UserAction, text);
}

}  // namespace

ShellLayers::ShellLayers() : layer_(rt::Sprite::create()) {
  layer_->setName(keys::kAllDisplay);
  frame::g::bridge().setObjByName(keys::kAllDisplay, rt::Value(layer_), false, true);
}

ShellLayers::~ShellLayers() = default;

void ShellLayers::fit(rt::Sprite& root, double w, double h) {
  if (w == width_ && h == height_) return;
  auto& sys = AllData::getInstance().sys();
  // Asked before the size is remembered: a stopped layout leaves width_ and height_ at the last
  // size laid out. If 640 x 960 stands and 960 x 640 is stopped, turning back to 640 x 960 returns
  // at the first test, with the old layout still in place.
  const QualityChoice q = qualityFor(frame::g::status().osType(), rt::platformFacts().os, w, h);
  if (q.stopLayout) return;
  width_ = w;
  height_ = h;
  if (q.quality) sys.setStageQuality(*q.quality);
  if (frame::g::status().osType() == "Android")
    userLog("Android品质设置 : " + rt::platformFacts().os + " " + sys.stageQuality());
  userLog("Event.RESIZE : " + rt::Value(w).toString() + "*" + rt::Value(h).toString());
  auto& g = root.graphics();
  // Cleared first so that backgrounds of earlier sizes do not pile up under the new one.
  g.clear();
  g.beginFill(0x0E0604);
  g.drawRect(0, 0, w, h);
  g.endFill();
  const StageGeometry geo = designSpaceFor(w, h);
  sys.setStageWidth(geo.stageWidth);
  sys.setStageHeight(geo.stageHeight);
  sys.setStageScale(geo.stageScale);
  layer_->setScaleX(geo.stageScale);
  layer_->setScaleY(geo.stageScale);
  layer_->setX(geo.layerX);
  layer_->setY(geo.layerY);
  sys.setStageStartX(geo.stageStartX);
  sys.setStageEndX(geo.stageEndX);
  sys.setStageStartY(geo.stageStartY);
  sys.setStageEndY(geo.stageEndY);
}

const std::shared_ptr<ui::Loading>& ShellLayers::makeLoader() {
  loader_ = ui::MuroSkin::loading();
  if (!loader_) return loader_;
  loader_->setName("loader");
  auto captions = rt::Array::create();
  // The order matters, because showStep picks a caption by its index from 0: step 2 shows "0003".
  // The texts are fetched once here, so the language table has to be ready by then.
  for (const char* code : {"0001", "0002", "0003", "0004", "0005", "0006", "0007"})
    captions->push(ASLanguage::o().getStr(code));
  loader_->config.itemSelectArr(rt::Value(captions)).itemSelectId(0).showLogo(true);
  loader_->reLoadConfig();
  return loader_;
}

void ShellLayers::showStep(int step, double loaded, double total) {
  if (!loader_) return;
  loader_->config.itemSelectId(step);
  loader_->reLoadConfig();
  // With both counts at zero the progress is left as it was and only the caption changes.
  if (total > 0 || loaded > 0) loader_->setLoading(loaded, total);
}

void ShellLayers::lockLoader(std::shared_ptr<frame::AbstractItemBase> item) {
  if (loader_) loader_->setLockLoader(std::move(item));
}

// Detached from its parent before being destroyed, then dropped, so a second call finds no loader
// and returns.
void ShellLayers::removeLoader() {
  if (!loader_) return;
  if (auto p = loader_->parent()) p->removeChild(loader_);
  loader_->destroy();
  loader_.reset();
}

}  // namespace app
