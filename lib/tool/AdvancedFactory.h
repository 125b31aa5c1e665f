#pragma once
// AdvancedFactory: a class-wide object pool per class. Up to `strength` returned objects are held firmly
// (last returned on top); any further ones only weakly, so they survive only while someone else holds
// them. A pool that has nothing makes a new instance with no arguments.
//
// EXAMPLE:
//   AdvancedFactory::setPrototype<DamageNumber>(18);
//   auto number = AdvancedFactory::getInstance<DamageNumber>();
//   ...
//   AdvancedFactory::addRecover<DamageNumber>(number);
//
// Class-wide working state; one thread, not re-entrant.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/base/Subscription.h"

namespace lib {

class AdvancedFactory {
 public:
  // Sets an existing pool's strength (0 drops the pool and all it holds), or makes a pool of it.
  template <typename T>
  static void setPrototype(uint32_t strength) {
    setPrototypeOf(typeid(T), strength);
  }

  // The top of the firm list, else any live weakly held one, else a new T.
  template <typename T>
  static std::shared_ptr<T> getInstance() {
    if (std::shared_ptr<void> pooled = takeOf(typeid(T))) return std::static_pointer_cast<T>(pooled);
    if constexpr (requires { T::create(); }) return T::create();
    else return std::make_shared<T>();
  }

  // Returns an object; null, one of another class, or one the pool already holds is ignored.
  template <typename T, typename U>
  static void addRecover(const std::shared_ptr<U>& object) {
    std::shared_ptr<T> typed;
    if constexpr (std::is_same_v<T, U>) typed = object;
    else if constexpr (std::is_polymorphic_v<U>) typed = std::dynamic_pointer_cast<T>(object);
    if (!typed) return;
    if constexpr (std::is_polymorphic_v<T>) {
      if (typeid(*typed) != typeid(T)) return;  // a subclass has its own pool
    }
    addRecoverOf(typeid(T), typed);
  }

  // A token that returns `object` to T's pool when reset or destroyed, unless it has gone by then; it does
  // not keep the object alive.
  template <typename T>
  static rt::Subscription recoverLater(const std::shared_ptr<T>& object) {
    if (!object) return {};
    return rt::Subscription([weak = std::weak_ptr<T>(object)] {
      if (auto o = weak.lock()) addRecover<T>(o);
    });
  }

  // Counts for tests; 0 when there is no pool.
  template <typename T>
  static size_t firmCount() {
    return firmCountOf(typeid(T));
  }
  template <typename T>
  static bool hasPool() {
    return hasPoolOf(typeid(T));
  }
  static void resetForTesting();

 private:
  static void setPrototypeOf(std::type_index type, uint32_t strength);
  static std::shared_ptr<void> takeOf(std::type_index type);
  static void addRecoverOf(std::type_index type, std::shared_ptr<void> object);
  static size_t firmCountOf(std::type_index type);
  static bool hasPoolOf(std::type_index type);
};

}  // namespace lib
