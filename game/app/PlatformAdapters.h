#pragma once
// The store and platform adapters the phone build starts, as this platform has them: no store SDK runs
// here, so each adapter is a stand-in that records what it was created with and continues the start-up at
// the moment its real counterpart would (first thing in init, at the end of its set-up, when its SDK
// reports that it started, or for billing when the set-up answers or 60,000 ms have passed). The
// local-notification adapter and the tracker's event bridge are real enough to be used: notices are kept
// in the settings and handed to a device service that, here, only logs them.
//
// EXAMPLE:
//   auto ane = app::makeAdapter("ANE_AND_91", {{"appId", "101"}});
//   ane->init([] { /* the start-up goes on, once, when the SDK reports it started */ });

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "engine/value/Object.h"

namespace app {

using Continuation = std::function<void()>;

// When an adapter runs the continuation its init was given.
enum class ContinueAt { FirstInInit, EndOfSetUp, SdkStarted, BillingSetUp, Never };

class ISpeedANE {
 public:
  virtual ~ISpeedANE() = default;
  virtual void init(Continuation continuation) = 0;
  virtual const std::string& kind() const = 0;
};

// A partner tracker; its init ignores the continuation.
class ISpeedHTTP {
 public:
  virtual ~ISpeedHTTP() = default;
  virtual void init(Continuation continuation) = 0;
  virtual const std::string& kind() const = 0;
};

using AdapterArgs = std::vector<std::pair<std::string, std::string>>;

class StandInAdapter : public ISpeedANE, public std::enable_shared_from_this<StandInAdapter> {
 public:
  // `billingService`: whether the platform can start a billing service (none here: the set-up fails at once).
  StandInAdapter(std::string kind, AdapterArgs args, ContinueAt when, bool billingService = false);
  ~StandInAdapter() override;
  void init(Continuation continuation) override;
  const std::string& kind() const override { return kind_; }
  const AdapterArgs& args() const { return args_; }
  ContinueAt continueAt() const { return when_; }
  bool initialised() const { return initialised_; }
  bool givenContinuation() const { return givenContinuation_; }

  // The billing set-up answered (success or failure): the start-up goes on if it has not yet.
  void billingAnswered(bool ok);

 private:
  void continueOnce();

  std::string kind_;
  AdapterArgs args_;
  ContinueAt when_;
  bool billingService_;
  bool initialised_ = false;
  bool givenContinuation_ = false;
  Continuation continuation_;
  rt::Subscription sdkStart_;
};

// Starts local notifications: registers the "本地推送." bridges over the settings' notification list.
class NotificationsAdapter : public ISpeedANE, public std::enable_shared_from_this<NotificationsAdapter> {
 public:
  NotificationsAdapter();
  void init(Continuation continuation) override;
  const std::string& kind() const override { return kind_; }

  // What the device service holds now (title, whole seconds until due).
  const std::vector<std::pair<std::string, int64_t>>& scheduled() const { return scheduled_; }
  bool delivering() const { return delivering_; }

 private:
  void later(const std::string& text, double delaySeconds);
  void clear();
  void on();
  void off();
  void handOver();

  std::string kind_ = "ANE_Distriqt_Notifications";
  bool delivering_ = true;
  std::vector<std::pair<std::string, int64_t>> scheduled_;
  std::shared_ptr<rt::Object> owner_ = rt::Object::create();
  std::vector<rt::Function> bridges_;
};

// The install tracker: registers "PartyTrack.EventID" and "PartyTrack.Payment"; events are logged.
class PartyTrackAdapter : public ISpeedANE {
 public:
  PartyTrackAdapter(std::string appId, std::string appKey);
  void init(Continuation continuation) override;
  const std::string& kind() const override { return kind_; }
  const std::vector<int64_t>& events() const { return events_; }

 private:
  std::string kind_ = "ANE_AND_PartyTrack";
  std::string appId_;
  std::string appKey_;
  std::vector<int64_t> events_;
  std::shared_ptr<rt::Object> owner_ = rt::Object::create();
  std::vector<rt::Function> bridges_;
};

// A partner tracker stand-in ("ChangBa").
class StandInTracker : public ISpeedHTTP {
 public:
  explicit StandInTracker(std::string kind) : kind_(std::move(kind)) {}
  void init(Continuation) override;
  const std::string& kind() const override { return kind_; }

 private:
  std::string kind_;
};

// When the adapter of that kind runs its continuation.
ContinueAt continueAtOf(std::string_view kind);
// The adapter of that kind: the installed maker's, else a stand-in (the notification and tracking
// adapters are their own classes).
std::shared_ptr<ISpeedANE> makeAdapter(const std::string& kind, AdapterArgs args);
// The partner tracker of that kind: the installed maker's, else a stand-in.
std::shared_ptr<ISpeedHTTP> makeTracker(const std::string& kind);

// The real adapters live above the shell: the program installs their makers at start-up. A maker that
// gives no adapter for a kind leaves that kind to the stand-ins.
using AdapterMaker = std::function<std::shared_ptr<ISpeedANE>(const std::string& kind, const AdapterArgs& args)>;
using TrackerMaker = std::function<std::shared_ptr<ISpeedHTTP>(const std::string& kind)>;
void installAdapterMakers(AdapterMaker adapters, TrackerMaker trackers);
bool adapterMakersInstalled();

// The Android back-key exit prompt; adding it again has no effect. A back key opens the prompt (and hides
// an embedded web page), the next one closes it again (and shows the page); its Yes button runs every
// function of exitMethods() in order, then quits.
void addExitListener();
void removeExitListener();
bool exitListenerActive();
bool exitPromptOpen();
std::vector<std::function<void()>>& exitMethods();

}  // namespace app
