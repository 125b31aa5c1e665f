#pragma once
// Script: what a stand-in SDK answers, per operation, and which events it raises by itself. Tests build one
// in code; a developer writes one as JSON in the file the edition settings name (see ScriptBook).
//
//   {"options": {"supported": true},
//    "answers": {"purchase": [{"outcome": "cancel", "code": 2}, {"outcome": "success", "receipt": "R1"}],
//                "setup": {"outcome": "never"}},
//    "events": [{"event": "logout", "after": 5000}]}
//
// An answer has an outcome ("success", "failure", "cancel", "never"; success when left out), a code, a
// message and a delay in ms (0: the next frame); every other member is one of its fields (ids, tokens,
// receipts as the SDK names them). A list is answered in turn and its last answer stays for later calls; an
// operation the script does not name succeeds without fields.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"
#include "engine/value/Object.h"
#include "engine/value/Value.h"

namespace ane::sdk {

enum class Outcome { Success, Failure, Cancel, Never };

struct Answer {
  Outcome outcome = Outcome::Success;
  int64_t code = 0;
  std::string message;
  double delayMs = 0;
  std::shared_ptr<rt::Object> fields = rt::Object::create();

  static Answer success(std::shared_ptr<rt::Object> fields = rt::Object::create(), double delayMs = 0);
  static Answer failure(int64_t code, std::string message = "", double delayMs = 0);
  static Answer cancel(int64_t code = 0, double delayMs = 0);
  static Answer never();

  bool ok() const { return outcome == Outcome::Success; }
  rt::Value value(std::string_view name) const { return fields->get(name); }
  // "" when the field is missing or nullish.
  std::string text(std::string_view name) const;
  double number(std::string_view name, double fallback = 0) const;
  // The field's whole part held to ±9e15, where a double still carries every whole number; 0 when the
  // field is missing or no finite number. Codes are read so.
  int64_t wholeNumber(std::string_view name) const;
  // Returns *this with the field set, for building answers in code.
  Answer& with(std::string_view name, rt::Value value);
};

struct ScriptedEvent {
  std::string name;
  double afterMs = 0;
  std::shared_ptr<rt::Object> fields = rt::Object::create();
};

class Script {
 public:
  Script() = default;
  // InvalidArgument for text that is no JSON object; members of the wrong kind are skipped.
  static rt::Result<Script> parse(std::string_view json);
  static Script fromValue(const rt::Value& object);
  static Answer answerOf(const rt::Value& value);

  Answer next(std::string_view operation);
  // What next() would give, without taking it.
  Answer peek(std::string_view operation) const;
  // Appended after the answers the operation already has.
  Script& then(const std::string& operation, Answer answer);
  // Replaces the operation's answers.
  Script& set(const std::string& operation, std::vector<Answer> answers);

  const std::vector<ScriptedEvent>& events() const { return events_; }
  Script& event(ScriptedEvent e);

  rt::Value option(std::string_view name) const { return options_->get(name); }
  bool flag(std::string_view name, bool fallback) const;
  std::string optionText(std::string_view name, std::string fallback = "") const;
  Script& setOption(std::string_view name, rt::Value value);

 private:
  std::map<std::string, std::vector<Answer>, std::less<>> answers_;
  std::vector<ScriptedEvent> events_;
  std::shared_ptr<rt::Object> options_ = rt::Object::create();
};

// The scripts of every stand-in, by SDK name ("appStore", "billing", "tstore" …), as one JSON object.
class ScriptBook {
 public:
  static rt::Result<ScriptBook> parse(std::string_view json);
  // A missing file is an empty book; an unreadable one is an error.
  static rt::Result<ScriptBook> fromFile(const std::string& path);
  // The script of that SDK; an empty script when the book has none.
  Script of(std::string_view sdk) const;

 private:
  std::shared_ptr<rt::Object> scripts_ = rt::Object::create();
};

}  // namespace ane::sdk
