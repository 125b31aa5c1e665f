#pragma once
// BiglHeroIcon: the full card art of one card type (item "biglHeroIcon", an IBigCardImage): the big picture
// in the big frame of its quality with the profession sign, the sect badge and the breakthrough badge,
// optionally on its backing and under the fragment overlay, drawn around its origin. Callers mostly show
// its flattened copy (getBitmap). It has its own pool of six; dispose() only resets.

#include <memory>
#include <optional>
#include <string>

#include "frame/factory/PoolOf.h"
#include "game/model/ConfigTables.h"
#include "game/model/read/ReadModel.h"
#include "game/view/cards/CardImages.h"
#include "game/view/cards/IconSprite.h"

namespace view::cards {

// The big picture's data-pack name of a card type ("" when its tables name none), and its path.
std::string bigRolePictureName(const model::ReadModel& tables, int32_t planId);
std::string bigRolePicturePath(const std::string& name);

class BiglHeroIcon : public IconSprite, public IBigCardImage, public frame::PoolOf<BiglHeroIcon, 6> {
  RT_CLASS(BiglHeroIcon, IconSprite, "view.cards.BiglHeroIcon")

 public:
  static std::shared_ptr<BiglHeroIcon> create() { return std::shared_ptr<BiglHeroIcon>(new BiglHeroIcon()); }
  // A picture from the pool, or a new one.
  static std::shared_ptr<BiglHeroIcon> instance();
  static void recover(const std::shared_ptr<BiglHeroIcon>& icon);
  // The reset.
  static void clear(BiglHeroIcon& icon);

  void redraw() override;
  std::shared_ptr<ui::BitmapSprite> getBitmap() override;
  void recover() override;
  void dispose() override;

  const std::optional<model::RoleCardModel>& read() const { return read_; }

 protected:
  BiglHeroIcon() = default;

 private:
  void reset();
  void releaseCopy();

  std::optional<model::RoleCardModel> read_;
  std::string pictureName_;
  Part backing_, frame_, picture_, sp_, vocation_, menpai_, tupo_;
  std::shared_ptr<ui::BitmapSprite> copy_;
};

}  // namespace view::cards
