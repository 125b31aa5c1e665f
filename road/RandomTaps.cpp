#include "road/RandomTaps.h"

#include <chrono>
#include <cstdio>

#include "road/Report.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/RuntimeLog.h"
#include "engine/display/Stage.h"
#include "engine/shell/Shell.h"
#include "game/control/Scene.h"

namespace road {
namespace {

// The screen whose rows end the session (quit, log in again, switch account): the taps leave it for home,
// as a player who came there by chance.
constexpr std::string_view kWayOut = "GMPanel";

// The stage the screens are laid out on.
constexpr double kStageWidth = 640;
constexpr double kStageHeight = 1136;

}  // namespace

RandomTaps::RandomTaps(rt::Shell& shell, Options options)
    : shell_(shell), options_(std::move(options)), random_(options_.seed) {
  if (!options_.report.empty()) {
    report_.open(options_.report, std::ios::binary | std::ios::trunc);
    if (!report_) rt::logError("taps: cannot write the report {}", options_.report);
  }
  note();  // home, before any tap
  input_ = shell_.loop().onPhase(rt::FramePhase::Input, [this] { onInput(); });
}

RandomTaps::~RandomTaps() = default;

void RandomTaps::onInput() {
  if (finished()) return;
  const std::string top = options_.topScreen ? options_.topScreen() : std::string();
  if (!top.empty()) seen_.insert(top);
  if (top == kWayOut) return scene::switchModule("view_index");
  due_ += options_.perSecond * shell_.loop().frameIntervalMs() / 1000;
  for (; due_ >= 1 && !finished(); due_ -= 1) tap();
}

void RandomTaps::tap() {
  std::uniform_real_distribution<double> x(0, kStageWidth), y(0, kStageHeight);
  const double atX = x(random_), atY = y(random_);
  auto& stage = shell_.stage();
  stage.injectMouseDown(atX, atY);
  stage.injectMouseUp(atX, atY);
  ++tapped_;
  if (tapped_ % options_.reportEvery == 0 || finished()) note();
}

// "taps: taps=N seconds=.. screens=.. top=.. rssMb=.. heapMb=.. freeMb=.. cacheMb=.." with the resident memory,
// the heap in use, the freed memory the allocator keeps and the soft cache's share of the heap.
void RandomTaps::note() {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
  const MemoryUse use = memoryUse();
  const std::string top = options_.topScreen ? options_.topScreen() : std::string();
  char line[256];
  std::snprintf(line, sizeof(line),
                "taps: taps=%lu seconds=%.0f screens=%zu top=%s rssMb=%.1f heapMb=%.1f freeMb=%.1f cacheMb=%.1f",
                static_cast<unsigned long>(tapped_), seconds, seen_.size(), top.empty() ? "-" : top.c_str(),
                use.rssMb, use.heapMb, use.freeMb, use.cacheMb);
  reportLine(report_, line);
}

}  // namespace road
