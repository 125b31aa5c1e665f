/*
 * Moves a clip to a frame by repeating the jump until the clip itself reports the target, within a
 * bounded number of tries. frameNumberOf() first sorts the scene value into number or label, and
 * gotoStop() then compares against currentFrame() or currentFrameLabel() to match.
 */
#include "ui/display/MovieClipTool.h"

#include <cmath>
#include <string>

#include "frame/g.h"
#include "frame/log/LogType.h"

namespace ui {

int MovieClipTool::frameNumberOf(const rt::Value& scene) {
  if (scene.isNumber()) {
    const double v = scene.toNumber();
    // 2.5, NaN and infinity give 0; the 1e9 bound keeps the cast inside int.
    return std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 1e9 ? int(v) : 0;
  }
  if (!scene.isString()) return 0;
  const std::string s = scene.toString();
  // Loose comparison: the text's integer value written back must read as the same number ("03" does not).
  if (s.empty()) return 0;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return 0;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return 0;
  if (s.size() - i > 1 && s[i] == '0') return 0;
  // Nine digits always fit an int, so stoi below cannot throw.
  if (s.size() - i > 9) return 0;
  return std::stoi(s);
}

void MovieClipTool::gotoStop(const std::shared_ptr<rt::MovieClip>& mc, const rt::Value& str, int maxTimes) {
  if (!mc) return;
  mc->stop();
  const int frame = frameNumberOf(str);
  // frameNumberOf() returns 0 for labels too, so a real 0 is recognised here.
  const bool isZero = (str.isNumber() && str.toNumber() == 0) || (str.isString() && str.toString() == "0");
  int times = 0;
  if (frame != 0 || isZero) {
    while (mc->currentFrame() != frame) {
      // With maxTimes 50 the clip gets 51 jumps; the 52nd pass logs and leaves.
      if (++times > maxTimes + 1) {
        frame::g::log().pushLog(nullptr, frame::LogType::_Frame,
                                "gotoStop函数发生死循环 currentFrame:" + mc->name() + " , " + str.toString());
        return;
      }
      mc->gotoAndStop(frame);
    }
    return;
  }
  const std::string label = str.toString();
  while (mc->currentFrameLabel() != label || label.empty()) {
    if (++times > maxTimes + 1) {
      frame::g::log().pushLog(nullptr, frame::LogType::_Frame,
                              "gotoStop函数发生死循环 currentFrameLabel:" + mc->name() + " , " + label);
      return;
    }
    mc->gotoAndStop(label);
  }
}

}  // namespace ui
