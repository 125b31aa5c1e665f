#pragma once
// The interface of pooled objects: recover() resets the object and gives it back to its pool; dispose()
// also takes it off the display (or frees it). g::factory() gives back only objects that implement it.

#include <memory>

#include "engine/base/Subscription.h"

namespace frame {

class IFactory {
 public:
  virtual ~IFactory() = default;
  virtual void recover() = 0;
  virtual void dispose() = 0;
};

// A token that gives `object` back to its pool (recover()) when reset or destroyed, unless it has gone by
// then. It does not keep the object alive.
inline rt::Subscription pooled(const std::shared_ptr<IFactory>& object) {
  if (!object) return {};
  return rt::Subscription([weak = std::weak_ptr<IFactory>(object)] {
    if (auto o = weak.lock()) o->recover();
  });
}

}  // namespace frame
