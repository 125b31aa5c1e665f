/*
 * Shows one equipment item as a picture, texts and up to three value lines, at places and with
 * text ids its owner supplies. build creates every field and plate once. show then looks up the
 * row by plan id, binds the texts and reveals the plates of the value lines in use. release gives
 * the picture back, and the next successful show makes a new one, so the body can be used again.
 */
#include "game/view/cards/EquipBody.h"

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/cards/CardWindow.h"
#include "game/view/components/Kit.h"
#include "ui/language/LanguageManage.h"

namespace view::cards {

namespace {
constexpr double kNumberGap = 20, kValueShift = 100;
}

std::shared_ptr<EquipBody> EquipBody::create(BodyTexts texts, BodyLayout layout) {
  auto b = std::shared_ptr<EquipBody>(new EquipBody(std::move(texts), std::move(layout)));
  b->build();
  return b;
}

void EquipBody::build() {
  setMouseEnabled(false);
  setMouseChildren(false);
  const auto& l = layout_;
  // A plate name with a slash in it is loaded as a picture path, one without as an asset name. The
  // five plates share the loaded data.
  auto plateData = l.plateArt.find('/') == std::string::npos ? services().assetBitmap(l.plateArt)
                                                              : services().picture(l.plateArt);
  const double plateY[] = {l.rowY[0], l.rowY[1], l.rowY[2], l.typeY, l.levelY};
  for (size_t i = 0; i < plates_.size(); ++i) {
    plates_[i] = rt::Bitmap::create(plateData);
    plates_[i]->setName("plate" + std::to_string(i + 1));
    plates_[i]->setX(l.plateX);
    plates_[i]->setY(plateY[i]);
    // The plates of the three value rows start hidden until show has a line for them; those of
    // type and level, indexes 3 and 4, stay visible.
    plates_[i]->setVisible(i >= 3);
    addChild(plates_[i]);
  }
  name_ = kit::field(*this, {.name = "name", .x = l.textX, .y = l.nameY, .w = 200, .h = 40});
  number_ = kit::field(*this, {.name = "number", .x = l.textX + 200 + kNumberGap, .y = l.nameY, .w = 100, .h = 40});
  desc_ = kit::field(*this, {.name = "description", .x = l.textX, .y = l.descY, .w = 300, .h = 150, .wrap = true});
  typeLabel_ = kit::field(*this, {.name = "typeLabel", .x = l.labelX, .y = l.typeY, .w = 90, .h = 36});
  typeValue_ = kit::field(*this, {.name = "typeValue", .x = l.plateX + 10, .y = l.typeY, .w = 200, .h = 36});
  levelLabel_ = kit::field(*this, {.name = "levelLabel", .x = l.labelX, .y = l.levelY, .w = 90, .h = 36});
  levelValue_ = kit::field(*this, {.name = "levelValue", .x = l.plateX + 10, .y = l.levelY, .w = 200, .h = 36});
  for (size_t i = 0; i < 3; ++i) {
    labels_[i] =
        kit::field(*this, {.name = "tx" + std::to_string(i + 1), .x = l.labelX, .y = l.rowY[i], .w = 90, .h = 36});
    values_[i] = kit::field(*this, {.name = "tx" + std::to_string(i + 1) + "v",
                                    .x = l.plateX + 10,
                                    .y = l.rowY[i],
                                    .w = kValueShift * 2,
                                    .h = 36});
  }
  auto size = [](const std::shared_ptr<rt::TextField>& f, double points) {
    // A size of 0 or less leaves the field's default format alone.
    if (points > 0) f->setDefaultTextFormat(rt::TextFormat(std::nullopt, points));
  };
  size(name_, l.nameSize);
  size(number_, l.numberSize);
  for (const auto& f : {desc_, typeLabel_, typeValue_, levelLabel_, levelValue_, labels_[0], values_[0], labels_[1],
                        values_[1], labels_[2], values_[2]})
    size(f, l.textSize);
}

bool EquipBody::show(int32_t planId, uint32_t level, bool isSp) {
  auto read = services().read();
  auto row = read ? read->cardEquip().getItem("Id", rt::Value(planId)) : std::nullopt;
  // This returns before anything is changed, so after a false result the earlier item is still
  // shown.
  if (!row) return false;
  if (!picture_) {
    picture_ = cards::creatBigEquipIcon({.serverType = 2});
    if (picture_) {
      picture_->setName("picture");
      picture_->setX(layout_.pictureX);
      picture_->setY(layout_.pictureY);
      // Index 0 puts the picture behind the plates and texts, although it is created after them.
      addChildAt(picture_, 0);
    }
  }
  cards::changeBigEquipIcon(picture_, {.serverType = 2, .planId = planId, .isSp = isSp});
  bindText(name_, texts_.name, {rt::Value(lang(row->Name()))});
  // The name must be bound before its right edge is read; the number then starts 20 beyond it.
  number_->setX(name_->x() + name_->width() + kNumberGap);
  bindText(number_, texts_.number, {rt::Value(row->tujianno())});
  bindText(desc_, texts_.description, {rt::Value(lang(row->describe()))});
  bindText(typeLabel_, texts_.typeLabel);
  bindText(typeValue_, texts_.typeValue, {rt::Value(lang(row->typedec()))});
  bindText(levelLabel_, texts_.levelLabel);
  bindText(levelValue_, texts_.levelValue, {rt::Value(level), rt::Value(row->Lvcap())});
  // The number of value lines differs between items, so all three rows are emptied before the new
  // ones are set.
  for (size_t i = 0; i < 3; ++i) {
    bindText(labels_[i], "");
    bindText(values_[i], "");
    plates_[i]->setVisible(false);
  }
  lines_ = model::cards::equipValueLines(*row, level, read->skillActive());
  // A missing skill is only logged; the remaining lines are still filled and show returns true.
  if (lines_.skillMissing)
    log(frame::LogType::_ErrorLog, "没有获取到这个主动技能");
  for (size_t i = 0; i < lines_.rows.size(); ++i) {
    if (!lines_.rows[i]) continue;
    const auto& r = *lines_.rows[i];
    bindText(labels_[i], r.label);
    // The value is either finished text or a text id in digits. std::stoll throws on anything that
    // does not start with a number, so valueIsTextId may be set only for numeric values.
    bindText(values_[i], r.format, {rt::Value(r.valueIsTextId ? lang(std::stoll(r.value)) : r.value)});
    plates_[i]->setVisible(true);
  }
  return true;
}

void EquipBody::release() {
  if (picture_) cards::disposeBigEquipIcon(picture_);
  picture_.reset();
  ui::language().bitmapFieldClear(sharedAs(this));
}

std::shared_ptr<rt::TextField> EquipBody::text(std::string_view name) const {
  // The names are those given in build, such as "tx2v" for the second value; an unknown name gives
  // null.
  for (const auto& f : {name_, number_, desc_, typeLabel_, typeValue_, levelLabel_, levelValue_, labels_[0],
                        values_[0], labels_[1], values_[1], labels_[2], values_[2]})
    if (f->name() == name) return f;
  return nullptr;
}

}  // namespace view::cards
