#pragma once
// The three ways a worker obtains a file, each made fresh for one run: the byte stream (JobStream), the
// streaming sound (JobSound) and the content loader (JobLoader, pictures and other decoded content).
// They report the transfer's opening and progress to the item, its teams and the speed window, and retry
// transfer errors (maxTries + 1 retries, at once). A final error or a security error fails the item.

#include <memory>

#include "engine/base/Subscription.h"
#include "engine/http/HttpClient.h"
#include "engine/value/Value.h"

namespace frame {

class Farmer;
class Item;

class Job : public std::enable_shared_from_this<Job> {
 public:
  Job(Farmer& farmer, std::shared_ptr<Item> item) : farmer_(farmer), item_(std::move(item)) {}
  virtual ~Job();

  virtual void run() = 0;
  // Listeners off, transfer closed; no report of this job reaches anyone afterwards.
  void resetting();
  // The same while the loader itself goes away.
  void abandon() {
    dead_ = true;
    transfer_.reset();
  }
  void close() { transfer_.reset(); }

 protected:
  void startTransfer(rt::HttpRequest request, bool reportProgress = true);
  // The request of the byte-stream and sound jobs: version and cache-busting fields for remote files.
  rt::HttpRequest fieldRequest() const;
  virtual void completed(rt::HttpResponse response) = 0;
  // The log line of a final transfer error; the sound job words its own.
  virtual void logFinalError(const rt::HttpError& error);
  virtual void logRetry(int32_t) {}
  // Runs `step` from the frame-budgeted job queue, unless the job is reset by then.
  void defer(std::function<void()> step);
  void fail();

  Farmer& farmer_;
  std::shared_ptr<Item> item_;
  rt::Subscription transfer_;
  bool dead_ = false;

 private:
  void failed(const rt::HttpError& error);
};

class JobStream final : public Job {
 public:
  using Job::Job;
  void run() override;

 private:
  void completed(rt::HttpResponse response) override;
};

class JobSound final : public Job {
 public:
  using Job::Job;
  void run() override;

 private:
  void completed(rt::HttpResponse response) override;
  void logFinalError(const rt::HttpError& error) override;
  void logRetry(int32_t tries) override;
};

// Decodes held bytes when the item has them, else fetches the item's plain URL.
class JobLoader final : public Job {
 public:
  using Job::Job;
  void run() override;

 private:
  void completed(rt::HttpResponse response) override;
  void fill(const std::vector<uint8_t>& bytes);
  void decoded(rt::Value bitmapData);
};

}  // namespace frame
