#pragma once
// RoleCardEvolutionPanel: the window "view_roleCardEvolutionPanel" that evolves one owned role card into
// the type its recipe names. It shows the card, the recipe's five material slots (filled automatically or
// through the picker), the cost, the hint and a preview of the evolved card; confirm checks protection and
// leadership and sends the evolution. The window moves through editing, requesting, evolving (the
// animation) and done; the model update of a success runs exactly once (EvolutionResults).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Value.h"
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

class RoleCardEvolutionPanel : public BgViewSprite {
  RT_CLASS(RoleCardEvolutionPanel, BgViewSprite, "view.evolution.RoleCardEvolutionPanel")

 public:
  static std::shared_ptr<RoleCardEvolutionPanel> create() {
    return std::shared_ptr<RoleCardEvolutionPanel>(new RoleCardEvolutionPanel());
  }
  ~RoleCardEvolutionPanel() override;

  enum class State { Editing, Requesting, Evolving, Done };

  // Press areas, in the window's coordinates; the slot row's top follows the stage height.
  static constexpr double kMainX = 50, kMainY = 135, kMainW = 190, kMainH = 240;
  static constexpr double kSlotX = 60, kSlotDX = 105, kSlotW = 520, kSlotH = 100;
  static double slotRowTop(double stageHeight);

  uint32_t serverId() const { return serverId_; }
  int32_t planId() const { return planId_; }
  State state() const { return state_; }
  bool clickable() const { return clickable_; }
  bool playing() const { return playing_; }
  const std::vector<model::rules::MaterialInfo>& slots() const { return slots_; }
  const std::vector<uint32_t>& consumption() const { return consumption_; }
  int64_t previewLevel() const { return previewLevel_; }
  const model::cards::CardCombat& preview() const { return next_; }
  const std::shared_ptr<components::DisplayButton>& confirmButton() const { return confirm_; }
  const std::shared_ptr<Plus>& plus() const { return plus_; }
  int ghostsShown() const { return ghosts_; }

 protected:
  RoleCardEvolutionPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  bool setServerId(uint32_t id);
  void setMaterial();
  void clearMaterialIcons();
  void drawMaterial(size_t index, const model::rules::SlotCount& count);
  void drawEmpty(size_t position);
  void setTempMainCard();
  bool ready() const;
  void onMouse(const rt::Value& event);
  void openTips(const model::rules::MaterialInfo& slot);
  void doOK();
  void okOverLeadFun();
  void cancelOverLeadFun();
  void evolveRequest();
  void socketBug();
  void playEffect();
  void playNext(int step);
  void finish();
  void updateMainCardInfo();
  void updateMainCardData();
  void addPlus();
  void removePlus();
  void doReturn();
  void doJump();
  rt::Value prompt(std::string_view name, std::function<void()> ok, std::function<void()> cancel = {});
  void closePrompt(rt::Value& alert);
  void text(std::shared_ptr<ui::BitmapText>& slot, std::string_view name, double x, double y, std::string_view id,
            std::vector<rt::Value> values, bool centred = false);
  void blankCurrentValues();
  std::shared_ptr<rt::DisplayObject> bigPicture(std::shared_ptr<rt::DisplayObject>& slot, int32_t planId, double x);
  void releaseMovies();

  uint32_t serverId_ = 0;
  int32_t planId_ = 0, targetType_ = 0;
  State state_ = State::Editing;
  bool clickable_ = true, playing_ = false, inMainLineUp_ = false;
  double slotTop_ = 0;
  std::vector<model::rules::MaterialInfo> slots_;
  std::vector<uint32_t> consumption_;
  int64_t previewLevel_ = 0;
  model::cards::CardCombat next_;
  std::shared_ptr<PendingEvolution> pending_;
  rt::Value protectAlert_, leadAlert_;
  int ghosts_ = 0;

  std::shared_ptr<components::DisplayButton> confirm_, back_, jump_;
  std::shared_ptr<rt::DisplayObject> big_, target_, ghost_;
  std::shared_ptr<rt::Bitmap> bg_, bigArrow_, boxOld_, boxNew_;
  std::shared_ptr<ui::BitmapMovie> arrow_, tail_, shine_;
  std::shared_ptr<Plus> plus_;
  struct SlotPicture {
    int kind = 0;  // 1 card, 2 equipment, 3 sect
    std::shared_ptr<rt::DisplayObject> icon;
  };
  std::vector<SlotPicture> slotIcons_;
  std::vector<std::shared_ptr<ui::BitmapText>> countTexts_;
  std::shared_ptr<rt::Sprite> covers_;
  std::vector<std::shared_ptr<ui::BitmapText>> labels_;
  std::shared_ptr<ui::BitmapText> title_, hint_, costLabel_, cost_;
  std::vector<std::shared_ptr<ui::BitmapText>> olds_, news_;
  std::vector<std::shared_ptr<rt::Bitmap>> costIcons_;
  rt::Subscription tween_;
};

}  // namespace view::evolution
