/*
 * Lays out every text field, section back and slot once, then fills them from one card instance
 * and its table row. build registers the fields by name, and the fill methods reach them only
 * through bind and text, so a field's name is its key. setInfo stores the item list first, because
 * the slots, the relation lines and the press handlers all read equips_ to tell a friend's card
 * from the player's own. delInfo gives the big picture and the slot icons back; a later setInfo
 * makes them again. The stat labels come from addText, not from setInfo.
 */
#include "game/view/cards/DisplaySelfHeroCardInfo.h"

#include <cmath>

#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/model/rules/cards/SkillRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/cards/CardImages.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/cards/CardWindow.h"
#include "game/view/components/IconTip.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapSprite.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ToolTip.h"
#include "ui/language/LanguageManage.h"

namespace view::cards {

namespace {
constexpr double kPictureX = 140, kPictureY = 200;
constexpr double kText1X = 20, kValueX = 140, kStatsY = 430, kStatsStep = 34;
constexpr double kSectionX = 685, kSectionTitleX = 705;
constexpr double kSectionY[] = {125, 235, 365, 490, 610};
constexpr const char* kSectionTitles[] = {"GZH00030", "GZH00031", "GZH00032", "GZH00033", "GZH00034"};
constexpr double kFormX = 700, kFormStep = 135, kFormY = 5;
constexpr double kPassiveX = 783, kPassiveStep = 120, kPassiveY = 490;
// Each entry is both a field name and a text id. The matching value field has the next odd number,
// which build derives from the label.
constexpr const char* kStatLabels[] = {"GWD004004", "GWD004006", "GWD004008", "GWD004010", "GWD004012",
                                       "GWD004014", "GWD004016", "GWD004018", "GWD004020", "GWD004022"};
constexpr int32_t kUsageTipOffset = 125, kTipLeft = 700, kTipRight = 1220;
constexpr double kUsageTipY = 238;
constexpr int32_t kPassivePlaces[] = {components::IconTip::LEFT, components::IconTip::CENTER,
                                      components::IconTip::CENTER, components::IconTip::RIGHT};
}  // namespace

std::shared_ptr<DisplaySelfHeroCardInfo> DisplaySelfHeroCardInfo::create() {
  auto p = std::shared_ptr<DisplaySelfHeroCardInfo>(new DisplaySelfHeroCardInfo());
  p->build();
  return p;
}

// fields_ keeps one field per name, so a name used twice would leave only the later field within
// reach of bind and text.
std::shared_ptr<rt::TextField> DisplaySelfHeroCardInfo::makeField(const std::string& name, double x, double y,
                                                                  double width, double height, bool wrap) {
  auto f = kit::field(*this, {.name = name, .x = x, .y = y, .w = width, .h = height, .wrap = wrap});
  fields_[name] = f;
  return f;
}

void DisplaySelfHeroCardInfo::build() {
  // The section backs must be the first children: they take indexes 0 to 4, and setInfo inserts
  // the big picture at index 5, above them and below the texts.
  for (size_t i = 0; i < sections_.size(); ++i) {
    sections_[i] = rt::Bitmap::create(services().picture(keys::kArtSkillBg));
    sections_[i]->setName("section" + std::to_string(i + 1));
    sections_[i]->setX(kSectionX);
    sections_[i]->setY(kSectionY[i]);
    addChild(sections_[i]);
  }
  // Page 1.
  // Left of the slots, which start at x 275.
  makeField("cardNameTxt", kText1X, 10, 150, 36);
  makeField("NOTxt", kText1X + 170, 10, 80, 36);
  makeField("GWD004003", kText1X, 300, 240, 110, true);
  for (size_t i = 0; i < 10; ++i) {
    // Two stats share a row. For i = 5 the row is 5 / 2 = 2, so y is 430 + 68 = 498, and the odd
    // index puts the label at x 330 and its value at 450.
    const double y = kStatsY + kStatsStep * static_cast<double>(i / 2);
    const double x = i % 2 == 0 ? kText1X : 330;
    makeField(kStatLabels[i], x, y, 110);
    std::string value = kStatLabels[i];
    // Adding one to the last character works only while the labels end in an even digit; a label
    // ending in 9 would need a carry.
    value.back() = static_cast<char>(value.back() + 1);  // "GWD004004" -> "GWD004005"
    makeField(value, x + kValueX - kText1X, y, 160);
  }
  makeField("GLD004022", kText1X, kStatsY + kStatsStep * 5, 110);
  makeField("GLD004023", kValueX, kStatsY + kStatsStep * 5, 160);
  makeField("GLD004030", 330, kStatsY + kStatsStep * 5, 110);
  makeField("GLD004031", 450, kStatsY + kStatsStep * 5, 160);
  makeField("GLD004024", kText1X, kStatsY + kStatsStep * 6, 600, 60, true);
  // Page 2.
  for (size_t i = 0; i < 5; ++i) makeField("title" + std::to_string(i + 1), kSectionTitleX, kSectionY[i] + 10, 120);
  makeField("GWD004127", 840, 135, 200);
  makeField("GWD004027", 700, 170, 560, 60, true);
  makeField("GWD004129", 840, 245, 200);
  makeField("GWD004030", 1100, 245, 160);
  makeField("GWD004029", 700, 280, 560, 80, true);
  for (int i = 0; i < 3; ++i) makeField("GWD00404" + std::to_string(i), 700, 405 + 26.0 * i, 560, 26);
  for (int i = 0; i < 4; ++i) {
    makeField("GWD00405" + std::to_string(i), kPassiveX + kPassiveStep * i - 20, kPassiveY + 80, 110, 26);
    makeField("GWD00415" + std::to_string(i), kPassiveX + kPassiveStep * i - 20, kPassiveY + 30, 110, 26);
  }
  makeField("GWD004071", 840, 625, 200);
  makeField("GWD004072", 700, 660, 560, 60, true);
  // The factory may give no icon. The slot then stays null, every later loop skips it, and setInfo
  // tries again.
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i] = cards::creatSmallEquipIcon({.serverType = 2, .typeId = static_cast<int32_t>(i)});
    if (!slots_[i]) continue;
    slots_[i]->setX(slotX(i));
    slots_[i]->setY(slotY(i));
    addChild(slots_[i]);
  }
}

