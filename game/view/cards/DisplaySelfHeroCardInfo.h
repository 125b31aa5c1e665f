#pragma once
// DisplaySelfHeroCardInfo: the two 640-wide pages of one card instance inside the own and friend card
// pop-up. Page 1 (x 0 to 640): the big picture, name and number, description, level, statistics,
// leadership, uniqueness, sect line and the six equipment slots. Page 2 (x 640 to 1280): the four quality
// forms, the normal and big skills, the relation lines, the passive slots and the formation skill. With an
// item list the page shows another player's card (friend mode), without one the player's own.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/view/ViewObject.h"

namespace ui {
class BitmapSprite;
}

namespace view::cards {

class DisplaySelfHeroCardInfo : public rt::Sprite, public ViewObject {
  RT_CLASS(DisplaySelfHeroCardInfo, rt::Sprite, "view.cards.DisplaySelfHeroCardInfo")

 public:
  static std::shared_ptr<DisplaySelfHeroCardInfo> create();
  static constexpr double kPageWidth = 640;

  // What a held slot and an empty slot's shortcut ask of the pop-up.
  std::function<void(uint32_t serverId, const std::optional<std::vector<model::PropsModel>>& items)> showEquip;
  std::function<void()> hideEquip;
  std::function<void()> emptySlotPressed;

  void addText();
  void setInfo(const model::InfoRoleCardModel& card, const model::RoleCardModel& row,
               const std::optional<std::vector<model::PropsModel>>& items);
  void delInfo();

  std::shared_ptr<rt::TextField> text(const std::string& name) const;
  const std::shared_ptr<rt::DisplayObject>& slot(size_t i) const { return slots_[i]; }
  const std::shared_ptr<rt::DisplayObject>& form(size_t i) const { return forms_[i]; }
  const std::vector<std::shared_ptr<rt::DisplayObject>>& passives() const { return passives_; }

 protected:
  DisplaySelfHeroCardInfo() = default;

 private:
  // Slot i's place on page 1.
  static double slotX(size_t i) { return 275 + static_cast<double>(i % 3) * 110; }
  static double slotY(size_t i) { return 35 + static_cast<double>(i / 3) * 115; }
  void build();
  std::shared_ptr<rt::TextField> makeField(const std::string& name, double x, double y, double width,
                                           double height = 32, bool wrap = false);
  void bind(const std::string& field, const std::string& id, const std::vector<rt::Value>& values = {});
  void fillSlots(const model::InfoRoleCardModel& card);
  void emptySlotDown();
  void slotDown(uint32_t id);
  void slotUp();
  void fillSkills(const model::InfoRoleCardModel& card, const model::RoleCardModel& row, const model::ReadModel& read);
  void fillRelations(const model::InfoRoleCardModel& card, const model::RoleCardModel& row,
                     const model::ReadModel& read);
  void fillPassives(const model::InfoRoleCardModel& card, const model::RoleCardModel& row,
                    const model::ReadModel& read);
  std::optional<model::PropsModel> itemOf(uint32_t serverId) const;

  std::map<std::string, std::shared_ptr<rt::TextField>> fields_;
  std::array<std::shared_ptr<rt::DisplayObject>, 6> slots_;
  std::array<rt::Subscription, 6> slotDown_, slotUp_;  // the listeners on the pooled slot icons
  std::array<std::shared_ptr<rt::DisplayObject>, 4> forms_;
  std::array<std::shared_ptr<rt::Bitmap>, 5> sections_;
  std::vector<std::shared_ptr<rt::DisplayObject>> passives_;
  std::shared_ptr<rt::DisplayObject> usageTip_;
  std::shared_ptr<rt::DisplayObject> cardImgObj_;
  std::shared_ptr<ui::BitmapSprite> cardImg_;
  std::optional<std::vector<model::PropsModel>> equips_;
};

}  // namespace view::cards
