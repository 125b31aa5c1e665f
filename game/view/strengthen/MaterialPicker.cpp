/*
 * Runs the material picker from opening to confirm. Opening reads the scratch record's list into
 * slots_, from which the header icons, the summary and the shared choice_ are derived; a tap on a
 * row changes slots_ and then refreshes those three. Confirm writes the chosen ids back to the
 * record before leaving, while the back button and a tap on the main icon leave the record as it
 * was. The subclass gives the accessors and layout through Kind and the card-specific parts
 * through its hooks.
 */
#include "game/view/strengthen/MaterialPicker.h"

#include "engine/display/Graphics.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Shape.h"
#include "game/control/Scene.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::strengthen {

namespace {
constexpr double kBackX = 40, kCentreX = 320, kBandHeight = 120, kSummaryLess = 115, kSortX = 210, kButtonY = 75;
constexpr double kSlotScale = 0.6;
}  // namespace

MaterialPicker::MaterialPicker(Kind kind) : kind_(kind) {
  showTop = false;
  showCenter = false;
  showEnd = false;
}

MaterialPicker::~MaterialPicker() = default;

// Calls through the kind's member pointer, so the id is read from the scratch record at each use
// and not kept here.
uint32_t MaterialPicker::mainId() const { return (services().settings().asTemp().*kind_.mainId)(); }

void MaterialPicker::moduleInit() {
  // The backgrounds join the display: the screen is held by then.
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  const double height = services().settings().stageHeight();
  auto band = rt::Shape::create();
  band->setName("band");
  band->graphics().beginFill(0x000000, 0.55);
  band->graphics().drawRect(0, 0, 640, kBandHeight);
  band->graphics().endFill();
  band->setY(height - kBandHeight);
  addChild(band);
  kit::button(*this, {.name = "back", .x = kBackX, .y = kind_.backY, .skin = kit::Skin::RETURN_BUTTON,
                      .onTap = tap(&MaterialPicker::leave)});
  titleOnBanner(kit::label(*this, {.name = "title", .x = kCentreX, .y = kind_.titleY, .text = keys::kTextPickerTitle, .centred = true}));
  // The list's height follows the stage: for the equipment kind on a stage 960 high it is 960 -
  // 370 = 590, so it runs from 230 to 820 and ends 20 above the band, which starts at 840.
  list_ = kit::makeList(*this, {.rect = {kListX, kind_.listY, kListWidth, height - kind_.listLess}, .rowHeight = kRowHeight,
                                .onRow = tap(&MaterialPicker::onRow)},
                        kind_.cells);
  auto holder = rt::Sprite::create();
  std::vector<std::shared_ptr<rt::DisplayObject>> buttons;
  // For a kind without the sort button sort_ stays null, which is why its later uses test it.
  if (kind_.sortButton) {
    sort_ = kit::button(*holder, {.name = "sort", .x = kSortX, .y = kButtonY, .text = keys::kTextSortDefault,
                                  .onTap = tap(&MaterialPicker::sort)});
    buttons.push_back(sort_);
  }
  buttons.push_back(kit::button(*holder, {.name = "confirm", .x = kind_.confirmX, .y = kButtonY, .text = keys::kTextConfirm,
                                          .onTap = tap(&MaterialPicker::doOK)}));
  summary_ = SelectedInfo::create(buttons);
  summary_->setY(height - kSummaryLess);
  addChild(summary_);
}

void MaterialPicker::moduleAddStage() {
  redrawMidbg(services().settings().stageHeight() - kind_.middleLess);
  // Order and button text are reset together, so a window shown again does not keep the last
  // opening's order under a default label.
  sortType_ = 0;
  if (sort_) sort_->setButtonByType(kit::Skin::YELLOW_2, std::string(keys::kTextSortDefault));
  listen(std::static_pointer_cast<rt::EventDispatcher>(shared_from_this()), rt::MouseEvent::CLICK, &MaterialPicker::onTap);
  // Nothing below may run without a main card: the icons, the name and the totals are all built
  // from it.
  if (!mainFound()) {
    leave();
    return;
  }
  // Reading the record here brings an earlier choice back when the picker is opened again.
  slots_ = model::rules::slotsFrom(idsOf((services().settings().asTemp().*kind_.materials)()));
  reSetIcon();
  reSetInfo();
  setCardsContent();
  onBridge(kind_.changeBridge, &MaterialPicker::setCardsContent);
  onBridge(kind_.changeBridge, &MaterialPicker::reSetIcon);
}

