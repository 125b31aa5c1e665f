/*
 * Plays a list of dialogue rows one at a time, driven by a tick that widens masks over the text
 * and a tap that completes the current row or moves index_ on. setInfo loads the rows and starts
 * playRow, which seats the speaker, fills in portrait, name and text, then hands over to
 * startReveal. revealing_ tells tick whether it has work and decides what a tap does, while
 * finished_ makes later taps harmless. moduleInit makes the veil, fields and masks, and
 * moduleAddStage makes new portraits, so setInfo has to come after both.
 */
#include "game/view/copy/StoryPanel.h"

#include <cmath>

#include "engine/display/ColorTransform.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Array.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/ItemNames.h"
#include "game/model/rules/cards/CampaignRules.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/components/Kit.h"
#include "game/view/copy/CopyKeys.h"
#include "game/view/cards/CardKeys.h"

namespace view::copy {

namespace {
constexpr std::string_view kItem = items::kStoryPanel;
constexpr std::string_view kPicBackground = "art/story_bg.png";
constexpr std::string_view kPicNobody = ::view::cards::keys::kArtNobodyBig;
constexpr std::string_view kBigCards = ::view::cards::keys::kBigRolePrefix;
constexpr double kVeilAlpha = 0.6;
constexpr double kBackgroundLift = 120;
constexpr double kNameX = 30, kNameY = 20, kTextGap = 40;
// The dark panel under the name and the lines, and their light colour on it.
constexpr double kPanelInset = 15, kPanelCorner = 10, kPanelAlpha = 0.8;
constexpr uint32_t kPanelColour = 0x180B04, kTextColour = 0xF5E6C4;
constexpr double kNameSize = 24, kLineSize = 22;
constexpr double kTextWidth = 560, kTextHeight = 90, kNameWidth = 300, kNameHeight = 30;
constexpr double kSpeakScale = 1.2, kSpeakLift = 100, kListenLift = 86, kRightMargin = 15;
constexpr double kLineExtra = 4, kNarrow = 10;
constexpr double kRate = 24;
constexpr int kNextMarkFps = 12;
constexpr double kNextMarkRight = 50, kNextMarkAbove = 40;

void logError(const std::string& line) {
  view::log(frame::LogType::_ErrorLog, line, frame::LogSource::ofClass("StoryPanel"));
}
}  // namespace

std::shared_ptr<StoryPanel> StoryPanel::create() { return std::shared_ptr<StoryPanel>(new StoryPanel()); }

StoryPanel::StoryPanel() {
  setName(std::string(kItem));
  isAlert = true;
}

void StoryPanel::bindMembers(rt::ClassBuilder<StoryPanel>& b) { b.method("setInfo", &StoryPanel::setInfo); }

void StoryPanel::moduleInit() {
  auto sys = services().settings();
  veil_ = rt::Shape::create();
  veil_->setName("veil");
  veil_->graphics().beginFill(0x000000, kVeilAlpha);
  veil_->graphics().drawRect(sys.stageStartX(), 0, sys.stageEndX() - sys.stageStartX(), sys.stageHeight());
  veil_->graphics().endFill();
  addChild(veil_);
  nameText_ = rt::TextField::create();
  nameText_->setName("_nameText");
  nameText_->setMouseEnabled(false);
  text_ = rt::TextField::create();
  text_->setName("_text");
  text_->setMultiline(true);
  text_->setWordWrap(true);
  text_->setMouseEnabled(false);
  // The asset's fields give no size: the speaker and the line at sizes a phone reads.
  nameText_->setDefaultTextFormat(rt::TextFormat(std::nullopt, kNameSize));
  text_->setDefaultTextFormat(rt::TextFormat(std::nullopt, kLineSize));
  nameText_->setTextColor(kTextColour);
  text_->setTextColor(kTextColour);
  nameMask_ = rt::Shape::create();
  textMasks_ = rt::Sprite::create();
}

void StoryPanel::moduleAddStage() {
  auto sys = services().settings();
  // -1 marks an empty seat. playRow fills the left one first.
  left_ = right_ = -1;
  // The portraits made below start blank, so the remembered names go too; otherwise loadPortrait
  // would take an unchanged name as already loaded.
  leftPic_.clear();
  rightPic_.clear();
  if (auto picture = services().picture(kPicBackground)) {
    shown(background_, rt::Bitmap::create(picture));
    background_->setName("background");
    background_->setX(sys.stageStartX());
    background_->setWidth(sys.stageEndX() - sys.stageStartX());
    // The picture's lower edge sits 120 above the stage's bottom: on a stage 960 high, a picture
    // 200 high gets y = 640.
    background_->setY(sys.stageHeight() - kBackgroundLift - background_->height());
    addChild(background_);
  }
  // Everything else is laid out from the ground's upper edge, or from the same 120 line when there
  // is no picture.
  const double top = background_ ? background_->y() : sys.stageHeight() - kBackgroundLift;
  leftPortrait_ = rt::Bitmap::create();
  rightPortrait_ = rt::Bitmap::create();
  addChild(leftPortrait_);
  addChild(rightPortrait_);
  nameText_->setX(kNameX);
  nameText_->setY(top + kNameY);
  text_->setX(kNameX);
  text_->setY(top + kNameY + kTextGap);
  // The speaking portrait reaches down over the dialogue's ground.
  auto panel = shown(rt::Shape::create());
  panel->setName("linesPanel");
  panel->graphics().beginFill(kPanelColour, kPanelAlpha);
  // The inset widens the panel on all sides: x 15, width 590, and from top + 5 down to top + 165,
  // while the text's minimum box ends at top + 150.
  panel->graphics().drawRoundRect(kNameX - kPanelInset, top + kNameY - kPanelInset, kTextWidth + 2 * kPanelInset,
                                  kTextGap + kTextHeight + 2 * kPanelInset, kPanelCorner);
  panel->graphics().endFill();
  addChild(panel);
  addChild(nameText_);
  addChild(text_);
  // The masks are siblings of the fields, so startReveal can copy the fields' x and y to them
  // unchanged.
  addChild(nameMask_);
  addChild(textMasks_);
  keep(frame::g::event().addFPSEnterFrame(kRate, rt::makeFunction(ViewSprite::tap(&StoryPanel::tick))));
  // A tap anywhere on the scene is its one input, and after the last line its way out. A tap, not a bare
  // press: the release of a press that began before the scene opened moves on no line.
  listen(std::static_pointer_cast<rt::EventDispatcher>(shared_from_this()), rt::MouseEvent::CLICK, &StoryPanel::tap);
}

// With the portraits null, loadPortrait and placePortraits pass over them, and clearing revealing_
// turns any later tick into a no-op.
void StoryPanel::moduleDelStage() {
  dropNextMark();
  if (leftPortrait_ && leftPortrait_->parent()) removeChild(leftPortrait_);
  if (rightPortrait_ && rightPortrait_->parent()) removeChild(rightPortrait_);
  leftPortrait_.reset();
  rightPortrait_.reset();
  revealing_ = false;
}

void StoryPanel::setInfo(const rt::Value& storyId, const rt::Value& wave, const rt::Value& completion,
                         const rt::Value& args) {
  storyId_ = storyId.toInt32();
  wave_ = wave.toInt32();
  // Anything but a function becomes an empty Function, which finish tests before calling.
  completion_ = completion.asFunction() ? *completion.asFunction() : rt::Function();
  args_ = args;
  index_ = 0;
  playStory();
}

void StoryPanel::playStory() {
  finished_ = false;
  lines_.clear();
  if (auto read = services().read()) lines_ = model::cards::storyLines(read->story(), storyId_, wave_);
  // No rows is logged but not fatal: playRow then finds index 0 past the end and finishes at once,
  // so the completion still runs.
  if (lines_.empty())
    logError("【错误】剧情[gate_id]=" + std::to_string(storyId_) + " [battle_order]=" + std::to_string(wave_) +
             " 的对话数为0！");
  playRow();
}

void StoryPanel::finish() {
  finished_ = true;
  revealing_ = false;
  // Closed first, then the fight goes on; both exactly once.
  auto done = std::move(completion_);
  completion_ = rt::Function();
  scene::closeWindow(shared_from_this());
  if (done) {
    // An array is spread into positional arguments, so [3, 7] calls done(3, 7); anything else
    // calls it with none.
    std::vector<rt::Value> values;
    if (const rt::Array* a = args_.asArray())
      for (size_t i = 0; i < a->size(); ++i) values.push_back(a->get(i));
    done(rt::Args(values.data(), values.size()));
  }
}

void StoryPanel::playRow() {
  if (index_ >= lines_.size()) {
    finish();
    return;
  }
  const auto& row = lines_[index_];
  const int32_t speaker = row.head_name();
  // The first speaker takes the left seat and the next different one the right. A further newcomer
  // replaces whoever did not speak last: after 5 (left) and 7 (right), speaker 9 takes the left
  // seat from 5. This reads lastLeft_ from the previous row, so it must run before the update
  // below.
  if (left_ == -1) {
    left_ = speaker;
  } else if (speaker != left_) {
    if (right_ == -1) right_ = speaker;
    else if (speaker != right_) (lastLeft_ ? right_ : left_) = speaker;
  }
  lastLeft_ = speaker == left_;
  // A dub of "0" means the row has no voice.
  if (row.dub() != "0") services().playUrlSound(row.dub());
  // A row with head 0 is logged and starts no reveal, so the text on screen stays and the next tap
  // steps past it.
  if (row.head_id() == 0) {
    logError("【错误】策划配置错误！！剧情[gate_id]=" + std::to_string(storyId_) + " [battle_order]=" +
             std::to_string(wave_) + " [step]=" + std::to_string(index_) + " [head_name]=" + std::to_string(speaker));
    return;
  }
  std::string portrait, name;
  // Head -1 stands for the player: the portrait comes from the card in the team's first slot and
  // the name from the nickname.
  if (row.head_id() == -1) {
    auto info = services().info();
    if (auto card = info.roleCard().getItem("serverId", info.team().item1()); card && services().read()) {
      auto read = services().read();
      auto path = model::cards::bigCardPicture(read->cardRole(), read->cardRoleSize(), card->planId());
      // Cuts the bare name out of the full path, dropping the prefix and the four characters of
      // ".png", because loadPortrait puts both back.
      if (path != kPicNobody) portrait = path.substr(kBigCards.size(), path.size() - kBigCards.size() - 4);
    }
    name = lang("GVYTI0003", {rt::Value(info.user().nick())});
  } else {
    portrait = std::to_string(row.head_id());
    name = lang("GVYTI0001", {rt::Value(lang(std::to_string(speaker)))});
  }
  if (!portrait.empty()) loadPortrait(lastLeft_, portrait);
  placePortraits();
  nameText_->setWidth(kNarrow);
  text_->setHeight(kNarrow);
  nameText_->setText(name);
  // Grows past 300 only for a long name: a text width of 320 gives 324. tick compares the name's
  // mask with this field width, not with the text itself.
  nameText_->setWidth(std::max(kNameWidth, nameText_->textWidth() + kLineExtra));
  nameText_->setHeight(kNameHeight);
  // The width has to be set before textHeight is read, since word wrap decides how many lines
  // there are.
  text_->setWidth(kTextWidth);
  text_->setText(lang("GVYTI0002", {rt::Value(lang(std::to_string(row.story())))}));
  text_->setHeight(std::max(kTextHeight, text_->textHeight() + kLineExtra));
  startReveal();
}

// Loads a picture only when that side's name changes; the local `shown` refers to leftPic_ or
// rightPic_ and updates it in place.
void StoryPanel::loadPortrait(bool leftSide, const std::string& name) {
  std::string& shown = leftSide ? leftPic_ : rightPic_;
  auto& bitmap = leftSide ? leftPortrait_ : rightPortrait_;
  if (!bitmap || shown == name) return;
  shown = name;
  const std::string path = std::string(kBigCards) + name + ".png";
  auto picture = services().findPicture(path);
  if (!picture) {
    // Forgetting the name makes the next row with this portrait look for the file again instead of
    // settling for the placeholder.
    shown.clear();
    picture = services().picture(kPicNobody);
    logError("[通知:策划/美术]文件中获取到url为: " + path + " 的大图头像!");
  }
  bitmap->setBitmapData(picture);
}

void StoryPanel::placePortraits() {
  const auto sys = services().settings();
  const double top = background_ ? background_->y() : sys.stageHeight() - kBackgroundLift;
  auto place = [&](const std::shared_ptr<rt::Bitmap>& b, bool leftSide) {
    if (!b) return;
    const bool speaks = leftSide == lastLeft_;
    // Scale comes before position because width() and height() below include it. With a stage 640
    // wide, a right portrait 200 wide sits at x = 425 when listening and 385 when speaking, so its
    // right edge stays at 625.
    b->setScaleX(speaks ? kSpeakScale : 1);
    b->setScaleY(speaks ? kSpeakScale : 1);
    // The listener is dimmed to half brightness, with alpha left whole.
    const double channel = speaks ? 1 : 0.5;
    b->setColorTransform(rt::ColorTransform{channel, channel, channel, 1, 0, 0, 0, 0});
    b->setY(top - b->height() / 2 - (speaks ? kSpeakLift : kListenLift));
    b->setX(leftSide ? 0 : sys.stageWidth() - kRightMargin - b->width());
  };
  place(leftPortrait_, true);
  place(rightPortrait_, false);
}

// The right edge of the line's last character within the field, or 0 for an empty line or a
// character without bounds.
double StoryPanel::lineWidth(int line) const {
  const int offset = text_->getLineOffset(line), length = text_->getLineLength(line);
  if (length <= 0) return 0;
  auto box = text_->getCharBoundaries(offset + length - 1);
  return box ? box->x + box->width : 0;
}

// Rebuilds the masks for the row just set, so the fields need their final text and size first. The
// old strips are detached before new ones are added.
void StoryPanel::startReveal() {
  dropNextMark();
  for (auto& s : strips_)
    if (s->parent()) s->parent()->removeChild(s);
  strips_.clear();
  nameMask_->graphics().clear();
  nameMask_->graphics().beginFill(0);
  // Drawn one pixel wide, not zero, because setWidth works by scaling and an empty shape has
  // nothing to scale.
  nameMask_->graphics().drawRect(0, 0, 1, nameText_->height());
  nameMask_->graphics().endFill();
  nameMask_->setX(nameText_->x());
  nameMask_->setY(nameText_->y());
  nameText_->setMask(nameMask_);
  int filled = 0;
  for (int i = 0; i < text_->numLines(); ++i) filled += text_->getLineLength(i) > 0 ? 1 : 0;
  // The field's height is shared equally among the lines that hold text: 90 over three lines gives
  // strips of 30 at offsets 0, 30 and 60. With no such line there are no strips and nothing is
  // divided.
  const double strip = filled > 0 ? text_->height() / filled : 0;
  for (int i = 0; i < filled; ++i) {
    auto s = rt::Shape::create();
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, 1, strip);
    s->graphics().endFill();
    s->setX(text_->x());
    s->setY(text_->y() + strip * i);
    textMasks_->addChild(s);
    strips_.push_back(s);
  }
  text_->setMask(textMasks_);
  currentLine_ = 0;
  revealing_ = true;
}

