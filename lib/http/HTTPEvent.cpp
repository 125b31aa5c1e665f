/*
 * Builds the event record of a failed load and the bracketed text form of an event for log lines.
 */
#include "lib/http/HTTPEvent.h"

#include "engine/http/HttpClient.h"

namespace lib {

std::string HTTPEvent::toString() const {
  std::string kind = "Event";
  if (type == "ioError") kind = "IOErrorEvent";
  else if (type == "securityError") kind = "SecurityErrorEvent";
  else if (type == "httpStatus") kind = "HTTPStatusEvent";
  else if (type == "progress") kind = "ProgressEvent";
  std::string out = "[" + kind + " type=\"" + type + "\" bubbles=false cancelable=false eventPhase=2";
  // A zero status is left out, except for httpStatus events: a complete event with status 200 ends
  // in "eventPhase=2 status=200]", one with 0 in "eventPhase=2]".
  if (status != 0 || type == "httpStatus") out += " status=" + std::to_string(status);
  if (!text.empty()) out += " text=\"" + text + "\"";
  return out + "]";
}

HTTPEvent HTTPEvent::fromError(const rt::HttpError& error, const std::string& url) {
  const bool security = error.kind == rt::HttpErrorKind::Security;
  return HTTPEvent{security ? "securityError" : "ioError", error.status, error.message, url};
}

}  // namespace lib
