#pragma once
// The named prompts that need no code of their own, as one table: title and content ids, which arguments
// fill the content (in the text's order, not the arguments'), whether a tap closes, and the buttons with
// what each does; and the words of the power and energy offers. ControlBuyAlert reads it; the purchases and the few prompts that act on other prompts are
// handlers of ControlBuyAlert itself.

#include <string_view>
#include <vector>

namespace game::control {

enum class ButtonAction : unsigned char {
  Nothing,        // none of its own: the prompt closes on the tap itself
  CallArgument,   // the caller's function at `argument`; the alert stays open
  Close,          // closes the remembered alert
  CloseForget,    // closes it and clears the field
  TopUp,          // closes it (and forgets when `forget`), then switches to the top-up module
  TopUpForget,
  SellEquipment,  // closes and forgets, selects the equipment tab of the sale window and opens it
  CloseRefusals,  // closes every remembered guild refusal and hint, in the group's order
  GoHome,         // the way home after a membership notice ("jumpToIndex")
};

struct PromptButton {
  std::string_view label;
  ButtonAction action = ButtonAction::Nothing;
  int argument = -1;
};

struct PromptRow {
  std::string_view name;
  std::string_view title = "GZD00017";
  // Language id of the content; empty when the caller's text at `contentArgument` is the content itself.
  std::string_view content;
  std::vector<int> values = {};  // argument indices filled into the content, in order
  bool clickClose = false;
  std::vector<PromptButton> buttons = {};
  bool returnsAlert = false;
  // The remembered-alert field when it is not the prompt's own.
  std::string_view field = {};
  int contentArgument = -1;
};

// Every table prompt, in the order the catalogue lists them.
const std::vector<PromptRow>& promptCatalogue();
const PromptRow* findPrompt(std::string_view name);
// The field a prompt remembers its alert in.
std::string_view promptField(const PromptRow& row);
// The guild refusals and hints in the order one tap closes them.
const std::vector<std::string_view>& refusalGroup();

// The purchase types of the bought reply (CS_PACK_PLAYER_BOUGHT_RQ).
enum class BoughtType : unsigned char { Power = 1, Energy = 2, CardBag = 3 };

// Power or energy: the field and the texts their offers differ in.
struct StockPrompt {
  BoughtType type;
  std::string_view field;
  bool energy;
  std::string_view limitTitle, higherContent, noHigherContent, noPriceTitle;
  std::string_view offerTitleFromFight, offerContentFromFight, offerTitle, offerContent;
  const char* wrongIdLog;
  const char* wrongTypeLog;
  const char* failLog;
};
const StockPrompt& powerStock();
const StockPrompt& energyStock();

}  // namespace game::control
