#pragma once
// VarsScrollPaneContent: the scroll pane's options that its component and skin share: the content
// container (made here, one per pane, never replaced), the pane and view sizes and the fixed content
// rectangle. Each option is absent until set; setting std::nullopt removes it. Setters chain.
//
// EXAMPLE:
//   pane->config.contentWidth(610).contentHeight(575);

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/display/Rectangle.h"
#include "ui/tween/MoveRunSprite.h"

namespace ui {

class VarsScrollPaneContent {
 public:
  VarsScrollPaneContent() : content_(MoveRunSprite::create()) {}

  const std::shared_ptr<MoveRunSprite>& content() const { return content_; }

  std::optional<int32_t> width() const { return width_; }
  VarsScrollPaneContent& width(std::optional<int32_t> v) {
    width_ = v;
    return *this;
  }
  std::optional<int32_t> height() const { return height_; }
  VarsScrollPaneContent& height(std::optional<int32_t> v) {
    height_ = v;
    return *this;
  }
  // The view size; a skin writes its background's size here after each configuration pass.
  std::optional<int32_t> contentWidth() const { return contentWidth_; }
  VarsScrollPaneContent& contentWidth(std::optional<int32_t> v) {
    contentWidth_ = v;
    return *this;
  }
  std::optional<int32_t> contentHeight() const { return contentHeight_; }
  VarsScrollPaneContent& contentHeight(std::optional<int32_t> v) {
    contentHeight_ = v;
    return *this;
  }
  // Fixes the content rectangle (content coordinates): the children are not measured.
  const std::optional<rt::Rectangle>& lockContentRect() const { return lockContentRect_; }
  VarsScrollPaneContent& lockContentRect(std::optional<rt::Rectangle> v) {
    lockContentRect_ = v;
    return *this;
  }

 private:
  std::shared_ptr<MoveRunSprite> content_;
  std::optional<int32_t> width_;
  std::optional<int32_t> height_;
  std::optional<int32_t> contentWidth_;
  std::optional<int32_t> contentHeight_;
  std::optional<rt::Rectangle> lockContentRect_;
};

}  // namespace ui