// An unknown field name is ignored without a log entry, so a mistyped name shows up only as a text
// that never changes.
void DisplaySelfHeroCardInfo::bind(const std::string& field, const std::string& id, const std::vector<rt::Value>& values) {
  if (auto it = fields_.find(field); it != fields_.end()) bindText(it->second, id, values);
}

std::shared_ptr<rt::TextField> DisplaySelfHeroCardInfo::text(const std::string& name) const {
  auto it = fields_.find(name);
  return it == fields_.end() ? nullptr : it->second;
}

// The ten stat labels are bound nowhere else; setInfo fills only the values beside them.
void DisplaySelfHeroCardInfo::addText() {
  for (const char* id : kStatLabels) bind(id, id);
}

// In friend mode the search stays inside the given list, so an id missing there gives nullopt even
// if the player owns an item with that id.
std::optional<model::PropsModel> DisplaySelfHeroCardInfo::itemOf(uint32_t serverId) const {
  if (!equips_) return services().info().props().getItem("serverId", rt::Value(serverId));
  for (const auto& i : *equips_)
    if (i.serverId() == serverId) return i;
  return std::nullopt;
}

void DisplaySelfHeroCardInfo::setInfo(const model::InfoRoleCardModel& card, const model::RoleCardModel& row,
                                      const std::optional<std::vector<model::PropsModel>>& items) {
  // Without the tables nothing is touched, and the page keeps the card it showed before.
  auto read = services().read();
  if (!read) return;
  equips_ = items;
  // After delInfo the slots are null, so they are made again here. Slots that still exist are kept
  // and only placed anew: index 4 is column 1 of row 1, at x 385 and y 150.
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) slots_[i] = cards::creatSmallEquipIcon({.serverType = 2, .typeId = static_cast<int32_t>(i)});
    if (!slots_[i]) continue;
    slots_[i]->setX(slotX(i));
    slots_[i]->setY(slotY(i));
    addChild(slots_[i]);
  }
  for (size_t i = 0; i < 5; ++i) bind("title" + std::to_string(i + 1), kSectionTitles[i]);

  if (!cardImgObj_) cardImgObj_ = cards::createBigRoleIcon();
  cards::changeBigRoleIcon(cardImgObj_, {.planId = static_cast<int32_t>(card.planId())});
  // The old bitmap has to leave the page before cardImg_ is overwritten, or it would stay on
  // display with no member left to remove it.
  if (cardImg_ && cardImg_->parent()) cardImg_->parent()->removeChild(cardImg_);
  cardImg_ = cards::getBigRoleBitmap(cardImgObj_);
  if (cardImg_) {
    cardImg_->setName("cardImg");
    addChildAt(cardImg_, static_cast<int>(sections_.size()));
    cardImg_->setX(kPictureX);
    cardImg_->setY(kPictureY);
  }

  bind("cardNameTxt", "GVD004000", {rt::Value(lang(row.Cname()))});
  auto name = text("cardNameTxt");
  // The number follows the name's right edge, so this runs after the name is bound. With the built
  // width of 150 it gives 20 + 150 + 20 = 190, the x set in build.
  text("NOTxt")->setX(name->x() + name->width() + 20);
  if (row.Ctujianno() == 0) bind("NOTxt", "");
  else bind("NOTxt", "GVD004001", {rt::Value(row.Ctujianno())});
  bind("GWD004003", "GWD004003", {rt::Value(lang(row.Cdescribe()))});
  bind("GWD004005", "GWD004005", {rt::Value(card.level()), rt::Value(row.Clvcap())});
  const std::pair<const char*, uint32_t> stats[] = {
      {"GWD004007", card.potential()}, {"GWD004009", card.attack()}, {"GWD004011", card.str()},
      {"GWD004013", card.mAttack()},   {"GWD004015", card.magic()},  {"GWD004017", card.health()},
      {"GWD004019", card.phy()},       {"GWD004021", card.speed()},  {"GWD004023", card.agi()}};
  for (const auto& [id, value] : stats) bind(id, id, {rt::Value(value)});
  // Here the field name and the text id differ: field GLD004022 shows text GLD004021, and field
  // GLD004023 shows text GLD004022.
  bind("GLD004022", "GLD004021");
  bind("GLD004023", "GLD004022", {rt::Value(row.Cleadership())});
  bind("GLD004030", "GLD004030");
  bind("GLD004031", row.Cunique() > 0 ? "GLD004031" : "GLD004032");
  bind("GLD004024", "GLD004024", {rt::Value(lang(row.Cmenpai2()))});

  fillSlots(card);
  const int32_t full = model::cards::evolutionStageOf(row.Cquality());
  const uint32_t formIds[] = {row.Ctu0bai(), row.Ctu0lv(), row.Ctu0lan(), row.Ctu0zi()};
  // The forms are made on the first call and changed in place afterwards.
  for (size_t i = 0; i < forms_.size(); ++i) {
    const auto id = static_cast<int32_t>(formIds[i]);
    if (!forms_[i]) {
      forms_[i] = cards::createSmallRoleIcon({.planId = id, .showNO = true});
      if (!forms_[i]) continue;
      forms_[i]->setX(kFormX + kFormStep * static_cast<double>(i));
      forms_[i]->setY(kFormY);
      addChild(forms_[i]);
    } else {
      cards::changeSmallRoleIcon(forms_[i], {.planId = id, .showNO = true});
    }
    // Only the form whose index equals the stage derived from the card's quality is opaque. At
    // stage 2 the third form has alpha 1 and the others 0.5.
    forms_[i]->setAlpha(static_cast<int32_t>(i) == full ? 1 : 0.5);
  }
  fillSkills(card, row, *read);
  fillRelations(card, row, *read);
  fillPassives(card, row, *read);
  // A card whose formation skill id has no row gets two stand-by texts, so neither field keeps the
  // previous card's skill.
  if (auto f = read->zhengfaxiaoguo().getItem("id", rt::Value(card.zhenFaSkillsId()))) {
    bind("GWD004071", std::string(model::cards::formationNameStyle(static_cast<uint32_t>(f->quality()))),
         {rt::Value(lang(f->name()))});
    bind("GWD004072", "GWD004100", {rt::Value(lang(f->describe()))});
  } else {
    bind("GWD004071", "GWD004100", {rt::Value(lang("GVD004101"))});
    bind("GWD004072", "GWD004100", {rt::Value(lang("GVD004102"))});
  }
}

