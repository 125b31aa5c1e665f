/*
 * Shows three album pages side by side on one strip and moves the strip under a fixed mask. A
 * press starts the per-frame following, the release picks a position (1 previous, 2 current, 3
 * next) and starts a slide, and settled() refills the pages around the new current card. Presses
 * are listened for only while the strip is at rest. The base class does all of this through
 * virtual calls, and the two subclasses supply the table, the first id and the page type.
 */
#include "game/view/cards/CardReviewer.h"

#include <cmath>

#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/model/system_temp.h"
#include "frame/g.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/cards/DisplayPropsCard.h"
#include "game/view/cards/DisplaySelfHeroCardContent.h"
#include "ui/language/LanguageManage.h"

namespace view::cards {

namespace {
constexpr double kStripY = 60;
constexpr double kCloseX = 320, kCloseY = 720;
// In the order of pages_ and ids_. The places are 640 apart, which is also how far a turn slides
// the strip.
constexpr double kPlaces[] = {CardReviewer::kPreviousX, CardReviewer::kCurrentX, CardReviewer::kNextX};
}  // namespace

void CardReviewer::moduleInit() {
  buildWindow();
  title_ = kit::field(*this, {.name = "title", .x = 220, .y = 12, .w = 200, .h = 36});
  strip_ = rt::Sprite::create();
  strip_->setName("strip");
  strip_->setY(kStripY);
}

// Runs at each opening and puts back everything that moduleDelStage() resets; title and strip
// themselves are made once in moduleInit().
void CardReviewer::moduleAddStage() {
  mask_ = frame_->getMaskRect();
  if (mask_->parent().get() != this) addChild(mask_);
  // Directly above the frame, so the title and the close button stay on top of the pages.
  addChildAt(strip_, getChildIndex(frame_) + 1);
  strip_->setMask(mask_);
  strip_->setX(0);
  position_ = 2;
  settling_ = false;
  bindText(title_, titleId());
  // Made at each opening: the leaving clears every bitmap text of the viewer, the button's label too.
  shown(btClose_, kit::button(*this, {.name = "close", .x = kCloseX, .y = kCloseY, .text = keys::kTextClose,
                                      .skin = kit::Skin::YELLOW_2, .onTap = tap(&CardReviewer::closeSelf)}));
  current_ = firstId();
  fillPages();
  listenPress(true);
}

// The three slots keep their places and get new contents; page objects are reused and do not move
// between slots. If the current id has no row, all three slots end up empty.
void CardReviewer::fillPages() {
  const auto entry = entryOf(current_);
  std::array<std::optional<Entry>, 3> entries{};
  if (entry) {
    entries[1] = entry;
    // The album number is unsigned, so 0 must not be lowered by one: it would wrap to a huge
    // number.
    if (entry->albumNo > 0) entries[0] = entryAt(entry->albumNo - 1);
    entries[2] = entryAt(entry->albumNo + 1);
  }
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (!entries[i]) {
      // A slot without an entry gives up its page. The null pointer is what later tells the drag
      // code that this side is an end.
      if (pages_[i]) disposePage(pages_[i]);
      pages_[i].reset();
      ids_[i] = 0;
      continue;
    }
    if (!pages_[i]) pages_[i] = makePage();
    ids_[i] = entries[i]->planId;
    pages_[i]->setX(kPlaces[i]);
    pages_[i]->setY(0);
    fillPage(pages_[i], ids_[i]);
    strip_->addChild(pages_[i]);
  }
}

void CardReviewer::onPress(rt::Event&) {
  if (settling_) return;
  pressPointerX_ = pointerX();
  pressStripX_ = strip_->x();
  // The start values above must be set first, as each frame computes the strip's place from them
  // and not from the previous frame.
  follow(true);
  listenRelease(true);
}

void CardReviewer::onFollow() {
  const int32_t x =
      model::cards::reviewerFollowX(pressStripX_, pressPointerX_, pointerX(), pages_[0] != nullptr, pages_[2] != nullptr);
  // Leaves the strip alone while the pointer rests.
  if (x != std::floor(strip_->x())) strip_->setX(x);
}

void CardReviewer::onRelease(rt::Event& e) {
  follow(false);
  // One last step, so that the decision below uses the pointer's place at the release and not that
  // of the last frame.
  onFollow();
  position_ = model::cards::reviewerPositionAfterRelease(strip_->x(), pages_[0] != nullptr, pages_[2] != nullptr);
  const bool changed = position_ != 2;
  // ids_[2] is 0 without a next page, so this relies on the rule above not answering 3 in that
  // case.
  if (position_ == 3) current_ = ids_[2];
  if (position_ == 1) current_ = ids_[0];
  // Keeps a release that turned the page from also reaching the controls beneath the pointer.
  if (changed) e.stopPropagation();
  listenPress(false);
  listenRelease(false);
  settling_ = true;
  rt::TweenVars vars;
  // For the next page the strip goes to -640, which brings the page at 650 to 10, the current
  // place. With no turn it slides back to 0.
  vars.set("x", position_ == 3 ? -640 : position_ == 1 ? 640 : 0);
  vars.ease = rt::Ease::quintOut();
  vars.onComplete = tap(&CardReviewer::settled, changed);
  frame::g::tweens().to(strip_, kSettleSeconds, std::move(vars));
}

