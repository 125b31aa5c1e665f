#pragma once
// The per-frame and 1 ms callback lists and the rate groups behind EventManage.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Function.h"

namespace frame {
class EventManage;
}

namespace frame::internal {

// Callbacks in order of addition, each at most once, walked over a snapshot: one removed earlier in the
// walk is skipped, one added during the walk first runs on the next walk. The driver (a frame phase or a
// 1 ms timer of the loop) exists exactly while the list is non-empty.
class FrameCallbackList {
 public:
  enum class Driver { EveryFrame, EveryMillisecond };
  explicit FrameCallbackList(Driver driver) : driver_(driver) {}

  // The registration's number (the one already there for an equal callback).
  uint64_t add(const rt::Function& callback);
  bool remove(const rt::Function& callback);
  // Removes the one registration numbered `id`, if it is still there.
  void removeRegistration(uint64_t id);
  bool contains(const rt::Function& callback) const;
  void clear();
  void markInternal(const rt::Function& callback) { internal_.push_back(callback); }
  // Empties the list but for the callbacks marked internal.
  void clearExceptInternal();
  size_t size() const { return callbacks_.size(); }
  // Runs after a walk that called at least one callback (the 1 ms list's redraw request).
  std::function<void()> afterWalk;

  void walk();

 private:
  void startDriver();

  struct Entry {
    rt::Function callback;
    uint64_t id = 0;
    friend bool operator==(const Entry& e, const rt::Function& f) { return e.callback == f; }
  };
  void dropDriverWhenEmpty();

  Driver driver_;
  uint64_t lastId_ = 0;
  std::vector<Entry> callbacks_;
  // The walk's snapshot, kept between walks (a walk inside a walk takes its own).
  std::vector<rt::Function> snapshot_;
  int walking_ = 0;
  std::vector<rt::Function> internal_;
  rt::Subscription driverSubscription_;
};

class FPSEnterFrame {
 public:
  explicit FPSEnterFrame(EventManage& events);

  bool autoUpdateUI = false;
  bool super = true;

  // The registration's number (the one already there for an equal callback at the rate).
  uint64_t add(double rate, const rt::Function& callback, bool autoUpdate);
  void remove(double rate, const rt::Function& callback);
  void removeRegistration(uint64_t id);
  void removeEverywhere(const rt::Function& callback);
  void setSuper(bool value);

 private:
  struct Group {
    double rate = 0;
    double frameTime = 0;
    double lastFiring = 0;
    bool autoUpdateUI = true;
    std::vector<rt::Function> callbacks;  // oldest first
    std::vector<uint64_t> ids;            // the registrations' numbers, beside their callbacks
  };
  void drive();
  void attach();
  void detach();
  void removeFrom(std::map<std::string, Group>::iterator it, const rt::Function& callback);

  EventManage& events_;
  std::map<std::string, Group> groups_;
  // The drive's lists, kept between ticks (a drive inside a drive takes its own).
  std::vector<std::string> keys_;
  std::vector<rt::Function> firing_;
  int driving_ = 0;
  uint32_t held_ = 0;
  uint64_t lastId_ = 0;
  rt::Function driver_;
};

}  // namespace frame::internal
