/*
 * Moves a playhead over numbered frames, calling out to build each frame's content and to run its
 * script. Gotos and the per-frame step both change frames through land(), which sets the number
 * before constructing. Scripts go separately through runFrameScript(): at once after a goto, or
 * later when advanceTimeline() has returned true. entered_ records whether the clip has entered a
 * frame yet, so the first step or goto constructs content even without a change of number.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>

#include "engine/base/RuntimeLog.h"
#include "engine/value/Bind.h"

namespace rt {

std::shared_ptr<MovieClip> MovieClip::create(int totalFrames) {
  return std::shared_ptr<MovieClip>(new MovieClip(totalFrames));
}

MovieClip::MovieClip(int totalFrames) : totalFrames_(std::max(1, totalFrames)) {}

MovieClip::~MovieClip() = default;

// Shrinking past the playhead lands on the new last frame, from 8 to 5 for instance, which builds
// its content but does not run its script.
void MovieClip::setTotalFrames(int frames) {
  totalFrames_ = std::max(1, frames);
  if (currentFrame_ > totalFrames_) land(totalFrames_);
}

// With labels at frames 2 and 5, frame 4 gives the one at 2. Where labels share a frame the last
// added wins, whereas currentFrameLabel() returns the first added.
std::string MovieClip::currentLabel() const {
  const FrameLabel* best = nullptr;
  for (const auto& l : labels_)
    if (l.frame <= currentFrame_ && (!best || l.frame >= best->frame)) best = &l;
  return best ? best->name : std::string();
}

std::string MovieClip::currentFrameLabel() const {
  for (const auto& l : labels_)
    if (l.frame == currentFrame_) return l.name;
  return {};
}

void MovieClip::addFrameLabel(int frame, std::string_view name) {
  if (frame < 1 || name.empty()) {
    logWarning("MovieClip.addFrameLabel: frame {} or label \"{}\" is not valid", frame, name);
    return;
  }
  // A name is kept once, so adding it again moves the label.
  std::erase_if(labels_, [&](const FrameLabel& l) { return l.name == name; });
  auto pos = std::find_if(labels_.begin(), labels_.end(), [&](const FrameLabel& l) { return l.frame > frame; });
  labels_.insert(pos, FrameLabel{std::string(name), frame});
  if (frame > totalFrames_) totalFrames_ = frame;
}

void MovieClip::addFrameScript(int frameIndex, Function script) {
  if (frameIndex < 0) {
    logWarning("MovieClip.addFrameScript: frame index {} is negative", frameIndex);
    return;
  }
  if (static_cast<size_t>(frameIndex) >= scripts_.size()) scripts_.resize(frameIndex + 1);
  scripts_[frameIndex] = std::move(script);
  if (frameIndex + 1 > totalFrames_) totalFrames_ = frameIndex + 1;
}

void MovieClip::nextFrame() {
  playing_ = false;
  if (currentFrame_ < totalFrames_) gotoFrame(currentFrame_ + 1, false);
}

void MovieClip::prevFrame() {
  playing_ = false;
  if (currentFrame_ > 1) gotoFrame(currentFrame_ - 1, false);
}

void MovieClip::gotoAndPlay(int frame) { gotoFrame(frame, true); }
void MovieClip::gotoAndStop(int frame) { gotoFrame(frame, false); }

void MovieClip::gotoAndPlay(std::string_view label) {
  const int frame = frameOfLabel(label, "gotoAndPlay");
  if (frame > 0) gotoFrame(frame, true);
}

void MovieClip::gotoAndStop(std::string_view label) {
  const int frame = frameOfLabel(label, "gotoAndStop");
  if (frame > 0) gotoFrame(frame, false);
}

int MovieClip::frameOfLabel(std::string_view label, std::string_view call) const {
  for (const auto& l : labels_)
    if (l.name == label) return l.frame;
  logWarning("MovieClip.{}: frame label \"{}\" not found", call, label);
  // No label can sit on frame 0, so callers take it as a failed lookup and leave playing_ as it
  // was.
  return 0;
}

void MovieClip::gotoFrame(int frame, bool play) {
  playing_ = play;
  frame = std::clamp(frame, 1, totalFrames_);
  // playing_ is already updated by now, so a goto to the current frame can still start or stop the
  // clip.
  if (frame == currentFrame_ && entered_) return;
  entered_ = true;
  land(frame);
  runFrameScript();
}

void MovieClip::setFrameConstructor(Function constructor) {
  frameConstructor_ = std::move(constructor);
  if (frameConstructor_) frameConstructor_.call(Value(std::static_pointer_cast<MovieClip>(self())), currentFrame_);
}

void MovieClip::constructFrame(int frame) {
  if (frameConstructor_) frameConstructor_.call(Value(std::static_pointer_cast<MovieClip>(self())), frame);
}

void MovieClip::land(int frame) {
  currentFrame_ = frame;
  markChanged();
  constructFrame(frame);
}

bool MovieClip::advanceTimeline() {
  // Comes before the playing_ test so that a stopped or single-frame clip also gets its starting
  // frame built; the playhead does not move.
  if (!entered_) {
    entered_ = true;
    constructFrame(currentFrame_);
    return true;
  }
  if (!playing_ || totalFrames_ <= 1) return false;
  land(currentFrame_ >= totalFrames_ ? 1 : currentFrame_ + 1);
  return true;
}

void MovieClip::runFrameScript() {
  const size_t index = static_cast<size_t>(currentFrame_ - 1);
  if (index >= scripts_.size() || !scripts_[index]) return;
  const Function script = scripts_[index];  // the script may replace itself
  script();
}

}  // namespace rt
