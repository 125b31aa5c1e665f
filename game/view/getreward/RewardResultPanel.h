#pragma once
// RewardResultPanel: what the one-draw and ten-draw result screens share: the award read from the scratch
// record, the dark layer, the movies played once at 12 frames per second, the big cards and fragment icons
// taken from and given back to their pools, the currency line, the draw-again bar and the taps that open
// a revealed entry's detail pop-up. Each screen plays its own reveal on top.
//
// The sequence starts on an activation while the screen is operating; starting clears the flag, so the
// stage's repeated activations never restart a running reveal. Taps are handled only once it has ended.

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "game/view/ViewSprite.h"
#include "game/view/getreward/LotteryLayout.h"

namespace ui {
class BitmapMovie;
class BitmapText;
}  // namespace ui

namespace view::getreward {

class MoreButtonGroup;

class RewardResultPanel : public ViewSprite {
  RT_CLASS(RewardResultPanel, ViewSprite, "view.getreward.RewardResultPanel")

 public:
  struct Shown {
    Entry entry;
    std::shared_ptr<rt::DisplayObject> display;
    bool big = false;   ///< a big card (else a small fragment icon)
    bool role = false;  ///< of the role-card family (else the equipment family)
    int32_t makes = 0;  ///< for a fragment: what it composes into (its compose row's `Cardid`)
  };

  // The award as the handler left it in ChouJiangResult.
  static std::vector<Entry> readAward();

  bool revealed() const { return revealed_; }
  const std::vector<Shown>& bigCards() const { return bigCards_; }
  const std::vector<Shown>& fragments() const { return fragments_; }

 protected:
  RewardResultPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

  // The screen's reveal of the award; it ends with finish().
  virtual void play(const std::vector<Entry>& award) = 0;
  virtual void clearOwn() {}
  // The item of the other result screen, closed when this one opens.
  virtual std::string_view otherItem() const = 0;

  // Plays a movie of the data pack once at (x, y), then runs `next` (at once without the movie).
  void playOnce(std::shared_ptr<ui::BitmapMovie>& slot, std::string_view path, double x, double y, double rotation,
                std::function<void()> next);
  void dropMovie(std::shared_ptr<ui::BitmapMovie>& movie);
  // A big card (role or equipment-style) of an entry, not yet on screen.
  Shown makeBig(const Entry& e);
  // The small fragment icon of an entry, or nothing without a compose row.
  std::optional<Shown> makeFragment(const Entry& e);
  void showCurrencies(const std::vector<Entry>& award, double y);
  // Shows the draw-again bar and starts handling taps.
  void finish();

  std::vector<Shown> bigCards_, fragments_;
  std::shared_ptr<ui::BitmapMovie> movieA_, movieB_;

 private:
  void clear();
  void onCardTap(const rt::Value& event);
  void onTap(const std::shared_ptr<rt::DisplayObject>& target);
  void give(Shown& s);

  bool revealed_ = false;
  std::shared_ptr<rt::Shape> dark_;
  std::shared_ptr<MoreButtonGroup> bar_;
  std::shared_ptr<ui::BitmapText> currency_;
  std::vector<rt::Function> taps_;
};

}  // namespace view::getreward
