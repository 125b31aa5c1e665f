#pragma once
// The rows of the lottery screen, one per lottery kind, by the kind's `uitype`: RewardComponent1 (friendship
// and silver draws: title, description with the friendship points, level line), RewardComponent2 (title,
// description, prestige or level line, the kind's picture) and RewardComponent3 (as 2, with up to four
// award previews and the prestige enforced). Each holds one or two priced draw buttons; a press runs the
// checks of its kind and sends the draw, or shows the first refusal.

#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/view/getreward/LotteryLayout.h"

namespace ui {
class BitmapText;
}

namespace view::getreward {

class GetItem;
class GetRewardBtn;

class RewardComponent : public rt::Sprite, public ViewObject {
  RT_CLASS(RewardComponent, rt::Sprite, "view.getreward.RewardComponent")

 public:
  static constexpr double kWidth = 590;
  // The row for a kind, or null for a `uitype` that gets none.
  static std::shared_ptr<RewardComponent> forKind(const Kind& k);

  void removeIcon();
  const Kind& kind() const { return kind_; }
  double rowHeight() const;
  // The truth of the prestige requirement; shows the prestige alert when short (rows of kind 3).
  bool checkShengwang() const;

 protected:
  RewardComponent() = default;
  void build(const Kind& k);

 private:
  void draw(int32_t times);
  void setButtons(bool on);

  Kind kind_;
  std::shared_ptr<rt::Bitmap> bg_, picture_;
  std::shared_ptr<ui::BitmapText> txt1_, txt2_, txt3_, txt4_;
  std::shared_ptr<GetRewardBtn> one_, ten_;
  std::vector<std::shared_ptr<GetItem>> previews_;
};

class RewardComponent1 : public RewardComponent {
  RT_CLASS(RewardComponent1, RewardComponent, "view.getreward.RewardComponent1")
 public:
  static std::shared_ptr<RewardComponent1> create(const Kind& k);
};
class RewardComponent2 : public RewardComponent {
  RT_CLASS(RewardComponent2, RewardComponent, "view.getreward.RewardComponent2")
 public:
  static std::shared_ptr<RewardComponent2> create(const Kind& k);
};
class RewardComponent3 : public RewardComponent {
  RT_CLASS(RewardComponent3, RewardComponent, "view.getreward.RewardComponent3")
 public:
  static std::shared_ptr<RewardComponent3> create(const Kind& k);
};

}  // namespace view::getreward