// The icons were made by the kind's factory, so they are given back through dropIcon; resetting
// the pointers alone would bypass it.
void MaterialPicker::moduleDelStage() {
  if (mainIcon_) dropIcon(mainIcon_);
  for (auto& icon : slotIcons_)
    if (icon) dropIcon(icon);
  kit::clear(list_);
}

void MaterialPicker::setCardsContent() {
  if (!list_) return;
  // The shared object is refilled and not replaced, because each row holds a pointer to it; a new
  // object would leave the rows reading the old choice.
  choice_->chosen = model::rules::chosenOf(slots_);
  choice_->room = model::rules::kMaterialSlots;
  rows_.clear();
  for (const auto& row : rows()) rows_.push_back({row.serverId, row.isLock, row.skillGray, choice_});
  kit::fill(list_, rows_, &MaterialCard::setRow, {.fromTop = true});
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
  shown(name_, mainName());
  for (size_t i = 0; i < slotIcons_.size(); ++i) {
    if (slotIcons_[i]) dropIcon(slotIcons_[i]);
    // A slot holding 0 is empty and asks the kind for its empty icon.
    slotIcons_[i] = makeIcon(slots_[i], slots_[i] == 0);
    if (!slotIcons_[i]) continue;
    slotIcons_[i]->setName("slot" + std::to_string(i));
    slotIcons_[i]->setScaleX(kSlotScale);
    slotIcons_[i]->setScaleY(kSlotScale);
    // Slot 2 lands at 150 + 75 * 2 = 300.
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

// A tap on the icon opens the card pop-up, for a locked row too. Elsewhere on the row it toggles
// the material, unless the row is locked or the choice is full and the row is not in it. When
// toggleMaterial returns false nothing is redrawn.
void MaterialPicker::onRow(const kit::RowTap& tapped) {
  const MaterialCard::Row* row = kit::clicked(rows_, tapped);
  if (!row) return;
  if (tapped.part == kit::kIconPart) {
    showCard(row->serverId);
    return;
  }
  const bool chosen = choice_->holds(row->serverId);
  const bool room = choice_->chosen.size() < choice_->room;
  if (row->isLock || !(chosen || room)) return;
  if (!model::rules::toggleMaterial(slots_, row->serverId, chosen)) return;
  // The rows read the choice: those shown follow it now, those made later as they are made.
  choice_->chosen = model::rules::chosenOf(slots_);
  reSetIcon();
  reSetInfo();
  list_->fastRemoveOther();
  // The cells only re-read the choice. setCardsContent would fill the list from the top again and
  // so lose the player's place in it.
  for (const auto& card : kit::madeCells<MaterialCard>(list_)) card->follow();
}

void MaterialPicker::onTap(const rt::Value& event) {
  auto* e = event.asNative<rt::MouseEvent>();
  if (!e) return;
  const auto at = globalToLocal({e->stageX(), e->stageY()});
  // The main card's icon works as a second back button. The far edges are left out: x runs from 40
  // up to but not including 140, y from 10 up to but not including 110.
  if (at.x >= kIconX && at.x < kIconX + kIconSize && at.y >= kIconY && at.y < kIconY + kIconSize) leave();
}

void MaterialPicker::sort() {
  // Switched before setCardsContent, which asks the kind for its rows again.
  sortType_ = sortType_ == 0 ? 1 : 0;
  if (sort_) sort_->setButtonByType(kit::Skin::YELLOW_2, std::string(sortType_ == 0 ? keys::kTextSortDefault : keys::kTextSortSect));
  setCardsContent();
}

// The ids must be in the record before leave, since that opens the window which takes them over.
void MaterialPicker::doOK() {
  auto temp = services().settings().asTemp();
  (temp.*kind_.setMaterials)(arrayOf(model::rules::chosenOf(slots_)));
  leave();
}

void MaterialPicker::leave() {
  scene::closeWindow(shared_from_this());
  scene::openWindow(kind_.window);
}

}  // namespace view::strengthen
