/*
 * Puts a status into words: the code's name, then its message.
 */
#include "engine/base/Status.h"

namespace rt {

const char* statusCodeName(StatusCode code) {
  switch (code) {
    case StatusCode::Ok: return "Ok";
    case StatusCode::InvalidArgument: return "InvalidArgument";
    case StatusCode::OutOfRange: return "OutOfRange";
    case StatusCode::FailedPrecondition: return "FailedPrecondition";
    case StatusCode::NotFound: return "NotFound";
    case StatusCode::DataLoss: return "DataLoss";
    case StatusCode::Unavailable: return "Unavailable";
    case StatusCode::Cancelled: return "Cancelled";
    case StatusCode::Internal: return "Internal";
  }
  // Reached only by a value outside the enumerators, as one made by a cast.
  return "Unknown";
}

std::string Status::toString() const {
  // Success drops any message it carries; an error with an empty one still prints its colon, as
  // "NotFound: ".
  if (ok()) return "Ok";
  return fmt::format("{}: {}", statusCodeName(code_), message_);
}

}  // namespace rt
