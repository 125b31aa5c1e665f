#pragma once
// What a tween moves: an object's numeric properties by name, and the object's identity for
// kill-by-target. Shared objects are held weakly: a tween never keeps its target alive, and a tween of a
// dead target stops without calling back.
//
// Ways to make one:
//   rt::TweenTarget(object)                          object implements PropertyAccess
//   rt::TweenTarget(sprite)                          sprite has a display object's accessors
//   (DisplayAccess.h) rt::TweenTarget::through(object, get, set)       any shared object through an adapter
//   (e.g. members by
//                                                    name of the class registry), handed the locked object
//   rt::TweenTarget::functions(key, props)           plain getter/setter functions, identified by `key`
//
// EXAMPLE:
//   double level = 0;
//   rt::PropertyFunctions props;
//   props.add("level", [&] { return level; }, [&](double v) { level = v; });
//   auto target = rt::TweenTarget::functions(rt::TweenTargetKey(&level), std::move(props));

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/DisplayAccess.h"
#include "engine/tween/PropertyAccess.h"

namespace rt {

// The identity of a target: the control block of a shared object (so a new object at a dead one's address
// is another target), or a plain address for targets that are not shared.
class TweenTarget;

// The identity of a target: the control block of a shared object (so a new object at a dead one's address
// is another target), or a plain address for targets that are not shared.
class TweenTargetKey {
 public:
  TweenTargetKey() = default;
  template <typename T>
  TweenTargetKey(const std::shared_ptr<T>& object)  // NOLINT: implicit, so kill-by-target takes the object
      : owner_(std::shared_ptr<const void>(object)), address_(object.get()), shared_(true) {}
  template <typename T>
  TweenTargetKey(const std::weak_ptr<T>& object)  // NOLINT
      : TweenTargetKey(object.lock()) {}
  explicit TweenTargetKey(const void* address) : address_(address) {}

  // True once a shared target has gone (or for a null shared pointer); an address never expires.
  bool expired() const { return shared_ && owner_.expired(); }
  bool empty() const { return !shared_ && address_ == nullptr; }

  friend bool operator==(const TweenTargetKey& a, const TweenTargetKey& b) {
    if (a.shared_ != b.shared_) return false;
    if (!a.shared_) return a.address_ == b.address_;
    return !a.owner_.owner_before(b.owner_) && !b.owner_.owner_before(a.owner_);
  }

 private:
  friend class TweenTarget;

  std::weak_ptr<const void> owner_;
  const void* address_ = nullptr;
  bool shared_ = false;
};

// Named getter/setter pairs as a PropertyAccess.
class PropertyFunctions final : public PropertyAccess {
 public:
  // Adds or replaces the property `name`. Both functions are required.
  PropertyFunctions& add(std::string name, std::function<double()> get, std::function<void(double)> set);

  std::optional<double> tweenProperty(std::string_view name) const override;
  bool setTweenProperty(std::string_view name, double value) override;

 private:
  struct Entry {
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;
  };
  const Entry* find(std::string_view name) const;
  std::vector<Entry> entries_;
};

// Copying a target allocates nothing: a typed target is its key and a table of two functions, and an adapter
// made of functions is shared by the copies.
class TweenTarget {
 public:
  using Getter = std::function<std::optional<double>(std::string_view name)>;
  using Setter = std::function<bool(std::string_view name, double value)>;

  TweenTarget() = default;
  // An object that implements PropertyAccess; held weakly.
  template <typename T>
  requires std::is_base_of_v<PropertyAccess, T> TweenTarget(
      const std::shared_ptr<T>& object)  // NOLINT: implicit, so `tweens.to(sprite, ...)` reads well
      : key_(object), access_(object ? &kPropertyAccess<T> : nullptr) {}

  // A display object (or anything with its accessors); held weakly.
  template <typename T>
  requires(TweenableDisplay<T> && !std::is_base_of_v<PropertyAccess, T>)
      TweenTarget(const std::shared_ptr<T>& object)  // NOLINT: implicit, as above
      : key_(object), access_(object ? &kDisplayAccess<T> : nullptr) {}

