#pragma once
// What an HTTP load asks for: the address, the method, an optional body (URL-encoded variables or raw
// bytes with a content type), extra request headers and the time-outs. Plain data; HttpClient runs it.
//
// EXAMPLE:
//   rt::HttpRequest request;
//   request.url = "https://example.test/login";
//   request.method = rt::HttpMethod::Post;
//   rt::UrlVariables form;
//   form.add("user", "张三");
//   request.data = std::move(form);   // sent as application/x-www-form-urlencoded

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

enum class HttpMethod : uint8_t { Get, Post };

struct HttpHeader {
  std::string name;
  std::string value;
  friend bool operator==(const HttpHeader&, const HttpHeader&) = default;
};

// Name/value pairs in the order they were added; a name may repeat.
class UrlVariables {
 public:
  void add(std::string name, std::string value) { pairs_.emplace_back(std::move(name), std::move(value)); }
  const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }
  bool empty() const { return pairs_.empty(); }
  // "a=1&b=x%20y": names and values percent-encoded as UTF-8, everything but A-Z a-z 0-9 - _ . ~ escaped.
  std::string encode() const;

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
};

// Escapes every byte outside A-Z a-z 0-9 - _ . ~ as %XX (upper-case hex).
std::string percentEncode(std::string_view text);
// Decodes %XX escapes; a malformed escape is kept as it is.
std::string percentDecode(std::string_view text);

using HttpBytes = std::vector<uint8_t>;

struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  // Variables go into the query string of a GET and the body of a POST. Raw bytes form a POST body; on a
  // GET they are taken as already-encoded query text.
  std::variant<std::monostate, UrlVariables, HttpBytes> data;
  // For a raw-bytes POST; variables always go as application/x-www-form-urlencoded.
  std::string contentType = "application/octet-stream";
  std::vector<HttpHeader> headers;
  // Until the connection is made, in loop milliseconds; 0 or less: no limit.
  double connectTimeoutMs = 30000;
  // For the whole load; 0 or less: no limit.
  double timeoutMs = 0;
};

}  // namespace rt
