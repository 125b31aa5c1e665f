#pragma once
// A move-only token for a C++ observer: destroying or resetting it unregisters the callback.
// Declare it as a member after everything the callback uses, so it goes first.

#include <functional>
#include <utility>

namespace rt {

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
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
  std::function<void()> cancel_;
};

}  // namespace rt
