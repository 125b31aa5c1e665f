/*
 * Hands web addresses to a launcher, by default a spawned xdg-open, and records the verbs it
 * receives. loadUrl() checks the address, calls the launcher and gives the outcome to report(),
 * which posts it to the loop for the listeners. Spawned children go to one process-wide reaper.
 * dispose() is final: later loads are recorded and logged but not opened, show() leaves the view
 * hidden, and reports still waiting are dropped.
 */
#include "engine/media/WebView.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/app/FrameLoop.h"
#include "engine/base/RuntimeLog.h"

extern char** environ;

namespace rt {
namespace {

// Folds only the ASCII capitals of `text`, so `prefix` must be given in lower case to match.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Children started for the browser, reaped by a slow interval on the loop so none is left a zombie.
struct Reaper {
  std::vector<pid_t> children;
  Subscription poll;
  const FrameLoop* pollLoop = nullptr;

  void add(FrameLoop& loop, pid_t pid) {
    reap();  // also collects children whose loop went away before they were reaped
    children.push_back(pid);
    // An interval already active on this loop is enough; for another loop, or after the last child
    // was reaped, a new one is set.
    if (poll.active() && pollLoop == &loop) return;
    poll = loop.setInterval(500, [this] { reap(); });
    pollLoop = &loop;
  }
  void reap() {
    std::erase_if(children, [](pid_t pid) {
      int status = 0;
      const pid_t done = waitpid(pid, &status, WNOHANG);
      // waitpid gives 0 while the child still runs, which keeps the entry for the next round.
      // ECHILD means there is no such child left to wait for, so the entry goes too.
      return done == pid || (done < 0 && errno == ECHILD);
    });
    if (children.empty()) poll.reset();
  }
};

Reaper& reaper() {
  static Reaper instance;
  return instance;
}

}  // namespace

namespace internal {

Status spawnWithArgument(FrameLoop& loop, const char* program, const std::string& argument) {
  // argv takes writable pointers, so both strings are copied; the copies need to last only until
  // posix_spawnp returns.
  std::string name = program;
  std::string arg = argument;
  char* argv[] = {name.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value, not errno. It tells only whether the start failed; the
  // reaper discards the exit status later.
  const int error = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
  if (error != 0) return unavailable("cannot start {}: {}", program, std::strerror(error));
  reaper().add(loop, pid);
  return okStatus();
}

}  // namespace internal

std::shared_ptr<WebView> WebView::create(FrameLoop& loop, Launcher launcher) {
  if (!launcher) launcher = [&loop](const std::string& url) { return openInSystemBrowser(loop, url); };
  return std::shared_ptr<WebView>(new WebView(loop, std::move(launcher)));
}

bool WebView::isWebAddress(std::string_view url) {
  size_t hostStart = 0;
  if (startsWithNoCase(url, "https://")) hostStart = 8;
  else if (startsWithNoCase(url, "http://")) hostStart = 7;
  else return false;
  // Read as unsigned so that bytes from 0x80 up pass; as signed chars they would be negative and
  // fail the first test.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  const size_t hostEnd = url.find_first_of("/?#", hostStart);
  const std::string_view host = url.substr(hostStart, hostEnd == std::string_view::npos ? url.npos : hostEnd - hostStart);
  return !host.empty() && host.front() != '@' && host.front() != ':';
}

Status WebView::openInSystemBrowser(FrameLoop& loop, const std::string& url) {
  return internal::spawnWithArgument(loop, "xdg-open", url);
}

void WebView::setViewport(double x, double y, double width, double height) {
  verbs_.push_back(fmt::format("viewport {} {} {} {}", x, y, width, height));
}

void WebView::loadUrl(const std::string& url) {
  // Recorded before the checks, so verbs() also lists refused loads and those made after
  // dispose().
  verbs_.push_back("load " + url);
  if (disposed_) {
    logWarning("web view: load after dispose ignored");
    return;
  }
  if (!isWebAddress(url)) {
    logWarning("web view: refused to open \"{}\": only http and https addresses are opened", url);
    report(false);
    return;
  }
  const Status started = launcher_(url);
  if (!started.ok()) logWarning("web view: {}", started.message());
  // With the default launcher, success means that xdg-open was started, not that the page was
  // loaded.
  report(started.ok());
}

void WebView::show() {
  verbs_.emplace_back("show");
  visible_ = !disposed_;
}

void WebView::hide() {
  verbs_.emplace_back("hide");
  visible_ = false;
}

void WebView::remove() {
  verbs_.emplace_back("remove");
  visible_ = false;
}

void WebView::dispose() {
  verbs_.emplace_back("dispose");
  visible_ = false;
  disposed_ = true;
}

void WebView::report(bool loaded) {
  std::weak_ptr<WebView> weak = weak_from_this();
  loop_.post([weak, loaded] {
    auto self = weak.lock();
    // disposed_ is read when the post runs, so a dispose() made after the load still silences its
    // result.
    if (!self || self->disposed_) return;
    if (loaded) self->completeListeners_.notify(&self->loop_, "web view loaded");
    else self->failedListeners_.notify(&self->loop_, "web view failed");
  });
}

}  // namespace rt
