#pragma once
// The request building the fetch helpers have in common. They load on the program's HTTP client,
// frame::g::http().

#include <memory>
#include <string>

#include "engine/http/HttpClient.h"
#include "engine/value/Object.h"

namespace lib::internal {

// The request for url: with isCache, the variable exampleSessionId (device ms) is set on `variables`, made
// when null; variables go URL-encoded in the query (GET) or the body (POST).
rt::HttpRequest buildRequest(const std::string& url, std::shared_ptr<rt::Object> variables, bool isCache,
                             bool isPost);

}  // namespace lib::internal
