#pragma once
// PromotionBar: one 600 x 200 row of the activities panel: a banner behind everything and one button on the
// right. Rows are cells of the panel's virtual pane, filled by replaying their row record: setRow for the
// client's own rows, setData for an activity of the server, then y. A server row shows the banner stored in
// the scratch picture store under its address, or fetches it once and stores it there; a banner that comes
// back after the row moved on is stored and not shown. removeHandler takes the banner off; stored pictures stay
// for later openings. A tap on the banner or on the button reaches the panel through its list.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Bitmap.h"
#include <optional>

#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Value.h"
#include "game/model/rules/progression/PromotionRules.h"
#include "game/view/ViewObject.h"

namespace view::components {
class DisplayButton;
}

namespace view::promotion {

namespace rules = ::model::progression::promotion;
using rules::Activity;
using rules::LocalRow;
using rules::RowKind;

// The activity server's base address: the client variable, else the root of the installation's web host; "" for
// none.
std::string activityBase();

class PromotionBar : public rt::Sprite, public ViewObject {
  RT_CLASS(PromotionBar, rt::Sprite, "view.promotion.PromotionBar")

 public:
  static std::shared_ptr<PromotionBar> create();
  static void bindMembers(rt::ClassBuilder<PromotionBar>& b);
  static constexpr double kWidth = 600, kHeight = 200;
  static constexpr double kButtonX = 500, kButtonY = 160;
  // The parts that open the row: the banner's area and the button over it, which opens only while enabled.
  static constexpr std::string_view kBannerPart = "bannerArea", kButtonPart = "button";

  // The row record of a local row, and the one of a server activity.
  static rt::Value rowData(const LocalRow& row);
  static rt::Value activityData(const Activity& activity);

  // A row of the list: a local row, or else a server activity.
  struct Row {
    std::optional<LocalRow> local;
    Activity activity;
  };
  void setInfo(const Row& row);
  void setRow(const rt::Value& row);
  void setData(const rt::Value& activity);
  void setBg(const std::shared_ptr<rt::BitmapData>& picture);
  void setBtn(std::string_view languageId, bool enabled);
  void setLink(std::string_view address) { link = std::string(address); }
  void setStatus(bool enabled) { setBtn(keys_open(), enabled); }
  void removeHandler();

  uint32_t id = 0;
  std::string link;
  RowKind kind = RowKind::Exam;
  const std::shared_ptr<components::DisplayButton>& button() const { return button_; }
  // The language id of the button's label.
  const std::string& buttonLabel() const { return label_; }
  // The banner address the row shows or waits for; "" for a local row.
  const std::string& bannerAddress() const { return address_; }

 private:
  PromotionBar() = default;
  static std::string_view keys_open();
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void fetchBanner();
  void fetched(const std::string& address, const std::shared_ptr<rt::BitmapData>& picture);

  std::string address_;
  std::string label_;
  std::shared_ptr<rt::Sprite> bannerArea_;
  std::shared_ptr<rt::Bitmap> banner_;
  std::shared_ptr<components::DisplayButton> button_;
};

}  // namespace view::promotion
