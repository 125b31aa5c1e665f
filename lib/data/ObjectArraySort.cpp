/*
 * Orders rows by a list of rules: a rule groups the rows into buckets, and the rows sharing a
 * bucket are ordered by the next rule, recursively. A rule's value comes from a field of the row,
 * from a record looked up for the row, or from a function, and its mode decides how that value
 * becomes a position. sort() makes a Sorter for one call, so looked-up and computed results are
 * cached only that long. The getSort builders fill in the records that sort() takes.
 */
#include "lib/data/ObjectArraySort.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/value/Array.h"
#include "lib/data/ObjectPointer.h"

namespace lib {
namespace {

// These modes compare a value with the list in rule.a. Computed rules may not use them, as
// getSortItem_function() takes no list.
bool isListMode(const std::string& mode) {
  return mode == ObjectArraySort::SORT_VER_ON_ARRAY || mode == ObjectArraySort::SORT_REVERSE_VER_ON_ARRAY ||
         mode == ObjectArraySort::SORT_VER_DEL_ARRAY;
}

const std::vector<rt::Value>& itemsOf(const rt::Value& list) {
  // Static because a reference to it is returned when the value is not an array.
  static const std::vector<rt::Value> kEmpty;
  return list.asArray() ? list.asArray()->items() : kEmpty;
}

// Keeps a reference to the rules and pointers to the lookup and function records, so the vectors
// given to the constructor must outlive it.
class Sorter {
 public:
  Sorter(const std::vector<ObjectArraySort::SortItem>& rules, const std::vector<ObjectArraySort::Shining>& lookups,
         const std::vector<ObjectArraySort::SortFunction>& functions)
      : rules_(rules) {
    // The first record of a name wins.
    for (const auto& l : lookups) lookups_.try_emplace(l.n, Lookup{&l, {}});
    for (const auto& f : functions) functions_.try_emplace(f.n, Computed{&f, {}});
    // Names are checked before any row is handled, so the at() calls in lookedUp() and computed()
    // always find their entry.
    for (const auto& rule : rules) {
      if (rule.t == 2 && !lookups_.count(rule.n)) throw std::invalid_argument("no lookup named " + rule.n);
      if (rule.t == 3 && !functions_.count(rule.n)) throw std::invalid_argument("no function named " + rule.n);
      if (rule.t == 3 && isListMode(rule.s)) throw std::invalid_argument("a computed value cannot use a list mode");
    }
    // This covers the arguments of functions that no rule uses as well.
    for (const auto& [name, f] : functions_)
      for (const auto& arg : f.record->a)
        if (arg.type == "shining" && !lookups_.count(arg.info)) throw std::invalid_argument("no lookup named " + arg.info);
  }

