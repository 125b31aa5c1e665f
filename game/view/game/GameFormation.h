#pragma once
// GameFormation: the formation screen (item "view_gameFormation"), the last stop before every fight. It shows
// the line-up on six grid positions and three bench positions with the assist card of a campaign fight and
// the formation skills of the leader and the assist, lets the player rearrange the cards (MoveCard), and
// launches the fight of InfoModel.FightType through that type's battle fetcher. When the fetcher reports the
// battle fetched, the screen closes and opens the battle screen; when it fails, or the screen leaves without
// a battle, the in-battle flag is cleared.
//
// Built once (isOnly) and re-armed at every opening; the ring, the floor, the bench icons and the skill texts
// are made at each opening and given back when the window closes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "game/view/BgViewSprite.h"

namespace ui {
class BitmapText;
}
namespace view::components {
class DisplayButton;
}

namespace view::game {

class MoveCard;

class GameFormation : public BgViewSprite {
  RT_CLASS(GameFormation, BgViewSprite, "view.game.GameFormation")

 public:
  static std::shared_ptr<GameFormation> create() { return std::shared_ptr<GameFormation>(new GameFormation()); }
  ~GameFormation() override;

  // Places all nine cards from the line-up, the war team and the assist.
  void userDataToCard();
  // The drop rules for card `c` dropped on position `t`, then the redraw.
  void moveTo(MoveCard& c, uint32_t t);
  // The first card standing at a position, or null.
  std::shared_ptr<MoveCard> getSizeCard(uint32_t position) const;
  // The bench gate: the bench switch and the player's level.
  bool hastb() const;
  bool hasTB() const;

  // The parts the cards use.
  void showLevel(uint32_t position, std::optional<uint32_t> level);
  void showFrame(uint32_t position, bool on);
  // Bench icon 1 to 3 and the card server id it stands for.
  void setBenchServerId(uint32_t icon, int32_t serverId);
  int32_t benchServerId(uint32_t icon) const { return benchIds_[icon - 1]; }

  const std::shared_ptr<MoveCard>& bigIcon(uint32_t k) const { return bigIcons_[k - 1]; }
  const std::shared_ptr<rt::DisplayObject>& benchIcon(uint32_t icon) const { return benchIcons_[icon - 1]; }

  // The module a return leads to.
  std::string returnModule() const;

 protected:
  GameFormation();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void makeBenchIcons();
  void dropBenchIcons();
  void drawSkillTexts();
  void clearSkillTexts();
  void onBenchPress(uint32_t icon);
  void startFetch(const char* key, bool closeGuide);
  void onFetched();
  void fetchFailed();
  // The fight's launch and the return, as the buttons run them.
  void launch();
  void goBack();
  // The paid duel, the confirm of the arena cool-down prompt.
  void paidDuel();
  void turnRing();
  bool campaignTests(uint32_t gateId);

  std::array<std::shared_ptr<MoveCard>, 9> bigIcons_;
  std::array<std::shared_ptr<rt::DisplayObject>, 6> frames_;
  std::array<std::shared_ptr<ui::BitmapText>, 6> levels_;
  std::array<std::shared_ptr<rt::Shape>, 6> levelPlates_;  // under the labels
  std::array<std::shared_ptr<rt::DisplayObject>, 3> benchIcons_;
  std::array<int32_t, 3> benchIds_ = {0, 0, 0};
  std::vector<std::shared_ptr<ui::BitmapText>> skillTexts_;
  std::shared_ptr<components::DisplayButton> start_;
  std::shared_ptr<components::DisplayButton> return_;
  // What the battle's first frames would make (its background decoded and doubled, its sounds read, the
  // opening's light, the wave banner's movies, the floating numbers' fonts, the cards' pictures at the battle
  // card's size and their full bars, the numbers' glyphs), a piece a frame once the screen has stood a
  // moment; `all` (the fight asked for) makes at once what is left of what the battle's first frame would
  // make, and leaves the rest to the battle.
  void prepareBattle(bool all);
  bool prepareNext();  // false once nothing is left
  // Whether all that the battle's first frame would make is made (the glyphs the battle draws over its
  // first frames, when they are not there yet, come after).
  bool firstFramePrepared() const;
  std::shared_ptr<ui::BitmapText> title_;
  std::shared_ptr<rt::Bitmap> leaderEmblem_;
  std::shared_ptr<rt::Bitmap> assistEmblem_;
  std::shared_ptr<rt::Sprite> ring_;
  std::shared_ptr<rt::Bitmap> floor_;
  bool assistFound_ = false;
  bool fetching_ = false;
  bool battleReady_ = false;
  // The battle's background, decoded (and doubled, and the opening's sounds read) while the formation
  // stands so the battle's first frame does not; released when the player leaves without a battle.
  std::string aheadPicture_;
  std::shared_ptr<rt::BitmapData> aheadBitmap_;  // between its decoding and its doubling
  int32_t aheadBg_ = 0;
  int aheadStep_ = 0;
  // Card k's picture drawn at the battle card's size, and the card type it shows (redrawn after a drop,
  // a card keeps its type and its pixels).
  struct SizedPicture {
    uint32_t planId = 0;
    std::shared_ptr<rt::Bitmap> picture;
  };
  std::array<SizedPicture, 9> sizedPictures_;
  void prepareCard(size_t k);
  // Gives the cards' pictures to the battle's cards: the battle shows the cards this screen shows, the
  // bench's as they enter.
  void handOverCards();
  // Last: they end first.
  std::array<rt::Subscription, 3> benchPress_;
};

}  // namespace view::game
