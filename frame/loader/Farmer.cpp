/*
 * Carries one item from the queue to its final state. run() chooses between the program's own
 * classes, a job that fetches the file, and loadObject, which rebuilds assets from held content.
 * These paths end in resetting or fail, which free the worker, report the state to the item and
 * its teams, and start the farm again. Callbacks run inside those steps and may release this
 * worker, so item and job_ can change during any call that sets a state or runs a job.
 */
#include "frame/loader/Farmer.h"

#include "engine/app/FrameLoop.h"
#include "engine/value/ByteArray.h"
#include "frame/MuroFrame.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/loader/AssetClass.h"
#include "frame/loader/Farm.h"
#include "frame/loader/Item.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/Job.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"
#include "frame/system/Status.h"

namespace frame {

namespace {

LogSource source() { return LogSource::ofClass("frame.loader.Farmer"); }

bool isOneOf(const std::string& kind, std::initializer_list<std::string_view> kinds) {
  for (auto k : kinds)
    if (kind == k) return true;
  return false;
}

}  // namespace

Farmer::Farmer(MuroFrame& frame, Farm& farm) : frame_(&frame), farm_(farm) {}
Farmer::~Farmer() = default;

// Goes on after a missing class, so the other assets are still filled and each missing one can be
// logged; run() then fails the item as a whole.
bool Farmer::resolveClasses(const char* prefix) {
  Load& loader = frame_->loader();
  // Without a root object in the bridge, the marker text takes its place, so the asset's data is
  // not null.
  const rt::Value root = frame_->bridge().hasSwfRoot() ? frame_->bridge().swfRoot() : rt::Value(kRootMarker);
  bool allFound = true;
  for (const auto& asset : item->assetList()) {
    if (asset->config_className.empty()) {
      // Nothing to take from a package the program itself serves; the root stands in for it.
      asset->data = root;
      continue;
    }
    if (auto found = AssetClass::find(asset->config_className)) {
      asset->data = found;
      if (loader.isLog)
        frame_->log().pushLog(source(), LogType::_Frame,
                              std::string(prefix) + "成功 : " + asset->name + " className:" + asset->config_className);
    } else {
      allFound = false;
      if (loader.isLog || loader.isLogError)
        frame_->log().pushLog(source(), LogType::_ErrorLog,
                              std::string(prefix) + "错误 : " + asset->name + " className:" + asset->config_className +
                                  " SMG : 类未注册");
    }
  }
  return allFound;
}

void Farmer::run(const std::shared_ptr<Item>& taken) {
  Load& loader = frame_->loader();
  if (loader.isLog) frame_->log().pushLog(source(), LogType::_Frame, "Farmer RunURL : " + taken->url());
  farm_.delInFarmList(*taken);
  item = taken;
  isWork = true;
  // Holds the item through the START callbacks and lets the next line notice that the worker has
  // let go of it.
  auto keep = item;
  item->setState(ItemState::START);
  if (item != keep) return;  // a start callback released this worker

  const std::string& kind = item->fileType();
  const auto& rootName = frame_->status().swfRootUrl();
  const bool servesRoot = item->url() == kRootMarker || (rootName && !rootName->empty() && item->url() == *rootName);
  const bool classKind = isOneOf(kind, {AssetType::SWFCLASS, AssetType::SWFCLASSLIB, AssetType::FONT, AssetType::SWF});
  if (servesRoot || (loader.config_getClassInRoot && classKind)) {
    item->setFileData(rt::Value(kRootMarker));
    if (kind == AssetType::SWFCLASSLIB && !item->assetList().empty() &&
        item->firstAsset()->config_className.empty()) {
      item->firstAsset()->data = frame_->bridge().hasSwfRoot() ? frame_->bridge().swfRoot() : rt::Value(kRootMarker);
    }
    if (!resolveClasses(servesRoot ? "Farmer抽取本文件" : "IOS Farmer抽取本文件")) return fail();
    return resetting(true);
  }
  if (!item->isComplete()) {
    if (kind == AssetType::SOUND) return runJob(Kind::Sound);
    if (isOneOf(kind, {AssetType::ZIP, AssetType::AMFFILE, AssetType::AMFFILELIST, AssetType::JSON, AssetType::XML}))
      return runJob(Kind::Stream);
    // The remaining kinds depend on cacheSO: an image is fetched by JobStream with it on and by
    // JobLoader with it off.
    return runJob(item->cacheSO() ? Kind::Stream : Kind::Loader);
  }
  // Complete without file data means that no asset lacks its data, so there is nothing to fetch.
  // An item with no assets also ends here.
  if (item->fileData().isNullish()) return resetting(true);
  // The content was downloaded in this frame's own run, so it is used as it is.
  if (item->loadApiID() == frame_->frameId()) return loadObject();
  // Held from an earlier run: fetched again in full where it may have changed, else rebuilt.
  if (kind == AssetType::SOUND) return runJob(Kind::Sound);
  if (kind == AssetType::XML || kind == AssetType::JSON) return runJob(Kind::Stream);
  loadObject();
}

void Farmer::runJob(Kind kind, const std::shared_ptr<Job>& reuse) {
  retireJob();
  if (reuse) job_ = reuse;
  else if (kind == Kind::Stream) job_ = std::make_shared<JobStream>(*this, item);
  else if (kind == Kind::Sound) job_ = std::make_shared<JobSound>(*this, item);
  else job_ = std::make_shared<JobLoader>(*this, item);
  // A local reference, because the job may finish inside run() and have job_ cleared under it.
  auto job = job_;
  job->run();
}

void Farmer::loadObject() {
  if (!item) return;
  const std::string& kind = item->fileType();
  auto first = item->firstAsset();
  const rt::Value held = item->fileData();
  if (kind == AssetType::SOUND) {
    if (first) first->data = held;
    item->setFileData(rt::Value());
    return resetting(true);
  }
  rt::ByteArray* bytes = held.asByteArray();
  // These kinds are not handed over as raw content; a JobLoader turns them into assets.
  if (isOneOf(kind, {AssetType::IMAGE, AssetType::FONT, AssetType::SWF, AssetType::SWFCLASS, AssetType::SWFCLASSLIB}))
    return runJob(Kind::Loader);
  if (first) {
    if (kind == AssetType::XML || kind == AssetType::JSON) {
      // Text kinds reach the asset as a string built from the bytes, or as the held value if it is
      // not a byte array.
      first->data = bytes ? rt::Value(std::string(bytes->bytes().begin(), bytes->bytes().end())) : held;
    } else {
      // Rewound so that whoever reads the asset starts at the first byte.
      if (bytes) bytes->setPosition(0);
      first->data = held;
    }
  }
  // The asset holds the content now, so the file record lets go of it; isComplete then goes by the
  // assets.
  item->setFileData(rt::Value());
  resetting(true);
}

void Farmer::retireJob() {
  if (!job_) return;
  job_->resetting();
  // The job may be running one of its own callbacks right now; it goes once the loop is back.
  if (rt::FrameLoop* loop = g::loopOrNull()) {
    loop->post([dead = std::move(job_)] {});
  } else {
    // With no loop to post to, the job is kept until destroy().
    retired_.push_back(std::move(job_));
  }
  job_.reset();
}

// The worker is freed before any state is set, so a callback that starts the farm can already use
// it again. The local pointer keeps the item alive if a callback disposes it. With isFinish false
// no state is reported, and the item is not put back in the queue.
void Farmer::resetting(bool isFinish) {
  retireJob();
  auto finished = std::move(item);
  item.reset();
  isWork = false;
  if (isFinish && finished) {
    finished->setState(ItemState::FINISH);
    finished->setState(ItemState::COMPLETE);
    farm_.doTeam().changeState(*finished, ItemState::FINISH);
  }
  farm_.start();
}

// Keeps the same order as resetting, and also starts the farm, so one failed file does not hold up
// those behind it.
void Farmer::fail() {
  retireJob();
  auto failed = std::move(item);
  item.reset();
  isWork = false;
  if (failed) {
    failed->setState(ItemState::ERROR);
    farm_.doTeam().changeState(*failed, ItemState::ERROR);
  }
  farm_.start();
}

void Farmer::close() {
  if (job_) job_->close();
}

// Abandons the job and reports nothing: no item state, no team change, no farm start.
void Farmer::destroy() {
  if (job_) job_->abandon();
  job_.reset();
  item.reset();
  isWork = false;
  retired_.clear();
}

}  // namespace frame
