#include "engine/app/WallClock.h"

#include <chrono>

#include "engine/app/FrameLoop.h"

namespace rt {
namespace {

struct Anchor {
  bool set = false;
  bool pinned = false;
  double epochMs = 0;
  double loopMs = 0;
  const FrameLoop* loop = nullptr;
};

Anchor& anchor() {
  static Anchor a;
  return a;
}

double systemEpochMs() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

double wallClockMs() {
  const FrameLoop* loop = FrameLoop::currentOrNull();
  Anchor& a = anchor();
  if (!loop) return a.set ? a.epochMs : systemEpochMs();
  if (!a.set || a.loop != loop) {
    // A new loop (a new test, or the program's own) re-anchors on its clock.
    a.epochMs = a.pinned ? a.epochMs : systemEpochMs();
    a.loopMs = loop->now();
    a.loop = loop;
    a.set = true;
  }
  return a.epochMs + (loop->now() - a.loopMs);
}

void setWallClockForTesting(double epochMs) {
  Anchor& a = anchor();
  a.set = true;
  a.pinned = true;
  a.epochMs = epochMs;
  const FrameLoop* loop = FrameLoop::currentOrNull();
  a.loop = loop;
  a.loopMs = loop ? loop->now() : 0;
}

void resetWallClockForTesting() { anchor() = Anchor{}; }

}  // namespace rt