  // Orders rows by rule k and, where values are equal, by the rules after it. Once the rules are
  // used up the rows come back in the order they arrived.
  std::vector<rt::Value> run(const std::vector<rt::Value>& rows, size_t k) {
    if (k >= rules_.size() || rows.empty()) return rows;
    const auto& rule = rules_[k];
    struct Bucket {
      double order;
      size_t firstSeen;
      std::vector<rt::Value> rows;
    };
    std::vector<Bucket> buckets;
    // Holds indexes rather than pointers, because buckets may move its elements as it grows.
    std::unordered_map<std::string, size_t> byKey;
    auto put = [&](const std::string& key, double order, const rt::Value& row) {
      auto [it, made] = byKey.try_emplace(key, buckets.size());
      // A bucket's order is fixed by the first row that opens it; later rows with the same key
      // only join.
      if (made) buckets.push_back({order, buckets.size(), {}});
      buckets[it->second].rows.push_back(row);
    };

    // This mode orders unlisted rows by their own value, which the buckets below cannot express,
    // so it has its own method.
    if (rule.s == ObjectArraySort::SORT_REVERSE_VER_ON_ARRAY) return reverseOnArray(rows, k);
    for (const auto& row : rows) {
      const rt::Value v = valueOf(rule, row);
      if (rule.s == ObjectArraySort::SORT_VER_IN_START) {
        // Loose equality is used here, while the position in a list is found by strict equality.
        // Matching rows lead, and all others share one bucket for the later rules.
        const bool first = v.looseEquals(rule.a);
        put(first ? "0" : "1", first ? 0 : 1, row);
      } else if (rule.s == ObjectArraySort::SORT_VER_ON_ARRAY) {
        // An absent value gets rule.l, the list's length, and so sorts behind the listed ones:
        // with the list 5, 3, 9 the value 3 gets 1 and the value 7 gets 3.
        const size_t at = positionIn(rule.a, v, rule.l);
        put(std::to_string(at), static_cast<double>(at), row);
      } else if (rule.s == ObjectArraySort::SORT_VER_DEL_ARRAY) {
        // Any position but rule.l means the value is listed, and such rows are left out. The rest
        // share one bucket, so only later rules order them.
        if (positionIn(rule.a, v, rule.l) != rule.l) continue;  // dropped for good
        put("1", 1, row);
      } else {
        // Same text form, same bucket; ordered by the number the text stands for, others after in first-seen order.
        const std::string key = indexKeyOf(v);
        double n = v.isBoolean() ? (v.toBoolean() ? 1 : 0) : rt::stringToNumber(key);
        // The prefix keeps the boolean true apart from the text "true". The literal is split
        // because the f of "false" would otherwise be read as part of the hex escape.
        put(v.isBoolean() ? (v.toBoolean() ? "\x02" "true" : "\x02" "false") : key, n, row);
      }
    }
    std::stable_sort(buckets.begin(), buckets.end(), [](const Bucket& a, const Bucket& b) {
      // NaN compares false with everything, which would break the ordering the sort needs, so such
      // buckets are handled apart: behind the numbers, in first-seen order.
      const bool an = std::isnan(a.order), bn = std::isnan(b.order);
      if (an != bn) return bn;
      if (an) return a.firstSeen < b.firstSeen;
      return a.order < b.order;
    });
    // The whole bucket order is turned round, so texts that are no number now lead: 1, 2, "x"
    // becomes "x", 2, 1. Rows inside a bucket are not reversed here.
    if (!rule.o) std::reverse(buckets.begin(), buckets.end());
    std::vector<rt::Value> out;
    for (auto& bucket : buckets) {
      auto sorted = bucket.rows.size() > 1 ? run(bucket.rows, k + 1) : bucket.rows;
      out.insert(out.end(), sorted.begin(), sorted.end());
    }
    return out;
  }

 private:
  struct Lookup {
    const ObjectArraySort::Shining* record;
    // Keyed by the row's identity, so a second rule or a function argument using the same lookup
    // for that row reuses the record.
    std::unordered_map<const void*, rt::Value> cache;
  };
  struct Computed {
    const ObjectArraySort::SortFunction* record;
    std::unordered_map<const void*, rt::Value> cache;
  };

  static size_t positionIn(const rt::Value& list, const rt::Value& v, size_t absent) {
    const auto& items = itemsOf(list);
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].strictEquals(v)) return i;
    return absent;
  }

  rt::Value lookedUp(const std::string& name, const rt::Value& row) {
    Lookup& lookup = lookups_.at(name);
    const void* id = referenceIdentity(row);
    // A cached nullish result does not count, so the lookup is made again.
    if (auto it = lookup.cache.find(id); it != lookup.cache.end() && !it->second.isNullish()) return it->second;
    const rt::Value* own = rowField(row, lookup.record->p_p);
    // The search value is the row's own p_p field, or the default p_d when the row lacks it.
    const rt::Value search = own ? *own : lookup.record->p_d;
    rt::Value found = lookup.record->o ? lookup.record->o(lookup.record->t_p, search) : rt::Value::null();
    lookup.cache[id] = found;
    return found;
  }

