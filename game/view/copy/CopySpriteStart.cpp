/*
 * Runs the chapter list screen: moduleInit builds the list, the tabs and the guide anchors once,
 * and moduleAddStage fills the list for the chapter kind kept in the copy info. A tab tap leads to
 * showKind or, for activities, through ActivityList to showActivities. Both store the kind, let
 * useRows put the right row class in the list, fill it and mark the tab. A row tap stores the
 * chapter and switches to the stage module. Since the kind lives in the copy info and not in the
 * screen, it outlasts a leave and return.
 */
#include "game/view/copy/CopySpriteStart.h"

#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/system/GuideAnchors.h"
#include "game/model/system_root.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/copy/ActivityComponent.h"
#include "game/view/copy/ActivityList.h"
#include "game/view/copy/CampaignSource.h"
#include "game/view/copy/CopyComponent.h"
#include "game/view/copy/CopyKeys.h"
#include "lib/tool/ClassParameter.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::copy {

namespace {
// Both heights are clamped at zero: a stage 960 high gives a middle background of 610, one 300
// high gives 0 instead of -50.
constexpr double kPanelLess = 350;
constexpr double kListLess = 65;
}  // namespace

// The constructor is protected, so make_shared cannot reach it. The object must be owned by a
// shared_ptr because tapTab calls shared_from_this.
std::shared_ptr<CopySpriteStart> CopySpriteStart::create() {
  return std::shared_ptr<CopySpriteStart>(new CopySpriteStart());
}

CopySpriteStart::CopySpriteStart() { setName(std::string(keys::kItemChapters)); }

void CopySpriteStart::moduleInit() {
  auto sys = services().settings();
  setBannerType(PanelBanner::THREE);
  setShowMiddleBg(true);
  redrawMidbg(std::max(0.0, sys.stageHeight() - kPanelLess));
  const double listHeight = std::max(0.0, sys.heightCenter() - kListLess);
  // The list starts with chapter rows, but rowKind_ is still 0, so the first useRows sets the row
  // class again whatever the kind.
  list_ = kit::list<CopyComponent>(*this, {.name = "chapters", .rect = {kListX, kListY, kListWidth, listHeight},
                                           .rowHeight = kRowHeight, .release = "reomoveIcon",
                                           .onRow = tap(&CopySpriteStart::onRow)});
  group_ = components::SelectGroup::create();
  const std::string_view texts[3] = {keys::kTextTabMain, keys::kTextTabFengyao, keys::kTextTabActivity};
  for (int i = 0; i < 3; ++i) {
    auto tab = components::TabBtnComponent::create();
    tab->setName("tab" + std::to_string(i + 1));
    tab->setUpImg(std::string(keys::kPicTabUp));
    tab->setSelectImg(std::string(keys::kPicTabOn));
    tab->setUplanguageID(std::string(texts[i]));
    tab->setSelectlanguageID(std::string(texts[i]));
    tab->setText(std::string(texts[i]));
    tab->setX(kTabX + kTabSpacing * i);
    tab->setY(kTabY);
    tab->setGroup(group_);
    group_->addObj(tab);
    // Kinds count from 1 and the tabs array from 0, hence the kind - 1 wherever a tab is looked
    // up.
    const int32_t kind = i + 1;
    tab->setOnMouseClick(tap(&CopySpriteStart::tapTab, kind));
    addChild(tab);
    tabs_[static_cast<size_t>(i)] = tab;
  }
  // The anchors take the list and tab pointers as they are now, so this has to come after the
  // loop.
  auto& anchors = model::GuideAnchors::the();
  anchors.put("1_2", {.disp = list_, .width = 596, .height = 109, .arrx = 500, .arry = 80, .arrdir = 4, .guanyiny = 532});
  anchors.put("7_1", {.disp = tabs_[1], .width = 131, .height = 60, .arrx = 10, .arry = 60, .arrdir = 3, .guanyiny = 532});
  anchors.put("8_2", {.disp = tabs_[2], .width = 131, .height = 60, .arrx = 10, .arry = 60, .arrdir = 3, .guanyiny = 532});
}

