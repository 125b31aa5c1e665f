#pragma once
// OnceCallback: a continuation that must run exactly once. It is move-only, so only one holder can run
// it; running it a second time (or running an empty one) does nothing but write an error line naming the
// continuation, so a component that calls back twice shows up in the log instead of starting a step twice.
//
// EXAMPLE:
//   app::OnceCallback<> next("版本检查完毕", [this] { checkGfile(); });
//   versionCheck->start(std::move(next));   // the check calls next() once when it is done
//
// Re-entrancy: the callable is moved out before it runs, so a continuation that destroys its holder or
// runs it again from inside is safe.

#include <functional>
#include <string>
#include <utility>

namespace app {

namespace internal {
void logSecondRun(const std::string& name);
}

template <typename... Args>
class OnceCallback {
 public:
  OnceCallback() = default;
  OnceCallback(std::string name, std::function<void(Args...)> run) : name_(std::move(name)), run_(std::move(run)) {}
  OnceCallback(OnceCallback&& other) noexcept { *this = std::move(other); }
  OnceCallback& operator=(OnceCallback&& other) noexcept {
    name_ = std::move(other.name_);
    run_ = std::move(other.run_);
    ran_ = other.ran_;
    other.run_ = nullptr;
    other.ran_ = true;
    return *this;
  }
  OnceCallback(const OnceCallback&) = delete;
  OnceCallback& operator=(const OnceCallback&) = delete;

  // True while the continuation has not run yet.
  bool pending() const { return !ran_ && run_ != nullptr; }
  const std::string& name() const { return name_; }

  void operator()(Args... args) {
    if (!pending()) {
      internal::logSecondRun(name_);
      return;
    }
    ran_ = true;
    auto run = std::move(run_);
    run_ = nullptr;
    run(std::forward<Args>(args)...);
  }

 private:
  std::string name_;
  std::function<void(Args...)> run_;
  bool ran_ = false;
};

}  // namespace app