  rt::Value computed(const std::string& name, const rt::Value& row) {
    Computed& f = functions_.at(name);
    const void* id = referenceIdentity(row);
    if (auto it = f.cache.find(id); it != f.cache.end() && !it->second.isNullish()) return it->second;
    std::vector<rt::Value> args;
    // Arguments are passed in the order of their specifications: the row itself for "this", the
    // looked-up record for "shining". Any other type passes nothing.
    for (const auto& arg : f.record->a) {
      if (arg.type == "this") args.push_back(row);
      else if (arg.type == "shining") args.push_back(lookedUp(arg.info, row));
    }
    rt::Value result = f.record->o(rt::Args(args));
    f.cache[id] = result;
    return result;
  }

  // The default rule.d stands in when the field, or the looked-up record holding it, is missing. A
  // computed value is used as it is, without a default.
  rt::Value valueOf(const ObjectArraySort::SortItem& rule, const rt::Value& row) {
    if (rule.t == 3) return computed(rule.n, row);
    if (rule.t == 2) {
      const rt::Value found = lookedUp(rule.n, row);
      const rt::Value* v = found.isNullish() ? nullptr : rowField(found, rule.p);
      return v ? *v : rule.d;
    }
    const rt::Value* v = rowField(row, rule.p);
    return v ? *v : rule.d;
  }

  // Puts rows with a listed value in list order and the others behind them, or turns those two
  // parts round when rule.o is false. With the list 5, 3, the row values 3, 7, 5, 1 and no later
  // rule, the result is 5, 3, 1, 7, or 1, 7, 3, 5 when turned round.
  std::vector<rt::Value> reverseOnArray(const std::vector<rt::Value>& rows, size_t k) {
    const auto& rule = rules_[k];
    std::map<std::string, std::vector<rt::Value>> byValue;
    // The map iterates in key order, so the order in which values first appeared is kept
    // separately.
    std::vector<std::string> seen;
    std::vector<std::pair<double, rt::Value>> values;
    for (const auto& row : rows) {
      const rt::Value v = valueOf(rule, row);
      const std::string key = indexKeyOf(v);
      if (!byValue.count(key)) seen.push_back(key);
      byValue[key].push_back(row);
      values.emplace_back(v.toNumber(), row);
    }
    std::vector<std::vector<rt::Value>> listed;
    for (const auto& item : itemsOf(rule.a)) {
      auto it = byValue.find(indexKeyOf(item));
      if (it == byValue.end()) continue;  // absent, or taken by an earlier occurrence
      listed.push_back(std::move(it->second));
      // After this loop byValue holds only unlisted values, which both branches below rely on.
      byValue.erase(it);
    }
    // The remaining rows: by value ascending when no later rule orders them.
    std::vector<rt::Value> remaining;
    if (k + 1 < rules_.size()) {
      // Unlisted rows are joined group by group in first-seen order, which is the order the next
      // rule starts from.
      for (const auto& key : seen)
        if (auto it = byValue.find(key); it != byValue.end()) remaining.insert(remaining.end(), it->second.begin(), it->second.end());
      remaining = run(remaining, k + 1);
    } else {
      // values still holds every row, so listed ones are filtered out by checking whether their
      // key is left in byValue.
      std::vector<std::pair<double, rt::Value>> rest;
      for (const auto& [n, row] : values)
        if (byValue.count(indexKeyOf(valueOf(rule, row)))) rest.emplace_back(n, row);
      std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      for (auto& r : rest) remaining.push_back(r.second);
    }
    std::vector<rt::Value> out;
    auto emitListed = [&](std::vector<rt::Value>& group) {
      auto sorted = group.size() > 1 ? run(group, k + 1) : group;
      out.insert(out.end(), sorted.begin(), sorted.end());
    };
    if (rule.o) {
      for (auto& group : listed) emitListed(group);
      out.insert(out.end(), remaining.begin(), remaining.end());
    } else {
      // The unlisted rows move to the front but keep their own order; only the listed groups are
      // reversed.
      out.insert(out.end(), remaining.begin(), remaining.end());
      for (auto it = listed.rbegin(); it != listed.rend(); ++it) emitListed(*it);
    }
    return out;
  }

