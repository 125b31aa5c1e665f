#pragma once
// rt::Date: the platform's date, a count of milliseconds since 1970-01-01T00:00:00Z held as a double (NaN
// for an invalid date). Fields are read in UTC so output does not depend on the host's time zone.
// Always held by std::shared_ptr.

#include <memory>
#include <string>

namespace rt {

class Date {
 public:
  static std::shared_ptr<Date> create(double time = 0) { return std::make_shared<Date>(time); }

  explicit Date(double time = 0) : time_(time) {}

  // Milliseconds since the epoch; NaN when invalid.
  double time() const { return time_; }
  void setTime(double time) { time_ = time; }
  bool valid() const { return time_ == time_; }

  // "Thu Jan 1 00:00:00 GMT+0000 1970", the platform's text, in UTC; "Invalid Date" when invalid.
  std::string toString() const;

  std::shared_ptr<Date> clone() const { return create(time_); }

 private:
  double time_;
};

}  // namespace rt
