#pragma once
// The interface of pooled objects: recover() resets the object and gives it back to its pool; dispose()
// also takes it off the display (or frees it). g::factory() gives back only objects that implement it.

namespace frame {

class IFactory {
 public:
  virtual ~IFactory() = default;
  virtual void recover() = 0;
  virtual void dispose() = 0;
};

}  // namespace frame
