/*
 * Fills and clears a reusable list row for one owned card. setServerId is the main entry: it
 * restores the fixed art, finds the card's type, lets clickDo apply the selection rules, then
 * draws texts and portrait. Several parts remember the value they were drawn for and skip equal
 * input, so removeHandler has to reset those values together with the pictures. clickDo can also
 * run alone to refresh role, select mark and message after the team changed, as it reads the
 * current team and settings each time.
 */
#include "game/view/lineup/BarUserTeam.h"

#include <string>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "frame/factory/PooledDisplay.h"
#include "game/handle/QColorManager.h"
#include "game/handle/RoleCardCount.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/lineup/LineUpKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::lineup {

namespace rules = model::rules::lineup;

namespace {

// Places inside the row; the portrait's band is fixed by the editor's tap rule.
constexpr double kPortraitX = 20, kPortraitY = 8;
constexpr double kEmblemX = 130, kBadgeRowY = 8, kVocationX = 162, kNameX = 196, kNameY = 14;
constexpr double kStripX = 128, kStripY = 60;
constexpr double kIconY = 68, kTextY = 70;
// Each text starts kIconTextGap to the right of its icon's x, so the power text stands at 136 + 26
// = 162 and moves along with its icon.
constexpr double kPowerX = 136, kLeadX = 246, kSkillX = 336, kIconTextGap = 26;
constexpr double kMessageX = 330, kMessageY = 40;
constexpr double kLineUpBadgeX = 478, kLineUpBadgeY = 4;
constexpr double kSelectX = 556, kSelectY = 46;
constexpr double kSmallArtScale = 0.6;

int32_t asI32(uint32_t v) { return static_cast<int32_t>(v); }

}  // namespace

BarUserTeam::BarUserTeam() { skinAlignCenter = false; }

// The row starts disabled, in step with canSelect_ being false; setCanSelect enables it once the
// rules allow the card.
void BarUserTeam::onCreated() {
  ComponentBar::onCreated();
  setMouseChildren(false);  // taps go to the list
  setSkinbyPath(std::string(keys::kArtRowBg), std::string(keys::kArtRowBg), std::string(keys::kArtRowBgDisabled));
  setEnabled(false);
}

void BarUserTeam::bindMembers(rt::ClassBuilder<BarUserTeam>& b) {
  b.property("serverId", &BarUserTeam::serverId, &BarUserTeam::setServerId);
  b.method("removeHandler", &BarUserTeam::removeHandler);
}

// Runs at every fill because removeHandler drops these pictures and clears the right image, so a
// row coming back from the pool has to get them again.
void BarUserTeam::applySkins() {
  setSkinbyPath(std::string(keys::kArtRowBg), std::string(keys::kArtRowBg), std::string(keys::kArtRowBgDisabled));
  setRightImage(std::string(keys::kArtRowEnd), std::string(keys::kArtRowEndDisabled));
  // Only a missing strip is created here. An existing one keeps its art, since setCanSelect picks
  // the right one later in the same fill.
  if (!strip_) setPicture(strip_, canSelect_ ? keys::kArtStripOn : keys::kArtStripOff, kStripX, kStripY);
  setPicture(iconPower_, keys::kArtIconPower, kPowerX, kIconY);
  setPicture(iconLead_, keys::kArtIconLead, kLeadX, kIconY);
  setPicture(iconSkill_, keys::kArtIconSkill, kSkillX, kIconY);
}

// Creates the picture on first use and afterwards only swaps its art. Position, scale and name
// count on creation alone, so passing other values for a filled slot changes nothing; drop the
// slot first if they must change.
void BarUserTeam::setPicture(std::shared_ptr<rt::Bitmap>& slot, std::string_view art, double x, double y,
                             double scale, std::string_view name) {
  if (slot) {
    slot->setBitmapData(services().picture(art));
    addChild(slot);
    return;
  }
  slot = kit::picture(*this, {.name = name, .x = x, .y = y, .art = art, .scale = scale});
}

