/*
 * Turns an address and a set of variables into an HTTP request ready for the client.
 */
#include "lib/http/internal/HttpService.h"

#include "frame/g.h"
#include "frame/time/TimeObj.h"

namespace lib::internal {
rt::HttpRequest buildRequest(const std::string& url, std::shared_ptr<rt::Object> variables, bool isCache,
                             bool isPost) {
  rt::HttpRequest request;
  request.url = url;
  request.method = isPost ? rt::HttpMethod::Post : rt::HttpMethod::Get;
  if (isCache) {
    if (!variables) variables = rt::Object::create();
    // Written into the caller's own object when one was given; a set made here is not handed back
    // to the caller.
    variables->set("exampleSessionId", frame::g::time().getTime());
  }
  if (variables && !variables->empty()) {
    rt::UrlVariables form;
    for (const auto& [name, value] : variables->entries()) form.add(name, value.toString());
    request.data = std::move(form);
  }
  return request;
}

}  // namespace lib::internal
