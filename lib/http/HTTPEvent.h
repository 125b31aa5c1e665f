#pragma once
// What the fetch helpers keep as their `event`: the kind of the last completion, progress or error report,
// the HTTP status when the server answered, and a text form for log lines.

#include <string>

namespace rt {
struct HttpError;
}

namespace lib {

struct HTTPEvent {
  std::string type;  ///< "complete", "ioError", "securityError", "httpStatus", "progress"
  int status = 0;    ///< the HTTP status, 0 when no server answered (or for files)
  std::string text;  ///< what failed, for errors
  std::string url;

  // "[Event type="complete" ...]" in the runtime's event text form.
  std::string toString() const;
  bool isSecurityError() const { return type == "securityError"; }

  // The "securityError" or "ioError" event of a failed load of `url`.
  static HTTPEvent fromError(const rt::HttpError& error, const std::string& url);
};

}  // namespace lib
