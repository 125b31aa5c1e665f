#pragma once
// RoleCardStrengthenPanel: the window "view_roleCardStrengthenPanel" that feeds up to six role cards to
// one main card. It shows the card, its six material slots, current and previewed values, the skill-up
// band, the experience, the silver and the player's silver; its main button fills the slots automatically
// or strengthens. The preview is the rules library's (model::rules::previewRoleStrengthen).
//
// A success is applied to the player's state whatever happens to the window (StrengthenResults); the
// window only plays it while it is shown: material by material a fireball flies to the main card while the
// material's icon slides onto it and fades, a bubble follows each fireball, then the flame with the
// strengthening sound; at the flame's end the bar shines, the window shows the card as it now stands and
// the reached values pulse, with the skill level's own pulse when it rose. The window takes no press from
// the success until the flame's end.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Value.h"
#include "game/model/rules/Strengthening.h"
#include "game/net/card.h"
#include "game/view/BgViewSprite.h"
#include "ui/display/BitmapMovie.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/PreviewGreenBar.h"
#include "game/view/strengthen/Plus.h"
#include "game/view/strengthen/ResultEffects.h"

namespace ui {
class BitmapText;
}

namespace view::strengthen {

class RoleCardStrengthenPanel : public BgViewSprite {
  RT_CLASS(RoleCardStrengthenPanel, BgViewSprite, "view.strengthen.RoleCardStrengthenPanel")

 public:
  static std::shared_ptr<RoleCardStrengthenPanel> create() {
    return std::shared_ptr<RoleCardStrengthenPanel>(new RoleCardStrengthenPanel());
  }
  ~RoleCardStrengthenPanel() override;

  // Press areas and slots, in the window's coordinates.
  static constexpr double kMainX = 45, kMainY = 115, kMainW = 200, kMainH = 290;
  static constexpr double kMaterialX = 265, kMaterialY = 145, kMaterialW = 330, kMaterialH = 225;
  static constexpr double kSlotX = 265, kSlotY = 135, kSlotDX = 115, kSlotDY = 120;
  // The main card's point, where the materials go.
  static constexpr double kCardX = 145, kCardY = 250;
  // The success's motions, in seconds.
  static constexpr double kFireballSeconds = 0.3, kSlideSeconds = 0.2;
  static constexpr double kSkillGrow = 2.1, kSkillGrowSeconds = 0.2, kSkillDip = 1.6, kSkillDipSeconds = 0.08,
                          kSkillBackSeconds = 0.16;
  static constexpr int kEffectFps = 12, kLevelUpFps = 30;

  const model::rules::RoleStrengthenPreview& preview() const { return preview_; }
  bool canClick() const { return canClick_; }
  bool playing() const { return playing_; }

 protected:
  RoleCardStrengthenPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void setServerId(uint32_t id);
  void setMaterial();
  void setTempMainCard();
  void redraw();
  void onMouse(const rt::Value& event);
  void onMainButton();
  void noMaterialConfirmed();
  void superCardsConfirmed();
  void closePrompts();
  void openPicker();
  void sendStrengthen();
  void unlock();
  // A failed strengthening unlocks, except after a reply of another id: the login window stands over it.
  void sendFailed(const handle::RequestFault& fault);
  void onStrengthened(game::net::SC_PACK_PLAYER_UPGRADE_CARD_RS& rs);
  // What a success changes on the screen, taken before the record is applied.
  struct Outcome {
    bool levelUp = false, skillUp = false;
    std::vector<std::string> reached;  // the previewed level and values, as shown
  };
  Outcome outcomeOf(const game::net::Stru_CARD_DISPLAY_INFO& record) const;
  void succeeded(Outcome outcome);
  bool current(uint64_t run) const { return run == run_ && stage(); }
  void playMaterial(uint64_t run, size_t index);
  void playBubble(uint64_t run);
  void playFlame(uint64_t run);
  void updateMainCardInfo(uint64_t run);
  void pulseValues();
  void pulseEnded();
  void pulseSkill(uint64_t run);
  void skillGrown(uint64_t run);
  void skillDipped(uint64_t run);
  void showOldValues(bool shown);
  void endEffects();
  void doReturn();
  void doJump();
  void text(std::shared_ptr<ui::BitmapText>& slot, std::string_view name, double x, double y, std::string_view id,
            std::vector<rt::Value> values, rt::DisplayObjectContainer* parent = nullptr);
  void clearSlots();

  uint32_t serverId_ = 0;
  std::vector<uint32_t> materials_;
  model::rules::RoleStrengthenPreview preview_;
  bool canClick_ = true;
  bool playing_ = false;
  uint64_t run_ = 0;  // the success being played; a departure ends it
  uint32_t sentCard_ = 0, sentLevel_ = 0, sentSkill_ = 0;  // the card as it stood when the request went
  Outcome outcome_;
  rt::Value alert_, skillAlert_, noMaterialAlert_, forbidAlert_;

  std::shared_ptr<components::DisplayButton> main_, back_, jump_;
  std::shared_ptr<rt::DisplayObject> big_;
  std::shared_ptr<ui::BitmapMovie> arrow_;
  std::array<std::shared_ptr<rt::DisplayObject>, model::rules::kMaterialSlots> slotIcons_{};
  std::array<std::shared_ptr<Plus>, model::rules::kMaterialSlots> plus_{};
  std::shared_ptr<components::PreviewGreenBar> bar_;
  std::shared_ptr<ui::BitmapText> oldLv_, newLv_, oldHp_, newHp_, oldAtt_, newAtt_, oldMAtt_, newMAtt_,
      oldSpeed_, newSpeed_, skill_, oldSkill_, newSkill_, offerExp_, needExp_, costLabel_, cost_, silver_;
  std::shared_ptr<rt::Bitmap> capMark_, badge_;
  std::shared_ptr<rt::Sprite> lvText_;  // the skill level, scaled about its centre
  std::vector<std::shared_ptr<ui::BitmapMovie>> movies_;
  std::vector<std::shared_ptr<rt::Sprite>> fireballs_;
  std::vector<rt::Subscription> motions_;
  std::shared_ptr<ValuePulse> pulse_;
  std::shared_ptr<ui::BitmapMovie> levelUp_;
  rt::Subscription skillTween_;
};

}  // namespace view::strengthen
