#pragma once
// PromotionPanel ("view_PromotionPanel"): the activities window, a vertical list of 600 x 200 banner rows:
// first the client's own (the store review on iOS, the share rewards, the imperial exam), then the activities
// the activity server lists for the player's zone. A tap on a row opens the review page and claims its reward,
// starts a share, enters the exam or opens the activity's address. One object serves every opening: its
// settings are worked out once and its rows built at each opening.
//
// The review reward is claimed only when the server reported it claimable (state 2). A share claim that does
// not go through gives the share back: the count and state return to what they were before the share.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/task.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/promotion/PromotionBar.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::components {
class DisplayButton;
}

namespace view::promotion {

class PromotionPanel : public BgViewSprite {
  RT_CLASS(PromotionPanel, BgViewSprite, "view.promotion.PromotionPanel")

 public:
  static std::shared_ptr<PromotionPanel> create();
  static constexpr double kPaneX = 25, kPaneY = 120, kPaneWidth = 600, kPaneLess = 230, kMiddleLess = 200;
  static constexpr double kTitleX = 320, kTitleY = 8, kBackX = 66, kBackY = 32;

  const std::vector<Activity>& activities() const { return list_; }

 protected:
  PromotionPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void doReturn();
  void requestPromotion();
  void responsePromotion(uint64_t opening, const std::string& body);
  void setContent();
  void addLocalRows(std::vector<PromotionBar::Row>& records);
  void onRow(const kit::RowTap& tapped);
  void shareCallBack();
  // Sends the claim of one task; `restore` gives a share back when the claim does not go through.
  struct ShareBefore {
    uint32_t num = 0, state = 1;
  };
  void sendClaim(uint32_t taskId, std::optional<ShareBefore> restore);
  // The models a claim's reply changes; the award's summary for the prompt.
  static std::string applyClaim(uint32_t taskId, game::net::SC_PACK_PLAYER_COMPLETE_TASK_RS& rs);
  void showPrize(const std::string& summary);
  void okFun();
  void rebuildIfShown();

  rules::PromotionSettings settings_;
  std::string mainUrl_, listPath_;
  bool aneOk_ = false;
  uint64_t opening_ = 0;  // counts openings, so a list reply of an earlier one changes nothing
  std::vector<Activity> list_;
  uint32_t pId_ = 0;
  uint32_t shareId_ = 0;
  std::weak_ptr<PromotionBar> shareRow_;
  rt::Value prizeAlert_;
  std::shared_ptr<ui::BitmapText> title_;
  std::shared_ptr<ui::ScrollPaneContent> pane_;
  std::shared_ptr<components::DisplayButton> back_;
};

}  // namespace view::promotion
