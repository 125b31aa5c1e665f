#pragma once
// DisplaySelfHeroCardContent: the face of one card type by plan id: the big picture (its flattened copy),
// the name with the album number, the description, the sect line and the normal and big skills. The card
// reviewer pages through faces; the plan-id pop-up shows one.

#include <array>
#include <memory>
#include <optional>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/model/ConfigTables.h"

namespace ui {
class BitmapSprite;
}

namespace view::cards {

class DisplaySelfHeroCardContent : public rt::Sprite {
  RT_CLASS(DisplaySelfHeroCardContent, rt::Sprite, "view.cards.DisplaySelfHeroCardContent")

 public:
  static std::shared_ptr<DisplaySelfHeroCardContent> create() {
    return std::shared_ptr<DisplaySelfHeroCardContent>(new DisplaySelfHeroCardContent());
  }

  // Shows the card; a plan id without a row leaves what was shown. False then.
  bool setInfo(int32_t planId, bool isSp = false);
  void dispose();
  // The album number is emptied for 0 (the plan-id pop-up) instead of shown with 0 (the reviewer).
  bool hideZeroNumber = false;

  const std::optional<model::RoleCardModel>& read() const { return read_; }
  const std::shared_ptr<rt::DisplayObject>& picture() const { return cardImgObj_; }
  std::shared_ptr<rt::TextField> text(std::string_view name) const;

  static constexpr double kPictureX = 160, kPictureY = 230;

 protected:
  DisplaySelfHeroCardContent() = default;

 private:
  void makeFields();
  void makeBackgrounds();

  std::optional<model::RoleCardModel> read_;
  std::shared_ptr<rt::TextField> txtName_, NOTxt_, txtDesc_, detailTxt_, txtnormalSkill_, txtbigSkill_,
      txtSkillName1_, txtSkillDesc1_, txtSkillName2_, txtSkillDesc2_;
  std::array<std::shared_ptr<rt::Bitmap>, 3> backgrounds_;
  std::shared_ptr<rt::DisplayObject> cardImgObj_;
  std::shared_ptr<ui::BitmapSprite> cardImg_;
};

}  // namespace view::cards
