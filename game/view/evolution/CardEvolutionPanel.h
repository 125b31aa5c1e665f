#pragma once
// CardEvolutionPanel: what the two evolution windows share ("view_roleCardEvolutionPanel" and
// "view_equipCardEvolutionPanel"): the main thing and its target side by side, the recipe's five material
// slots (filled automatically or through the picker), the cost line, the confirm button with its checks,
// the request, the animation of a success and the done state with its plus sign. The kinds
// (RoleCardEvolutionPanel, EquipCardEvolutionPanel) give what differs: where the main thing is found, its
// big pictures, the value rows of the preview, the request and its record, and the layout numbers.
//
// The window moves through editing, requesting, evolving (the animation) and done. A success is applied to
// the player's state when the reply comes (EvolutionResults), whatever becomes of the window; the window only
// plays it while it is shown. A press on the confirm button while the evolution is not ready says why.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Subscription.h"
#include "game/model/rules/Evolution.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/evolution/EvolutionResults.h"
#include "game/view/evolution/Plus.h"
#include "ui/display/BitmapMovie.h"

namespace ui {
class BitmapText;
}

namespace view::evolution {

class CardEvolutionPanel : public BgViewSprite {
  RT_CLASS(CardEvolutionPanel, BgViewSprite, "view.evolution.CardEvolutionPanel")

 public:
  ~CardEvolutionPanel() override;

  enum class State { Editing, Requesting, Evolving, Done };

  // Press areas, in the window's coordinates; the slot row's top follows the stage height.
  static constexpr double kMainX = 50, kMainW = 190, kMainH = 240;
  static constexpr double kSlotX = 60, kSlotDX = 105, kSlotW = 520, kSlotH = 100;

  uint32_t serverId() const { return serverId_; }
  int32_t planId() const { return planId_; }
  State state() const { return state_; }
  bool clickable() const { return clickable_; }
  bool playing() const { return playing_; }
  const std::vector<model::rules::MaterialInfo>& slots() const { return slots_; }
  const std::vector<uint32_t>& consumption() const { return consumption_; }
  int64_t previewLevel() const { return previewLevel_; }
  int ghostsShown() const { return ghosts_; }

 protected:
  // What a kind of window differs in, besides its hooks.
  struct Kind {
    double mainY;                 // the top of the main area and of both pictures
    double growScale;             // the main picture's swell before the ghosts
    double ghostSeconds;          // one ghost's flight
    std::string_view title, tailMovie, shineMovie, picker;
    bool noTeamSort;              // role candidates by quality with no line-up key
  };
  // The recipe of the main thing as the window reads it.
  struct Recipe {
    std::vector<model::cards::RecipeSlot> slots;
    int64_t level = 0, tael = 0, honour = 0, prestige = 0;
  };
  explicit CardEvolutionPanel(Kind kind);

  // Loads the main thing `id` (planId_, targetType_, inMainLineUp_); false when it, its row, its recipe or
  // the target's row is missing.
  virtual bool load(uint32_t id) = 0;
  virtual std::optional<Recipe> recipe() const = 0;
  virtual uint32_t mainLevel() const = 0;
  // The big picture of `planId` in `slot`, made on first use; plan 0 is the blank picture of the done state.
  virtual void bigIcon(std::shared_ptr<rt::DisplayObject>& slot, int32_t planId) = 0;
  virtual void disposeBig(const std::shared_ptr<rt::DisplayObject>& picture) = 0;
  // Labels made once per showing, the value rows and the hint of the preview (previewLevel_ set).
  virtual void drawLabels() = 0;
  virtual void drawPreview() = 0;
  // Lets go of the text slots of its own when the showing ends (their texts went back to the pool).
  virtual void forgetTexts() {}
  // The current-value column of the done state.
  virtual void blankCurrentValues();
  // Whether the evolution asks about the line-up's leadership first.
  virtual bool overLead() const { return false; }
  // The request for `pending`, or under the offline switch the record made up and applied.
  virtual void evolve(const std::shared_ptr<PendingEvolution>& pending) = 0;
  // The jump to this thing's strengthening window.
  virtual void doJump() = 0;

  // A bitmap text of the screen, dropped when the screen leaves; an empty id takes it off.
  void text(std::shared_ptr<ui::BitmapText>& slot, std::string_view name, double x, double y, std::string_view id,
            std::vector<rt::Value> values, bool centred = false);
  // The value row `i`: its current and its previewed value.
  void valueRow(size_t i, std::string_view oldId, std::vector<rt::Value> oldValues, std::vector<rt::Value> newValues);
  // The row's label, made for this showing.
  void rowLabel(size_t i, std::string_view name, std::string_view id);
  static double rowY(size_t i);
  // The reply, after EvolutionResults has applied it: the animation, while the window still shows this one.
  void played();
  // A failure: the confirm button again, except after a reply of another id, when the login window stands
  // over the screen and it stays locked.
  void socketBug(const handle::RequestFault& fault);
  bool ready() const;

  static constexpr double kLabelX = 60, kOldX = 200, kNewX = 420, kCentreX = 320, kHintY = 385;

  uint32_t serverId_ = 0;
  int32_t planId_ = 0, targetType_ = 0;
  bool inMainLineUp_ = false;
  int64_t previewLevel_ = 0;
  std::vector<std::shared_ptr<ui::BitmapText>> olds_, news_, labels_;

 private:
  static double slotRowTop(double stageHeight);
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

  bool setServerId(uint32_t id);
  void setMaterial();
  void clearMaterialIcons();
  void drawMaterial(size_t index, const model::rules::SlotCount& count);
  void drawEmpty(size_t position);
  void placeBig(std::shared_ptr<rt::DisplayObject>& slot, int32_t planId, double x);
  void setTempMainCard();
  void onMouse(const rt::Value& event);
  void openTips(const model::rules::MaterialInfo& slot);
  void doOK();
  void whyNotReady();
  void okOverLeadFun();
  void cancelOverLeadFun();
  void evolveRequest();
  void playEffect();
  void grown();
  void playNext(int step);
  void shineEnded();
  void updateMainCardInfo();
  void addPlus();
  void removePlus();
  void doReturn();
  void releaseMovies();

  Kind kind_;
  State state_ = State::Editing;
  bool clickable_ = true, playing_ = false;
  double slotTop_ = 0;
  std::vector<model::rules::MaterialInfo> slots_;
  std::vector<uint32_t> consumption_;
  std::shared_ptr<PendingEvolution> pending_;
  rt::Value protectAlert_, leadAlert_;
  int ghosts_ = 0;
  double bigFit_ = 1;  // the scale that fits the big pictures in their areas

  std::shared_ptr<components::DisplayButton> confirm_;
  std::shared_ptr<rt::DisplayObject> big_, target_, ghost_;
  std::shared_ptr<rt::Bitmap> boxOld_, boxNew_;
  std::shared_ptr<ui::BitmapMovie> arrow_, tail_, shine_;
  std::shared_ptr<Plus> plus_;
  struct SlotPicture {
    int kind = 0;  // 1 card, 2 equipment, 3 sect
    std::shared_ptr<rt::DisplayObject> icon;
  };
  std::vector<SlotPicture> slotIcons_;
  Showing counts_;  // the materials' counts, redrawn with the slots
  std::shared_ptr<rt::Sprite> covers_;
  std::shared_ptr<ui::BitmapText> costLabel_, cost_;
  Showing costIcons_;
  rt::Subscription tween_;
};

}  // namespace view::evolution