  const std::vector<ObjectArraySort::SortItem>& rules_;
  std::unordered_map<std::string, Lookup> lookups_;
  std::unordered_map<std::string, Computed> functions_;
};

}  // namespace

// The input list is not changed. Without rules the result is a copy in the same order.
std::vector<rt::Value> ObjectArraySort::sort(const std::vector<rt::Value>& list, const std::vector<SortItem>& rules,
                                             const std::vector<Shining>& lookups,
                                             const std::vector<SortFunction>& functions) {
  Sorter sorter(rules, lookups, functions);
  return sorter.run(list, 0);
}

// Makes a rule that reads field p of the row itself, with defaultVer for rows that lack it. What
// addVer means depends on the mode: the value to put first, or the list of values.
ObjectArraySort::SortItem ObjectArraySort::getSortItem_p(const std::string& p, const rt::Value& defaultVer,
                                                         const std::string& sortType, bool order,
                                                         const rt::Value& addVer) {
  SortItem item;
  item.t = 1;
  item.p = p;
  item.d = defaultVer;
  item.a = addVer;
  item.s = sortType;
  item.o = order;
  // The list's length is stored as the position of an absent value, so the list should not change
  // size between here and the sort.
  if (isListMode(sortType)) {
    if (!addVer.isArray()) throw std::invalid_argument("a list mode needs a values list");
    item.l = addVer.asArray()->size();
  }
  return item;
}

// Makes a rule that reads field p of the record found through the lookup called shiningName; a
// lookup of that name must be passed to sort(), or the Sorter throws.
ObjectArraySort::SortItem ObjectArraySort::getSortItem_shining(const std::string& shiningName, const std::string& p,
                                                               const rt::Value& defaultVer,
                                                               const std::string& sortType, bool order,
                                                               const rt::Value& addVer) {
  SortItem item;
  item.t = 2;
  item.n = shiningName;
  item.p = p;
  item.d = defaultVer;
  item.s = sortType;
  item.o = order;
  item.a = rt::Value();
  // addVer is taken over only in a list mode, unlike in getSortItem_p().
  if (isListMode(sortType)) {
    if (!addVer.isArray()) throw std::invalid_argument("a list mode needs a values list");
    item.a = addVer;
    item.l = addVer.asArray()->size();
  }
  return item;
}

// Makes a rule whose value is the function's result. It carries no default and no list, and the
// Sorter rejects it if sortType is a list mode.
ObjectArraySort::SortItem ObjectArraySort::getSortItem_function(const std::string& functionName,
                                                                const std::string& sortType, bool order) {
  SortItem item;
  item.t = 3;
  item.n = functionName;
  item.s = sortType;
  item.o = order;
  item.a = rt::Value();
  return item;
}

// Describes a lookup: parent_p is the field read from the row, default_parent replaces it when
// missing, and this_p is handed to the table together with that value.
ObjectArraySort::Shining ObjectArraySort::getSortShining(const std::string& shiningName, Table table,
                                                         const std::string& parent_p, const rt::Value& default_parent,
                                                         const std::string& this_p) {
  return Shining{shiningName, std::move(table), parent_p, default_parent, this_p};
}

// args names what method receives on each call; a "shining" entry needs a lookup of the same name
// passed to sort().
ObjectArraySort::SortFunction ObjectArraySort::getSortFunction(const std::string& functionName, rt::Function method,
                                                               std::vector<ArgSpec> args) {
  return SortFunction{functionName, std::move(method), std::move(args)};
}

}  // namespace lib
