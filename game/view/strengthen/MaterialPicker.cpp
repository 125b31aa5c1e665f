#include "game/view/strengthen/MaterialPicker.h"

#include "engine/display/Graphics.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "game/control/Scene.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/MaterialCard.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::strengthen {

namespace {
constexpr double kBackX = 40, kCentreX = 320, kBandHeight = 120, kSummaryLess = 115, kSortX = 210, kButtonY = 75;
constexpr double kPortraitFrom = 20, kPortraitTo = 120, kSlotScale = 0.6;
}  // namespace

MaterialPicker::MaterialPicker(Layout layout) : layout_(layout) {
  showTop = false;
  showCenter = false;
  showEnd = false;
}

void MaterialPicker::moduleInit() {
  // The backgrounds join the display: the screen is held by then.
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
}

MaterialPicker::~MaterialPicker() = default;

void MaterialPicker::moduleAddStage() {
  auto self = std::static_pointer_cast<MaterialPicker>(shared_from_this());
  std::weak_ptr<MaterialPicker> weak = self;
  const double height = services().settings().stageHeight();
  redrawMidbg(height - layout_.middleLess);
  if (!back_) {
    band_ = rt::Shape::create();
    band_->setName("band");
    band_->graphics().beginFill(0x000000, 0.55);
    band_->graphics().drawRect(0, 0, 640, kBandHeight);
    band_->graphics().endFill();
    band_->setY(height - kBandHeight);
    addChild(band_);
    back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = layout_.backY, .skin = kit::Skin::RETURN_BUTTON,
                                .onTap = [weak] { if (auto s = weak.lock()) s->doReturn(); }});
    title_ = kit::label(*this, {.name = "title", .x = kCentreX, .y = layout_.titleY, .text = keys::kTextPickerTitle, .centred = true});
    list_ = kit::pane(*this, {.name = "list", .x = kListX, .y = layout_.listY, .w = kListWidth, .h = height - layout_.listLess});
    list_->addEventListener(ui::ScrollPaneContentEvent::Click, rt::bindWeak(self, &MaterialPicker::contentClick));
    auto holder = rt::Sprite::create();
    confirm_ = kit::button(*holder, {.name = "confirm", .x = layout_.confirmX, .y = kButtonY, .text = keys::kTextConfirm,
                                     .onTap = [weak] { if (auto s = weak.lock()) s->doOK(); }});
    std::vector<std::shared_ptr<rt::DisplayObject>> buttons;
    if (layout_.sortButton) {
      sort_ = kit::button(*holder, {.name = "sort", .x = kSortX, .y = kButtonY, .text = keys::kTextSortDefault,
                                    .onTap = [weak] { if (auto s = weak.lock()) s->sort(); }});
      buttons.push_back(sort_);
    }
    buttons.push_back(confirm_);
    summary_ = SelectedInfo::create(buttons);
    summary_->setY(height - kSummaryLess);
    addChild(summary_);
  }
  sortType_ = 0;
  if (sort_) sort_->setButtonByType(kit::Skin::YELLOW_2, std::string(keys::kTextSortDefault));
  listen(std::static_pointer_cast<rt::EventDispatcher>(self), rt::MouseEvent::CLICK, &MaterialPicker::onTap);
  if (!mainFound()) {
    leave();
    return;
  }
  slots_ = model::rules::slotsFrom(handedOver());
  reSetIcon();
  reSetInfo();
  setCardsContent();
  onBridge(changeBridge(), &MaterialPicker::setCardsContent);
  onBridge(changeBridge(), &MaterialPicker::reSetIcon);
}

void MaterialPicker::moduleDelStage() {
  if (mainIcon_) dropIcon(mainIcon_);
  for (auto& icon : slotIcons_)
    if (icon) dropIcon(icon);
  kit::drop(name_);
  if (list_) list_->removeAllContent();
}

void MaterialPicker::setCardsContent() {
  if (!list_) return;
  const auto all = rows();
  list_->removeAllContent();
  list_->fastSetContent(cellClass(), static_cast<uint32_t>(kListWidth), static_cast<uint32_t>(kRowHeight),
                        "removeHandler", true, true, true);
  std::vector<ui::ScrollPaneContent::Row> records;
  records.reserve(all.size());
  for (size_t i = 0; i < all.size(); ++i) records.push_back(record(all[i], i));
  list_->fastAddListContent(records);
  list_->reLoadConfig();
}

