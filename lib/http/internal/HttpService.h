#pragma once
// The one HTTP client the fetch helpers share, made on first use on the current frame loop, and the
// request building they have in common.

#include <memory>
#include <string>

#include "engine/http/HttpClient.h"
#include "engine/value/Object.h"

namespace lib::internal {

rt::HttpClient& httpClient();
// Destroys the shared client (cancelling its loads) before a test's loop goes.
void resetHttpClientForTesting();

// The request for url: with isCache, the variable exampleSessionId (device ms) is set on `variables`, made
// when null; variables go URL-encoded in the query (GET) or the body (POST).
rt::HttpRequest buildRequest(const std::string& url, std::shared_ptr<rt::Object> variables, bool isCache,
                             bool isPost);

}  // namespace lib::internal