// The order matters: clickDo and the drawing methods read serverId_ and planId_ instead of taking
// arguments, so both must be set before they run.
void BarUserTeam::setServerId(uint32_t serverId) {
  applySkins();
  serverId_ = serverId;
  strengthen::raisePortrait(*this, portraitArea_);
  auto card = services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(serverId)));
  // With no owned card under this id the fill ends here, with planId_ at 0 and a warning;
  // serverId_ still holds the id that was asked for.
  if (!card) {
    planId_ = 0;
    log(frame::LogType::_Warning, std::string(keys::kLogNoOwnedCard) + std::to_string(serverId));
    return;
  }
  planId_ = card->planId();
  clickDo();
  showTexts();
  showPortrait();
}

// Collects everything the selection rules need into one set of facts, then applies the result to
// the row. The decision itself is made in evaluateSelection, so a new condition belongs there,
// with its input added here.
void BarUserTeam::clickDo() {
  auto info = services().info();
  auto read = services().read();
  auto temp = services().settings().asTemp();
  auto team = info.team();
  auto user = info.user();
  // Gives default facts when the tables are not available, the type id is 0 or the type has no
  // row, so the rules still get a complete input.
  auto typeFacts = [&read](uint32_t planId) {
    rules::CardTypeFacts f;
    if (!read || planId == 0) return f;
    if (auto row = read->cardRole().getItem("card_id", rt::Value(static_cast<double>(planId)))) {
      f.unique = row->Cunique();
      f.leadership = row->Cleadership();
    }
    return f;
  };
  rules::SelectionFacts facts{.cardId = serverId_, .type = typeFacts(planId_), .team = rules::slotsOf(team),
                       .changeTeamNum = temp.ChangeTeamNum(), .mainMode = temp.TeamChangeMode()};
  // item1 holds a card's serverId, not its type, so the type has to be found through the owned
  // card. If no such card is found, captainType keeps its default.
  if (auto captain = info.roleCard().getItem("serverId", rt::Value(static_cast<double>(team.item1()))))
    facts.captainType = typeFacts(captain->planId());
  if (auto list = temp.TeamCuniqueList())
    for (size_t i = 0; i < list->size(); ++i) facts.teamUniques.push_back(list->get(i).toInt32());
  facts.limits = {.consumption = user.consumption(), .consumptionMax = user.consumptionMax(),
                  .tbConsumption = user.TB_consumption(), .tbConsumptionMax = user.TB_consumptionMax(),
                  .bcardMax = user.bcard_max(), .scardMax = user.scard_max()};

  // setCanSelect must come before setIsSelect: when the row turns disabled it drops the select
  // mark, which would otherwise remove a mark just drawn. An empty isSelect means that the row
  // shows no mark at all, which differs from false, the mark in its off state.
  const rules::Selection s = rules::evaluateSelection(facts);
  showRole(s.role);
  setCanSelect(s.canSelect);
  if (s.isSelect) setIsSelect(*s.isSelect);
  else if (select_) kit::drop(select_);
  showMessage(s.message);
}

void BarUserTeam::setCanSelect(bool value) {
  canSelect_ = value;
  stripArt_ = std::string(value ? keys::kArtStripOn : keys::kArtStripOff);
  setPicture(strip_, stripArt_, kStripX, kStripY);
  // The strip stays under the icons and texts.
  if (strip_ && strip_->parent()) setChildIndex(strip_, 1);
  // Touches the enabled state only on a real change. The strip art above is set in any case,
  // because the picture may have been created anew.
  if (enabled_ != value) {
    setEnabled(value);
    if (!value) kit::drop(select_);
  }
}

void BarUserTeam::setIsSelect(bool value) {
  isSelect_ = value;
  setPicture(select_, value ? keys::kArtSelectOn : keys::kArtSelectOff, kSelectX, kSelectY, 1, "selectMark");
}