void MaterialPicker::reSetIcon() {
  const uint32_t main = mainId();
  if (mainIcon_) dropIcon(mainIcon_);
  mainIcon_ = makeIcon(main, false);
  if (mainIcon_) {
    mainIcon_->setName("mainIcon");
    mainIcon_->setX(kIconX);
    mainIcon_->setY(kIconY);
    addChild(mainIcon_);
  }
  kit::drop(name_);
  name_ = mainName();
  for (size_t i = 0; i < slotIcons_.size(); ++i) {
    if (slotIcons_[i]) dropIcon(slotIcons_[i]);
    slotIcons_[i] = makeIcon(slots_[i], slots_[i] == 0);
    if (!slotIcons_[i]) continue;
    slotIcons_[i]->setName("slot" + std::to_string(i));
    slotIcons_[i]->setScaleX(kSlotScale);
    slotIcons_[i]->setScaleY(kSlotScale);
    slotIcons_[i]->setX(kSlotX + kSlotDX * static_cast<double>(i));
    slotIcons_[i]->setY(kSlotY);
    addChild(slotIcons_[i]);
  }
}

void MaterialPicker::reSetInfo() {
  if (!summary_) return;
  const auto values = summaryValues();
  summary_->setExp(static_cast<int32_t>(values.exp));
  summary_->setGold(static_cast<int32_t>(values.silver));
}

void MaterialPicker::contentClick(const rt::Value& event) {
  auto* e = event.asNative<ui::ScrollPaneContentEvent>();
  if (!e || !e->parameter || !e->point) return;
  auto setting = [&](std::string_view name) {
    const auto args = e->parameter->find(name);
    return args && args->size() ? args->get(0) : rt::Value();
  };
  const uint32_t id = setting("serverId").toUint32();
  if (e->point->x >= kPortraitFrom && e->point->x <= kPortraitTo) {
    showCard(id);
    return;
  }
  const bool chosen = setting("isSelect").toBoolean();
  if (!setting("canSelect").toBoolean() || setting("isLock").toBoolean()) return;
  if (!model::rules::toggleMaterial(slots_, id, chosen)) return;
  e->parameter->changeVars("isSelect", !chosen);
  if (auto row = std::dynamic_pointer_cast<MaterialCard>(e->mouseDisplay)) row->setIsSelect(!chosen);
  reSetIcon();
  reSetInfo();
  // Availability follows the count of chosen materials, on the shown rows and on every record.
  const bool room = model::rules::chosenCount(slots_) < model::rules::kMaterialSlots;
  list_->fastRemoveOther();
  for (const auto& cell : list_->getAllContent())
    if (auto row = std::dynamic_pointer_cast<MaterialCard>(cell)) row->setCanSelect(room || row->isSelect());
  for (const auto& r : list_->fast_Lib) {
    if (!r) continue;
    const auto selected = r->find("isSelect");
    r->changeVars("canSelect", room || (selected && selected->size() && selected->get(0).toBoolean()));
  }
}

void MaterialPicker::onTap(const rt::Value& event) {
  auto* e = event.asNative<rt::MouseEvent>();
  if (!e) return;
  const auto at = globalToLocal({e->stageX(), e->stageY()});
  if (at.x >= kIconX && at.x < kIconX + kIconSize && at.y >= kIconY && at.y < kIconY + kIconSize) doReturn();
}

void MaterialPicker::sort() {
  sortType_ = sortType_ == 0 ? 1 : 0;
  if (sort_) sort_->setButtonByType(kit::Skin::YELLOW_2, std::string(sortType_ == 0 ? keys::kTextSortDefault : keys::kTextSortSect));
  setCardsContent();
}

void MaterialPicker::doOK() {
  handBack(model::rules::chosenOf(slots_));
  leave();
}

void MaterialPicker::doReturn() { leave(); }

void MaterialPicker::leave() {
  scene::closeWindow(shared_from_this());
  scene::openWindow(windowItem());
}

}  // namespace view::strengthen
