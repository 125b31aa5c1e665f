/*
 * Carries one item's file from request to stored result. run() hands a request to startTransfer(),
 * whose handlers lead to completed() or failed(); failed() either calls run() again or ends the
 * item through fail(). JobStream and JobLoader finish in a deferred step, JobSound directly in
 * completed(), and JobLoader needs no transfer when the item already holds bytes. Handlers and
 * deferred steps check dead_ first and do nothing once it is set. farmer_ is a plain reference, so
 * a job must be reset or abandoned before its farmer goes.
 */
#include "frame/loader/Job.h"

#include <cmath>
#include <random>

#include "engine/media/Sound.h"
#include "engine/value/Bind.h"
#include "engine/value/ByteArray.h"
#include "frame/MuroFrame.h"
#include "frame/loader/DownloadTransport.h"
#include "frame/loader/Farm.h"
#include "frame/loader/Farmer.h"
#include "frame/loader/Item.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/Load.h"
#include "frame/loader/LoadSpeed.h"
#include "frame/log/Log.h"
#include "frame/system/Status.h"
#include "frame/time/TimeObj.h"

namespace frame {

namespace {

LogSource jobSource(const char* name) { return LogSource::ofClass(std::string("frame.loader.") + name); }

std::string numberText(double v) { return rt::Value(v).toString(); }

}  // namespace

Job::~Job() = default;

void Job::resetting() {
  dead_ = true;
  transfer_.reset();
  // The job's address is its key in the speed window. Left behind, the entry would serve as the
  // starting count of a later job allocated at the same address.
  farmer_.frame().loader().speed().forget(this);
}

rt::HttpRequest Job::fieldRequest() const {
  rt::HttpRequest request;
  request.url = item_->url();
  if (!isRemoteAddress(request.url)) return request;  // installed files: read as they are
  rt::UrlVariables fields;
  if (!item_->fileVer().empty()) fields.add("ver", item_->fileVer());
  if (item_->autoReChange()) {
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_real_distribution<double> below(0, 100000);
    // The two texts are joined, not added: a clock of 5000 and a random 42.5 give "500042.5". The
    // value differs between requests, so a retry also gets a new one.
    fields.add("tempRandom",
               numberText(std::floor(farmer_.frame().time().getTime())) + numberText(below(engine)));
  }
  // With neither a version nor a random field, the request keeps its default method and carries no
  // data.
  if (!fields.empty()) {
    request.method = farmer_.frame().status().getNetworkMode() ? rt::HttpMethod::Get : rt::HttpMethod::Post;
    request.data = std::move(fields);
  }
  return request;
}

void Job::startTransfer(rt::HttpRequest request, bool reportProgress) {
  // The handlers hold the job weakly, so a running transfer does not keep it alive, and a late
  // callback finds either no job or dead_ set.
  std::weak_ptr<Job> weak = weak_from_this();
  rt::HttpHandlers on;
  on.onStatus = [weak](const rt::HttpStatus&) {
    auto self = weak.lock();
    if (self && !self->dead_) self->item_->setState(ItemState::START);
  };
  if (reportProgress) {
    on.onProgress = [weak](uint64_t loaded, uint64_t total) {
      auto self = weak.lock();
      if (!self || self->dead_) return;
      Item& item = *self->item_;
      // The counts are stored before the state, so whoever reacts to PROGRESS reads the new
      // numbers.
      item.bytesTotal = static_cast<int32_t>(total);
      item.bytesLoaded = static_cast<int32_t>(loaded);
      item.setState(ItemState::PROGRESS);
      // Reactions to the state change may reset this job, so dead_ is read again before the farmer
      // is used.
      if (self->dead_) return;
      Load& loader = self->farmer_.frame().loader();
      loader.farm().doTeam().changeState(item, ItemState::PROGRESS);
      // The count is cumulative; the speed window works out the increase since this job's previous
      // report.
      loader.speed().pushProgress(self.get(), static_cast<double>(loaded));
    };
  }
  on.onComplete = [weak](const rt::HttpResponse& response) {
    auto self = weak.lock();
    if (self && !self->dead_) self->completed(response);
  };
  on.onError = [weak](const rt::HttpError& error) {
    auto self = weak.lock();
    if (self && !self->dead_) self->failed(error);
  };
  transfer_ = farmer_.frame().loader().transport().load(std::move(request), std::move(on));
}

void Job::logFinalError(const rt::HttpError& error) {
  Load& loader = farmer_.frame().loader();
  if (loader.isLog || loader.isLogError)
    farmer_.frame().log().pushLog(jobSource("Job"), LogType::_ErrorLog,
                                  "IO错误 URL:" + item_->url() + " MSG : " + error.message);
}

void Job::failed(const rt::HttpError& error) {
  Load& loader = farmer_.frame().loader();
  if (error.kind == rt::HttpErrorKind::Security) {
    // No completion follows a refused transfer: end the item instead of holding the worker.
    if (loader.isLog || loader.isLogError)
      farmer_.frame().log().pushLog(jobSource("Job"), LogType::_ErrorLog,
                                    "沙箱错误 URL : " + item_->url() + " " + error.message);
    return fail();
  }
  // The count lives on the item, not the job, so it carries over to later jobs of the same item.
  // With maxTries 2 and a count of 0, errors at counts 0, 1 and 2 retry and the fourth error is
  // final.
  if (item_->numTries <= loader.farm().maxTries) {
    ++item_->numTries;
    logRetry(item_->numTries);
    // The failed transfer is released first, then run() builds its request from scratch.
    transfer_.reset();
    run();
    return;
  }
  logFinalError(error);
  fail();
}

void Job::fail() {
  // farmer_.fail() may drop the last other reference to this job; keep holds it until the call
  // returns. dead_ is set before that, so nothing the farmer triggers can come back in.
  auto keep = shared_from_this();
  dead_ = true;
  transfer_.reset();
  farmer_.fail();
}

void Job::defer(std::function<void()> step) {
  std::weak_ptr<Job> weak = weak_from_this();
  // The locked self stays alive while step runs, which is why steps may capture a raw this.
  farmer_.frame().status().process().pushMethod(rt::makeFunction([weak, step = std::move(step)] {
    auto self = weak.lock();
    if (self && !self->dead_) step();
  }));
}

// --- JobStream ---

void JobStream::run() {
  rt::HttpRequest request = fieldRequest();
  request.contentType = "application/octet-stream";
  startTransfer(std::move(request));
}

void JobStream::completed(rt::HttpResponse response) {
  // Shared, because std::function needs a copyable callable and the body should not be copied with
  // it.
  auto body = std::make_shared<std::vector<uint8_t>>(std::move(response.body));
  defer([this, body] {
    auto keep = shared_from_this();
    item_->setLoadApiID(farmer_.frame().frameId());
    // Moves the bytes out of the shared buffer, so this step can deliver them only once. They must
    // be in place before loadObject(), since a JobLoader looks for them in the item's file data.
    item_->setFileData(rt::ByteArray::create(std::move(*body)));
    transfer_.reset();
    farmer_.loadObject();
  });
}

// --- JobSound ---

void JobSound::run() {
  // Held at once, so the sound can be asked for while it streams in.
  item_->setFileData(rt::Sound::createStreaming());
  // A retry comes through run() too, so it puts a new, empty sound in the item instead of
  // appending to the old one.
  startTransfer(fieldRequest());
}

void JobSound::completed(rt::HttpResponse response) {
  auto keep = shared_from_this();
  auto sound = item_->fileData().nativeRef<rt::Sound>();
  // The checks stop at the first failure: no sound in the item, bytes refused, or loading not
  // finished. Each of them ends in fail() without a retry, as the transfer itself succeeded.
  if (!sound || !sound->appendBytes(response.body).ok() || !sound->finishLoading().ok()) {
    farmer_.frame().log().pushLog(jobSource("JobSound"), LogType::_ErrorLog,
                                  "ioErrorHandler: " + item_->url() + " 不是可播放的声音");
    return fail();
  }
  item_->setLoadApiID(farmer_.frame().frameId());
  farmer_.resetting(true);
}

void JobSound::logFinalError(const rt::HttpError& error) {
  // Unlike the base version, this one ignores isLogError and leaves out the address.
  if (farmer_.frame().loader().isLog)
    farmer_.frame().log().pushLog(jobSource("JobSound"), LogType::_ErrorLog, "ioErrorHandler: " + error.message);
}

void JobSound::logRetry(int32_t tries) {
  // tries is already raised when it arrives, so an item starting at 0 logs 1 for its first retry.
  // The log flags are not consulted.
  farmer_.frame().log().pushLog(jobSource("JobSound"), LogType::_Warning,
                                "IO错误自动重试,重试次数 : " + std::to_string(tries));
}

// --- JobLoader ---

void JobLoader::run() {
  // The held bytes are copied, so the deferred step does not depend on what the item holds by
  // then. Without held bytes the plain address is fetched, with no version or random field.
  if (const rt::ByteArray* held = item_->fileData().asByteArray()) {
    auto bytes = std::make_shared<std::vector<uint8_t>>(held->bytes());
    defer([this, bytes] { fill(*bytes); });
    return;
  }
  rt::HttpRequest request;
  request.url = item_->url();
  startTransfer(std::move(request));
}

void JobLoader::completed(rt::HttpResponse response) {
  auto body = std::make_shared<std::vector<uint8_t>>(std::move(response.body));
  defer([this, body] { fill(*body); });
}

void JobLoader::fill(const std::vector<uint8_t>& bytes) {
  auto keep = shared_from_this();
  Load& loader = farmer_.frame().loader();
  auto first = item_->firstAsset();
  // Only the item's first asset receives content. Other types, and pictures when no decoder is
  // set, are stored there as raw bytes; an item without assets just ends.
  if (first && item_->fileType() == AssetType::IMAGE && loader.imageDecoder) {
    // The worker stays busy until the picture is decoded; a reset meanwhile drops the result.
    std::weak_ptr<Job> weak = weak_from_this();
    loader.imageDecoder(bytes, [weak](rt::Value bitmapData) {
      auto self = std::static_pointer_cast<JobLoader>(weak.lock());
      if (self && !self->dead_) self->decoded(std::move(bitmapData));
    });
    return;
  }
  if (first) first->data = rt::ByteArray::create(bytes);
  farmer_.resetting(true);
}

void JobLoader::decoded(rt::Value bitmapData) {
  auto keep = shared_from_this();
  Load& loader = farmer_.frame().loader();
  if (auto first = item_->firstAsset()) {
    // An undecodable picture is logged, but the null is still stored and the job ends the same way
    // as after a good picture, so there is neither a retry nor a failed item.
    if (bitmapData.isNullish() && (loader.isLog || loader.isLogError))
      farmer_.frame().log().pushLog(jobSource("JobLoader"), LogType::_Frame,
                                    "抽取图片错误 URL:" + item_->url() + " : " + first->name + " SMG : 无法解码");
    first->data = std::move(bitmapData);
  }
  farmer_.resetting(true);
}

}  // namespace frame
