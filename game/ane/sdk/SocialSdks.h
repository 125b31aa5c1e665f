#pragma once
// The narrow interfaces of the social SDKs: the platform extension that gives the Facebook login, the
// iOS share SDK and the Android one-key share SDK.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/ane/sdk/StoreReport.h"

namespace ane::sdk {

// The social platform extension. Reports: Facebook "loggedIn", "loggedOut", "loginCancelled",
// "loginFailed" (data: message), "dialogCancelled", "dialogFailed", "dialogFinished", "requestFailed",
// "response" (level: the graph path; data: {profiles: [{id, name, gender, location, bio}], text}), "adId";
// mail, Twitter and share outcomes ("mailSent" …).
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual bool isSupported() = 0;
  virtual void create() = 0;
  virtual bool isFacebookSupported() = 0;
  virtual void startFacebook(const std::string& appId, const std::string& second) = 0;
  virtual void reportInstall() = 0;
  virtual bool isAuthenticated() = 0;
  virtual void authenticate(const std::string& readPermission) = 0;
  virtual void requestProfile() = 0;
  virtual void logout() = 0;
  // The access token of the session, "" without one.
  virtual std::string accessToken() = 0;
};

// The iOS share SDK. Outcomes come as a "status" report: level = the status code text, data = the JSON
// text of its result.
class ShareSdk {
 public:
  virtual ~ShareSdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual void start(const std::string& appKey, const std::string& targets) = 0;
  virtual bool shareText(const std::string& text) = 0;
  virtual bool shareImageFile(const std::string& text, const std::string& path) = 0;
  virtual bool shareUrlResource(const std::string& text, const std::string& url, int64_t kind) = 0;
};

// The Android one-key share SDK; a share's result comes to its callback: status (100 shared, 1 cancelled),
// the platform shared to.
class OneKeyShareSdk {
 public:
  virtual ~OneKeyShareSdk() = default;
  virtual void start() = 0;
  virtual void share(const std::string& text, const std::string& picture,
                     std::function<void(int64_t status, const std::string& platform)> done) = 0;
};

}  // namespace ane::sdk
