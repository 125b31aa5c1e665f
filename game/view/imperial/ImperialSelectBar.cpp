#include "game/view/imperial/ImperialSelectBar.h"

#include <string>

#include "game/view/components/Kit.h"
#include "game/view/imperial/ImperialKeys.h"
#include "ui/display/BitmapText.h"

namespace view::imperial {
namespace {
constexpr double kPictureX = 20, kPictureY = 8, kNameX = 320, kNameY = 40;
}  // namespace

void ImperialSelectBar::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRow), std::string(keys::kPicRow));
}

void ImperialSelectBar::bindMembers(rt::ClassBuilder<ImperialSelectBar>& b) {
  b.method("removeHandler", &ImperialSelectBar::removeHandler);
}

void ImperialSelectBar::updateView(uint32_t index) {
  removeHandler();
  index_ = index;
  const std::string_view pictures[] = {keys::kPicKind1, keys::kPicKind2, keys::kPicKind3};
  if (index >= 1 && index <= 3) shown(picture_, kit::picture(*this, {.x = kPictureX, .y = kPictureY, .art = pictures[index - 1]}));
  if (index >= 1 && index <= 3)
    shown(name_, kit::label(*this, {.name = "kindName", .x = kNameX, .y = kNameY, .text = keys::kTextKinds[index - 1], .centred = true}));
}

void ImperialSelectBar::removeHandler() {
  emptyBag();
}

}  // namespace view::imperial
