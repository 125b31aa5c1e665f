/*
 * Sends prompts over the event bridge as one flat argument list with the prompt's name in front,
 * and closes them over the same bridge key.
 */
#include "game/control/Prompts.h"

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/ControlKeys.h"

namespace game::control {

namespace prompts {

// An empty action still yields a value, so the arguments after it keep their positions.
rt::Value action(const Action& run) {
  if (!run) return rt::Value();
  return rt::Value(rt::makeFunction([run] { run(); }));
}

// Both arrays keep their own order and length; the caller must supply matching entries, since an
// index pairs a point with its action.
std::vector<rt::Value> PayPoints::args() const {
  std::vector<rt::Value> names, actions;
  for (const auto& p : points) names.emplace_back(p);
  for (const auto& a : onPick) actions.push_back(action(a));
  return {rt::Value(rt::Array::create(std::move(names))), rt::Value(rt::Array::create(std::move(actions)))};
}

}  // namespace prompts

rt::Value runPrompt(std::string_view name, const std::vector<rt::Value>& args) {
  std::vector<rt::Value> all;
  all.reserve(args.size() + 1);
  all.emplace_back(std::string(name));
  all.insert(all.end(), args.begin(), args.end());
  const auto shown = frame::g::event().runEventBridge(keys::kBuyPrompt, rt::Args(all.data(), all.size()));
  return shown.empty() ? rt::Value() : shown[0];
}

// A nullish alert is ignored, so runPrompt()'s result can be passed on unchecked.
void closePrompt(const rt::Value& alert) {
  if (alert.isNullish()) return;
  frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(keys::kPromptCancel), alert);
}

}  // namespace game::control
