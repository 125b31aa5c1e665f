/*
 * Shows one sect at one quality in a pop-up. moduleInit builds the fields and the button and binds
 * the texts that don't depend on the sect; moduleAddStage reads the two ids, makes the emblem and
 * binds the rest; moduleDelStage gives the emblem back. The fields outlive an opening, so
 * moduleAddStage binds every sect-dependent text again, even when no value was found.
 */
#include "game/view/cards/MenpaiTip.h"

#include "game/model/rules/cards/CardRules.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/components/Kit.h"
#include "game/model/rules/cards/ScreenRules.h"

namespace view::cards {

namespace {
constexpr double kEmblemX = 160, kEmblemY = 250;
constexpr double kTextX = 300, kTextWidth = 290;
constexpr double kCloseX = 320, kCloseY = 465;
}  // namespace

void MenpaiTip::moduleInit() {
  buildWindow();
  title_ = kit::field(*this, {.name = "title", .x = 220, .y = 15, .w = 200, .h = 36});
  heading1_ = kit::field(*this, {.name = "heading1", .x = kTextX, .y = 70, .w = kTextWidth, .h = 30});
  sect_ = kit::field(*this, {.name = "sect", .x = kTextX, .y = 110, .w = 140, .h = 30});
  quality_ = kit::field(*this, {.name = "quality", .x = kTextX + 150, .y = 110, .w = 140, .h = 30});
  heading2_ = kit::field(*this, {.name = "heading2", .x = kTextX, .y = 160, .w = kTextWidth, .h = 30});
  desc_ = kit::field(*this, {.name = "desc", .x = kTextX, .y = 200, .w = kTextWidth, .h = 220, .wrap = true});
  bindText(title_, "GVM00001");
  bindText(heading1_, "GVM00002");
  bindText(heading2_, "GVM00003");
  btClose_ = kit::button(*this, {.x = kCloseX, .y = kCloseY, .text = keys::kTextClose, .skin = kit::Skin::YELLOW_2,
                                 .onTap = tap(&MenpaiTip::closeSelf)});
}

void MenpaiTip::moduleAddStage() {
  auto temp = services().settings().asTemp();
  // Both ids are read only here, so the opener has to write them to the scratch record before the
  // window goes on the stage.
  const auto menpai = static_cast<int32_t>(temp.DisplayBigMenpaiMenpaiId());
  const auto quality = static_cast<int32_t>(temp.DisplayBigMenpaiQualityId());
  // An emblem still held is given back before the handle is overwritten, since afterwards nothing
  // here could reach it.
  if (emblem_) cards::disposBigMenpaipIcon(emblem_);
  emblem_ = cards::createBigMenpaiIcon({.menpai = static_cast<uint32_t>(menpai), .quality = quality});
  if (emblem_) {
    emblem_->setName("emblem");
    emblem_->setX(kEmblemX);
    emblem_->setY(kEmblemY);
    addChild(emblem_);
  }
  // A sect without a name id gives an empty value and skips the language lookup; the quality word
  // below is treated the same way.
  const std::string nameId = model::cards::sectNameId(menpai);
  bindText(sect_, "GVM00004", {rt::Value(nameId.empty() ? std::string() : lang(nameId))});
  const std::string_view word = model::cards::qualityWord(quality);
  bindText(quality_, "GVM00005",
           {rt::Value(word.empty() ? std::string() : lang(std::string(word)))});
  auto read = services().read();
  std::optional<model::MenpaikaModel> row;
  if (read) {
    // The table is narrowed by sect, then walked for the quality. For sect 3 and quality 4, the
    // first row of sect 3 with quality 4 wins and later duplicates are ignored.
    for (const auto& r : read->menpaika().getList("menpai", rt::Value(menpai)))
      if (r.quality() == quality) {
        row = r;
        break;
      }
  }
  if (row) bindText(desc_, "GVM00006", {rt::Value(lang(row->stringid()))});
  else bindText(desc_, "");
}

void MenpaiTip::moduleDelStage() {
  if (emblem_) cards::disposBigMenpaipIcon(emblem_);
  // With the handle emptied, the next opening doesn't give the same emblem back a second time.
  emblem_.reset();
}

}  // namespace view::cards
