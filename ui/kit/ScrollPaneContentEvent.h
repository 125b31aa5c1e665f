#pragma once
// ScrollPaneContentEvent: what the scroll pane's virtual grid tells its screen about presses and clicks on
// a row: the row's index and record, the cell that shows it (or null) and the pointer in content
// coordinates. Dispatched on the pane itself, never bubbling.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/display/Event.h"
#include "engine/display/Point.h"
#include "lib/tool/ClassParameter.h"

namespace ui {

class ScrollPaneContentEvent : public rt::Event {
  RT_CLASS(ScrollPaneContentEvent, rt::Event, "cn.zuv.muroframe.ui.event.ScrollPaneContentEvent")

 public:
  static constexpr std::string_view Click = "ScrollPaneContentEvent.Click";
  static constexpr std::string_view MouseDown = "ScrollPaneContentEvent.Down";
  // A type listeners may register for; the pane never sends it.
  static constexpr std::string_view MouseDownShow = "ScrollPaneContentEvent.DownShow";
  static constexpr std::string_view MouseUp = "ScrollPaneContentEvent.Up";

  static std::shared_ptr<ScrollPaneContentEvent> create(std::string_view type, bool bubbles = false,
                                                        bool cancelable = false);

  std::shared_ptr<lib::ClassParameter> parameter;
  std::shared_ptr<rt::DisplayObject> mouseDisplay;
  int32_t index = 0;
  std::optional<rt::Point> point;

  std::shared_ptr<rt::Event> clone() const override;
  // "[ScrollPaneContentEvent index=3 type="ScrollPaneContentEvent.Click" bubbles=false cancelable=false]"
  std::string toString() const override;

 protected:
  using rt::Event::Event;
  ScrollPaneContentEvent(const ScrollPaneContentEvent&) = default;
};

}  // namespace ui
