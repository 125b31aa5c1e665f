#pragma once
// A language pack for tests: texts read "id(value,value…)", so a test sees which id and which values were
// asked for.

#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"
#include "frame/language/LanguageManage.h"

namespace game::control::testing {

class EchoLanguage : public frame::LanguageService {
 public:
  std::string getString(std::string_view id, const std::vector<rt::Value>& values) override {
    std::string out(id);
    if (values.empty()) return out;
    out += "(";
    for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + values[i].toString();
    return out + ")";
  }
};

}  // namespace game::control::testing
