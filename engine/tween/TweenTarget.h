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

class TweenTarget {
 public:
  using Getter = std::function<std::optional<double>(std::string_view name)>;
  using Setter = std::function<bool(std::string_view name, double value)>;

  TweenTarget() = default;
  // An object that implements PropertyAccess; held weakly.
  template <typename T>
  requires std::is_base_of_v<PropertyAccess, T> TweenTarget(
      const std::shared_ptr<T>& object)  // NOLINT: implicit, so `tweens.to(sprite, ...)` reads well
      : key_(object) {
    std::weak_ptr<T> weak = object;
    get_ = [weak](std::string_view name) -> std::optional<double> {
      auto self = weak.lock();
      return self ? static_cast<const PropertyAccess&>(*self).tweenProperty(name) : std::nullopt;
    };
    set_ = [weak](std::string_view name, double value) {
      auto self = weak.lock();
      return self && static_cast<PropertyAccess&>(*self).setTweenProperty(name, value);
    };
  }

  // A display object (or anything with its accessors); held weakly.
  template <typename T>
  requires(TweenableDisplay<T> && !std::is_base_of_v<PropertyAccess, T>)
      TweenTarget(const std::shared_ptr<T>& object)  // NOLINT: implicit, as above
      : TweenTarget(through<T>(
            object, [](T& o, std::string_view name) { return internal::displayGet(o, name); },
            [](T& o, std::string_view name, double v) { return internal::displaySet(o, name, v); })) {}

  // Any shared object through an adapter; held weakly. The adapter runs only while the object lives.
  template <typename T>
  static TweenTarget through(const std::shared_ptr<T>& object,
                             std::function<std::optional<double>(T& object, std::string_view name)> get,
                             std::function<bool(T& object, std::string_view name, double value)> set) {
    std::weak_ptr<T> weak = object;
    return TweenTarget(
        TweenTargetKey(object),
        [weak, get = std::move(get)](std::string_view name) -> std::optional<double> {
          auto self = weak.lock();
          return self ? get(*self, name) : std::nullopt;
        },
        [weak, set = std::move(set)](std::string_view name, double value) {
          auto self = weak.lock();
          return self && set(*self, name, value);
        });
  }

  // Plain functions. `key` identifies the target for kill-by-target; when it names a shared object the
  // target dies with it, otherwise it lives until its tweens end. The functions must stay valid that long.
  static TweenTarget functions(TweenTargetKey key, Getter get, Setter set) {
    return TweenTarget(std::move(key), std::move(get), std::move(set));
  }
  static TweenTarget functions(TweenTargetKey key, PropertyFunctions properties);

  const TweenTargetKey& key() const { return key_; }
  bool alive() const { return get_ && set_ && !key_.expired(); }
  std::optional<double> get(std::string_view name) const { return alive() ? get_(name) : std::nullopt; }
  bool set(std::string_view name, double value) const { return alive() && set_(name, value); }

 private:
  TweenTarget(TweenTargetKey key, Getter get, Setter set)
      : key_(std::move(key)), get_(std::move(get)), set_(std::move(set)) {}

  TweenTargetKey key_;
  Getter get_;
  Setter set_;
};

}  // namespace rt
