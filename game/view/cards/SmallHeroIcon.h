#pragma once
// SmallHeroIcon: the 99-pixel cell of one role card (item "smallHeroIcon"): the head picture in the frame
// of the card's quality, and on request the level or a level-cap mark, the album number, the breakthrough
// badge, the sect badge with the profession sign, the fragment overlay, the name, a count, the locks and
// the add sign of an empty slot. Screens hold it as an ICardImage.

#include <memory>
#include <optional>

#include "game/model/ConfigTables.h"
#include "game/model/info_user.h"
#include "game/view/cards/CardImages.h"
#include "game/view/cards/IconSprite.h"

namespace view::cards {

class SmallHeroIcon : public IconSprite, public ICardImage {
  RT_CLASS(SmallHeroIcon, IconSprite, "view.cards.SmallHeroIcon")

 public:
  static std::shared_ptr<SmallHeroIcon> create() { return std::shared_ptr<SmallHeroIcon>(new SmallHeroIcon()); }

  void redraw() override;
  void clear() override;
  void reSet() override;

  const std::optional<model::RoleCardModel>& row() const { return row_; }

 protected:
  SmallHeroIcon() = default;

 private:
  void releaseAll();
  void drawCell();
  void drawLevelSlot();
  void drawMenpai();
  void placeLevelText(uint32_t lv);
  void placeMark(Part& mark, std::string_view path, std::string_view name);

  std::optional<model::InfoRoleCardModel> card_;
  std::optional<model::RoleCardModel> row_;
  Part bg_, frame_, picture_, lvText_, maxMark_, evolveMark_, tupo_, add_, topLock_, centerLock_, menpai_,
      vocation_, sp_, name_, num_;
};

}  // namespace view::cards
