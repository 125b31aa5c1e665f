#pragma once
// Where the jobs' transfers go: the runtime's HTTP client by default (HttpTransport), a scripted fake in
// tests. Same contract as rt::HttpClient::load: callbacks arrive on the loop, never inside load(), and
// resetting the returned handle cancels the transfer.

#include <deque>
#include <filesystem>
#include <memory>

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
//
// Installed reads complete in the Completions phase of the next turn, and a read started by a callback of
// that phase (the farm taking its next file) completes in the same phase, up to kInstalledBytesPerTurn
// per turn. So a list of small installed files costs a few frames, not one frame each, while every
// callback still arrives after load() has returned and in the order the files were asked for.
class HttpTransport final : public DownloadTransport {
 public:
  static constexpr size_t kInstalledBytesPerTurn = 4 * 1024 * 1024;

  explicit HttpTransport(std::filesystem::path installDirectory);
  ~HttpTransport() override;
  rt::Subscription load(rt::HttpRequest request, rt::HttpHandlers handlers) override;

 private:
  struct InstalledRead;
  void readInstalled();

  std::filesystem::path directory_;
  std::unique_ptr<rt::HttpClient> client_;
  std::deque<std::shared_ptr<InstalledRead>> installed_;
  rt::Subscription poll_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// True for an address with a scheme other than "app:" (http, https, file).
bool isRemoteAddress(std::string_view url);

}  // namespace frame