void DisplaySelfHeroCardInfo::fillSlots(const model::InfoRoleCardModel& card) {
  auto ids = card.equipIDList();
  for (size_t i = 0; i < slots_.size(); ++i) {
    auto& icon = slots_[i];
    if (!icon) continue;
    // A missing list, or one shorter than the slots, reads as id 0, which means an empty slot.
    const uint32_t id = ids && i < ids->items().size() ? ids->items()[i].toUint32() : 0;
    const auto typeId = static_cast<int32_t>(i);
    if (id == 0) {
      cards::changeSmallEquipIcon(icon, {.serverType = 2, .typeId = typeId});
    } else if (!equips_) {
      cards::changeSmallEquipIcon(icon, {.serverId = id, .serverType = 2, .typeId = typeId});
    } else if (auto item = itemOf(id)) {
      // A friend's item is passed with the plan id found in the list; the player's own item above
      // goes by server id alone.
      cards::changeSmallEquipIcon(icon, {.serverId = id, .serverType = 2, .planId = static_cast<int32_t>(item->planId()), .typeId = typeId});
    }
    // fillSlots runs on every setInfo, so the previous listeners are dropped first. Otherwise a
    // press would still report the earlier item, and a slot that is now empty would keep its
    // release handler.
    slotDown_[i].reset();
    slotUp_[i].reset();
    auto& events = frame::g::event();
    if (auto* i2 = dynamic_cast<rt::InteractiveObject*>(icon.get())) i2->setMouseEnabled(true);
    if (id == 0) {
      // An empty slot listens for the press only, since it opens no panel that a release would
      // have to close. A filled slot has its id fixed when the listener is added, so a changed
      // item needs a new fillSlots.
      slotDown_[i] = events.addListener(rt::Value(icon), rt::MouseEvent::MOUSE_DOWN,
                                        tap(&DisplaySelfHeroCardInfo::emptySlotDown));
    } else {
      slotDown_[i] = events.addListener(rt::Value(icon), rt::MouseEvent::MOUSE_DOWN,
                                        tap(&DisplaySelfHeroCardInfo::slotDown, id));
      slotUp_[i] = events.addListener(rt::Value(icon), rt::MouseEvent::MOUSE_UP,
                                      tap(&DisplaySelfHeroCardInfo::slotUp));
    }
  }
}

