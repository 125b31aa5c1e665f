#include "lib/http/internal/HttpService.h"

#include "engine/app/FrameLoop.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"

namespace lib::internal {
namespace {

struct Shared {
  std::unique_ptr<rt::HttpClient> client;
  const rt::FrameLoop* loop = nullptr;
};

Shared& shared() {
  static Shared s;
  return s;
}

}  // namespace

rt::HttpClient& httpClient() {
  Shared& s = shared();
  rt::FrameLoop& loop = rt::FrameLoop::current();
  if (!s.client || s.loop != &loop) {
    s.client = std::make_unique<rt::HttpClient>(loop);
    s.loop = &loop;
  }
  return *s.client;
}

void resetHttpClientForTesting() {
  shared().client.reset();
  shared().loop = nullptr;
}

rt::HttpRequest buildRequest(const std::string& url, std::shared_ptr<rt::Object> variables, bool isCache,
                             bool isPost) {
  rt::HttpRequest request;
  request.url = url;
  request.method = isPost ? rt::HttpMethod::Post : rt::HttpMethod::Get;
  if (isCache) {
    if (!variables) variables = rt::Object::create();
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
