#pragma once
// What a manual clock waits for. Its frames cost no wall time, so a reply time-out counted in frames
// would pass long before a real server could answer. Whatever awaits the outside world (a request on the
// wire, a transfer under way) says so here, and the sockets and transfers register a poller that moves
// their bytes between frames. A run on the manual clock calls waitForNetwork() before each frame and
// advances its clock by no more than the wall time it allowed: a request never times out sooner than
// the wall clock says, and a reply that comes within that time lands in the same frame on every run.
// All on the loop's thread.
//
// EXAMPLE:
//   auto wait = rt::addNetworkWait([this] { return inFlight_; });
//   auto poll = rt::onNetworkPoll([this] { io_.poll(); });
//   for (;;) { rt::waitForNetwork(loop.frameIntervalMs()); clock.advance(loop.frameIntervalMs()); loop.runFrame(); }

#include <functional>

#include "engine/base/Subscription.h"

namespace rt {

// A poller run by pollNetwork() between frames (the owner keeps its frame poll too).
Subscription onNetworkPoll(std::function<void()> poll);
// awaitingNetwork() is true while any `busy` answers true, until the subscription goes.
Subscription addNetworkWait(std::function<bool()> busy);
bool awaitingNetwork();
// Runs the network pollers: no frame runs, no loop time passes.
void pollNetwork();
// While the network is awaited, polls it until nothing waits any more or `wallMs` of real time passed.
void waitForNetwork(double wallMs);

}  // namespace rt
