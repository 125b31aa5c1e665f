#pragma once
// The pieces every login panel is built of: pictures by data-pack path, the nine-slice frame, the dark top
// band, bitmap texts by language id, skinned buttons and the input fields of the account forms.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Value.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}

namespace view::login {

// Skin ids of the shared button used here.
inline constexpr int32_t kSkinYellow2 = 2;
inline constexpr int32_t kSkinYellowCloud2 = 15;
inline constexpr int32_t kSkinClose1 = 17;
inline constexpr int32_t kSkinRefresh = 18;
inline constexpr int32_t kSkinReturn = 19;
inline constexpr int32_t kSkinYellowReturn = 26;
inline constexpr int32_t kSkinRed1 = 41;
inline constexpr int32_t kSkinRed2 = 42;

// The frame art's cuts, registered by the enter-game panel before any panel is built.
void registerFrameArt();

// A pooled picture of the data pack at (x, y), added to `parent`; empty when the path is missing.
std::shared_ptr<rt::Bitmap> addPicture(rt::DisplayObjectContainer& parent, std::string_view path, double x = 0,
                                       double y = 0, double scale = 1);
// Gives a picture made by addPicture back to its pool and takes it off its parent.
void dropPicture(std::shared_ptr<rt::Bitmap>& picture);
// The panel frame, touches passing through; a plain outline when the art is not registered.
std::shared_ptr<rt::DisplayObject> addFrame(rt::DisplayObjectContainer& parent, double width, double height,
                                            double x = 0, double y = 0);
// The half-transparent black band across the top of a panel with its 2-unit line at y 62.
void drawTopBand(rt::Sprite& panel, double width);
// A bitmap text of a language id with values; null when the id has no text.
std::shared_ptr<ui::BitmapText> addText(rt::DisplayObjectContainer& parent, const std::string& id,
                                        const std::vector<rt::Value>& values, double x, double y);
// Centred on x.
std::shared_ptr<ui::BitmapText> addTextCentred(rt::DisplayObjectContainer& parent, const std::string& id,
                                               const std::vector<rt::Value>& values, double centreX, double y);
void dropText(std::shared_ptr<ui::BitmapText>& text);
// A shared button by item name, placed by its centre; `onTap` runs on a click while enabled.
std::shared_ptr<components::DisplayButton> addButton(rt::DisplayObjectContainer& parent, int32_t skin,
                                                     const std::string& labelId, double x, double y,
                                                     std::function<void()> onTap);
enum class PaneAxis { Vertical, Sideways };
// A scroll pane of the kit, `width` x `height`, scrolling along one axis, its bar shown only while the
// content is longer than the view.
std::shared_ptr<ui::ScrollPaneContent> makePane(double width, double height, PaneAxis axis = PaneAxis::Vertical);
// Such a pane at (x, y) in `parent`, scrolling `content`.
std::shared_ptr<ui::ScrollPaneContent> addPane(rt::DisplayObjectContainer& parent,
                                               const std::shared_ptr<rt::DisplayObject>& content, double x, double y,
                                               double width, double height, PaneAxis axis = PaneAxis::Vertical);
// Empties and frees a pane made by makePane or addPane, and forgets it.
void dropPane(std::shared_ptr<ui::ScrollPaneContent>& pane);
// Puts `content` back into its pane after a rebuild: measured again and scrolled to the top.
void refillPane(const std::shared_ptr<ui::ScrollPaneContent>& pane, const std::shared_ptr<rt::DisplayObject>& content);

// An input field of the account forms (222 x 40, white border) on its background picture.
std::shared_ptr<rt::TextField> addInput(rt::DisplayObjectContainer& parent, double x, double y, bool masked);

}  // namespace view::login
