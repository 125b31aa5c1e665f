#include "game/view/game/GameFormation.h"

// What the battle's first frames would make, made while the formation stands, a piece a frame: the battle's
// background, its sounds and movies, the counters, the floating numbers' fonts and glyphs, and each card's
// picture at its size and bar, handed to the battle when it starts.

#include <algorithm>

#include "game/view/ScreenServices.h"
#include "game/view/game/CardBlood.h"
#include "game/view/game/GameHome.h"
#include "game/view/game/GameKeys.h"
#include "game/view/game/GameStage.h"
#include "game/view/game/MoveCard.h"
#include "game/view/game/PlayGameStart.h"
#include "game/view/game/WarCard.h"

namespace view::game {

namespace {

// The steps of prepareNext before the floating numbers' fonts.
constexpr int kPiecesAhead = 11;
// The floating numbers' glyphs drawn a step, once all that the battle's first frame would take is made.
constexpr size_t kGlyphsAStep = 3;

}  // namespace

void GameFormation::prepareBattle(bool all) {
  // Once a fight is asked for, any frame may be the battle's first: what that frame would make is made at
  // once, and the rest is left to the battle, which draws it over its opening.
  if (fetching_ && firstFramePrepared()) return;
  do {
    if (!prepareNext()) return;
  } while (all && !firstFramePrepared());
  if (!fetching_) after(1, [this] { prepareBattle(false); });
}

bool GameFormation::firstFramePrepared() const {
  return aheadStep_ > kPiecesAhead + static_cast<int>(GameHome::kGlyphFormats + bigIcons_.size());
}

bool GameFormation::prepareNext() {
  const int step = aheadStep_++;
  switch (step) {
    case 0: {
      if (!aheadPicture_.empty()) return true;  // decoded since the screen stood
      bool missing = false;
      const auto bg = GameHome::battleBackground(missing);
      if (!bg) return true;
      const std::string path = GameStage::bgPath(*bg);
      // The soft holder keeps it decoded for the battle's stage.
      aheadBitmap_ = services().findPicture(path);
      if (aheadBitmap_) {
        aheadPicture_ = path;
        aheadBg_ = *bg;
      }
      return true;
    }
    case 1:
      if (aheadBitmap_) GameStage::prepareBg(aheadBg_, aheadBitmap_);
      aheadBitmap_.reset();
      return true;
    case 2:
      services().prefetchSound(keys::kWarMusic);
      return true;
    case 3:
      services().prefetchUrlSound(keys::kRushSound);
      return true;
    // The opening's light and the wave banner's movies, held for the battle's screen.
    case 4:
      GameStage::holdAhead(services().findPicture(keys::kOpeningLight));
      return true;
    case 5:
      GameStage::holdAhead(services().bitmapMovie(battle::PlayGameStart::kSideMovie));
      return true;
    case 6:
      GameStage::holdAhead(services().bitmapMovie(battle::PlayGameStart::kBurstMovie));
      return true;
    // The pictures the battle's screen builds itself of as it opens: the slot markers and the drop counters'
    // icons, decoded here rather than in its opening frame.
    case 7:
      GameStage::holdAhead(services().findPicture(keys::kSlotMarkerArt));
      return true;
    case 8:
      GameStage::holdAhead(services().findPicture(keys::kDropCardIcon));
      return true;
    case 9:
      GameStage::holdAhead(services().findPicture(keys::kBoxIcon));
      return true;
    case 10:
      GameHome::prepareCounters();
      return true;
    default: {
      // The floating numbers' fonts, read once by their first glyph; then the cards, one a step, the
      // opponents' bars as they stand at the start (full, no rage), and the numbers' glyphs.
      const auto piece = static_cast<size_t>(step - kPiecesAhead);
      if (piece < GameHome::kGlyphFormats) {
        GameHome::prepareGlyphs(piece);
        return true;
      }
      const size_t card = piece - GameHome::kGlyphFormats;
      if (card < bigIcons_.size()) {
        prepareCard(card);
        return true;
      }
      if (card == bigIcons_.size()) {
        CardBlood::prepare(WarCard::kBarWidth, 1, 1, 0);
        CardBlood::prepare(WarCard::kBossBarWidth, 1, 1, 0);
        return true;
      }
      // Last, the glyphs the battle would draw over its first frames.
      const size_t glyph = (card - bigIcons_.size() - 1) * kGlyphsAStep;
      if (glyph >= GameHome::glyphCount()) return false;
      for (size_t g = glyph; g < std::min(glyph + kGlyphsAStep, GameHome::glyphCount()); ++g) GameHome::prepareGlyph(g);
      return true;
    }
  }
}

void GameFormation::prepareCard(size_t k) {
  const auto& card = bigIcons_[k];
  if (!card->info() || !card->card()) return;
  sizedPictures_[k] = {.planId = card->info()->planId(), .picture = WarCard::sizedPicture(*card->card())};
  // An own card starts the battle (or enters it from the bench) at its full HP and its starting rage.
  if (card->serverId > 0) {
    const auto hp = static_cast<int64_t>(card->info()->health());
    CardBlood::prepare(WarCard::kBarWidth, hp, hp, services().startRage(static_cast<uint32_t>(card->serverId)));
  }
}

void GameFormation::handOverCards() {
  for (size_t k = 0; k < bigIcons_.size(); ++k) {
    const auto& card = bigIcons_[k];
    if (!card->info() || !card->card()) continue;
    const uint32_t planId = card->info()->planId();
    const auto& sized = sizedPictures_[k];
    const bool current = sized.picture && sized.planId == planId;
    auto picture = card->handOver();
    WarCard::keepAhead({.planId = planId,
                        .icon = std::move(picture.icon),
                        .card = std::move(picture.card),
                        .picture = current ? sized.picture : nullptr});
  }
  sizedPictures_ = {};
}

}  // namespace view::game
