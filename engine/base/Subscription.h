#pragma once
// A move-only token for a C++ observer: destroying or resetting it unregisters the callback.
// Declare it as a member after everything the callback uses, so it goes first.

#include <utility>

#include "engine/base/InlineFunction.h"

namespace rt {

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  using Cancel = InlineFunction<void(), 48>;  // registrations come and go by the dozen each frame
  explicit Subscription(Cancel cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  bool active() const { return static_cast<bool>(cancel_); }
  void reset() {
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
  }
  // Keeps the registration for the life of its owner.
  void release() { cancel_ = nullptr; }

 private:
  Cancel cancel_;
};

}  // namespace rt
