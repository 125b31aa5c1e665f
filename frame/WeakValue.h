#pragma once
// A Value held without keeping its referent alive: references are kept as weak_ptr and come back as the
// same Value while the referent lives; scalars (and functions, which have value identity) are kept as they
// are. Used wherever the framework holds owners, targets and data "weakly".

#include <memory>

#include "engine/value/Value.h"

namespace frame {

class WeakValue {
 public:
  WeakValue() = default;
  explicit WeakValue(const rt::Value& value);

  // The held value, or undefined once a referent has gone.
  rt::Value lock() const;
  // True when a referent was held and has gone.
  bool expired() const;
  // Same referent (reference kinds, by identity, also after death) or strictly equal scalars.
  bool sameAs(const rt::Value& value) const;
  bool sameAs(const WeakValue& other) const;
  bool isReference() const { return kind_ >= rt::Value::Kind::Object && kind_ != rt::Value::Kind::Function; }

 private:
  rt::Value::Kind kind_ = rt::Value::Kind::Undefined;
  std::weak_ptr<void> weak_;
  rt::Value scalar_;
};

// The referent of a reference Value as an untyped pointer, null for scalars and functions.
std::shared_ptr<void> identityOf(const rt::Value& value);

}  // namespace frame