  // Any shared object through an adapter; held weakly. The adapter runs only while the object lives.
  template <typename T>
  static TweenTarget through(const std::shared_ptr<T>& object,
                             std::function<std::optional<double>(T& object, std::string_view name)> get,
                             std::function<bool(T& object, std::string_view name, double value)> set) {
    TweenTarget target;
    target.key_ = TweenTargetKey(object);
    if (!object || !get || !set) return target;
    target.access_ = &kThroughAccess<T>;
    target.adapter_ = std::make_shared<const Through<T>>(Through<T>{std::move(get), std::move(set)});
    return target;
  }

  // Plain functions. `key` identifies the target for kill-by-target; when it names a shared object the
  // target dies with it, otherwise it lives until its tweens end. The functions must stay valid that long.
  static TweenTarget functions(TweenTargetKey key, Getter get, Setter set);
  static TweenTarget functions(TweenTargetKey key, PropertyFunctions properties);

  const TweenTargetKey& key() const { return key_; }
  bool alive() const { return access_ && !key_.expired(); }
  std::optional<double> get(std::string_view name) const {
    return alive() ? access_->get(*this, name) : std::nullopt;
  }
  bool set(std::string_view name, double value) const { return alive() && access_->set(*this, name, value); }

 private:
  struct Access {
    std::optional<double> (*get)(const TweenTarget& target, std::string_view name);
    bool (*set)(const TweenTarget& target, std::string_view name, double value);
  };
  template <typename T>
  struct Through {
    std::function<std::optional<double>(T&, std::string_view)> get;
    std::function<bool(T&, std::string_view, double)> set;
  };
  struct Functions {
    Getter get;
    Setter set;
  };

  // The object while it is used: held for the call, so an adapter that drops the last other owner is safe.
  template <typename T>
  static std::shared_ptr<T> lockAs(const TweenTarget& t) {
    std::shared_ptr<const void> owner = t.key_.owner_.lock();
    if (!owner) return nullptr;
    return std::shared_ptr<T>(owner, static_cast<T*>(const_cast<void*>(t.key_.address_)));
  }

  template <typename T>
  static std::optional<double> propertyGet(const TweenTarget& t, std::string_view name) {
    auto self = lockAs<T>(t);
    return self ? static_cast<const PropertyAccess&>(*self).tweenProperty(name) : std::nullopt;
  }
  template <typename T>
  static bool propertySet(const TweenTarget& t, std::string_view name, double value) {
    auto self = lockAs<T>(t);
    return self && static_cast<PropertyAccess&>(*self).setTweenProperty(name, value);
  }
  template <typename T>
  static std::optional<double> displayGet(const TweenTarget& t, std::string_view name) {
    auto self = lockAs<T>(t);
    return self ? internal::displayGet(*self, name) : std::nullopt;
  }
  template <typename T>
  static bool displaySet(const TweenTarget& t, std::string_view name, double value) {
    auto self = lockAs<T>(t);
    return self && internal::displaySet(*self, name, value);
  }
  template <typename T>
  static std::optional<double> throughGet(const TweenTarget& t, std::string_view name) {
    auto self = lockAs<T>(t);
    return self ? static_cast<const Through<T>*>(t.adapter_.get())->get(*self, name) : std::nullopt;
  }
  template <typename T>
  static bool throughSet(const TweenTarget& t, std::string_view name, double value) {
    auto self = lockAs<T>(t);
    return self && static_cast<const Through<T>*>(t.adapter_.get())->set(*self, name, value);
  }
  template <typename T>
  static constexpr Access kPropertyAccess{&propertyGet<T>, &propertySet<T>};
  template <typename T>
  static constexpr Access kDisplayAccess{&displayGet<T>, &displaySet<T>};
  template <typename T>
  static constexpr Access kThroughAccess{&throughGet<T>, &throughSet<T>};
  static const Access kFunctionsAccess;

  TweenTargetKey key_;
  const Access* access_ = nullptr;
  std::shared_ptr<const void> adapter_;  // the functions of `through` and `functions`
};

}  // namespace rt
