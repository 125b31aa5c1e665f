#pragma once
// The sample player grown to where the whole game opens to him: level 35, leading his guild; and a copy of
// him without a guild, for whom the guild building leads to the lobby (join, ranking, founding). Both are
// built from the content's sample, so what the sample gives (friends, mail, cards, fragments) stays theirs.

#include <string_view>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "tools/devserver/DevServer.h"

namespace program_testing {

inline constexpr int kRichLevel = 35;
// Silver enough to found a guild with, for the copy without one.
inline constexpr double kFoundingSilver = 6000000;

inline devserver::DevServer::Player richPlayer(devserver::DevServer::Player player) {
  auto object = [](const rt::Value& v, std::string_view key) { return v.asObject() ? v.asObject()->get(key).asObject() : nullptr; };
  if (auto* p = object(player.data, "player")) p->set("miLv", kRichLevel);
  if (auto* roles = player.data.asObject()->get("roles").asArray())
    for (size_t i = 0; i < roles->size(); ++i)
      if (auto* role = roles->get(i).asObject()) role->set("miUserLv", kRichLevel);
  if (auto* member = object(player.data.asObject()->get("guild"), "member")) member->set("miUserLV", kRichLevel);
  if (auto* self = object(player.data.asObject()->get("ranked"), "arena"); self && self->get("self").asObject())
    self->get("self").asObject()->set("miLv", kRichLevel);
  return player;
}

inline devserver::DevServer::Player guildlessPlayer(devserver::DevServer::Player player) {
  player = richPlayer(std::move(player));
  if (auto* guild = player.data.asObject()->get("guild").asObject())
    for (const char* key : {"guild", "member", "members", "applications"}) guild->set(key, rt::Value());
  if (auto* p = player.data.asObject()->get("player").asObject()) p->set("miGold", kFoundingSilver);
  return player;
}

}  // namespace program_testing