std::vector<double> StoryPanel::lineMaskWidths() const {
  std::vector<double> out;
  for (const auto& s : strips_) out.push_back(s->width());
  return out;
}

void StoryPanel::tick() {
  if (!revealing_) return;
  // currentLine_ 0 is the name and n is strip n - 1. A name field 300 wide takes 15 ticks, as its
  // mask grows from 1 to 301.
  if (currentLine_ == 0) {
    nameMask_->setWidth(nameMask_->width() + kRevealStep);
    if (nameMask_->width() >= nameText_->width()) currentLine_ = 1;
    return;
  }
  if (static_cast<size_t>(currentLine_) <= strips_.size()) {
    auto& s = strips_[static_cast<size_t>(currentLine_ - 1)];
    s->setWidth(s->width() + kRevealStep);
    if (s->width() >= lineWidth(currentLine_ - 1) + kLineExtra) ++currentLine_;
  }
  // Checked after the increment, so the tick that completes the last strip also ends the reveal; a
  // row without strips ends here on the tick after its name.
  if (static_cast<size_t>(currentLine_) > strips_.size()) {
    revealing_ = false;
    showNextMark();
  }
}

// Lifts the masks instead of widening them, so lineMaskWidths still reports how far the reveal had
// got. startReveal sets the masks again for the next row.
void StoryPanel::showWhole() {
  nameText_->setMask(nullptr);
  text_->setMask(nullptr);
  revealing_ = false;
  showNextMark();
}

