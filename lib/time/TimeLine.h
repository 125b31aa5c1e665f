#pragma once
// TimeLine: a sequence of calls at ms offsets from its start, played at an adjustable speed. Each tick
// adds the clock's progress times the speed (and the class-wide globalSpeed, when followed) to the
// elapsed time and runs, in ascending order, every point whose time is below it. When no point is left,
// the completion function runs and the sequence disposes itself; it can be filled and started again.
//
// EXAMPLE:
//   auto effect = TimeLine::create();
//   effect->push(0, rt::bindWeak(self, &Battle::flash));
//   effect->push(300, rt::bindWeak(self, &Battle::shake));
//   effect->onComplete(rt::bindWeak(self, &Battle::next));
//   effect->start();
//
// Ticks run from the framework's 1 ms callbacks while useSuperEnterFrame is on, else from its per-frame
// callbacks. A called function may push, remove or dispose on its own sequence.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/SpareNodes.h"
#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"

namespace lib {

class TimeLine : public rt::NativeObject {
  RT_CLASS(TimeLine, rt::NativeObject, "cn.zuv.time.TimeLine")

 public:
  static double globalSpeed;
  static bool useSuperEnterFrame;

  static std::shared_ptr<TimeLine> create() { return std::make_shared<TimeLine>(); }
  TimeLine() = default;
  ~TimeLine() override;

  bool useGlobalSpeed = true;

  // A method already at that time is not added again.
  void push(uint32_t time, const rt::Function& method);
  // Without a method the whole point goes; a point left empty goes.
  void remove(uint32_t time, const rt::Function& method = rt::Function());
  void removeAll();
  void onComplete(const rt::Function& method) { complete_ = method; }
  void start();
  void speed(double factor = 1) { speed_ = factor; }
  // Points not yet run.
  uint32_t runLength() const { return static_cast<uint32_t>(points_.size()); }
  // Ends early, without the completion call.
  void dispose();

  double elapsed() const { return elapsed_; }
  bool running() const { return registered_; }

 private:
  using Points = std::map<uint32_t, std::vector<rt::Function>>;

  void tick();
  void unregister();
  // Points run or removed keep their storage for the next ones: an effect fills and plays its sequence anew
  // for every hit.
  void recycle(Points::node_type&& point);

  Points points_;
  rt::SpareNodes<Points, 16> spare_;
  double speed_ = 1;
  double elapsed_ = 0;
  double lastReading_ = 0;
  rt::Function complete_;
  rt::Function tick_;
  bool registered_ = false;
  uint64_t generation_ = 0;  // grows on every start and dispose, so a tick sees it was ended
};

}  // namespace lib
