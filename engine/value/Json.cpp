/*
 * Parses text into the library's ordered tree and then copies that tree into Values, and in the
 * other direction writes Values straight to text. Both directions recurse per nesting level and
 * stop at kMaxDepth. Parsing leaves a deep tree by exception, while Stringifier sets flags that
 * jsonStringify checks before it trusts the text. Failures of either kind reach the caller as
 * InvalidArgument.
 */
#include "engine/value/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/value/Array.h"
#include "engine/value/Date.h"
#include "engine/value/Dictionary.h"
#include "engine/value/Object.h"
#include "engine/value/Xml.h"

namespace rt {

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kMaxDepth = 512;

// Thrown by fromJson to leave all its levels at once; jsonParse catches it, so it does not escape.
struct TooDeep {};

Value fromJson(const Json& j, size_t depth) {
  // The root has depth 0, so a number inside 512 nested arrays is accepted and one inside 513 is
  // refused.
  if (depth > kMaxDepth) throw TooDeep{};
  switch (j.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded: return Value(nullptr);
    case Json::value_t::boolean: return Value(j.get<bool>());
    case Json::value_t::number_integer: {
      const auto i = j.get<int64_t>();
      if (i >= INT32_MIN && i <= INT32_MAX) return Value(static_cast<int32_t>(i));
      return Value(static_cast<double>(i));
    }
    case Json::value_t::number_unsigned: {
      const auto u = j.get<uint64_t>();
      if (u <= INT32_MAX) return Value(static_cast<int32_t>(u));
      // Above 2147483647 the value becomes a double, which rounds past 2^53: 9007199254740993
      // turns into 9007199254740992.
      return Value(static_cast<double>(u));
    }
    case Json::value_t::number_float: return Value(j.get<double>());
    case Json::value_t::string: return Value(j.get_ref<const std::string&>());
    case Json::value_t::array: {
      auto array = Array::create();
      array->items().reserve(j.size());
      for (const auto& item : j) array->push(fromJson(item, depth + 1));
      return array;
    }
    case Json::value_t::object: {
      auto object = Object::create();
      object->reserve(j.size());
      for (const auto& [key, item] : j.items()) object->set(key, fromJson(item, depth + 1));
      return object;
    }
    // Parsing text does not produce binary values; the case completes the switch.
    case Json::value_t::binary: return Value(nullptr);
  }
  return Value(nullptr);
}

void writeString(std::string& out, std::string_view s) {
  out += '"';
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) out += fmt::format("\\u{:04x}", c);
        else out += ch;
    }
  }
  out += '"';
}

class Stringifier {
 public:
  bool cyclic = false;
  // Shared references can make the text exponential in the value's size.
  bool tooLong = false;

  // False when the value is left out of an object (undefined, functions).
  bool write(std::string& out, const Value& v) {
    if (out.size() > Value::kMaxValueText) tooLong = true;
    // Returns true so that callers treat the value as written; the partial text is dropped by
    // jsonStringify.
    if (tooLong) return true;
    switch (v.kind()) {
      case Value::Kind::Undefined:
      case Value::Kind::Function: return false;
      case Value::Kind::Null: out += "null"; return true;
      case Value::Kind::Boolean: out += v.toBoolean() ? "true" : "false"; return true;
      case Value::Kind::Int:
      case Value::Kind::Uint:
      case Value::Kind::Number: {
        const double d = v.toNumber();
        out += std::isfinite(d) ? numberToString(d) : "null";
        return true;
      }
      case Value::Kind::String: writeString(out, *v.asString()); return true;
      case Value::Kind::Date:
      case Value::Kind::Xml: writeString(out, v.toString()); return true;
      case Value::Kind::ByteArray:
      case Value::Kind::Native: out += "{}"; return true;
      case Value::Kind::Object:
      case Value::Kind::Array:
      case Value::Kind::Dictionary: break;
    }
    const void* self = v.asObject() ? static_cast<const void*>(v.asObject())
                       : v.asArray() ? static_cast<const void*>(v.asArray())
                                     : static_cast<const void*>(v.asDictionary());
    // open_ holds just the containers on the current path, so [x, x] writes x twice and only an x
    // inside itself counts as cyclic. This early return must not erase self, which may belong to
    // an outer call still writing it.
    if (!open_.insert(self).second || open_.size() > kMaxDepth) {
      cyclic = true;
      return true;
    }
    if (const Array* a = v.asArray()) {
      out += '[';
      for (size_t i = 0; i < a->size() && !tooLong; ++i) {
        if (i) out += ',';
        // A left-out item still takes its place, so later items keep their indexes.
        if (!write(out, a->items()[i])) out += "null";
      }
      out += ']';
    } else {
      out += '{';
      bool first = true;
      auto member = [&](std::string_view key, const Value& item) {
        // The key is written before it is known whether the value has a text, so a left-out member
        // is cut back to this mark, comma included. With a undefined and b 1, the text returns to
        // "{", first stays true, and the result is {"b":1}.
        const size_t mark = out.size();
        if (!first) out += ',';
        writeString(out, key);
        out += ':';
        if (write(out, item)) first = false;
        else out.resize(mark);
      };
      if (const Object* o = v.asObject())
        for (const auto& [key, item] : o->entries()) {
          if (tooLong) break;
          member(key, item);
        }
      else
        for (const auto& [key, item] : v.asDictionary()->entries()) {
          if (tooLong) break;
          // Dictionary keys can be any Value, while JSON needs text, so two different keys with
          // the same text give two members of one name.
          member(key.toKey(), item);
        }
      out += '}';
    }
    open_.erase(self);
    return true;
  }

 private:
  std::unordered_set<const void*> open_;
};

}  // namespace

Result<Value> jsonParse(std::string_view text) {
  Json j;
  try {
    j = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // parse_error derives from the library's general exception, so it has to be caught first to
    // keep the byte offset.
    return invalidArgument("JSON parse error at byte {}: {}", e.byte, e.what());
  } catch (const Json::exception& e) {
    // A number too large for a double, and whatever else the library refuses.
    return invalidArgument("JSON parse error: {}", e.what());
  }
  try {
    return fromJson(j, 0);
  } catch (const TooDeep&) {
    return invalidArgument("JSON nested deeper than {} levels", kMaxDepth);
  }
}

Result<std::string> jsonStringify(const Value& value) {
  Stringifier s;
  std::string out;
  if (!s.write(out, value)) out = "null";
  // The flags are checked only after writing ends; when both are set, the cyclic error is the one
  // reported.
  if (s.cyclic) return invalidArgument("JSON stringify of a cyclic or too deeply nested value");
  if (s.tooLong) return invalidArgument("JSON stringify longer than {} bytes", Value::kMaxValueText);
  return out;
}

}  // namespace rt
