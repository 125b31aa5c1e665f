#pragma once
// MorePanel: the "more" module ("view_morePanel", tab 5 of the bottom bar): a list of large entries leading
// to the card album, the material bag, the guides, the notices, the edition's account function, the
// settings, the invitation code, a forum and the service menu. Which entries show depends on the edition,
// its web settings, the installed language, the store adapters' answers and three client variables
// (moreEntries). MorePanelComponent draws one entry.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Value.h"
#include "game/view/ViewSprite.h"
#include "game/model/rules/UserRules.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
}  // namespace ui

namespace view::user {

namespace rules = model::rules::user;

class MorePanelComponent : public rt::Sprite, public ViewObject {
  RT_CLASS(MorePanelComponent, rt::Sprite, "view.user.MorePanelComponent")

 public:
  static std::shared_ptr<MorePanelComponent> create();
  static void bindMembers(rt::ClassBuilder<MorePanelComponent>& b);
  static constexpr double kWidth = 610, kHeight = 110;

  void setInfo(uint32_t entry);
  uint32_t mcpType() const { return mcpType_; }

 private:
  MorePanelComponent() = default;
  void getListObj(uint32_t entry);
  double rowX() const { return x(); }
  void setRowX(double v) { setX(v); }
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  uint32_t mcpType_ = 0;
  std::shared_ptr<rt::Bitmap> background_, icon_;
  std::shared_ptr<ui::BitmapText> txt_;
};

class MorePanel : public ViewSprite {
  RT_CLASS(MorePanel, ViewSprite, "view.user.MorePanel")

 public:
  static std::shared_ptr<MorePanel> create();
  static constexpr double kListX = 0, kListY = 5, kRowX = 15;

  // The facts the entries depend on, read from the settings, the client variables and the store adapters.
  static rules::MoreFacts facts();

  const std::vector<uint32_t>& entries() const { return entries_; }

 protected:
  MorePanel();
  void moduleAddStage() override;

 private:
  void onRow(const kit::RowTap& tapped);
  void act(uint32_t entry);

  std::vector<uint32_t> entries_;
};

// A store question: yes when the bridge gave a first result that is true.
bool storeSays(std::string_view key);
// Opens an http or https address in the device's browser; nothing for any other.
void openOutside(const std::string& url);

}  // namespace view::user
