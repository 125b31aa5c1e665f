#pragma once
// The card reviewers: swipe viewers of the album. RoleCardReviewer (item "view_roleCardReviewer") pages
// through card faces by album number, EquipCardReviewer (item "view_equipCardReviewer") through equipment
// bodies. The strip follows the finger, lags at an end of the album, and settles with a 0.3 s slide; a
// drag of more than 100 turns to the neighbour on that side.

#include <array>
#include <memory>
#include <optional>

#include "engine/display/Sprite.h"
#include "game/view/cards/CardWindow.h"

namespace view::cards {

class CardReviewer : public CardWindow {
  RT_CLASS(CardReviewer, CardWindow, "view.cards.CardReviewer")

 public:
  static constexpr double kHeight = 770;
  static constexpr double kCurrentX = 10, kPreviousX = -630, kNextX = 650;
  static constexpr double kSettleSeconds = 0.3;

  // The pages: previous, current and next; null where the album has none.
  std::shared_ptr<rt::DisplayObject> page(int index) const { return pages_[static_cast<size_t>(index)]; }
  int32_t position() const { return position_; }

 protected:
  CardReviewer() : CardWindow(kHeight, kHeight) {}

  struct Entry {
    int32_t planId;
    uint32_t albumNo;
  };
  // The row of a plan id when it stands in the album; the first row with that album number otherwise.
  virtual std::optional<Entry> entryOf(int32_t planId) const = 0;
  virtual std::optional<Entry> entryAt(uint32_t albumNo) const = 0;
  virtual int32_t firstId() const = 0;
  virtual std::string titleId() const = 0;
  virtual std::shared_ptr<rt::DisplayObject> makePage() = 0;
  virtual void fillPage(const std::shared_ptr<rt::DisplayObject>& page, int32_t planId) = 0;
  virtual void disposePage(const std::shared_ptr<rt::DisplayObject>& page) = 0;

  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;
  void onPress(rt::Event& e) override;
  void onRelease(rt::Event& e) override;
  void onFollow() override;

 private:
  void fillPages();
  void settled(bool changed);

  std::array<std::shared_ptr<rt::DisplayObject>, 3> pages_;
  std::array<int32_t, 3> ids_{};
  int32_t current_ = 0;
  int32_t position_ = 2;
  bool settling_ = false;
  double pressPointerX_ = 0, pressStripX_ = 0;
  std::shared_ptr<rt::Sprite> strip_;
  std::shared_ptr<rt::DisplayObject> mask_;
  std::shared_ptr<rt::TextField> title_;
  std::shared_ptr<components::DisplayButton> btClose_;
};

class RoleCardReviewer : public CardReviewer {
  RT_CLASS(RoleCardReviewer, CardReviewer, "view.cards.RoleCardReviewer")

 public:
  static std::shared_ptr<RoleCardReviewer> create() { return std::shared_ptr<RoleCardReviewer>(new RoleCardReviewer()); }

 protected:
  RoleCardReviewer() = default;
  std::optional<Entry> entryOf(int32_t planId) const override;
  std::optional<Entry> entryAt(uint32_t albumNo) const override;
  int32_t firstId() const override;
  std::string titleId() const override { return "GZH00021"; }
  std::shared_ptr<rt::DisplayObject> makePage() override;
  void fillPage(const std::shared_ptr<rt::DisplayObject>& page, int32_t planId) override;
  void disposePage(const std::shared_ptr<rt::DisplayObject>& page) override;
};

class EquipCardReviewer : public CardReviewer {
  RT_CLASS(EquipCardReviewer, CardReviewer, "view.cards.EquipCardReviewer")

 public:
  static std::shared_ptr<EquipCardReviewer> create() { return std::shared_ptr<EquipCardReviewer>(new EquipCardReviewer()); }

 protected:
  EquipCardReviewer() = default;
  std::optional<Entry> entryOf(int32_t planId) const override;
  std::optional<Entry> entryAt(uint32_t albumNo) const override;
  int32_t firstId() const override;
  std::string titleId() const override { return "GLSTI0001"; }
  std::shared_ptr<rt::DisplayObject> makePage() override;
  void fillPage(const std::shared_ptr<rt::DisplayObject>& page, int32_t planId) override;
  void disposePage(const std::shared_ptr<rt::DisplayObject>& page) override;
};

}  // namespace view::cards
