/*
 * Draws a fixed rounded panel once and then refills a single EquipBody on it for each item asked
 * for. create adds the background first and the body second, so the texts and the picture lie over
 * the gradient. setInfo turns a server id into an item, checks that it is equipment and hands its
 * plan id and level to the body, which looks up the table row and fills itself.
 */
#include "game/view/cards/DisplaySelfHeroCardEquip.h"

#include "engine/display/Graphics.h"
#include "engine/display/Shape.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardKeys.h"
#include "ui/language/LanguageManage.h"

namespace view::cards {

namespace {
constexpr double kCorner = 10;
constexpr uint32_t kOuter = 0x2B1D12, kInner = 0x4A3422, kGradientTop = 0x5C412B, kGradientEnd = 0x2E2016;
constexpr int32_t kEquipment = 2;
}  // namespace

std::shared_ptr<DisplaySelfHeroCardEquip> DisplaySelfHeroCardEquip::create() {
  auto p = std::shared_ptr<DisplaySelfHeroCardEquip>(new DisplaySelfHeroCardEquip());
  p->setMouseEnabled(false);
  p->setMouseChildren(false);
  auto back = rt::Shape::create();
  back->setName("background");
  auto& g = back->graphics();
  g.beginFill(kOuter, 1);
  g.drawRoundRect(0, 0, kWidth, kHeight, kCorner * 2, kCorner * 2);
  g.endFill();
  g.beginFill(kInner, 1);
  g.drawRoundRect(4, 4, 542, 230, kCorner * 2, kCorner * 2);
  g.endFill();
  // The lower part's vertical gradient, in bands.
  constexpr int kBands = 27;
  // t runs from 0 at the first band to 1 at the last. At i = 13 it is 0.5, and the red channel is
  // halfway between 92 and 46, so 69.
  for (int i = 0; i < kBands; ++i) {
    const double t = static_cast<double>(i) / (kBands - 1);
    auto mix = [t](uint32_t a, uint32_t b, int shift) {
      const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
      return static_cast<uint32_t>(ca + (cb - ca) * t) << shift;
    };
    g.beginFill(mix(kGradientTop, kGradientEnd, 16) | mix(kGradientTop, kGradientEnd, 8) | mix(kGradientTop, kGradientEnd, 0), 1);
    g.drawRect(4, 226 + i * 10, 542, i == kBands - 1 ? 270 - i * 10 : 10);
    g.endFill();
  }
  p->addChild(back);
  p->body_ = EquipBody::create({"GWD000003", "GWD100003", "GWD000004", "GWD000001", "GWD101010", "GWD000002",
                                "GWD000005"},
                               {110, 110, 230, 20, 70, 20, 230, 279, {326, 371, 418}, 129,
                                std::string(keys::kArtEquipPlate)});
  p->addChild(p->body_);
  p->setX(4);
  p->setY(4);
  return p;
}

void DisplaySelfHeroCardEquip::setInfo(uint32_t serverId, const std::optional<std::vector<model::PropsModel>>& items) {
  ui::language().bitmapFieldClear(sharedAs(this));
  std::optional<model::PropsModel> item;
  // A list that is given but empty still counts as given: the search then finds nothing and does
  // not fall back to the player's own items.
  if (!items) {
    item = services().info().props().getItem("serverId", rt::Value(serverId));
  } else {
    for (const auto& i : *items)
      if (i.serverId() == serverId) {
        item = i;
        break;
      }
  }
  // In both cases the body is not refilled, so show is only called with an item of the equipment
  // type.
  if (!item || item->type() != kEquipment) {
    log(frame::LogType::_Warning, "没有取到装备" + std::to_string(serverId) + "的配置文件,活类型不是装备");
    return;
  }
  if (!body_->show(static_cast<int32_t>(item->planId()), item->level(), false))
    log(frame::LogType::_Warning, "没有取到装备" + std::to_string(item->planId()) + "的配置文件");
}

}  // namespace view::cards
