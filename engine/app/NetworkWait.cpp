/*
 * Lets a caller sleep only while a network reply is awaited. Pollers and busy checks register in
 * one process-wide list each, and waitForNetwork alternates polls and short pauses until no check
 * is busy or the time is up. The lists have no lock, so calls belong on one thread.
 */
#include "engine/app/NetworkWait.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace rt {
namespace {

struct Registry {
  struct Poller {
    uint64_t id;
    // Shared, so the copy pollNetwork walks keeps a poll alive while it ends its own subscription.
    std::shared_ptr<std::function<void()>> poll;
  };
  struct Wait {
    uint64_t id;
    std::function<bool()> busy;
  };
  uint64_t nextId = 1;
  std::vector<Poller> pollers;
  std::vector<Wait> waits;
};

// Never destroyed: subscriptions may end during static destruction.
Registry& registry() {
  static auto* r = new Registry;
  return *r;
}

constexpr auto kPollPause = std::chrono::microseconds(200);

}  // namespace

Subscription onNetworkPoll(std::function<void()> poll) {
  auto& r = registry();
  const uint64_t id = r.nextId++;
  r.pollers.push_back({id, std::make_shared<std::function<void()>>(std::move(poll))});
  return Subscription([id] { std::erase_if(registry().pollers, [id](const auto& p) { return p.id == id; }); });
}

Subscription addNetworkWait(std::function<bool()> busy) {
  auto& r = registry();
  const uint64_t id = r.nextId++;
  r.waits.push_back({id, std::move(busy)});
  return Subscription([id] { std::erase_if(registry().waits, [id](const auto& w) { return w.id == id; }); });
}

bool awaitingNetwork() {
  const auto& waits = registry().waits;
  // Walks the live list, so a busy check must not add or end waits.
  return std::any_of(waits.begin(), waits.end(), [](const auto& w) { return w.busy(); });
}

void pollNetwork() {
  // A poll may end or start pollers: walk a copy, skipping those that ended meanwhile.
  const auto pollers = registry().pollers;
  for (const auto& p : pollers) {
    const auto& now = registry().pollers;
    if (std::any_of(now.begin(), now.end(), [&p](const auto& q) { return q.id == p.id; })) (*p.poll)();
  }
}

void waitForNetwork(double wallMs) {
  if (!awaitingNetwork()) return;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(wallMs);
  for (;;) {
    pollNetwork();
    // Tested after the poll, so even a wait of 0 ms polls once when something is awaited; the last
    // pause may overrun the limit slightly.
    if (!awaitingNetwork() || std::chrono::steady_clock::now() >= until) return;
    std::this_thread::sleep_for(kPollPause);
  }
}

}  // namespace rt