void DisplaySelfHeroCardInfo::emptySlotDown() {
  // The shortcut works on the player's own card only; in friend mode equips_ is set and the press
  // does nothing.
  if (!equips_ && emptySlotPressed) emptySlotPressed();
}

void DisplaySelfHeroCardInfo::slotDown(uint32_t id) {
  // equips_ goes along so that the receiver can look the id up in the same list this page uses.
  if (showEquip) showEquip(id, equips_);
}

void DisplaySelfHeroCardInfo::slotUp() {
  if (hideEquip) hideEquip();
  if (auto tip = ui::MuroSkin::toolTip()) tip->hide();
}

void DisplaySelfHeroCardInfo::fillSkills(const model::InfoRoleCardModel& card, const model::RoleCardModel& row,
                                         const model::ReadModel& read) {
  // The normal and the big skill are looked up separately, and each blanks its own fields when its
  // row is missing, so one can be absent without hiding the other.
  if (auto s = read.skillActive().getItem("id", rt::Value(row.Cnskill()))) {
    bind("GWD004127", std::string(model::cards::skillNameStyle(s->skillquality())), {rt::Value(lang(s->Name()))});
    bind("GWD004027", "GWD004027", {rt::Value(lang(s->describe()))});
  } else {
    bind("GWD004127", "");
    bind("GWD004027", "");
  }
  if (auto s = read.skillActive().getItem("id", rt::Value(row.CHskill()))) {
    bind("GWD004030", "GWD004030", {rt::Value(card.activeSkillLv()), rt::Value(s->Lvmax())});
    bind("GWD004129", std::string(model::cards::skillNameStyle(s->skillquality())), {rt::Value(lang(s->Name()))});
    bind("GWD004029", "GWD004029", {rt::Value(lang(s->describe()))});
    if (!usageTip_) {
      auto tip = components::IconTip::create(rt::Bitmap::create(services().picture(keys::kArtQuestion)),
                                             lang("GVD004030", {rt::Value(lang(s->usedes()))}),
                                             components::IconTip::CENTER, kUsageTipOffset);
      tip->setName("usageTip");
      tip->setLeft(kTipLeft);
      tip->setRight(kTipRight);
      usageTip_ = tip;
    }
    // The mark sits 20 beyond the skill name, so the name must already be bound. The bitmap field
    // that stands for the text is measured when there is one, else the text field itself.
    auto name = text("GWD004129");
    auto shown = name ? ui::language().bitmapFieldOf(name) : nullptr;
    const double right = shown ? shown->x() + shown->width() : (name ? name->x() + name->width() : 0);
    usageTip_->setX(right + 20);
    usageTip_->setY(kUsageTipY);
    addChild(usageTip_);
  } else {
    for (const char* f : {"GWD004030", "GWD004129", "GWD004029"}) bind(f, "");
  }
}

