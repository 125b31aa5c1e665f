#pragma once
// The social adapters: ANE_MilkmanGames_GoViral (the Facebook login of the overseas editions) and the two
// share adapters, ANE_IOS_UM and ANE_AND_Share, which answer the same five "友盟." keys. A share request
// keeps its completion in one slot, replacing the previous one; a successful share takes it out and calls
// it once.

#include <functional>
#include <memory>
#include <string>

#include "engine/value/Function.h"
#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/SocialSdks.h"

namespace ane {

class ANE_MilkmanGames_GoViral : public StoreAdapter {
 public:
  ANE_MilkmanGames_GoViral(std::shared_ptr<sdk::SocialSdk> sdk, std::string facebook_app_id);
  void init(app::Continuation method) override;
  const std::string& facebookType() const { return facebook_type_; }

 private:
  void onEvent(const sdk::StoreReport& report);
  void loginFacebook();
  void logoutFacebook();
  void requestProfile();

  std::shared_ptr<sdk::SocialSdk> sdk_;
  std::string facebook_app_id_;
  std::string facebook_type_ = "未登录";
};

// What both share adapters share: the keys and the completion slot.
class ShareAdapter : public StoreAdapter {
 public:
  using StoreAdapter::StoreAdapter;
  bool isSuper() const { return isSuper_; }

 protected:
  void registerKeys();
  void keep(rt::Args args, size_t at);
  void succeeded();
  virtual void shareText(const std::string& text) = 0;
  virtual void shareTextImageUrl(const std::string& text, const std::string& url) = 0;
  virtual void shareTextImageFile(const std::string& text, const std::string& path) = 0;
  virtual void saveImgShare(const std::string& text) = 0;

  bool isSuper_ = false;

 private:
  rt::Function complete_;
};

class ANE_IOS_UM : public ShareAdapter {
 public:
  ANE_IOS_UM(std::shared_ptr<sdk::ShareSdk> sdk, std::string appKey);
  void init(app::Continuation method) override;

 private:
  void statusHandler(const sdk::StoreReport& report);
  void shareText(const std::string& text) override;
  void shareTextImageUrl(const std::string& text, const std::string& url) override;
  void shareTextImageFile(const std::string& text, const std::string& path) override;
  void saveImgShare(const std::string& text) override;
  std::string saveStageImg();

  std::shared_ptr<sdk::ShareSdk> sdk_;
  std::string appKey_;
};

class ANE_AND_Share : public ShareAdapter {
 public:
  explicit ANE_AND_Share(std::shared_ptr<sdk::OneKeyShareSdk> sdk);
  void init(app::Continuation method) override;

 private:
  void share(const std::string& text, const std::string& picture);
  void shareText(const std::string& text) override { share(text, ""); }
  void shareTextImageUrl(const std::string& text, const std::string& url) override { share(text, url); }
  void shareTextImageFile(const std::string& text, const std::string& path) override { share(text, path); }
  void saveImgShare(const std::string& text) override;

  std::shared_ptr<sdk::OneKeyShareSdk> sdk_;
};

}  // namespace ane
