#pragma once
// AdapterLog: the one log path of the adapters. Every line starts with the adapter's bracketed tag and
// passes through redact(), which masks every secret an adapter has named with neverLog() (session tokens,
// login tokens, receipts, signatures), wherever in the line it stands. Adapters log ids and codes; a secret
// that must be mentioned goes in as hidden(secret), which shows only its length.
//
// EXAMPLE:
//   const AdapterLog log("[AppStore]");
//   neverLog(tx.receipt);
//   log.user("开始购买产品 : " + productId);
//   log.user("HTTP认证 " + hidden(base64));

#include <exception>
#include <string>
#include <string_view>

#include "frame/log/LogSource.h"

namespace ane {

class AdapterLog {
 public:
  explicit AdapterLog(std::string tag, std::string source = "ane.Adapter");
  const std::string& tag() const { return tag_; }

  void user(std::string_view text) const;
  void error(std::string_view text) const;
  // tag + prefix + "name:" + name + " errorID:" + id + " message:" + message, as an error line.
  void caught(std::string_view prefix, const std::exception& e) const;

 private:
  void push(std::string_view type, std::string_view text) const;
  std::string tag_;
  frame::LogSource source_;
};

// "<n位>": the length of a secret and nothing of it; "" for an empty one.
std::string hidden(std::string_view secret);
// Remembers a secret (4 characters or more) so that redact() masks it from then on.
void neverLog(std::string_view secret);
// The line with every remembered secret replaced by "***".
std::string redact(std::string_view line);

}  // namespace ane
