#include "engine/render/ImageDecoder.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/app/FrameLoop.h"
#include "engine/render/ImageCodec.h"

namespace rt {
namespace {

class Job;

// The workers and their queue, made on the first decoding and joined when the program ends.
class DecodePool {
 public:
  static DecodePool& instance() {
    static DecodePool pool;
    return pool;
  }

  void submit(std::shared_ptr<Job> job) {
    if (workers_.empty()) return;  // one core: the loop decodes when it takes the job
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  ~DecodePool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
  }

 private:
  DecodePool() {
    // The decoding library loads its readers on first use without a lock: load them here, before any worker.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned count = cores <= 1 ? 0 : std::min(cores - 1, 6u);
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
  }

  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

class Job final : public DecodeJob {
 public:
  explicit Job(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  // Whoever claims the job first decodes it: a worker, or the loop when it needs the pixels before that.
  bool claim() {
    bool expected = false;
    return claimed_.compare_exchange_strong(expected, true);
  }
  void run() {
    std::optional<Result<PixelImage>> image(decodeImage(bytes_));
    std::vector<uint8_t>().swap(bytes_);
    {
      std::lock_guard lock(mutex_);
      image_ = std::move(image);
    }
    done_.notify_all();
  }

  Result<std::shared_ptr<BitmapData>> take() override {
    if (claim()) run();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return image_.has_value(); });
    Result<PixelImage> image = std::move(*image_);
    image_.reset();
    lock.unlock();
    if (!image.ok()) return image.status();
    auto bitmap = BitmapData::fromPixels(std::move(image).value(), true);
    if (!bitmap->valid()) return internalError("decoded image could not become a bitmap");
    return bitmap;
  }

  void cancel() override {
    if (claim()) std::vector<uint8_t>().swap(bytes_);
  }

 private:
  std::vector<uint8_t> bytes_;
  std::atomic<bool> claimed_{false};
  std::mutex mutex_;
  std::condition_variable done_;
  std::optional<Result<PixelImage>> image_;
};

void DecodePool::work() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    if (job->claim()) job->run();
  }
}

}  // namespace

std::shared_ptr<DecodeJob> startDecode(std::vector<uint8_t> bytes) {
  auto job = std::make_shared<Job>(std::move(bytes));
  DecodePool::instance().submit(job);
  return job;
}

void decodeBitmapData(std::vector<uint8_t> bytes, BitmapDataCallback done, FrameLoop& loop) {
  // Delivered in the posted task, so it never happens inside the caller's turn.
  loop.post([job = startDecode(std::move(bytes)), done = std::move(done)]() { done(job->take()); });
}

Result<std::vector<uint8_t>> encodePng(const BitmapData& bitmap) {
  if (!bitmap.valid()) return failedPrecondition("cannot encode an invalid or disposed BitmapData");
  return encodePng(bitmap.pixels());
}

}  // namespace rt
