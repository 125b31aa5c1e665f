#pragma once
// ExchangeBar: one row of the exchange tab of the task reward screen: an exchange quest with what it asks to
// hand in (cards or card fragments) and how much of it the player holds. Each filling checks the stock and
// sets the quest's state (2 ready, 1 short); a tap on the exchange button, enabled only when ready, hands the
// quest in (the screen's, through the list). A cell of the screen's virtual list: filled by replaying its row
// record (updateView with the quest id, then y); its bag holds what a fill shows.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/QuestClaim.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/quest/PrizeFlow.h"

namespace ui {
class BitmapText;
}

namespace view::quest {

class ExchangeBar : public rt::Sprite, public ViewObject {
  RT_CLASS(ExchangeBar, rt::Sprite, "view.quest.ExchangeBar")

 public:
  static std::shared_ptr<ExchangeBar> create();
  static void bindMembers(rt::ClassBuilder<ExchangeBar>& b);
  static constexpr double kWidth = 610, kHeight = 230;
  static constexpr double kNeedX = 130, kNeedY = 110, kNeedScale = 0.65, kNeedGap = 5, kButtonX = 540, kButtonY = 140;

  void fill(int32_t taskId) { updateView(taskId); }
  void updateView(double taskId);
  void removeHandler();
  // The exchange button's part.
  static constexpr std::string_view kExchangePart = "exchange";
  // A tap the list hands over, by the part tapped: a requirement's icon (or its count) shows its card.
  void tapPart(std::string_view part);
  // What a hand-in offers: one record per card, one per fragment stack with the needed count, kind 0 for
  // anything else.
  std::vector<PrizeFlow::HandIn> handIn() const;

  const std::optional<model::QuestInfoModel>& data() const { return data_; }
  bool ready() const { return ready_; }
  const std::vector<model::progression::ExchangeNeed>& needs() const { return needs_; }

 protected:
  ExchangeBar() = default;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void dropNeeds();
  void tapNeed(size_t index);
  // The card type a requirement's icon shows.
  int32_t shownCard(const model::progression::ExchangeNeed& need) const;

  std::optional<model::QuestInfoModel> data_;
  bool ready_ = false;
  std::vector<model::progression::ExchangeNeed> needs_;
  std::vector<std::shared_ptr<rt::DisplayObject>> icons_;
  std::vector<std::shared_ptr<ui::BitmapText>> counts_;
  std::shared_ptr<rt::DisplayObject> background_, cardIcon_;
  std::shared_ptr<rt::Bitmap> picIcon_;
  std::shared_ptr<components::DisplayButton> button_;
  std::shared_ptr<ui::BitmapText> title_, description_, condition_;
};

}  // namespace view::quest
