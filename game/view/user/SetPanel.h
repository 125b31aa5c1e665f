#pragma once
// SetPanel: the settings ("view_setPanel"): one SetBar per row of the fixed list (music, sound, battle
// effects, push notices, the program's version, the data pack's version) in a virtual pane. A tap on a switch
// row flips it; the settings model's watchers apply and save the change.

#include <memory>
#include <vector>

#include "engine/value/Value.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"

namespace view::user {

class SetBar;

class SetPanel : public BgViewSprite {
  RT_CLASS(SetPanel, BgViewSprite, "view.user.SetPanel")

 public:
  static std::shared_ptr<SetPanel> create();
  static constexpr double kListX = 35, kListY = 80;
  static const std::vector<uint32_t>& rowList();

 protected:
  SetPanel();
  void moduleAddStage() override;

 private:
  void onRow(const kit::RowTap& tapped);
  void doReturn();

  std::shared_ptr<components::DisplayButton> back_;
};

}  // namespace view::user
