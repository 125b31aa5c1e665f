/*
 * Draws one settings row, with the row number deciding its name, whether it is a switch and which
 * setting it stands for. setData() copies the setting into value_ as "1" or "0" and draws;
 * onChange() flips that copy, writes it to the settings and draws again. The row numbers therefore
 * have to agree across nameOf(), setData(), onChange(), draw() and isSwitch().
 */
#include "game/view/user/SetBar.h"

#include "engine/display/Graphics.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/model/system_root.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/user/UserKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::user {
namespace {

constexpr double kNameX = 30, kSwitchRight = 540, kInfoRight = 540, kSeparatorWidth = 596;

std::string_view nameOf(uint32_t row) {
  switch (row) {
    case 1: return "GZA00108";
    case 2: return "GZA00109";
    case 9: return "GZA10129";
    case 10: return "GZA00135";
    case 7: return "GZA10125";
    case 8: return "GZA10127";
    default: return "";
  }
}

// A switch's value text. Built whole and moved in: assigning the literal itself trips GCC 12's -Wrestrict
// in optimised builds.
std::string flag(bool on) { return std::string(1, on ? '1' : '0'); }

}  // namespace

SetBar::SetBar() { skinAlignCenter = false; }

void SetBar::onCreated() {
  ComponentBar::onCreated();
  setMouseChildren(false);  // the pane reports the taps
  auto& g = graphics();
  // The fill has zero alpha: it shows nothing, yet gives the row its full 570 by 100 area.
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
}

void SetBar::bindMembers(rt::ClassBuilder<SetBar>& b) {
  b.method("setData", &SetBar::setData);
  // rowY() and setRowY() wrap the inherited y() and setY(), so that the accessors are members of
  // SetBar itself.
  b.property("y", &SetBar::rowY, &SetBar::setRowY);
}

void SetBar::setData(uint32_t row) {
  row_ = row;
  auto sys = services().settings();
  switch (row) {
    case 1: value_ = flag(sys.music() > 0); break;
    case 2: value_ = flag(sys.sound() > 0); break;
    case 9: value_ = flag(sys.playMovie()); break;
    case 10: value_ = flag(sys.pushNotify()); break;
    default: value_.clear(); break;
  }
  draw();
}

void SetBar::draw() {
  emptyBag();  // what the last drawing showed
  shown(name_, kit::label(*this, {.name = "name", .x = kNameX, .y = kHeight / 2 - 14, .text = nameOf(row_)}));
  if (auto bd = services().assetBitmap(keys::kItemDotted)) {
    shown(separator_, rt::Bitmap::create(bd));
    separator_->setName("separator");
    separator_->setX((kSeparatorWidth - separator_->width()) / 2);
    separator_->setY(kHeight - separator_->height());
    addChild(separator_);
  }
  if (isSwitch()) {
    shown(switch_, kit::picture(*this, {.name = "switch", .art = value_ == "1" ? keys::kArtSwitchOn : keys::kArtSwitchOff}));
    if (switch_) {
      // Index 0 puts the switch behind the name and the separator added before it.
      setChildIndex(switch_, 0);
      switch_->setX(kSwitchRight - switch_->width());
      switch_->setY((kHeight - switch_->height()) / 2);
    }
    return;
  }
  if (row_ == 7) {
    shown(info_, kit::label(*this, {.name = "info", .y = kHeight / 2 - 14, .text = "GZA10126",
                                    .values = {rt::Value(services().settings().clientVer())}}));
  } else if (row_ == 8) {
    auto results = frame::g::event().runEventBridge(std::string(keys::kPackVersion));
    // With no answer to the event there is no version line; with several, the first is used.
    if (!results.empty())
      shown(info_, kit::label(*this, {.name = "info", .y = kHeight / 2 - 14, .text = "GZA10128",
                                      .values = {rt::Value(results.front().toString())}}));
  }
  // The width is known once the label exists, so it is right-aligned afterwards: 120 wide puts it
  // at 540 - 120 = 420.
  if (info_) info_->setX(kInfoRight - info_->width());
}

void SetBar::onChange() {
  if (!isSwitch()) return;
  const bool on = value_ != "1";
  value_ = flag(on);
  auto sys = services().settings();
  switch (row_) {
    // Switching on writes 100 rather than the earlier volume: 35 switched off and on again comes
    // back as 100.
    case 1: sys.setMusic(on ? 100 : 0); break;
    case 2: sys.setSound(on ? 100 : 0); break;
    case 9: sys.setPlayMovie(on); break;
    case 10: sys.setPushNotify(on); break;
    default: break;
  }
  draw();
}

}  // namespace view::user
