#pragma once
// RetryChoice: the alert that asks the player whether to send a failed request again or give up. It cannot
// be closed otherwise; the connection keeps one while a request waits for the choice, and takes it down
// when the request ends some other way.
//
// EXAMPLE:
//   if (choice.show({title, content, yes, exit}, [&] { choice.answered(); sendAgain(); }, ...)) return;
//   ...  choice.dismiss();                       // the request ended without the player's choice

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class Alert;
}

namespace game::control {

class RetryChoice {
 public:
  struct Texts {
    std::string title, content, yes, exit;
  };
  using Lookup = std::function<std::string(std::string_view id)>;
  // The words of a connection that never opened (the language pack's) and of a request that got no answer
  // (the built-in start-up texts: the pack may not be loaded yet), each looked up by `text`.
  static Texts connectFailed(const Lookup& text);
  static Texts sendFailed(const Lookup& text);
  // Shows the alert; a tap on Yes or Exit calls `yes` or `exit`, which take the answer (`answered`) when it
  // still counts. False when no alert can be shown.
  bool show(const Texts& texts, std::function<void()> yes, std::function<void()> exit);
  // The player chose: the alert closed itself.
  void answered() { alert_.reset(); }
  // Takes the alert down unanswered.
  void dismiss();
  bool waiting() const { return alert_ != nullptr; }
  const std::shared_ptr<ui::Alert>& alert() const { return alert_; }

 private:
  std::shared_ptr<ui::Alert> alert_;
};

}  // namespace game::control
