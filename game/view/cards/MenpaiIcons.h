#pragma once
// The sect emblems: SmallMenpaiIcon (item "smallMenpaiIcon", an IMenpaiImage), the sect badge in the
// 99-pixel cell of a quality's frame with an optional lock; BigMenpaiIcon (item "bigMenpaiIcon", an
// IBigMenpaiIcon), the enlarged badge in the big card frame, drawn around its origin.

#include <memory>

#include "game/view/cards/CardImages.h"
#include "game/view/cards/IconSprite.h"

namespace view::cards {

class SmallMenpaiIcon : public IconSprite, public IMenpaiImage {
  RT_CLASS(SmallMenpaiIcon, IconSprite, "view.cards.SmallMenpaiIcon")

 public:
  static std::shared_ptr<SmallMenpaiIcon> create() { return std::shared_ptr<SmallMenpaiIcon>(new SmallMenpaiIcon()); }
  void redraw() override;
  void clear() override;
  void reSet() override;

 protected:
  SmallMenpaiIcon() = default;

 private:
  Part bg_, frame_, badge_, lock_;
};

class BigMenpaiIcon : public IconSprite, public IBigMenpaiIcon {
  RT_CLASS(BigMenpaiIcon, IconSprite, "view.cards.BigMenpaiIcon")

 public:
  static std::shared_ptr<BigMenpaiIcon> create() { return std::shared_ptr<BigMenpaiIcon>(new BigMenpaiIcon()); }
  void redraw() override;
  void clear() override;
  void reSet() override;

 protected:
  BigMenpaiIcon() = default;

 private:
  Part frame_, badge_;
};

// Sects 1 to 12 have a badge.
bool hasSectBadge(uint32_t menpai);

}  // namespace view::cards
