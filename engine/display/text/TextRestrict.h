#pragma once
// TextRestrict: the character set an input field accepts, in the platform's restrict syntax. Characters
// are allowed one by one or as ranges ("a-z"); "^" switches between allowing and excluding for what follows
// (a leading "^" starts from "everything allowed"); a backslash takes the next character literally ("\\-",
// "\\^", "\\\\"). A typed letter whose own case is refused but whose other case is allowed is switched to it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class TextRestrict {
 public:
  // No restriction: every character passes.
  TextRestrict() = default;
  // An empty pattern allows nothing, as the platform has it.
  explicit TextRestrict(std::string_view pattern);

  bool restricted() const { return restricted_; }
  bool allows(char32_t c) const;
  // The character to insert for a typed `c`, or nullopt when it is refused.
  std::optional<char32_t> filter(char32_t c) const;
  // `text` with refused characters left out (case switched where that makes them pass).
  std::u32string filter(std::u32string_view text) const;

 private:
  struct Range {
    char32_t first;
    char32_t last;
    bool allow;
  };

  bool restricted_ = false;
  bool startAllowed_ = false;
  std::vector<Range> ranges_;  // later entries win
};

}  // namespace rt
