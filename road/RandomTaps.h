#pragma once
// A long session of a player who taps anywhere: from the home screen, taps at random points of the stage at
// a given rate (several in one frame when it is past the frame rate), wherever they land, for a number of taps; the customer-service panel, whose rows end
// the session, is left for home instead. Every so many taps the report gets a line of
// the resident memory and of the heap in use, so a benchmark tells what the screens keep of what the taps
// did (alerts, toasts, requests and their replies, lists, pictures).
//
// EXAMPLE (once the road is home):
//   road::RandomTaps taps(*shell, {.taps = 20000, .seed = 7, .report = "build/screenshots/taps.txt"});
//   ... run frames until taps.finished() ...

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "engine/base/Subscription.h"

namespace rt {
class Shell;
}

namespace road {

class RandomTaps {
 public:
  struct Options {
    uint64_t taps = 1000;
    uint32_t seed = 1;
    double perSecond = 12;        // taps a second of the frame loop's clock
    uint64_t reportEvery = 1000;  // taps between two report lines
    std::string report;           // the report file; none when empty
    std::function<std::string()> topScreen;  // the class of the screen on top, for the report
  };

  RandomTaps(rt::Shell& shell, Options options);
  ~RandomTaps();
  RandomTaps(const RandomTaps&) = delete;
  RandomTaps& operator=(const RandomTaps&) = delete;

  bool finished() const { return tapped_ >= options_.taps; }

 private:
  void onInput();
  void tap();
  void note();

  rt::Shell& shell_;
  Options options_;
  std::mt19937 random_;
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
  uint64_t tapped_ = 0;
  double due_ = 0;  // taps owed to the rate, the frame's included
  std::set<std::string> seen_;  // the screens that stood on top
  std::ofstream report_;
  rt::Subscription input_;
};

}  // namespace road
