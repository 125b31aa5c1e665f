#pragma once
// GMPanel: the service menu ("view_gm"), reached from the more menu: up to five entries by edition
// (customer-service contact, a new login, leaving the game, switching the device account, the last top-up's
// result), one GMComponent each; a tap runs the entry's bridge or shows the contact alert.

#include <memory>
#include <string>
#include <vector>

#include "engine/value/ClassRegistry.h"
#include "engine/value/Value.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::user {

class GMComponent : public components::ComponentBar {
  RT_CLASS(GMComponent, components::ComponentBar, "view.user.GMComponent")

 public:
  static std::shared_ptr<GMComponent> create() { return made(new GMComponent()); }
  static void bindMembers(rt::ClassBuilder<GMComponent>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  void updateView(const std::string& id);
  void dispose() override;
  const std::string& id() const { return id_; }

 protected:
  GMComponent();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  std::string id_;
  std::shared_ptr<ui::BitmapText> text_;
};

class GMPanel : public BgViewSprite {
  RT_CLASS(GMPanel, BgViewSprite, "view.user.GMPanel")

 public:
  static std::shared_ptr<GMPanel> create();
  static constexpr double kListX = 15, kListY = 80;

  const std::vector<std::string>& entries() const { return entries_; }

 protected:
  GMPanel();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void onRow(const kit::RowTap& tapped);
  void doReturn();
  void act(const std::string& id);
  std::string contactId() const;
  void showContact();

  std::shared_ptr<components::DisplayButton> back_;
  std::vector<std::string> entries_;
};

}  // namespace view::user
