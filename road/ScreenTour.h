#pragma once
// The screens of a long session, over and over: from the home screen, each screen of the asset list is
// opened as its callers open it (a window over home, or a module in the centre), stands a moment and is
// left again, back home. After each round the report gets a line of the resident memory and of the heap in
// use, so a benchmark tells what every visit keeps.
//
// EXAMPLE (once the road is home):
//   road::ScreenTour tour(*shell, {.rounds = 30, .report = "build/screenshots/tour.txt"});
//   ... run frames until tour.finished() ...

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/base/Subscription.h"

namespace rt {
class Shell;
}

namespace road {

class ScreenTour {
 public:
  struct Options {
    uint32_t rounds = 1;
    std::string report;          // the report file; none when empty
    uint64_t standFrames = 30;   // frames a screen stands before it is left (24 a second)
    uint64_t homeFrames = 12;    // frames home stands between two screens
  };

  ScreenTour(rt::Shell& shell, Options options);
  ~ScreenTour();
  ScreenTour(const ScreenTour&) = delete;
  ScreenTour& operator=(const ScreenTour&) = delete;

  bool finished() const { return round_ >= options_.rounds; }

 private:
  void onFrame();
  void open();
  void leave();
  void noteRound();

  rt::Shell& shell_;
  Options options_;
  uint32_t round_ = 0;
  size_t screen_ = 0;
  bool standing_ = false;  // a screen is open; else home stands
  uint64_t wait_ = 0;
  std::ofstream report_;
  rt::Subscription frame_;
};

}  // namespace road