void CardReviewer::settled(bool changed) {
  settling_ = false;
  if (changed) {
    // Refilling and resetting the strip belong together: the new card moves from slot 3 at 650 to
    // slot 2 at 10 while the strip jumps from -640 to 0, so it stays at 10 on screen.
    fillPages();
    strip_->setX(0);
    position_ = 2;
  }
  listenPress(true);
}

void CardReviewer::moduleDelStage() {
  listenPress(false);
  listenRelease(false);
  follow(false);
  // A slide still running would otherwise call settled() after the closing and listen for presses
  // again.
  frame::g::tweens().killTweensOf(strip_);
  settling_ = false;
  if (strip_->parent()) removeChild(strip_);
  // Pages leave the strip before they are disposed; the next opening makes new ones.
  strip_->removeChildren();
  position_ = 2;
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i]) disposePage(pages_[i]);
    pages_[i].reset();
    ids_[i] = 0;
  }
  ui::language().bitmapFieldClear(sharedAs(this));
}

// ---- role cards ----

std::optional<CardReviewer::Entry> RoleCardReviewer::entryOf(int32_t planId) const {
  auto read = services().read();
  auto row = read ? read->cardRole().getItem("card_id", rt::Value(planId)) : std::nullopt;
  if (!row) return std::nullopt;
  return Entry{static_cast<int32_t>(row->card_id()), row->Ctujianno()};
}

std::optional<CardReviewer::Entry> RoleCardReviewer::entryAt(uint32_t albumNo) const {
  auto read = services().read();
  if (!read) return std::nullopt;
  // fillPages() has already moved the number by one, hence the 0.
  auto r = model::cards::cardAlbumNeighbour(read->cardRole(), albumNo, 0);
  if (!r) return std::nullopt;
  return Entry{static_cast<int32_t>(r->card_id()), r->Ctujianno()};
}

int32_t RoleCardReviewer::firstId() const {
  return static_cast<int32_t>(services().settings().asTemp().DisplayBigHeroCardId());
}

std::shared_ptr<rt::DisplayObject> RoleCardReviewer::makePage() { return DisplaySelfHeroCardContent::create(); }

void RoleCardReviewer::fillPage(const std::shared_ptr<rt::DisplayObject>& page, int32_t planId) {
  // A page of another type is ignored without a message.
  if (auto face = std::dynamic_pointer_cast<DisplaySelfHeroCardContent>(page)) face->setInfo(planId);
}

void RoleCardReviewer::disposePage(const std::shared_ptr<rt::DisplayObject>& page) {
  if (auto face = std::dynamic_pointer_cast<DisplaySelfHeroCardContent>(page)) face->dispose();
}

// ---- equipment ----

std::optional<CardReviewer::Entry> EquipCardReviewer::entryOf(int32_t planId) const {
  auto read = services().read();
  auto row = read ? read->cardEquip().getItem("Id", rt::Value(planId)) : std::nullopt;
  if (!row) return std::nullopt;
  return Entry{static_cast<int32_t>(row->Id()), row->tujianno()};
}

std::optional<CardReviewer::Entry> EquipCardReviewer::entryAt(uint32_t albumNo) const {
  auto read = services().read();
  if (!read) return std::nullopt;
  auto r = model::cards::equipAlbumNeighbour(read->cardEquip(), albumNo, 0);
  if (!r) return std::nullopt;
  return Entry{static_cast<int32_t>(r->Id()), r->tujianno()};
}

int32_t EquipCardReviewer::firstId() const {
  // Used as a plan id in spite of its name: entryOf() looks it up in the Id column.
  return static_cast<int32_t>(services().settings().asTemp().DisplayBigEquipServerId());
}

std::shared_ptr<rt::DisplayObject> EquipCardReviewer::makePage() { return PropsCardsContent::create(); }

void EquipCardReviewer::fillPage(const std::shared_ptr<rt::DisplayObject>& page, int32_t planId) {
  if (auto body = std::dynamic_pointer_cast<PropsCardsContent>(page)) body->setInfo(planId);
}

void EquipCardReviewer::disposePage(const std::shared_ptr<rt::DisplayObject>& page) {
  if (auto body = std::dynamic_pointer_cast<PropsCardsContent>(page)) body->dispose();
}

}  // namespace view::cards
