#pragma once
// The friend fixture with the global root made over its trees, the army cache and the world-boss state
// emptied, and a few helpers the ranked screens' tests share: a tap on a widget and the check that a
// bitmap text shows a language id with its values.

#include <string>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "game/app/AllData.h"
#include "game/handle/PVPDataManager.h"
#include "game/handle/WorldBossManager.h"
#include "tests/game/view/friend/FriendFixture.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::ranked::testing {

class RankedFixture : public view::friends::testing::FriendFixture {
 protected:
  RankedFixture() {
    // Made first, as its defaults reset the trees.
    app::AllData::getInstance();
    stage->setColor(0x000000);
  }
  ~RankedFixture() override { rt::resetClassWideState(); }

  // A press and release at the centre of where the object is drawn.
  void tap(const std::shared_ptr<rt::DisplayObject>& target) {
    ASSERT_NE(target, nullptr);
    const rt::Rectangle box = target->getBounds(stage.get());
    const double x = box.x + box.width / 2, y = box.y + box.height / 2;
    stage->injectMouseDown(x, y);
    loop().runFrame();
    stage->injectMouseUp(x, y);
    runUntilIdle();
  }
  // A bitmap text draws the same shared picture as the language pack's text of the same id and values.
  static bool shows(const std::shared_ptr<ui::BitmapText>& label, const std::string& id,
                    const std::vector<rt::Value>& values = {}) {
    if (!label) return false;
    auto made = ui::language().getBitmapField(id, values);
    const bool same = made && made->bitmapData() == label->bitmapData();
    ui::language().removeBitmapText(made);
    return same;
  }
  template <typename T>
  std::shared_ptr<T> module(const std::string& item) {
    return frame::g::loader().asset().asset().getAssetClassObj(item).template nativeRef<T>();
  }
};

}  // namespace view::ranked::testing
