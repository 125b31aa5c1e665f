/*
 * Fills and empties one row of the chapter list. setInfo takes the chapter record, has the
 * campaign rules turn tables, open flags, progress and user level into a row state, then draws
 * that state as skin, labels, star and badge. reomoveIcon drops the record and the open flag. The
 * list reuses rows, so setInfo has to set what an earlier chapter may have left.
 */
#include "game/view/copy/CopyComponent.h"

#include "engine/value/Object.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/copy/CampaignSource.h"
#include "game/view/copy/CopyKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/copy/RowText.h"

namespace view::copy {

namespace {
constexpr double kNameX = 305, kNameY = 18;
// txt4 and txt5 share the lower line, side by side at x 250 and 400.
constexpr double kLineX = 250, kLine3Y = 60, kLine4Y = 84;
constexpr double kLine5X = 400;
constexpr double kStarX = 210, kStarY = 56;
constexpr double kBadgeX = 540, kBadgeY = 8;
}  // namespace

// The list finds these members by name: CopySpriteStart passes "reomoveIcon" as its release
// method, so both strings must change together.
void CopyComponent::bindMembers(rt::ClassBuilder<CopyComponent>& b) {
  b.method("setInfo", &CopyComponent::setInfo);
  b.method("reomoveIcon", &CopyComponent::reomoveIcon);
  b.property("y", &CopyComponent::rowY, &CopyComponent::setRowY);
}

void CopyComponent::setInfo(const rt::Value& row) {
  auto object = row.objectRef();
  // A value that is no object leaves the earlier fill untouched.
  if (!object) return;
  containerData = model::CopyBigModel(object);
  setSkinbyPath(std::string(keys::kPicChapterRow), std::string(keys::kPicChapterRow),
                std::string(keys::kPicChapterRow));
  touchArea(*this);
  const int32_t id = containerData->chapter_id();
  // Without the read tables the row is drawn from this default state.
  model::cards::ChapterRow state;
  if (auto read = services().read()) {
    state = model::cards::chapterRow(read->copyConnection(), read->copyCondition(), CampaignSource::chapterFlags(id),
                                     CampaignSource::progress(), id, CampaignSource::mainProgress(),
                                     static_cast<int32_t>(services().info().user().level()));
  }
  isOkFlag = state.isOkFlag;
  isNewOpen = state.isNewOpen;
  setEnabled(isOkFlag);
  const std::string name = lang(std::to_string(containerData->chapter_name()));
  shown(txt1_, slotLabel(*this, shown_, "txt1", kNameX, kNameY, state.txt1, name, true));
  shown(txt3_, slotLabel(*this, shown_, "txt3", kLineX, kLine3Y, state.txt3));
  shown(txt4_, slotLabel(*this, shown_, "txt4", kLineX, kLine4Y, state.txt4));
  shown(txt5_, slotLabel(*this, shown_, "txt5", kLine5X, kLine4Y, state.txt5));
  // The no-star case also goes through shown, because the row may have held a starred chapter
  // before.
  shown(star_, state.showStar ? kit::picture(*this, {.x = kStarX, .y = kStarY, .art = keys::kPicStarLight}) : nullptr);
  shown(badge_, isNewOpen ? kit::picture(*this, {.x = kBadgeX, .y = kBadgeY, .art = keys::kPicNewChapter}) : nullptr);
  strengthen::raisePortrait(*this, portrait_);  // a tap on the portrait band opens nothing
}

void CopyComponent::reomoveIcon() {
  shown_.clear();  // the texts go with the bag
  // With the record gone, CopySpriteStart::onRow ignores taps on this row until the next setInfo.
  containerData.reset();
  isOkFlag = false;
}

}  // namespace view::copy
