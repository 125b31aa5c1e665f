#pragma once
// ServerButton: one zone-group or zone button of the zone panels, its background and label chosen by the
// zone's state (0 new, 1 fast, 2 busy, 3 hot, 4 offline, 5 a group). Taps on its children count as taps
// on the button. The long lists use it as a cell of a virtual pane: filled by replaying its row record
// (setInfo with the row data, then x and y) and cleaned by removeHandler when its row leaves the view.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "game/view/ViewObject.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui
namespace view::kit {
struct Rect;
}  // namespace view::kit

namespace view::login {

class ServerButton : public rt::Sprite, public ViewObject {
  RT_CLASS(ServerButton, rt::Sprite, "view.login.ServerButton")

 public:
  static constexpr int32_t NEW = 0, FAST = 1, BUSY = 2, HOT = 3, OFFLINE = 4, ZONE = 5;
  static constexpr double kHeight = 68;

  static std::shared_ptr<ServerButton> create();
  static void bindMembers(rt::ClassBuilder<ServerButton>& b);
  // The background art of a state; "" for a state without one.
  static std::string_view backgroundOf(int32_t state);
  // Registers the cuts of the zone panels' nine-slice art.
  static void registerArt();

  void setButtonData(int32_t state, const std::string& label, double width, uint32_t id);
  void dispose();

  // The row data a button is filled from: the button data, the zone fields and, for a button outside a list,
  // `tapcall`, run on a tap.
  struct Row {
    int32_t state = 0;
    std::string label;
    double width = 0;
    uint32_t id = 0, zoneID = 0, status = 0;
    std::string serverName;
  };
  static rt::Value rowData(const Row& row, std::function<void()> tapcall);
  // A virtual grid of these buttons on `parent`, 210 x 80 a cell and three to a row: the first button stands
  // `top` below the area's top and 28 in from its left, the list's view ends where the area does.
  static constexpr double kCellWidth = 210, kCellHeight = 80, kGridLeft = 28;
  static constexpr size_t kPerRow = 3;
  static std::shared_ptr<ui::ScrollPaneContent> grid(rt::DisplayObjectContainer& parent, std::string_view name,
                                                     const kit::Rect& area, double top,
                                                     std::function<void(const kit::RowTap&)> onRow);
  // Fills the grid with one button per row, scrolled to the top; a tap on one reaches the grid's `onRow`.
  static void fillGrid(const std::shared_ptr<ui::ScrollPaneContent>& grid, const std::vector<Row>& rows);
  void setInfo(const rt::Value& data);
  void removeHandler();

  int32_t type = 0;
  uint32_t serverID = 0;
  uint32_t zoneID = 0;
  std::string serverName;
  uint32_t status = 0;

 private:
  ServerButton() = default;
  void fillCell(const Row& row);
  void press();

  rt::Function tapcall_;
  std::shared_ptr<rt::DisplayObject> background_;
  std::shared_ptr<rt::Bitmap> badge_;
  std::shared_ptr<ui::BitmapText> label_;
};

}  // namespace view::login
