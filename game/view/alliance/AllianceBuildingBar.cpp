/*
 * Draws one row of the guild building list from a table row object and checks the picture paths
 * that the table names. The row can be filled again and again: each fill first clears the frame,
 * the id and the old children, then builds the new ones. Pictures go through the path check, and a
 * path it rejects is simply not drawn. The row takes no taps on its children.
 */
#include "game/view/alliance/AllianceBuildingBar.h"

#include "engine/display/Graphics.h"
#include "engine/value/Object.h"
#include "game/model/read/ReadModel.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/alliance/MyAllianceBlessKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance {
namespace {

constexpr double kFrameX = 10, kFrameY = 5, kFrameW = 590, kFrameH = 140, kBannerX = 160, kBannerY = 14;
constexpr double kTextX = 170, kNameY = 20, kLevelX = 420, kLine1Y = 64, kLine2Y = 100, kPictureCentreX = 85;
constexpr double kPictureCentreY = 75, kEndX = 520, kEndY = 30;

}  // namespace

// Tests the path as text only and doesn't look whether the file exists. An accepted path comes
// back unchanged.
std::optional<std::string> packPicture(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find(':') != std::string::npos)
    return std::nullopt;
  size_t start = 0;
  // Walks the path step by step. "a/b.png" gives "a", then "b.png", and is accepted; "a/../b.png"
  // fails at its second step. Only whole steps count, so a name such as "a..b" passes. The "<="
  // lets a path that ends in a slash end on an empty last step.
  while (start <= path.size()) {
    const size_t end = path.find('/', start);
    const std::string step = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (step == ".." || step == ".") return std::nullopt;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return path;
}

AllianceBuildingBar::AllianceBuildingBar() { skinAlignCenter = false; }

void AllianceBuildingBar::onCreated() {
  ComponentBar::onCreated();
  setMouseChildren(false);  // the list reports the taps
  auto& g = graphics();
  // A fill with alpha 0 isn't seen but covers the full 610 by 150, so the row has its whole size
  // before any picture is in it.
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
}

void AllianceBuildingBar::bindMembers(rt::ClassBuilder<AllianceBuildingBar>& b) {
  b.method("setInfo", &AllianceBuildingBar::setInfo);
  // The y property goes through the row's own accessors, so code that works by member name can
  // move the row.
  b.property("y", &AllianceBuildingBar::rowY, &AllianceBuildingBar::setRowY);
  b.method("removeHandler", &AllianceBuildingBar::removeHandler);
}

void AllianceBuildingBar::setInfo(const rt::Value& value) {
  // This must come before the id is set below, since it resets the id to 0. It also clears the
  // nine-part frame while the pointer to it is still held.
  removeHandler();
  emptyBag();  // what the last fill showed
  const auto row = model::AllianceBuildingModel::fromRow(value.objectRef());
  id_ = static_cast<uint32_t>(row.id());
  // The cut lines of the frame art are registered before the frame is built from it.
  components::registerNineRect(blesskeys::kArtBuildingFrame, 19, 38, 19, 38);
  frame_ = components::nineRect(blesskeys::kArtBuildingFrame, kFrameW, kFrameH);
  if (frame_) {
    frame_->setName("frame");
    frame_->setX(kFrameX);
    frame_->setY(kFrameY);
    addChild(frame_);
  }
  shown(banner_, kit::picture(*this, {.name = "banner", .x = kBannerX, .y = kBannerY, .art = blesskeys::kArtBuildingBanner}));
  shown(name_, kit::label(*this, {.name = "name", .x = kTextX, .y = kNameY, .text = blesskeys::kTextBuildingName,
                                  .values = {rt::Value(lang(row.name()))}}));
  shown(level_, kit::label(*this, {.name = "level", .x = kLevelX, .y = kNameY, .text = blesskeys::kTextBuildingLevel,
                                   .values = {rt::Value(static_cast<double>(row.lv()))}}));
  shown(line1_, kit::label(*this, {.name = "line1", .x = kTextX, .y = kLine1Y, .text = blesskeys::kTextBuildingLine,
                                   .values = {rt::Value(lang(row.dis()))}}));
  shown(line2_, kit::label(*this, {.name = "line2", .x = kTextX, .y = kLine2Y, .text = blesskeys::kTextBuildingLine,
                                   .values = {rt::Value(lang(row.lvupdis()))}}));
  if (auto path = packPicture(row.res1())) {
    shown(picture_, kit::picture(*this, {.name = "picture", .art = *path}));
    if (picture_) {
      // Centred on the point (85, 75) whatever the size: a picture 100 wide starts at x = 35.
      picture_->setX(kPictureCentreX - picture_->width() / 2);
      picture_->setY(kPictureCentreY - picture_->height() / 2);
    }
  }
  if (auto path = packPicture(row.res2()))
    shown(end_, kit::picture(*this, {.name = "end", .x = kEndX, .y = kEndY, .art = *path, .scale = 2}));
}

// Can be called more than once: without a frame it only resets the id. The frame is taken from its
// actual parent, if it still has one.
void AllianceBuildingBar::removeHandler() {
  if (frame_) {
    components::clearNineRect(frame_);
    if (auto p = frame_->parent()) p->removeChild(frame_);
    frame_.reset();
  }
  id_ = 0;
}

}  // namespace view::alliance
