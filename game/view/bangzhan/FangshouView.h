#pragma once
// FangshouView: the defence tab of the guild-war hub: the own strongholds with their defenders from the
// working defender list (sys.asTemp.JuDianPlayerList). The president and vice-president open the member
// choice from a row's change button; changed defenders reach the server (one list) when the tab or the hub
// is left while a war state is held.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/view/bangzhan/WarTabView.h"
#include "game/view/components/RowTap.h"

namespace ui {
class ScrollPaneContent;
}

namespace view::bangzhan {

class JudianComponent;

// The working defender list as ids.
std::vector<uint32_t> workingDefenders();
void setWorkingDefenders(const std::vector<uint32_t>& ids);

class FangshouView : public WarTabView {
  RT_CLASS(FangshouView, rt::Sprite, "view.bangzhan.FangshouView")

 public:
  static std::shared_ptr<FangshouView> create();
  static constexpr double kListH = 620;

  void setContent() override;
  // Sends the working list when it differs from the held war state's defenders.
  void changeFangShouPosition();
  void changeFangshouOK();

 protected:
  FangshouView() = default;

 private:
  void change(uint32_t stronghold, uint32_t userId);
  void onRow(const kit::RowTap& tapped);
  void membersCame();
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::bangzhan
