#pragma once
// A loopback HTTP server that serves the files of a folder, for update and download tests: GET of
// "/<path>" answers the file (the query is ignored), 404 when missing; a "Range: bytes=a-b" header gets
// 206 with Content-Range (b clipped to the last byte). A test can make it ignore Range, fail the next
// requests of a path, and read every request it answered, in order.

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/engine/http/TestHttpServer.h"

namespace rt::testing {

class FileHttpServer {
 public:
  struct Seen {
    std::string target;
    std::string range;
  };

  explicit FileHttpServer(std::filesystem::path folder)
      : folder_(std::move(folder)), server_([this](const TestHttpServer::Request& r, TestHttpServer::Connection& c) {
          serve(r, c);
        }) {
    std::filesystem::create_directories(folder_);
  }

  // The address of the folder, ending in "/".
  std::string base() const { return server_.url("/"); }
  const std::filesystem::path& folder() const { return folder_; }

  void write(const std::string& path, const std::vector<uint8_t>& bytes) const {
    std::filesystem::create_directories((folder_ / path).parent_path());
    std::ofstream(folder_ / path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void write(const std::string& path, const std::string& text) const {
    write(path, std::vector<uint8_t>(text.begin(), text.end()));
  }

  void setIgnoreRange(bool on) {
    std::lock_guard lock(mutex_);
    ignoreRange_ = on;
  }
  // The next `times` requests of the path (without query) answer 500.
  void failNext(const std::string& path, int times) {
    std::lock_guard lock(mutex_);
    failures_[path] = times;
  }
  std::vector<Seen> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  // Targets only, without their queries.
  std::vector<std::string> paths() {
    std::vector<std::string> out;
    for (const auto& s : seen()) out.push_back(s.target.substr(0, s.target.find('?')));
    return out;
  }
  void clearSeen() {
    std::lock_guard lock(mutex_);
    seen_.clear();
  }

 private:
  void serve(const TestHttpServer::Request& request, TestHttpServer::Connection& connection) {
    const std::string path = request.target.substr(0, request.target.find('?'));
    const std::string range = request.header("range");
    bool fail = false, ignore = false;
    {
      std::lock_guard lock(mutex_);
      seen_.push_back({request.target, range});
      if (auto it = failures_.find(path); it != failures_.end() && it->second > 0) {
        --it->second;
        fail = true;
      }
      ignore = ignoreRange_;
    }
    if (fail) return connection.respond(500, "failed");
    std::ifstream in(folder_ / path.substr(1), std::ios::binary);
    if (path.find("..") != std::string::npos || !in) return connection.respond(404, "missing");
    const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (range.rfind("bytes=", 0) != 0 || ignore) return connection.respond(200, body);
    const size_t dash = range.find('-');
    const uint64_t from = std::stoull(range.substr(6, dash - 6));
    uint64_t to = dash + 1 < range.size() ? std::stoull(range.substr(dash + 1)) : body.size() - 1;
    if (to >= body.size()) to = body.size() - 1;
    if (from >= body.size()) return connection.respond(416, "", "Content-Range: bytes */" + std::to_string(body.size()) + "\r\n");
    connection.respond(206, std::string_view(body).substr(from, to - from + 1),
                       "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(to) + "/" +
                           std::to_string(body.size()) + "\r\n");
  }

  std::filesystem::path folder_;
  std::mutex mutex_;
  bool ignoreRange_ = false;
  std::map<std::string, int> failures_;
  std::vector<Seen> seen_;
  TestHttpServer server_;  // last: its threads stop before the state they use goes
};

}  // namespace rt::testing