void DisplaySelfHeroCardInfo::fillRelations(const model::InfoRoleCardModel& card, const model::RoleCardModel& row,
                                            const model::ReadModel& read) {
  // Cards of quality 4 or lower have no relation lines; a single note takes the middle line and
  // the other two are blanked.
  if (row.Cquality() <= 4) {
    bind("GWD004040", "");
    bind("GWD004041", "GVD004040");
    bind("GWD004042", "");
    return;
  }
  // Only items that are found and have an equipment row are collected, so worn can be shorter than
  // the id list and its indexes do not match the slots.
  std::vector<model::EquipCardModel> worn;
  if (auto ids = card.equipIDList()) {
    for (const auto& v : ids->items()) {
      auto item = itemOf(v.toUint32());
      if (!item) continue;
      if (auto e = read.cardEquip().getItem("Id", rt::Value(item->planId()))) worn.push_back(*e);
    }
  }
  const auto relations = model::cards::cardRelations(row, read.skillRelation(), worn);
  for (int i = 0; i < 3; ++i) {
    const std::string field = "GWD00404" + std::to_string(i);
    // Blanking first covers the lines that get no text below: those past the end of relations, and
    // open relations whose condition1 is 0.
    bind(field, "");
    if (static_cast<size_t>(i) >= relations.size()) continue;
    const auto& r = relations[static_cast<size_t>(i)];
    const std::string describe = lang(r.row.describe());
    if (!r.open) {
      // The suffix takes the line's index plus 3, so a closed first line shows 3 and a closed
      // third line shows 5.
      bind(field, "GWD004101",
           {rt::Value(describe + lang("GVD004061", {rt::Value(i + 3)}))});
    } else if (r.row.condition1() != 0) {
      bind(field, r.active ? "GWD004100" : "GWD004101", {rt::Value(describe)});
    }
  }
}

