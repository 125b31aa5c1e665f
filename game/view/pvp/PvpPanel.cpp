#include "game/view/pvp/PvpPanel.h"

#include "game/model/system_root.h"
#include "game/view/PanelBanner.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/pvp/PvpKeys.h"
#include "game/view/pvp/WuShenTan.h"
#include "ui/display/BitmapText.h"

namespace view::pvp {
namespace {
constexpr double kMiddleLess = 143, kTabLabelDy = 6;
}  // namespace

std::shared_ptr<PvpPanel> PvpPanel::create() {
  auto p = std::shared_ptr<PvpPanel>(new PvpPanel());
  p->setBannerType(PanelBanner::ONE);
  p->redrawMidbg(services().settings().heightCenter() - kMiddleLess);
  return p;
}

void PvpPanel::moduleInit() {
  // The one tab, always selected.
  tab_ = kit::picture(*this, {.name = "tabButton", .x = kTabX, .y = kTabY, .art = keys::kPicTabOn});
  const double tabWidth = tab_ ? tab_->width() : 0;
  tabLabel_ = kit::label(*this, {.name = "tabLabel", .x = kTabX + tabWidth / 2, .y = kTabY + kTabLabelDy,
                                 .text = keys::kTextTab, .centred = true});
  arena_ = WuShenTan::create();
  arena_->setName("arena");
  addChild(arena_);
  arena_->build(static_cast<double>(services().settings().stageHeight()));
}

void PvpPanel::moduleAddStage() {
  if (arena_) arena_->setData();
}

}  // namespace view::pvp
