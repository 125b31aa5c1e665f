#pragma once
// ANE_AND_Baidu: Baidu's login and payment on Android. A user the SDK still holds from an earlier run is
// stored during init, without a login screen; otherwise the login opens by itself. Every payment report
// asks the server.

#include <memory>
#include <string>

#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_AND_Baidu : public StoreAdapter {
 public:
  ANE_AND_Baidu(std::shared_ptr<sdk::BaiduSdk> sdk, std::string appid, std::string appkey, std::string secretkey);
  void init(app::Continuation method) override;

 private:
  void statusHandler(const sdk::StoreReport& report);

  std::shared_ptr<sdk::BaiduSdk> ane_;
  std::string appid_, appkey_, secretkey_;
};

}  // namespace ane
