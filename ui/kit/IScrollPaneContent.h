#pragma once
// IScrollPaneContent: what the scroll pane's component asks of its skin. The skin draws the view, adopts
// the content, tracks touches and reports them back through the component's pointer entry points
// (mouseDown, mouseClick, mouseDownOver, mouseUP).

namespace ui {

class IScrollPaneContent {
 public:
  virtual ~IScrollPaneContent() = default;

  // True once the press has travelled far enough to be a drag.
  virtual bool isDroging() const = 0;
  // Stops every running drag, sampling, indicator and easing step; the content stays where it is.
  virtual void dragStop() = 0;
  // Positions the scroll indicators from the content's position.
  virtual void useContentRectSetBar() = 0;
};

}  // namespace ui
