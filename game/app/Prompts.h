#pragma once
// The framework alerts of the shell: fatal start-up prompts without a close control, and the stand-in
// alert of a server error when the game's own alert cannot be opened.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Alert;
}

namespace app {

struct PromptButton {
  std::string text;
  std::function<void()> run;  // empty: the button only closes the alert
};

struct PromptOptions {
  std::string title;
  std::string content;
  std::string windowTitle;
  bool canClose = false;
  std::optional<PromptButton> yes;
  std::optional<PromptButton> no;
  std::optional<PromptButton> exit;
  // The kit's default buttons instead of the three above.
  bool defaultButtons = false;
};

// Null when the kit is not ready (no root yet); the prompt is then only logged.
std::shared_ptr<ui::Alert> showPrompt(const PromptOptions& dialog);

// The start-up's own prompts, in the built-in start-up texts: a settings write failed (its only button
// exits); an installed file is missing (its button runs `cleanUp`, the clearing of the local data packs,
// then exits); the configured language is none of the list.
PromptOptions storageFullPrompt();
PromptOptions missingFilePrompt(std::function<void()> cleanUp);
PromptOptions unknownLanguagePrompt(const std::string& name);

// Runs "系统.退出"; when nobody answers it, asks the runtime to exit itself.
void exitProgram();

}  // namespace app
