#pragma once
// SwapTile: the common surface of the goods swap's list tiles (a list row of the component kit): the
// owned instance it shows, its check box, whether it can be chosen, and the count to give. The three kinds
// of goods (SwapMaterialGood, SwapRoleFragGood, SwapEquipFragGood) fill the name line and the icon.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Bitmap.h"
#include "game/model/info_user.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::friends {

class SwapTile : public components::ComponentBar {
  RT_CLASS(SwapTile, components::ComponentBar, "view.friend.SwapTile")

 public:
  static constexpr double kIconX = 22, kIconY = 10, kNameX = 140, kNameY = 24, kCountY = 68, kBoxX = 560, kBoxY = 45;

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  bool isSelect() const { return isSelect_; }
  void setIsSelect(bool value);
  bool canSelect() const { return canSelect_; }
  void setCanSelect(bool value);
  // 1 and 2 enable the tile, any other value disables it.
  void setBgStatus(int32_t status);
  int32_t num() const { return num_; }
  void setNum(int32_t value);
  // The name line as shown.
  const std::string& itemName() const { return itemName_; }
  void clickIcon();
  // Gives the icon back and drops the texts.
  void removeHandler();

  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

  // The name line's format of a quality; empty for a quality without one.
  static std::string_view qualityFormat(int64_t quality);

 protected:
  SwapTile();
  void build();
  // The quality and the name id of the instance's rows, or nothing (the tile logs what was missing); draws
  // the icon.
  virtual std::optional<std::pair<int64_t, int64_t>> fill(const model::PropsModel& item) = 0;
  void placeIcon(std::shared_ptr<rt::DisplayObject> icon);
  static void missing(std::string_view line, const model::PropsModel& item);

  std::shared_ptr<rt::DisplayObject> icon_;

 private:
  void showBox();

  uint32_t serverId_ = 0;
  bool isSelect_ = false, canSelect_ = true;
  int32_t num_ = 0;
  std::string itemName_;
  std::shared_ptr<rt::Bitmap> box_;
  std::shared_ptr<ui::BitmapText> name_, count_;
};

}  // namespace view::friends
