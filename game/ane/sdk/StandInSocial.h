#pragma once
// The scripted stand-ins of the social SDKs (SocialSdks.h), under the script names "social", "share" and
// "oneKeyShare". The extension's "authenticate" answer logs the player in (fields "uid", "name",
// "token"); a profile request answers with that player's profile.

#include <string>

#include "game/ane/sdk/SocialSdks.h"
#include "game/ane/sdk/StandInStore.h"

namespace ane::sdk {

class StandInSocial : public StandInStore, public SocialSdk {
 public:
  explicit StandInSocial(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  bool isSupported() override { return script().flag("supported", true); }
  void create() override;
  bool isFacebookSupported() override { return script().flag("facebook", true); }
  void startFacebook(const std::string& appId, const std::string& second) override;
  void reportInstall() override;
  bool isAuthenticated() override { return authenticated_; }
  void authenticate(const std::string& readPermission) override;
  void requestProfile() override;
  void logout() override;
  std::string accessToken() override { return token_; }

 private:
  bool authenticated_ = false;
  std::string uid_, name_, token_;
};

class StandInShare : public StandInStore, public ShareSdk {
 public:
  explicit StandInShare(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  void start(const std::string& appKey, const std::string& targets) override;
  bool shareText(const std::string& text) override;
  bool shareImageFile(const std::string& text, const std::string& path) override;
  bool shareUrlResource(const std::string& text, const std::string& url, int64_t kind) override;

 private:
  bool share(std::string call);
};

class StandInOneKeyShare : public StandInStore, public OneKeyShareSdk {
 public:
  explicit StandInOneKeyShare(Script script = {});
  void start() override;
  void share(const std::string& text, const std::string& picture,
             std::function<void(int64_t status, const std::string& platform)> done) override;
};

}  // namespace ane::sdk