void StoryPanel::showNextMark() {
  dropNextMark();
  auto frames = services().bitmapMovie(keys::kMovieStoryNext);
  // Without the movie there is simply no mark; taps do not depend on it.
  if (!frames) return;
  next_ = ui::BitmapMovie::create(frames, kNextMarkFps);
  if (!next_) return;
  const auto sys = services().settings();
  const double bottom = background_ ? background_->y() + background_->height() : sys.stageHeight() - kBackgroundLift;
  next_->setName("nextEff");
  next_->setX(sys.stageWidth() - kNextMarkRight - next_->width());
  next_->setY(bottom - next_->height() - kNextMarkAbove);
  addChild(next_);
  next_->play();
}

void StoryPanel::dropNextMark() {
  if (!next_) return;
  // The local pointer keeps the movie alive through removal from its parent until dispose, while
  // next_ is already empty.
  auto mark = std::move(next_);
  next_.reset();
  mark->stop();
  if (auto p = mark->parent()) p->removeChild(mark);
  mark->dispose();
}

void StoryPanel::tap() {
  log(frame::LogType::_Record, std::string("【剧情点击】_finished=") + (finished_ ? "true" : "false") +
                              ",_isPlaying=" + (revealing_ ? "true" : "false") + ",_stepIndex=" +
                              std::to_string(index_), frame::LogSource::ofClass("StoryPanel"));
  if (finished_) return;
  // The first tap on a running line shows it whole and cuts its voice without moving index_; the
  // next one advances.
  if (revealing_) {
    showWhole();
    services().stopUrlSound();
    return;
  }
  ++index_;
  playRow();
}

}  // namespace view::copy
