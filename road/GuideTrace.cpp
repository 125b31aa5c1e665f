/*
 * Samples the tutorial overlay from the render phase and mirrors it into a text file. Every few
 * frames guideTrace looks for the overlay on the stage, traceOf turns it into lines, and the file
 * is rewritten only when that text differs from the last one written. The text and the frame count
 * live in shared state owned by the callback.
 */
#include "road/GuideTrace.h"

#include <cstdio>
#include <memory>

#include "client/Startup.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "engine/shell/Shell.h"
#include "game/model/system/GuideAnchors.h"
#include "game/view/guide/UserGuidView.h"
#include "road/StageFinds.h"
#include "road/WriteWhole.h"

namespace road {
namespace {

// How often the overlay is looked at, in frames.
constexpr uint64_t kEveryFrames = 6;

// The leading space lets a caller put its label directly in front, and the newline ends that line.
std::string rectangle(const rt::Rectangle& r) {
  char line[96];
  std::snprintf(line, sizeof(line), " %.0f %.0f %.0f %.0f\n", r.x, r.y, r.width, r.height);
  return line;
}

std::string traceOf(const view::guide::UserGuidView& overlay) {
  // With flow or step at 0 the trace is empty, as it is without an overlay.
  if (overlay.flow() == 0 || overlay.step() == 0) return "";
  std::string out = "step " + model::GuideAnchors::keyOf(static_cast<uint32_t>(overlay.flow()), static_cast<uint32_t>(overlay.step())) + "\n";
  const auto anchor =
      model::GuideAnchors::the().find(static_cast<uint32_t>(overlay.flow()), static_cast<uint32_t>(overlay.step()));
  // The position comes from the overlay and the size from the anchor, so the box needs both.
  if (const auto corner = overlay.boxCorner(); corner && anchor) {
    const rt::Point at = overlay.localToGlobal(*corner);
    out += "box" + rectangle({at.x, at.y, anchor->width, anchor->height});
    // The anchor holds its object weakly: it may be gone, or off the stage whose coordinates the
    // bounds are measured in.
    if (const auto target = anchor->disp.lock(); target && target->stage())
      out += "target " + (target->name().empty() ? std::string("-") : target->name()) + rectangle(target->getBounds(target->stage().get()));
  }
  if (const auto dialog = overlay.getChildByName("dialog")) {
    // The frame is measured by its border child, not by the dialog container.
    if (const auto frame = namedIn(dialog, "border"); frame && frame->stage())
      out += "dialog" + rectangle(frame->getBounds(frame->stage().get()));
    if (const auto say = std::dynamic_pointer_cast<rt::TextField>(namedIn(dialog, "say"))) out += "says " + say->text() + "\n";
  }
  return out;
}

}  // namespace

// The callback keeps a reference to program, which must therefore outlive the subscription; file
// is copied.
rt::Subscription guideTrace(client::Program& program, const std::string& file) {
  auto written = std::make_shared<std::string>();
  auto frames = std::make_shared<uint64_t>(0);
  return program.shell().loop().onPhase(rt::FramePhase::Render, [&program, file, written, frames] {
    if (++*frames % kEveryFrames != 0) return;
    const auto overlay = findIn<view::guide::UserGuidView>(program.shell().stagePointer());
    const std::string trace = overlay ? traceOf(*overlay) : std::string();
    // The remembered text starts empty, so nothing is written before the first step shows. Once
    // the overlay goes, the empty trace differs and replaces the old content.
    if (trace == *written) return;
    writeWhole(file, trace);
    *written = trace;
  });
}

}  // namespace road
