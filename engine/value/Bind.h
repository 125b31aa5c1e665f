#pragma once
// Building rt::Function values: from lambdas (instance identity) and from member functions bound to a
// receiver (value identity: equal for the same receiver and member). Arguments arrive as Values and are
// converted to the parameter types with the platform's coercions; missing ones read as undefined.
//
//   rt::bindWeak(self, &Panel::onClose)   the usual form: does nothing once self is gone
//   rt::bindStrong(self, &Panel::onClose) keeps self alive; rare, say why at the call site
//   rt::Function::make([](rt::Args) { ... return rt::Value(); })

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/Check.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"

namespace rt {

// Conversion of one argument Value to a parameter type.
template <typename T, typename = void>
struct FromValue;

template <>
struct FromValue<Value> {
  static Value from(const Value& v) { return v; }
};
template <>
struct FromValue<bool> {
  static bool from(const Value& v) { return v.toBoolean(); }
};
template <>
struct FromValue<int32_t> {
  static int32_t from(const Value& v) { return v.toInt32(); }
};
template <>
struct FromValue<uint32_t> {
  static uint32_t from(const Value& v) { return v.toUint32(); }
};
template <>
struct FromValue<double> {
  static double from(const Value& v) { return v.toNumber(); }
};
template <>
struct FromValue<std::string> {
  static std::string from(const Value& v) { return v.isNullish() ? std::string() : v.toString(); }
};
template <>
struct FromValue<Function> {
  static Function from(const Value& v) { return v.asFunction() ? *v.asFunction() : Function(); }
};
template <typename T>
struct FromValue<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<NativeObject, T>>> {
  static std::shared_ptr<T> from(const Value& v) { return v.nativeRef<T>(); }
};
// A native passed by pointer: null when the argument holds something else.
template <typename T>
struct FromValue<T*, std::enable_if_t<std::is_base_of_v<NativeObject, T>>> {
  static T* from(const Value& v) { return v.asNative<T>(); }
};

// Conversion of a return value to a Value.
template <typename R>
Value toValue(R&& r) {
  return Value(std::forward<R>(r));
}

namespace internal {

template <typename P>
using Param = std::remove_cvref_t<P>;

template <typename P>
decltype(auto) argAt(Args args, size_t i) {
  static const Value kUndefined;
  const Value& v = i < args.size() ? args[i] : kUndefined;
  if constexpr (std::is_lvalue_reference_v<P> && std::is_base_of_v<NativeObject, Param<P>>) {
    // A native taken by reference must be present: the caller passes the event or object it promised.
    auto* native = v.asNative<Param<P>>();
    RT_CHECK(native != nullptr, "a native argument taken by reference is missing");
    return static_cast<P>(*native);
  } else if constexpr (std::is_same_v<Param<P>, Value>) {
    return static_cast<const Value&>(v);
  } else {
    return FromValue<Param<P>>::from(v);
  }
}

template <typename R, typename... P, typename F, size_t... I>
Value invokeWith(F&& f, Args args, std::index_sequence<I...>) {
  if constexpr (std::is_void_v<R>) {
    std::forward<F>(f)(argAt<P>(args, I)...);
    return Value();
  } else {
    return toValue(std::forward<F>(f)(argAt<P>(args, I)...));
  }
}

template <typename F>
class LambdaCallable final : public Callable {
 public:
  explicit LambdaCallable(F f) : f_(std::move(f)) {}
  Value call(Args args) const override {
    if constexpr (std::is_invocable_v<const F&, Args>) {
      using R = std::invoke_result_t<const F&, Args>;
      if constexpr (std::is_void_v<R>) {
        f_(args);
        return Value();
      } else {
        return toValue(f_(args));
      }
    } else {
      return callTyped(&F::operator(), args);
    }
  }

 private:
  template <typename R, typename C, typename... P>
  Value callTyped(R (C::*)(P...) const, Args args) const {
    return invokeWith<R, P...>(f_, args, std::index_sequence_for<P...>{});
  }
  F f_;
};

// Receiver held weakly or strongly; identity is the receiver's control block and the member pointer.
template <typename T, typename M, bool Strong>
class MethodCallable final : public Callable {
 public:
  MethodCallable(const std::shared_ptr<T>& self, M method) : receiverAddress_(self.get()), method_(method) {
    if constexpr (Strong) strong_ = self;
    weak_ = self;
  }
  Value call(Args args) const override {
    std::shared_ptr<T> self = weak_.lock();
    if (!self) return Value();
    return callMethod(self.get(), method_, args);
  }
  bool expired() const override { return weak_.expired(); }
  bool sameAs(const Callable& other) const override {
    // Weak and strong bindings of one receiver and member are the same handler.
    const auto* a = dynamic_cast<const MethodCallable<T, M, true>*>(&other);
    const auto* b = dynamic_cast<const MethodCallable<T, M, false>*>(&other);
    if (a) return sameTarget(a->weak_, a->method_);
    if (b) return sameTarget(b->weak_, b->method_);
    return false;
  }
  // The receiver's address when bound: bindings of one receiver share it, even once it is gone.
  size_t identityHash() const override { return std::hash<const void*>()(receiverAddress_); }

  const std::weak_ptr<T>& receiver() const { return weak_; }
  M method() const { return method_; }

 private:
  template <typename, typename, bool>
  friend class MethodCallable;

  bool sameTarget(const std::weak_ptr<T>& otherWeak, M otherMethod) const {
    return !weak_.owner_before(otherWeak) && !otherWeak.owner_before(weak_) && method_ == otherMethod;
  }
  template <typename R, typename C, typename... P>
  static Value callMethod(T* self, R (C::*m)(P...), Args args) {
    return invokeWith<R, P...>(
        [self, m](auto&&... a) -> R { return (self->*m)(std::forward<decltype(a)>(a)...); }, args,
        std::index_sequence_for<P...>{});
  }
  template <typename R, typename C, typename... P>
  static Value callMethod(T* self, R (C::*m)(P...) const, Args args) {
    return invokeWith<R, P...>(
        [self, m](auto&&... a) -> R { return (self->*m)(std::forward<decltype(a)>(a)...); }, args,
        std::index_sequence_for<P...>{});
  }

  std::weak_ptr<T> weak_;
  std::shared_ptr<T> strong_;
  const void* receiverAddress_;
  M method_;
};

}  // namespace internal

// A callback with instance identity. F takes (rt::Args) or typed parameters converted from the arguments.
template <typename F>
Function makeFunction(F f) {
  return Function(std::make_shared<internal::LambdaCallable<std::decay_t<F>>>(std::move(f)));
}

template <typename T, typename M>
  requires std::is_member_function_pointer_v<M>
Function bindWeak(const std::shared_ptr<T>& self, M method) {
  return Function(std::make_shared<internal::MethodCallable<T, M, false>>(self, method));
}

template <typename T, typename M>
  requires std::is_member_function_pointer_v<M>
Function bindStrong(const std::shared_ptr<T>& self, M method) {
  return Function(std::make_shared<internal::MethodCallable<T, M, true>>(self, method));
}

template <typename... A>
Value Function::call(A&&... args) const {
  const Value values[sizeof...(A) + 1] = {Value(std::forward<A>(args))...};
  return (*this)(Args(values, sizeof...(A)));
}

}  // namespace rt
