/*
 * Turns JSON into scripted SDK answers and hands them out per operation. ScriptBook keeps one
 * object per SDK name, and of passes it to Script::fromValue, which sorts its members into
 * options, answers and events. next uses up an operation's list down to its last answer, while
 * peek leaves it untouched. Members of the wrong kind are skipped or read as defaults; text that
 * does not parse, or whose root is no object, gives an error status.
 */
#include "game/ane/sdk/Script.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/value/Array.h"
#include "engine/value/Json.h"

namespace ane::sdk {
namespace {

// Strings are not converted: "5" gives the fallback, as do NaN and infinity.
double finiteOr(const rt::Value& v, double fallback) {
  if (!v.isNumber()) return fallback;
  const double d = v.toNumber();
  return std::isfinite(d) ? d : fallback;
}

int64_t heldWhole(const rt::Value& v) {
  constexpr double kMost = 9e15;
  // The clamp comes before the cast because casting a double outside the int64_t range is
  // undefined. So 1e20 becomes 9000000000000000, and -2.7 is cut to -2.
  return static_cast<int64_t>(std::clamp(finiteOr(v, 0), -kMost, kMost));
}

Outcome outcomeOf(const rt::Value& v) {
  const std::string text(v.isString() ? *v.asString() : "");
  if (text == "failure" || text == "fail") return Outcome::Failure;
  if (text == "cancel") return Outcome::Cancel;
  if (text == "never") return Outcome::Never;
  // Missing, unknown or misspelt text also ends here, so "cancelled" reads as a success.
  return Outcome::Success;
}

ScriptedEvent eventOf(const rt::Object& o) {
  ScriptedEvent e;
  e.name = o.get("event").isString() ? *o.get("event").asString() : "";
  // A negative time becomes 0; unlike an answer's delay, it has no upper limit.
  e.afterMs = std::max(0.0, finiteOr(o.get("after"), 0));
  for (const auto& [name, value] : o.entries())
    if (name != "event" && name != "after") e.fields->set(name, value);
  return e;
}

}  // namespace

Answer Answer::success(std::shared_ptr<rt::Object> fields, double delayMs) {
  Answer a;
  // A null pointer is replaced because text, number and with dereference fields unchecked. A given
  // object is shared with the caller, not copied.
  a.fields = fields ? std::move(fields) : rt::Object::create();
  a.delayMs = delayMs;
  return a;
}

Answer Answer::failure(int64_t code, std::string message, double delayMs) {
  Answer a;
  a.outcome = Outcome::Failure;
  a.code = code;
  a.message = std::move(message);
  a.delayMs = delayMs;
  return a;
}

Answer Answer::cancel(int64_t code, double delayMs) {
  Answer a;
  a.outcome = Outcome::Cancel;
  a.code = code;
  a.delayMs = delayMs;
  return a;
}

Answer Answer::never() {
  Answer a;
  a.outcome = Outcome::Never;
  return a;
}

std::string Answer::text(std::string_view name) const {
  const rt::Value v = fields->get(name);
  return v.isNullish() ? std::string() : v.toString();
}

double Answer::number(std::string_view name, double fallback) const { return finiteOr(fields->get(name), fallback); }

int64_t Answer::wholeNumber(std::string_view name) const { return heldWhole(fields->get(name)); }

Answer& Answer::with(std::string_view name, rt::Value value) {
  // Copies of an Answer share one fields object, so the change shows in them too.
  fields->set(name, std::move(value));
  return *this;
}

Answer Script::answerOf(const rt::Value& value) {
  Answer a;
  const rt::Object* o = value.asObject();
  // A value that is no object gives the default answer: success, code 0, no delay.
  if (!o) return a;
  a.outcome = outcomeOf(o->get("outcome"));
  a.code = heldWhole(o->get("code"));
  a.message = o->get("message").isString() ? *o->get("message").asString() : "";
  // The delay is held between 0 and one day in ms: -5 becomes 0 and 1e9 becomes 86400000.
  a.delayMs = std::clamp(finiteOr(o->get("delay"), 0), 0.0, 86400000.0);
  for (const auto& [name, v] : o->entries())
    if (name != "outcome" && name != "code" && name != "message" && name != "delay") a.fields->set(name, v);
  return a;
}

Script Script::fromValue(const rt::Value& value) {
  Script s;
  const rt::Object* root = value.asObject();
  if (!root) return s;
  if (const rt::Object* options = root->get("options").asObject())
    for (const auto& [name, v] : options->entries()) s.options_->set(name, v);
  if (const rt::Object* answers = root->get("answers").asObject()) {
    for (const auto& [operation, v] : answers->entries()) {
      // A lone object counts as a list of one. A list without any object leaves the operation
      // unnamed, so next answers it with a plain success.
      std::vector<Answer> list;
      if (const rt::Array* items = v.asArray()) {
        for (const auto& item : items->items())
          if (item.asObject()) list.push_back(answerOf(item));
      } else if (v.asObject()) {
        list.push_back(answerOf(v));
      }
      if (!list.empty()) s.answers_[std::string(operation)] = std::move(list);
    }
  }
  if (const rt::Array* events = root->get("events").asArray())
    for (const auto& item : events->items())
      if (const rt::Object* o = item.asObject()) {
        ScriptedEvent e = eventOf(*o);
        // An event without a name, or whose name is no string, is dropped.
        if (!e.name.empty()) s.events_.push_back(std::move(e));
      }
  return s;
}

rt::Result<Script> Script::parse(std::string_view json) {
  auto parsed = rt::jsonParse(json);
  if (!parsed.ok()) return parsed.status();
  if (!parsed.value().asObject()) return rt::invalidArgument("a script is a JSON object");
  return fromValue(parsed.value());
}

Answer Script::next(std::string_view operation) {
  auto it = answers_.find(operation);
  if (it == answers_.end() || it->second.empty()) return Answer();
  Answer a = it->second.front();
  // The last answer is never erased: with A and B listed, three calls give A, B, B. The answer was
  // copied above because erasing destroys the front element.
  if (it->second.size() > 1) it->second.erase(it->second.begin());
  // Fields are shared with the script's copy: hand out a copy so an adapter cannot change later answers.
  a.fields = a.fields->clone();
  return a;
}

Answer Script::peek(std::string_view operation) const {
  auto it = answers_.find(operation);
  if (it == answers_.end() || it->second.empty()) return Answer();
  // These fields are not cloned as in next, so changing them would change the script's own answer.
  return it->second.front();
}

Script& Script::then(const std::string& operation, Answer answer) {
  // The last answer stays in the list after use, so it comes once more before the new one: with A
  // listed, next gives A, then adds B, and the next two calls give A and B.
  answers_[operation].push_back(std::move(answer));
  return *this;
}

Script& Script::set(const std::string& operation, std::vector<Answer> answers) {
  answers_[operation] = std::move(answers);
  return *this;
}

Script& Script::event(ScriptedEvent e) {
  events_.push_back(std::move(e));
  return *this;
}

bool Script::flag(std::string_view name, bool fallback) const {
  const rt::Value v = options_->get(name);
  // Only a real boolean counts; 1 or "true" gives the fallback.
  return v.isBoolean() ? v.toBoolean() : fallback;
}

std::string Script::optionText(std::string_view name, std::string fallback) const {
  const rt::Value v = options_->get(name);
  return v.isNullish() ? fallback : v.toString();
}

Script& Script::setOption(std::string_view name, rt::Value value) {
  options_->set(name, std::move(value));
  return *this;
}

rt::Result<ScriptBook> ScriptBook::parse(std::string_view json) {
  auto parsed = rt::jsonParse(json);
  if (!parsed.ok()) return parsed.status();
  const rt::Object* root = parsed.value().asObject();
  if (!root) return rt::invalidArgument("a script book is a JSON object");
  ScriptBook book;
  for (const auto& [name, v] : root->entries())
    if (v.asObject()) book.scripts_->set(name, v);
  return book;
}

rt::Result<ScriptBook> ScriptBook::fromFile(const std::string& path) {
  if (path.empty()) return ScriptBook();
  std::ifstream in(path, std::ios::binary);
  // A path that cannot be opened gives an empty book; an error comes only from parse.
  if (!in) return ScriptBook();
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str());
}

// Each call builds a new Script from the book, so answers taken from one are still there in
// another.
Script ScriptBook::of(std::string_view sdk) const { return Script::fromValue(scripts_->get(sdk)); }

}  // namespace ane::sdk