// Role 0 shows no badge, 1 the captain's, 2 the member's and any other value the bench one. Equal
// input is skipped only if the badge really exists, so a dropped badge is drawn again even when
// the role is unchanged.
void BarUserTeam::showRole(int role) {
  if (role == role_ && (role == 0 || badge_)) return;
  role_ = role;
  if (role == 0) {
    kit::drop(badge_);
    return;
  }
  const std::string_view art = role == 1 ? keys::kArtBadgeCaptain : role == 2 ? keys::kArtBadgeMember
                                                                               : keys::kArtBadgeBench;
  setPicture(badge_, art, kLineUpBadgeX, kLineUpBadgeY, 1, "badge");
}

// message_ keeps a view and no copy, so the characters behind id must outlive the row's use of
// them; the next call compares against them. An empty id clears the message.
void BarUserTeam::showMessage(std::string_view id) {
  if (id == message_ && (id.empty() || messageText_)) return;
  message_ = id;
  kit::drop(messageText_);
  if (!id.empty()) messageText_ = kit::label(*this, {.name = "message", .x = kMessageX, .y = kMessageY, .text = id});
}

// Needs serverId_ and planId_ from the current fill. Without a type row the leadership reads 0 and
// name and badges are skipped, while power and skill are still drawn from the card itself.
void BarUserTeam::showTexts() {
  dropTexts();
  auto read = services().read();
  auto card = services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(serverId_)));
  if (!card) return;
  auto row = read ? read->cardRole().getItem("card_id", rt::Value(static_cast<double>(planId_))) : std::nullopt;
  shown(power_, kit::label(*this, {.name = "power", .x = kPowerX + kIconTextGap, .y = kTextY, .text = keys::kRowPower,
                                   .values = {rt::Value(handle::RoleCardCount::combatPower(*card))}}));
  shown(lead_, kit::label(*this, {.name = "lead", .x = kLeadX + kIconTextGap, .y = kTextY, .text = keys::kRowLead,
                                  .values = {rt::Value(row ? row->Cleadership() : 0u)}}));
  if (row) {
    const std::string nameId = std::to_string(row->Cname());
    shown(name_, handle::QColorManager::getBitmapTextByQuality(row->Cquality(), nameId));
    // The name in its quality's style is not built by the kit, so it is named, placed and added
    // here. If no styled text comes back, a plain label with the same text id takes its place.
    if (name_) {
      name_->setName("name");
      name_->setX(kNameX);
      name_->setY(kNameY);
      addChild(name_);
    } else {
      shown(name_, kit::label(*this, {.name = "name", .x = kNameX, .y = kNameY, .text = nameId}));
    }
    showBadges(row->Cprofession(), row->Cmenpai());
  }
  std::optional<model::ZhenfaModel> skill;
  if (read)
    skill = read->zhengfaxiaoguo().getItem("id", rt::Value(static_cast<double>(card->zhenFaSkillsId())));
  auto& pack = ui::language();
  // A card without a formation skill uses the style of quality 0 and a fixed text, so the field is
  // filled either way.
  const std::string style(handle::QColorManager::getSkillquality(skill ? skill->quality() : 0));
  const std::string text = skill ? lang(std::to_string(skill->name()))
                                 : lang(std::string(keys::kNoFormationSkill));
  skill_ = pack.getBitmapField(style, {rt::Value(text)});
  if (skill_) {
    skill_->setName("skill");
    skill_->setX(kSkillX + kIconTextGap);
    skill_->setY(kTextY);
    addChild(skill_);
  }
}

