#pragma once
// rt::Function: a callback with identity, the runtime's "function reference". Listener lists and bridges
// compare handlers, so two bindings of the same receiver and member function are equal (even when built
// separately), while plain lambdas are equal only to their own copies. A weakly bound callback does nothing
// once its receiver is gone and reports expired().
//
// EXAMPLE:
//   btn->addEventListener(MouseEvent::CLICK, rt::bindWeak(self, &ShopView::onBuy));
//   btn->removeEventListener(MouseEvent::CLICK, rt::bindWeak(self, &ShopView::onBuy));  // found
//
// Building bindings and calling with C++ arguments needs "engine/value/Bind.h".

#include <cstddef>
#include <functional>
#include <memory>
#include <span>

namespace rt {

class Value;
using Args = std::span<const Value>;

namespace internal {

class Callable {
 public:
  virtual ~Callable() = default;
  // Called with the arguments as given; missing trailing arguments read as undefined.
  virtual Value call(Args args) const = 0;
  virtual bool expired() const { return false; }
  // Value identity for bindings; instance identity otherwise.
  virtual bool sameAs(const Callable& other) const { return this == &other; }
  // Equal for callables that are sameAs each other.
  virtual size_t identityHash() const { return std::hash<const void*>()(this); }
};

}  // namespace internal

class Function {
 public:
  Function() = default;
  explicit Function(std::shared_ptr<const internal::Callable> callable) : callable_(std::move(callable)) {}

  explicit operator bool() const { return static_cast<bool>(callable_); }
  // True for an empty function and for a weak binding whose receiver is gone.
  bool expired() const { return !callable_ || callable_->expired(); }

  // Calls with the given arguments; an empty or expired function returns undefined.
  Value operator()(Args args) const;
  Value operator()() const;
  // Calls with C++ arguments, each converted to a Value (defined in Bind.h).
  template <typename... A>
  Value call(A&&... args) const;

  friend bool operator==(const Function& a, const Function& b) {
    if (a.callable_ == b.callable_) return true;
    if (!a.callable_ || !b.callable_) return false;
    return a.callable_->sameAs(*b.callable_);
  }

  const internal::Callable* callable() const { return callable_.get(); }
  // Equal for equal functions (0 for an empty one), so listener lists can index them.
  size_t identityHash() const { return callable_ ? callable_->identityHash() : 0; }

 private:
  std::shared_ptr<const internal::Callable> callable_;
};

}  // namespace rt
