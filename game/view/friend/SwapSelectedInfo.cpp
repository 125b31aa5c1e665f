/*
 * Draws the half-transparent panel with its two fixed labels and the OK button, and changes the
 * two names beside the labels as they are set. create runs build before handing the panel out, so
 * OKBtn has its button from the start; dispose empties the bag and takes the panel off its parent.
 */
#include "game/view/friend/SwapSelectedInfo.h"

#include "engine/display/Graphics.h"
#include "game/view/components/Kit.h"
#include "game/view/friend/FriendKeys.h"
#include "ui/display/BitmapText.h"

namespace view::friends {
namespace {

// The given line sits 50 below the received one (74 against 24), and both names start 90 to the
// right of their labels.
constexpr double kLabelX = 20, kNameX = 110, kGetY = 24, kNeedY = 74, kOkX = 520, kOkY = 65;

}  // namespace

std::shared_ptr<SwapSelectedInfo> SwapSelectedInfo::create() {
  // The constructor is private, so std::make_shared could not call it.
  auto p = std::shared_ptr<SwapSelectedInfo>(new SwapSelectedInfo());
  p->build();
  return p;
}

void SwapSelectedInfo::build() {
  auto& g = graphics();
  g.beginFill(0x000000, 0.5);
  g.drawRoundRect(0, 0, kWidth, kHeight, 10);
  g.endFill();
  shown(GWB02005, kit::label(*this, {.name = "receiveLabel", .x = kLabelX, .y = kGetY, .text = keys::kTextReceiveLabel}));
  shown(GWB02006, kit::label(*this, {.name = "giveLabel", .x = kLabelX, .y = kNeedY, .text = keys::kTextGiveLabel}));
  shown(ok_, kit::button(*this, {.name = "btOk", .x = kOkX, .y = kOkY, .text = keys::kTextSwapOk, .skin = kit::Skin::GREEN_2}));
  ok_->setEnabled(true);
}

// No name, no text: an empty one would still stand as an empty box reaching under the block.
void SwapSelectedInfo::setGetItem(const std::string& name) {
  shown(GWB02007, name.empty() ? nullptr
                               : kit::label(*this, {.name = "receiveName", .x = kNameX, .y = kGetY,
                                                    .text = keys::kTextGoodName, .values = {rt::Value(name)}}));
}

// Like setGetItem, this leaves the OK button alone; whether it can be pressed is up to the holder,
// through OKBtn.
void SwapSelectedInfo::setNeedItem(const std::string& name) {
  shown(GWB02008, name.empty() ? nullptr
                               : kit::label(*this, {.name = "giveName", .x = kNameX, .y = kNeedY,
                                                    .text = keys::kTextGoodName, .values = {rt::Value(name)}}));
}

void SwapSelectedInfo::dispose() {
  emptyBag();  // the labels and the button
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

}  // namespace view::friends
