#pragma once
// Where the jobs' transfers go: the runtime's HTTP client by default (HttpTransport), a scripted fake in
// tests. Same contract as rt::HttpClient::load: callbacks arrive on the loop, never inside load(), and
// resetting the returned handle cancels the transfer.

#include "engine/base/Subscription.h"
#include "engine/http/HttpClient.h"

namespace frame {

class DownloadTransport {
 public:
  virtual ~DownloadTransport() = default;
  [[nodiscard]] virtual rt::Subscription load(rt::HttpRequest request, rt::HttpHandlers handlers) = 0;
};

// Installed files (relative addresses) are read below the installation directory; other addresses go
// over the network.
class HttpTransport final : public DownloadTransport {
 public:
  explicit HttpTransport(std::filesystem::path installDirectory);
  ~HttpTransport() override;
  rt::Subscription load(rt::HttpRequest request, rt::HttpHandlers handlers) override;

 private:
  std::filesystem::path directory_;
  std::unique_ptr<rt::HttpClient> client_;
};

// True for an address with a scheme other than "app:" (http, https, file).
bool isRemoteAddress(std::string_view url);

}  // namespace frame
