#pragma once
// The ledger of the window tours: what the client shows the player holds (the road program's --ledger file:
// currencies, power, energy, experience and level, items by kind, the listed tasks' states) against what the development
// server stored of him (player-state.json). After every action of a tour the two agree, and no claim the tour
// makes is refused. And what an action promised (an assist row's points, a draw's items, a duel's price)
// against what the server stored of it.

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Value.h"
#include "game/model/rules/ValueKinds.h"
#include "game/view/quest/QuestKeys.h"
#include "tools/devserver/Sample.h"

namespace road_testing {

struct Ledger {
  std::map<std::string, int64_t> values;  // by the client's names
  std::map<uint32_t, int64_t> items;      // count by item kind
  std::map<uint32_t, bool> claimed;       // whether each task is claimed
};

// The client's names of the values, with the player record's fields that hold them on the server: the
// player's value kinds, and his level.
inline const std::vector<std::pair<std::string, std::string>>& ledgerFields() {
  static const std::vector<std::pair<std::string, std::string>> fields = [] {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& row : model::rules::kValueKinds)
      if (row.holder == model::rules::ValueHolder::Player) out.emplace_back(row.shown, row.stored);
    out.emplace_back("level", "miLv");
    return out;
  }();
  return fields;
}

// The road program's ledger: "name value", "item TYPE COUNT" and "task ID STATE" lines (state 3: claimed).
inline Ledger shownLedger(const std::string& text) {
  Ledger out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name;
    int64_t a = 0, b = 0;
    if (!(words >> name >> a) || name == "promise") continue;
    if (name == "item" && words >> b) out.items[static_cast<uint32_t>(a)] += b;
    else if (name == "task" && words >> b) out.claimed[static_cast<uint32_t>(a)] = b == 3;
    else if (name != "item" && name != "task") out.values[name] = a;
  }
  return out;
}

// The server's stored player: his record's values, his stacks by kind and his task records.
inline Ledger storedLedger(const rt::Value& state) {
  using devserver::at;
  Ledger out;
  const rt::Value player = at(state, "player");
  for (const auto& [name, field] : ledgerFields()) out.values[name] = devserver::wholeNumber(at(player, field));
  const rt::Array& props = devserver::arrayAt(state, "props");
  for (size_t i = 0; i < props.size(); ++i)
    out.items[at(props.get(i), "miPropsTypeID").toUint32()] += devserver::wholeNumber(at(props.get(i), "miCount"));
  const rt::Array& tasks = devserver::arrayAt(at(state, "progress"), "tasks");
  for (size_t i = 0; i < tasks.size(); ++i)
    out.claimed[at(tasks.get(i), "miTaskID").toUint32()] = at(tasks.get(i), "miTaskState").toUint32() == 3;
  return out;
}

inline Ledger storedLedger(const std::string& stateText) {
  auto state = rt::jsonParse(stateText);
  return state.ok() ? storedLedger(state.value()) : Ledger{};
}

// What the client shows otherwise than the server keeps, a line each; empty when they agree. Every value and item
// kind counts (a kind one side lacks holds none there); a task counts where the client lists it.
inline std::string ledgerDifferences(const Ledger& shown, const Ledger& stored) {
  std::ostringstream out;
  for (const auto& [name, field] : ledgerFields()) {
    auto s = shown.values.find(name);
    const int64_t kept = stored.values.count(name) ? stored.values.at(name) : 0;
    if (s == shown.values.end()) out << name << ": not shown, stored " << kept << "\n";
    else if (s->second != kept) out << name << ": shown " << s->second << ", stored " << kept << "\n";
  }
  std::map<uint32_t, std::pair<int64_t, int64_t>> items;
  for (const auto& [kind, count] : shown.items) items[kind].first = count;
  for (const auto& [kind, count] : stored.items) items[kind].second = count;
  for (const auto& [kind, counts] : items)
    if (counts.first != counts.second)
      out << "item " << kind << ": shown " << counts.first << ", stored " << counts.second << "\n";
  for (const auto& [task, claimed] : shown.claimed) {
    const bool kept = stored.claimed.count(task) && stored.claimed.at(task);
    if (claimed != kept) out << "task " << task << ": " << (claimed ? "shown claimed, not so stored" : "stored claimed, not so shown") << "\n";
  }
  return out.str();
}

// What the player was shown he would get or pay, by the client's names of the values and by item kind: an
// assist row's friendship points, a draw's items, a paid duel's ingots (a price counts negative).
struct Promise {
  std::map<std::string, int64_t> values;
  std::map<uint32_t, int64_t> items;
};

// The road program's promise lines ("promise N NAME CHANGE", "promise N item TYPE COUNT"), by their number.
inline std::map<uint32_t, Promise> shownPromises(const std::string& text) {
  std::map<uint32_t, Promise> out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word, name;
    uint32_t number = 0;
    int64_t a = 0, b = 0;
    if (!(words >> word >> number >> name >> a) || word != "promise") continue;
    if (name == "item" && words >> b) out[number].items[static_cast<uint32_t>(a)] += b;
    else if (name != "item") out[number].values[name] += a;
  }
  return out;
}

// Each promise the server's stored player does not keep between `before` and `after`, a line each; empty when
// every promised change is there. Only what was promised counts: the same action may move other values.
inline std::string unkeptPromises(const Ledger& before, const Ledger& after, const Promise& promised) {
  auto valueOf = [](const Ledger& l, const std::string& name) {
    auto it = l.values.find(name);
    return it == l.values.end() ? int64_t{0} : it->second;
  };
  auto itemOf = [](const Ledger& l, uint32_t kind) {
    auto it = l.items.find(kind);
    return it == l.items.end() ? int64_t{0} : it->second;
  };
  std::ostringstream out;
  for (const auto& [name, change] : promised.values)
    if (const int64_t kept = valueOf(after, name) - valueOf(before, name); kept != change)
      out << name << ": promised " << change << ", stored " << kept << "\n";
  for (const auto& [kind, change] : promised.items)
    if (const int64_t kept = itemOf(after, kind) - itemOf(before, kind); kept != change)
      out << "item " << kind << ": promised " << change << ", stored " << kept << "\n";
  return out.str();
}

// The claims among the server's log lines ("-> ID Reply result N") that it refused, a line each; and the claims
// the client heard refused in part (its quest log's exclusion list).
inline std::string refusedClaims(const std::vector<std::string>& serverLines, const std::string& clientLog) {
  static const char* const kClaims[] = {"SC_PACK_PLAYER_COMPLETE_TASK_RS1 ", "SC_PACK_PLAYER_FINISH_MESSAGE_RS ",
                                        "SC_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RS ", "SC_PACK_PVP_RANK_AWARD_RS ",
                                        "SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS "};
  std::string out;
  for (const auto& line : serverLines) {
    if (line.rfind("-> ", 0) != 0 || line.ends_with(" result 0")) continue;
    for (const char* claim : kClaims)
      if (line.find(claim) != std::string::npos) out += line + "\n";
  }
  const std::string refused(view::quest::keys::kLogRefused);
  for (size_t at = clientLog.find(refused); at != std::string::npos; at = clientLog.find(refused, at + 1))
    out += clientLog.substr(at, clientLog.find('\n', at) - at) + "\n";
  return out;
}

}  // namespace road_testing
