/*
 * Runs one skill banner from pool to layer and back. playThis fills a pooled banner, starts its
 * rise and sets a timer for exit; exit starts the fading step and arranges removal, which resets
 * the banner and returns it to the pool. Because banners are reused, a generation number ties each
 * delayed call to the showing that scheduled it.
 */
#include "game/view/game/SkillStartPlay.h"

#include <cmath>

#include "engine/base/ClassWideState.h"
#include "engine/tween/TweenTarget.h"
#include "frame/factory/PooledDisplay.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "lib/time/TimePointRun.h"
#include "lib/tool/AdvancedFactory.h"
#include "ui/tween/LiteInfo.h"
#include "ui/tween/LiteManage.h"

namespace view::game {

std::shared_ptr<rt::BitmapData> SkillStartPlay::tiaoData;

namespace {

void warn(const std::string& line) { log(frame::LogType::_Warning, line); }

// One banner held strongly, more only weakly (set again each time: the pools are class-wide state).
void ensurePool() { lib::AdvancedFactory::setPrototype<SkillStartPlay>(1); }

}  // namespace

// The strip art is shared by all banners, so it is dropped with the class-wide state and loaded
// again by the next fill that finds a name image.
RT_CLASS_WIDE_STATE([] { SkillStartPlay::tiaoData.reset(); });

std::shared_ptr<SkillStartPlay> SkillStartPlay::create() {
  auto banner = std::shared_ptr<SkillStartPlay>(new SkillStartPlay());
  banner->setMouseEnabled(false);
  banner->setMouseChildren(false);
  return banner;
}

std::shared_ptr<SkillStartPlay> SkillStartPlay::playThis(const std::shared_ptr<rt::DisplayObjectContainer>& layer,
                                                         rt::Point p, uint32_t skillId, double speed) {
  ensurePool();
  auto banner = lib::AdvancedFactory::getInstance<SkillStartPlay>();
  // Both playThis and removal raise the number. A first showing has 1, its removal makes 2 and the
  // next showing has 3, so a late timer still holding 1 does nothing.
  const uint64_t generation = ++banner->generation_;
  banner->showing_ = true;
  banner->speed_ = speed > 0 ? speed : 1;
  banner->setX(p.x);
  banner->setY(p.y);
  banner->fill(skillId);
  if (layer) layer->addChild(banner);
  // The standing time shrinks with the battle speed: 550 ms at speed 1, 275 ms at speed 2.
  lib::TimePointRun::addOffset(kStandMs / banner->speed_, banner->tap([b = banner.get(), generation] {
    if (b->generation_ == generation) b->exit();
  }));
  ui::LiteManage::killTweensOf(rt::TweenTargetKey(banner));
  auto rise = ui::LiteInfo::create();
  rise->set("y", p.y - kRise);
  ui::LiteManage::append(banner, kStepSeconds, rise);
  return banner;
}

void SkillStartPlay::fill(uint32_t skillId) {
  _skillId = skillId;
  // Must come before the early returns below, so that a banner without a row or image cannot show
  // an earlier skill's name.
  giveBitmapsBack();
  auto read = services().read();
  auto row = read ? read->skillActive().getItem("id", double(skillId)) : std::nullopt;
  if (!row) {
    warn("[通知:策划] skillActive 未找到技能ID : " + std::to_string(skillId) + " 的配置");
    return;
  }
  const std::string name = std::to_string(row->Name());
  nameId_.assign(kNameImagePrefix).append(name);  // the banner's own buffer: no new string for each banner
  auto image = services().languageImage(nameId_);
  if (!image) {
    warn("[通知:策划/美术] 技能ID : " + std::to_string(skillId) + " 的展示图片 img_skill_name_" + name + "没找到!");
    return;
  }
  if (!tiaoData) tiaoData = services().assetBitmap(kTiaoItem);
  skillTiao = frame::FBitmap::instance(tiaoData);
  // Half the size is truncated to a whole pixel: a width of 101 gives -50.5, placed at -50.
  skillTiao->setX(std::trunc(-skillTiao->width() / 2));
  skillTiao->setY(std::trunc(-skillTiao->height() / 2));
  addChild(skillTiao);
  skillName = frame::FBitmap::instance(image);
  skillName->setScaleX(kNameScale);
  skillName->setScaleY(kNameScale);
  skillName->setX(std::trunc(-skillName->width() / 2));
  skillName->setY(std::trunc(-skillName->height() / 2));
  addChild(skillName);
}

void SkillStartPlay::exit() {
  if (!showing_) return;
  auto self = std::static_pointer_cast<SkillStartPlay>(shared_from_this());
  ui::LiteManage::killTweensOf(rt::TweenTargetKey(self));
  const uint64_t generation = generation_;
  // Handed to both the tween's end and the clock. Whichever comes first runs removal, which
  // changes the generation, so the other finds a mismatch and does nothing.
  auto gone = tap([this, generation] {
    if (generation_ == generation) removal();
  });
  auto out = ui::LiteInfo::create();
  out->set("y", y() - kExitRise).set("alpha", 0).set("scaleX", kExitScale).set("scaleY", kExitScale);
  out->onComplete = gone;
  ui::LiteManage::append(self, kStepSeconds, out);
  // Should the exit step be killed with the replay's tweens, the banner still goes home on the clock.
  lib::TimePointRun::addOffset(kStepSeconds * 1000 / speed_ + 100, gone);
}

// Resetting each pointer after recovery makes a repeated call harmless and keeps a bitmap from
// being recovered twice.
void SkillStartPlay::giveBitmapsBack() {
  for (auto* b : {&skillName, &skillTiao}) {
    if (!*b) continue;
    if (auto p = (*b)->parent()) p->removeChild(*b);
    frame::FBitmap::recover(*b);
    b->reset();
  }
}

void SkillStartPlay::removal() {
  // Lets one showing enter the pool only once, even if removal is called directly as well.
  if (!showing_) return;
  showing_ = false;
  ++generation_;
  // This strong reference keeps the banner alive after its parent lets go of it, until the pool
  // takes it.
  auto self = std::static_pointer_cast<SkillStartPlay>(shared_from_this());
  ui::LiteManage::killTweensOf(rt::TweenTargetKey(self));
  if (auto p = parent()) p->removeChild(self);
  giveBitmapsBack();
  // Undoes what the exit step faded and scaled, since the next playThis sets only the position.
  setVisible(true);
  setAlpha(1);
  setScaleX(1);
  setScaleY(1);
  lib::AdvancedFactory::addRecover<SkillStartPlay>(self);
}

}  // namespace view::game
