#pragma once
// Where the container store's error reports go. The error-report service installs its sender; until then
// a report is written to the log as an error line.

#include <functional>
#include <string>

namespace lib {

class GFileReport {
 public:
  static void send(const std::string& text);
  static std::function<void(const std::string&)> handler;
};

}  // namespace lib
