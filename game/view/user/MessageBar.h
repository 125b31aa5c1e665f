#pragma once
// MessageBar: one row of the inbox: the title badge, the content and age texts, the portrait (the system
// picture or the sender's captain card), the background sized to the texts, and the action button of the
// message's kind while the message is open. Senders' names and texts are escaped before they go into the
// html content. The inbox binds the action button (kActionPart) when it places the row; the row holds no
// handler of its own.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/ClassRegistry.h"
#include "game/model/info_user.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::user {

class MessageBar : public rt::Sprite, public ViewObject {
  RT_CLASS(MessageBar, rt::Sprite, "view.user.MessageBar")

 public:
  static std::shared_ptr<MessageBar> create();
  static constexpr std::string_view kActionPart = "action";
  static constexpr double kWidth = 600, kMinHeight = 130, kTextsSmall = 48, kTextsExtra = 58;

  // What a row of the message writes: the content (html) and the age, and whether a friend request's
  // sender is a friend already. None for a kind without a look.
  struct Texts {
    std::string content, age;
    bool friendAlready = false;
  };
  static std::optional<Texts> textsOf(const model::MessageModel& message);

  // Lays out the texts of rows without making them, as the rows lay them out, so that a list can place
  // rows it has not made; texts met before are not laid out again.
  class Measure {
   public:
    Measure();
    // The height of the row that shows these texts (none: a row without a look).
    double height(const std::optional<Texts>& texts);

   private:
    std::shared_ptr<rt::Sprite> scratch_;
    std::shared_ptr<rt::TextField> content_, age_;
    std::unordered_map<std::string, double> known_;
  };

  // Draws the row of the message; nothing for none. The texts, when given, are those it was measured
  // with (see textsOf).
  void updateView(const std::optional<model::MessageModel>& message);
  void updateView(const model::MessageModel& message, const std::optional<Texts>& texts);
  const std::optional<model::MessageModel>& data() const { return data_; }
  // 1 marks the message done and takes the button off.
  void setFinshState(int32_t state);
  void removeHandler();

  double rowHeight() const { return height_; }
  const std::shared_ptr<components::DisplayButton>& button() const { return button_; }
  const std::shared_ptr<rt::TextField>& content() const { return content_; }

 private:
  MessageBar() = default;

  std::optional<model::MessageModel> data_;
  double height_ = kMinHeight;
  std::shared_ptr<rt::DisplayObject> background_, portrait_;
  bool pooledPortrait_ = false;
  std::shared_ptr<rt::Bitmap> badge_;
  std::shared_ptr<ui::BitmapText> title_;
  std::shared_ptr<rt::TextField> content_, age_;
  std::shared_ptr<components::DisplayButton> button_;
};

}  // namespace view::user
