#include "engine/app/FrameLoop.h"
#include "frame/loader/DownloadTransport.h"

namespace frame {

HttpTransport::HttpTransport(std::filesystem::path installDirectory) : directory_(std::move(installDirectory)) {}
HttpTransport::~HttpTransport() = default;

rt::Subscription HttpTransport::load(rt::HttpRequest request, rt::HttpHandlers handlers) {
  if (!client_) {
    client_ = std::make_unique<rt::HttpClient>(rt::FrameLoop::current());
    if (!directory_.empty()) client_->setBaseDirectory(directory_);
  }
  return client_->load(std::move(request), std::move(handlers));
}

bool isRemoteAddress(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos) return url.rfind("file:", 0) == 0;
  return url.substr(0, colon) != "app";
}

}  // namespace frame