void CopySpriteStart::moduleAddStage() {
  kit::clear(list_);
  const int32_t kind = static_cast<int32_t>(services().info().copy().seleteType());
  if (kind == 3) {
    useRows(3);
    showActivities();
  } else {
    // Any stored value other than 2 or 3, such as 0, opens the main chapters.
    showKind(kind == 2 ? 2 : 1);
  }
}

void CopySpriteStart::moduleDelStage() {
  kit::clear(list_);
  // Forgetting the row class makes the next useRows set up the list again.
  rowKind_ = 0;
}

void CopySpriteStart::useRows(int32_t kind) {
  // Kinds 1 and 2 share CopyComponent rows, so changing between them keeps the cells; only a move
  // to or from activities swaps the class, and the release method with it.
  const int32_t rows = kind == 3 ? 3 : 1;
  if (rowKind_ == rows) return;
  const kit::List cells{.rect = {kListX, kListY, kListWidth, 0}, .rowHeight = kRowHeight,
                        .release = rows == 3 ? "dispose" : "reomoveIcon"};
  if (rows == 3) kit::turnTo<ActivityComponent>(list_, cells);
  else kit::turnTo<CopyComponent>(list_, cells);
  rowKind_ = rows;
}

void CopySpriteStart::showKind(int32_t kind) {
  services().info().copy().setSeleteType(static_cast<uint32_t>(kind));
  useRows(kind);
  std::vector<rt::Value> rows;
  for (const auto& chapter : CampaignSource::current().chapters(kind)) rows.emplace_back(chapter.getObject());
  // The rows must already be CopyComponent here, which is why useRows runs before the fill.
  kit::fill(list_, rows, &CopyComponent::setInfo);
  group_->selectObj(tabs_[static_cast<size_t>(kind - 1)]);
  shownKind_ = kind;
}

void CopySpriteStart::showActivities() {
  services().info().copy().setSeleteType(3);
  useRows(3);
  std::vector<rt::Value> rows;
  for (const auto& activity : CampaignSource::current().activities()) rows.emplace_back(activity.getObject());
  kit::fill(list_, rows, &ActivityComponent::setInfo);
  group_->selectObj(tabs_[2]);
  shownKind_ = 3;
}

void CopySpriteStart::tapTab(int32_t kind) {
  const int32_t now = static_cast<int32_t>(services().info().copy().seleteType());
  if (kind == 3) {
    // The tab is marked at once, but the stored kind becomes 3 only when showActivities runs.
    // Until then the list keeps its old rows, and another tap on this tab asks again.
    group_->selectObj(tabs_[2]);
    if (now != 3) {
      // The weak pointer lets the screen be destroyed while the activities are still awaited.
      std::weak_ptr<CopySpriteStart> weak = std::static_pointer_cast<CopySpriteStart>(shared_from_this());
      ActivityList::open(weak, tap(&CopySpriteStart::showActivities));
    }
  } else if (now != kind) {
    showKind(kind);
  } else {
    // The kind is already shown, so only the tab mark is renewed and the list is not refilled.
    group_->selectObj(tabs_[static_cast<size_t>(kind - 1)]);
  }
  if (kind != 1) frame::g::event().runEventBridge(keys::kCloseGuide);
}

void CopySpriteStart::onRow(const kit::RowTap& tapped) {
  if (tapped.part == kit::kIconPart) return;  // the portrait band opens nothing
  int32_t chapter = 0;
  if (auto row = std::dynamic_pointer_cast<CopyComponent>(tapped.row)) {
    // A released row has no record, so the flag alone is not enough.
    if (!row->isOkFlag || !row->containerData) return;
    chapter = row->containerData->chapter_id();
  } else if (auto activity = std::dynamic_pointer_cast<ActivityComponent>(tapped.row)) {
    if (!activity->isOkFlag || !activity->containerData) return;
    chapter = activity->containerData->chapter_id();
  } else {
    return;
  }
  // Stored before the switch, because switchModule is given only the module name and not the
  // chapter.
  services().info().copy().setBig(static_cast<uint32_t>(chapter));
  scene::switchModule(keys::kItemStages);
}

}  // namespace view::copy
