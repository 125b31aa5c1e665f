#pragma once
// StoryPanel: a story scene over the battle ("view_storyPanel"): the lines of a stage's wave, two portraits
// that take sides by who speaks, the speaker's name and the line revealed at 20 pixels a tick, a voice per
// line. Taps show a line whole, then move on; after the last line the scene closes and the completion runs,
// exactly once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/text/TextField.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Function.h"
#include "game/model/read_copy.h"
#include "game/view/ViewSprite.h"
#include "ui/display/BitmapMovie.h"

namespace view::copy {

class StoryPanel : public ViewSprite {
  RT_CLASS(StoryPanel, ViewSprite, "view.copy.StoryPanel")

 public:
  static std::shared_ptr<StoryPanel> create();
  static void bindMembers(rt::ClassBuilder<StoryPanel>& b);
  static constexpr double kRevealStep = 20;

  // The stage, the wave, the completion (may be undefined) and its argument list (may be undefined).
  void setInfo(const rt::Value& storyId, const rt::Value& wave, const rt::Value& completion, const rt::Value& args);

  bool finished() const { return finished_; }
  bool revealing() const { return revealing_; }
  size_t stepIndex() const { return index_; }
  int32_t leftSpeaker() const { return left_; }
  int32_t rightSpeaker() const { return right_; }
  bool leftSpeaks() const { return lastLeft_; }
  double nameMaskWidth() const { return nameMask_ ? nameMask_->width() : 0; }
  std::vector<double> lineMaskWidths() const;
  // The movie that shows the player may tap on to the next line; null while a line is being revealed.

 protected:
  StoryPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void playStory();
  void playRow();
  void finish();
  void tick();
  void tap();
  void startReveal();
  void showWhole();
  void showNextMark();
  void dropNextMark();
  void placePortraits();
  void loadPortrait(bool leftSide, const std::string& name);
  double lineWidth(int line) const;

  int32_t storyId_ = 0, wave_ = 0;
  rt::Function completion_;
  rt::Value args_;
  std::vector<model::StoryModel> lines_;
  size_t index_ = 0;
  int32_t left_ = -1, right_ = -1;
  std::string leftPic_, rightPic_;
  bool lastLeft_ = true;
  bool revealing_ = false;
  int currentLine_ = 0;
  bool finished_ = false;

  std::shared_ptr<rt::Shape> veil_;
  std::shared_ptr<rt::Bitmap> background_;
  std::shared_ptr<rt::Bitmap> leftPortrait_, rightPortrait_;
  std::shared_ptr<rt::TextField> nameText_, text_;
  std::shared_ptr<rt::Shape> nameMask_;
  std::shared_ptr<rt::Sprite> textMasks_;
  std::vector<std::shared_ptr<rt::Shape>> strips_;
  std::shared_ptr<ui::BitmapMovie> next_;
};

}  // namespace view::copy
