/*
 * Lists the three exam kinds in a scroll pane and turns a tap on one into the exam's answer type.
 * The kind number travels from the list through ImperialSelectBar::updateView into the row, and
 * onRow reads it back from the row's index. The choice is written to the exam info before leaveTo
 * closes this panel and opens the quiz.
 */
#include "game/view/imperial/ImperialSelectPanel.h"

#include <algorithm>
#include <string>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/imperial/ImperialKeys.h"
#include "game/view/imperial/ImperialSelectBar.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::imperial {
namespace {
constexpr double kMiddleLess = 143, kBackX = 50, kBackY = 130, kTitleY = 88, kPaneLess = 105;
constexpr uint32_t kKinds = 3;
}  // namespace

std::shared_ptr<ImperialSelectPanel> ImperialSelectPanel::create() {
  auto p = std::shared_ptr<ImperialSelectPanel>(new ImperialSelectPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  p->redrawMidbg(services().settings().heightCenter() - kMiddleLess);
  return p;
}

void ImperialSelectPanel::moduleInit() {
  kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                      .onTap = tap(&ImperialSelectPanel::leaveTo, keys::kItemLobby)});
}

void ImperialSelectPanel::moduleAddStage() {
  shown(title_, kit::label(*this, {.name = "title", .x = services().settings().stageWidth() / 2.0, .y = kTitleY,
                              .text = keys::kTextSelectTitle, .centred = true}));
  titleOnBanner(title_);
  // A centre 800 high gives a pane of 695; below 220 the pane keeps the height of one row.
  const double height = std::max(ImperialSelectBar::kHeight, services().settings().heightCenter() - kPaneLess);
  // The kinds 1 to 3, one row each.
  std::vector<uint32_t> kinds;
  for (uint32_t n = 1; n <= kKinds; ++n) kinds.push_back(n);
  // The pane fills its cells by calling updateView with an entry of kinds, so those entries must
  // stay within the 1 to 3 that the row accepts.
  shown(pane_, kit::list<ImperialSelectBar>(*this, {.name = "kinds", .rect = {kPaneX, kPaneY, ImperialSelectBar::kWidth, height},
                                               .rowHeight = ImperialSelectBar::kHeight,
                                               .onRow = tap(&ImperialSelectPanel::onRow)},
                                       kinds, &ImperialSelectBar::updateView));
}

void ImperialSelectPanel::moduleDelStage() {
  // Only the cells the pane currently shows are emptied, which releases their pictures and name
  // fields when the panel leaves the stage.
  for (const auto& row : kit::shownCells<ImperialSelectBar>(pane_)) row->removeHandler();
}

void ImperialSelectPanel::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<ImperialSelectBar>(tapped.row);
  // Index 0 is the value a row has before it is filled, so such a row is no choice.
  if (!row || row->index() == 0) return;
  log(frame::LogType::_UserAction, std::string(keys::kLogKind) + std::to_string(row->index()));
  services().info().exam().setAnswerType(row->index());
  leaveTo(keys::kItemQuiz);
}

void ImperialSelectPanel::leaveTo(std::string_view item) {
  // The shared pointer keeps the panel alive during the call that closes it.
  scene::closeWindow(sharedAs(this));
  scene::switchModule(item);
}

}  // namespace view::imperial