void DisplaySelfHeroCardInfo::fillPassives(const model::InfoRoleCardModel& card, const model::RoleCardModel& row,
                                           const model::ReadModel& read) {
  // The passive icons are built anew on every call, so the old ones are removed first; otherwise
  // they would pile up at the same places.
  for (const auto& p : passives_)
    if (p->parent()) p->parent()->removeChild(p);
  passives_.clear();
  auto ids = card.skillIDList();
  // The cap of 4 matches the text fields made in build and the entries of kPassivePlaces, which i
  // indexes directly. A missing list gives no icons.
  const size_t count = ids ? std::min<size_t>(ids->items().size(), 4) : 0;
  for (size_t i = 0; i < count; ++i) {
    const std::string name = "GWD00405" + std::to_string(i);
    const std::string note = "GWD00415" + std::to_string(i);
    bind(note, "");
    auto icon = rt::Sprite::create();
    icon->setX(kPassiveX + kPassiveStep * static_cast<double>(i));
    icon->setY(kPassiveY);
    // An id with a row shows that skill. Without one, the place is open while i is below CSskill
    // and locked from there on: with CSskill 2, places 0 and 1 get the plus picture and places 2
    // and 3 the lock.
    auto skill = read.skillPassive().getItem("id", rt::Value(ids->items()[i].toUint32()));
    auto picture = rt::Bitmap::create(
        services().picture(std::string(keys::kSkillPrefix) + (skill ? skill->Image() : std::string("500000")) + ".png"));
    if (skill) {
      auto tip = components::IconTip::create(picture, lang(std::to_string(skill->describe())),
                                             kPassivePlaces[i]);
      tip->setName("skill");
      icon->addChild(tip);
      bind(name, "GWD004100", {rt::Value(lang(skill->name()))});
    } else if (i < row.CSskill()) {
      picture->setName("skill");
      icon->addChild(picture);
      auto add = rt::Bitmap::create(services().picture(keys::kArtAdd));
      add->setName("add");
      // Rounding down keeps the plus on whole pixels: an 80 wide picture and a 25 wide plus give
      // 27.5, placed at 27.
      add->setX(std::floor((picture->width() - add->width()) / 2));
      add->setY(std::floor((picture->height() - add->height()) / 2));
      icon->addChild(add);
      bind(name, "");
    } else {
      picture->setName("skill");
      icon->addChild(picture);
      auto lock = rt::Bitmap::create(services().assetBitmap(keys::kImageTopLock));
      lock->setName("lock");
      lock->setX(picture->width() - 15);
      lock->setY(-10);
      icon->addChild(lock);
      bind(note, "GWD004100", {rt::Value(lang("GVD00405" + std::to_string(i)))});
      bind(name, "");
    }
    addChild(icon);
    passives_.push_back(icon);
  }
}

void DisplaySelfHeroCardInfo::delInfo() {
  // The icon object is given back while cardImgObj_ still holds it; the reset afterwards makes the
  // next setInfo create a new one.
  if (cardImgObj_) cards::disposeBigRoleIcon(cardImgObj_);
  cardImgObj_.reset();
  if (cardImg_ && cardImg_->parent()) cardImg_->parent()->removeChild(cardImg_);
  cardImg_.reset();
  for (const auto& p : passives_)
    if (p->parent()) p->parent()->removeChild(p);
  passives_.clear();
  // The member is held as a plain display object, so the cast is needed to reach dispose; with no
  // tip it gives null and the call is skipped.
  if (auto tip = std::dynamic_pointer_cast<components::IconTip>(usageTip_)) tip->dispose();
  usageTip_.reset();
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) continue;
    slotDown_[i].reset();  // before the icon goes back to its pool
    slotUp_[i].reset();
    cards::disposeSmallEquipIcon(slots_[i]);
    slots_[i].reset();
  }
  // With the list gone, itemOf goes back to the player's own items.
  equips_.reset();
}

}  // namespace view::cards
