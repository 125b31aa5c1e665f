#pragma once
// The guides: StrategyPanel ("view_strategyPanel") lists the articles the guide server returns as one JSON
// array, one StrategyComponent row per title; a tap hands the article to StrategyContentPanel
// ("view_strategyContentPanel") through "StrategyPanel_event". Each return button leads back: the article to
// the list, the list to the more menu. A list object that was shown before lists its articles without
// fetching again.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/text/TextField.h"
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

namespace lib {
class HTTPBase;
}

namespace view::user {

class StrategyComponent : public components::ComponentBar {
  RT_CLASS(StrategyComponent, components::ComponentBar, "view.user.StrategyComponent")

 public:
  static std::shared_ptr<StrategyComponent> create() { return made(new StrategyComponent()); }
  static void bindMembers(rt::ClassBuilder<StrategyComponent>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  void updateView(const rt::Value& article);
  void removeHandler();
  const rt::Value& data() const { return data_; }

 protected:
  StrategyComponent();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  rt::Value data_;
  std::shared_ptr<ui::BitmapText> title_;
};

class StrategyPanel : public BgViewSprite {
  RT_CLASS(StrategyPanel, BgViewSprite, "view.user.StrategyPanel")

 public:
  static std::shared_ptr<StrategyPanel> create();
  static constexpr double kListX = 15, kListY = 50;

  std::string url;
  const std::vector<rt::Value>& articles() const { return articles_; }
  void onGetMessageComplete(const std::string& body);
  void onGetMessageFailed();

 protected:
  StrategyPanel();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void updateView();
  void doReturn();
  void onFetched(const rt::Value& reply);
  void onRow(const kit::RowTap& tapped);

  std::vector<rt::Value> articles_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

class StrategyContentPanel : public BgViewSprite {
  RT_CLASS(StrategyContentPanel, BgViewSprite, "view.user.StrategyContentPanel")

 public:
  static std::shared_ptr<StrategyContentPanel> create();

  // Shows an article (the handler of "StrategyPanel_event").
  void myMethord(const rt::Value& article);
  const rt::Value& data() const { return data_; }
  const std::shared_ptr<rt::TextField>& content() const { return content_; }

 protected:
  StrategyContentPanel();
  void moduleInit() override;
  void moduleDelStage() override;

 private:
  void doReturn();

  rt::Value data_;
  std::shared_ptr<ui::ScrollPaneContent> pane_;
  std::shared_ptr<rt::Sprite> holder_;
  std::shared_ptr<rt::TextField> content_;
  std::shared_ptr<ui::BitmapText> title_;
};

}  // namespace view::user