// Redraws a badge only when its id differs from the last one drawn. Since 0 is also the cleared
// state, an id of 0 on a fresh row draws nothing.
void BarUserTeam::showBadges(uint32_t profession, uint32_t sect) {
  if (profession != profession_) {
    profession_ = profession;
    // The old badge goes before the new art is looked up, so a profession without a picture leaves
    // the place empty instead of showing the previous card's badge.
    kit::drop(vocation_);
    if (auto pic = handle::QColorManager::getZhiyeBmpbyType(asI32(profession))) {
      auto b = frame::FBitmap::instance(pic, rt::PixelSnapping::Auto, true);
      b->setName("vocation");
      b->setScaleX(kSmallArtScale);
      b->setScaleY(kSmallArtScale);
      b->setX(kVocationX);
      b->setY(kBadgeRowY);
      addChild(b);
      vocation_ = b;
    }
  }
  if (sect != sect_) {
    sect_ = sect;
    if (emblem_ && emblem_->parent()) removeChild(emblem_);
    // The bitmap is placed empty and its art is assigned afterwards through the language pack, so
    // the emblem has its name, scale and place before the art is set.
    auto b = frame::FBitmap::instance(nullptr, rt::PixelSnapping::Auto, true);
    b->setName("emblem");
    b->setScaleX(kSmallArtScale);
    b->setScaleY(kSmallArtScale);
    b->setX(kEmblemX);
    b->setY(kBadgeRowY);
    addChild(b);
    ui::language().setBitmap(b, model::cards::sectEmblem(sect));
    emblem_ = b;
  }
}

void BarUserTeam::showPortrait() {
  auto card = services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(serverId_)));
  if (!card) return;
  const cards::SmallRoleValues values{.serverId = serverId_, .planId = asI32(planId_), .lv = card->level(),
                                      .showLv = true, .showTupo = true, .showTopLock = card->protect()};
  // An existing portrait is updated in place; name and position are set only when it is first
  // created.
  if (portrait_) {
    cards::changeSmallRoleIcon(portrait_, values);
  } else {
    portrait_ = cards::createSmallRoleIcon(values);
    if (!portrait_) return;
    portrait_->setName("portrait");
    portrait_->setX(kPortraitX);
    portrait_->setY(kPortraitY);
  }
  addChild(portrait_);
  strengthen::raisePortrait(*this, portraitArea_);
}

// Shows a bare card type, with no owned card behind it: only the portrait is touched, and it gets
// no level or lock values. planId_ is stored before the type is looked up, so repeating an unknown
// id returns at once and does not log again.
void BarUserTeam::setPlanId(uint32_t planId) {
  if (planId == planId_) return;
  planId_ = planId;
  auto read = services().read();
  if (!read || !read->cardRole().getItem("card_id", rt::Value(static_cast<double>(planId)))) {
    log(frame::LogType::_Warning, std::string(keys::kLogNoTypeRow));
    return;
  }
  if (!portrait_) {
    portrait_ = cards::createSmallRoleIcon({.planId = asI32(planId)});
    if (!portrait_) return;
    portrait_->setName("portrait");
    portrait_->setX(kPortraitX);
    portrait_->setY(kPortraitY);
  } else {
    cards::changeSmallRoleIcon(portrait_, {.planId = asI32(planId)});
  }
  addChild(portrait_);
  strengthen::raisePortrait(*this, portraitArea_);
}

void BarUserTeam::dropTexts() {
  emptyBag();  // the texts of the last fill
}

// Returns the row to its unfilled state. The remembered values must be cleared along with the
// pictures: if profession_ stayed 5 after its badge was dropped, the next card with profession 5
// would be taken as already drawn and show none.
void BarUserTeam::removeHandler() {
  planId_ = 0;
  if (portrait_) portrait_ = cards::disposeSmallRoleIcon(portrait_);
  portrait_.reset();
  dropTexts();
  kit::drop(messageText_);
  message_ = {};
  for (auto* p : {&iconPower_, &iconLead_, &iconSkill_, &strip_, &badge_, &select_, &vocation_}) kit::drop(*p);
  if (emblem_ && emblem_->parent()) removeChild(emblem_);
  emblem_.reset();
  profession_ = sect_ = 0;
  role_ = 0;
  serverId_ = 0;
  canSelect_ = isSelect_ = false;
  setRightImage("", "");
  // Matches canSelect_, reset above, so that the next setCanSelect(true) sees a change and enables
  // the row again.
  setEnabled(false);
}

}  // namespace view::lineup
