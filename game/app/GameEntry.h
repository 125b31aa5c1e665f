#pragma once
// The player's way into the game once his data has arrived after the login: the zone's account is checked,
// then he comes in at home, or back into the battle he left (his copy's chapter, sent for again), and a log
// that nobody reads is switched off for the rest of the run.
//
// EXAMPLE (MainFrame, stage O):
//   if (!enterGame([weak] { if (auto s = weak.lock()) s->enterGame(); })) return;   // no zone: a prompt
//   quietLogWithoutMonitors();

#include <functional>

namespace app {

// False when the first saved account has no zone: a prompt asks the player to call the service and
// nothing more happens. A resumed battle whose fight cannot be fetched clears it and calls `again`.
bool enterGame(std::function<void()> again);

// Without a connected monitor and without a reader of the log (the log file named on the command line),
// the log stops recording.
void quietLogWithoutMonitors();

}  // namespace app
