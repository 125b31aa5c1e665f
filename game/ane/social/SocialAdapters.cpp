#include "game/ane/social/SocialAdapters.h"

#include <fstream>

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"
#include "engine/fs/Directories.h"
#include "engine/render/BitmapDrawing.h"
#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/ane/ANE_RUN.h"
#include "game/ane/AneKeys.h"
#include "game/ane/tables/AndroidStoreRules.h"
#include "game/ane/tables/SocialRules.h"
#include "game/app/AllData.h"
#include "game/model/system_root.h"
#include "ui/display/ImageEncoder.h"

namespace ane {
namespace {

std::string facebook(std::string_view verb) { return keys::platformKey(keys::store::kFacebook, verb); }
std::string share(std::string_view verb) { return std::string(keys::kSharePrefix) + std::string(verb); }

std::string field(const rt::Value& data, std::string_view name) {
  const rt::Object* o = data.asObject();
  const rt::Value v = o ? o->get(name) : rt::Value();
  return v.isNullish() ? "" : v.toString();
}

}  // namespace

// --- Facebook ---

ANE_MilkmanGames_GoViral::ANE_MilkmanGames_GoViral(std::shared_ptr<sdk::SocialSdk> sdk, std::string facebook_app_id)
    : StoreAdapter("ANE_MilkmanGames_GoViral", "[GoViral]"),
      sdk_(std::move(sdk)),
      facebook_app_id_(std::move(facebook_app_id)) {}

void ANE_MilkmanGames_GoViral::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  const AdapterLog errors("[Facebook]");
  using Self = ANE_MilkmanGames_GoViral;
  try {
    log_.user("初始化");
    if (!sdk_->isSupported()) return log_.user("此平台不支持");
    sdk_->create();
    log_.user("Init facebook...");
    if (sdk_->isFacebookSupported()) {
      sdk_->startFacebook(facebook_app_id_, "");
      log_.user("iniialized");
    } else {
      log_.user("Warning: Facebook not supported on this device.");
    }
    listenReports(*sdk_, &Self::onEvent);
    log_.user("VERSION3.0.12");
    bridge<Self>(facebook(keys::verb::kLogin), [](Self& s, rt::Args) {
      s.loginFacebook();
      return rt::Value();
    });
    bridge<Self>(facebook(keys::verb::kLogout), [](Self& s, rt::Args) {
      s.logoutFacebook();
      return rt::Value();
    });
    sdk_->reportInstall();
  } catch (const std::exception& e) {
    errors.caught("SDK 错误 ", e);
  }
}

void ANE_MilkmanGames_GoViral::loginFacebook() {
  try {
    log_.user("执行Facebook登陆");
    facebook_type_ = "登陆中";
    if (!sdk_->isAuthenticated()) {
      log_.user("进入Facebook登陆");
      sdk_->authenticate("basic_info");
    } else {
      // A session that survived a restart logs in no further: the profile is all that is missing.
      facebook_type_ = "登录";
      requestProfile();
    }
    log_.user("完成Facebook登陆");
  } catch (const std::exception& e) {
    AdapterLog("[Facebook]").caught("SDK 错误 ", e);
  }
}

void ANE_MilkmanGames_GoViral::logoutFacebook() {
  try {
    log_.user("执行Facebook注销");
    clearAccount();
    facebook_type_ = "未登录";
    // The session is ended whatever the adapter's state: a session kept after a restart would log the
    // next player in as this one.
    if (sdk_->isAuthenticated()) {
      log_.user("完成Facebook注销");
      sdk_->logout();
    } else {
      log_.user("Not logged in!");
      log_.user("并未登录Facebook");
    }
  } catch (const std::exception& e) {
    AdapterLog("[Facebook]").caught("SDK 错误 ", e);
  }
}

void ANE_MilkmanGames_GoViral::requestProfile() {
  if (!sdk_->isAuthenticated()) return log_.user("需要先登陆Facebook");
  log_.user("获取 Facebook 信息");
  sdk_->requestProfile();
  log_.user("sent profile request.");
}

void ANE_MilkmanGames_GoViral::onEvent(const sdk::StoreReport& r) {
  const std::string text = tables::dataText(r.data);
  if (r.kind == "dialogCancelled") {
    facebook_type_ = "未登录";
    log_.user("Facebook dialog '" + r.level + "' canceled.");
  } else if (r.kind == "dialogFailed") {
    log_.user("dialog err:" + text);
  } else if (r.kind == "dialogFinished") {
    log_.user("fin dialog '" + r.level + "'=" + text);
  } else if (r.kind == "loggedIn") {
    log_.user("登陆 Facebook 成功");
    facebook_type_ = "登录";
    requestProfile();
  } else if (r.kind == "loggedOut") {
    log_.user("注销 Facebook 成功");
    facebook_type_ = "未登录";
    clearAccount();
    openLoginWindow();
  } else if (r.kind == "loginCancelled") {
    facebook_type_ = "未登录";
    log_.user("Canceled facebook login.");
  } else if (r.kind == "loginFailed") {
    log_.user("Login failed:" + text);
    ANE_RUN::alert("Facebook Login Failed", "Message : " + text);
  } else if (r.kind == "requestFailed") {
    log_.user("Facebook '" + r.level + "' failed:" + text);
  } else if (r.kind == "response") {
    const rt::Object* data = r.data.asObject();
    const rt::Array* profiles = data ? data->get("profiles").asArray() : nullptr;
    if (profiles && !profiles->items().empty() && r.level == "me") {
      const rt::Value& me = profiles->items().front();
      const std::string id = field(me, "id");
      // Profile fields are personal: only the id reaches the log.
      log_.user("Me: id:" + id);
      const std::string token = sdk_->accessToken();
      neverLog(token);
      const tables::FacebookAccount a = tables::facebookAccount(id, field(me, "name"), token);
      clearAccount();
      ANE_RUN::pushUserInfo(a.userName, a.password, a.playerName, a.type);
    } else if (profiles && r.level == "me/friends") {
      log_.user("friends : " + std::to_string(profiles->items().size()));
    } else {
      log_.user(r.level + " res=" + field(r.data, "text"));
    }
  } else if (r.kind == "adId") {
    log_.user("Facebook Ad ID Response:" + text);
  } else if (r.kind == "mailCancelled") {
    log_.user("Mail canceled.");
  } else if (r.kind == "mailFailed") {
    log_.user("Mail failed:" + text);
  } else if (r.kind == "mailSaved") {
    log_.user("Mail saved.");
  } else if (r.kind == "mailSent") {
    log_.user("Mail sent!");
  } else if (r.kind == "twitterCancelled") {
    log_.user("Twitter canceled.");
  } else if (r.kind == "twitterFailed") {
    log_.user("Twitter failed: " + text);
  } else if (r.kind == "twitterFinished") {
    log_.user("Twitter finished.");
  } else if (r.kind == "shareFinished") {
    log_.user("share finished.");
  }
}

// --- sharing ---

void ShareAdapter::keep(rt::Args args, size_t at) {
  complete_ = at < args.size() && args[at].isFunction() ? *args[at].asFunction() : rt::Function();
}

void ShareAdapter::succeeded() {
  auto done = std::exchange(complete_, rt::Function());
  if (done) done.call();
}

void ShareAdapter::registerKeys() {
  using Self = ShareAdapter;
  bridge<Self>(share("isSuper"), [](Self&, rt::Args) { return rt::Value(true); });
  bridge<Self>(share("分享文本"), [](Self& s, rt::Args a) {
    s.keep(a, 1);
    s.shareText(textArg(a, 0));
    return rt::Value();
  });
  bridge<Self>(share("分享URL图片"), [](Self& s, rt::Args a) {
    s.keep(a, 2);
    s.shareTextImageUrl(textArg(a, 0), textArg(a, 1));
    return rt::Value();
  });
  bridge<Self>(share("分享本地图片"), [](Self& s, rt::Args a) {
    s.keep(a, 2);
    s.shareTextImageFile(textArg(a, 0), textArg(a, 1));
    return rt::Value();
  });
  bridge<Self>(share("截图分享"), [](Self& s, rt::Args a) {
    s.keep(a, 1);
    s.saveImgShare(textArg(a, 0));
    return rt::Value();
  });
}

ANE_IOS_UM::ANE_IOS_UM(std::shared_ptr<sdk::ShareSdk> sdk, std::string appKey)
    : ShareAdapter("ANE_IOS_UM", "[友盟IOS]"), sdk_(std::move(sdk)), appKey_(std::move(appKey)) {}

void ANE_IOS_UM::init(app::Continuation) {
  try {
    log_.user("初始化!");
    listenReports(*sdk_, &ANE_IOS_UM::statusHandler);
    sdk_->start(appKey_, tables::umTargets());
    registerKeys();
    isSuper_ = true;
  } catch (const std::exception& e) {
    log_.caught("连接SDK错误 : ", e);
  }
}

void ANE_IOS_UM::shareText(const std::string& text) {
  if (!sdk_->shareText(text)) log_.error("分享文字申请失败...");
}

void ANE_IOS_UM::shareTextImageFile(const std::string& text, const std::string& path) {
  if (!sdk_->shareImageFile(text, path)) log_.error("分享本地图片申请失败...");
}

void ANE_IOS_UM::shareTextImageUrl(const std::string& text, const std::string& url) {
  if (!sdk_->shareUrlResource(text, url, 0)) log_.error("分享网络资源申请失败...");
}

void ANE_IOS_UM::saveImgShare(const std::string& text) {
  const std::string path = saveStageImg();
  if (!path.empty()) shareTextImageFile(text, path);
}

std::string ANE_IOS_UM::saveStageImg() {
  auto* root = frame::g::bridge().swfRoot().asNative<rt::DisplayObject>();
  if (!root) return "";
  const auto sys = app::AllData::getInstance().sys();
  const int width = std::max(1, sys.stageEndX() - sys.stageStartX());
  const int height = std::max(1, static_cast<int>(sys.stageHeight()));
  auto bitmap = rt::BitmapData::create(width, height, false);
  if (!bitmap) return "";
  rt::drawDisplayObject(*bitmap, *root);
  auto png = ui::ImageEncoder::getPNGByte(*bitmap, false);
  const auto file = rt::Directories::current().storage / "image.png";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!png || !out) {
    log_.error("写入文件失败");
    return "";
  }
  out.write(reinterpret_cast<const char*>(png->bytes().data()), static_cast<std::streamsize>(png->bytes().size()));
  log_.user("写入文件 : file://" + file.string());
  log_.user("写入文件 : " + file.string());
  return file.string();
}

void ANE_IOS_UM::statusHandler(const sdk::StoreReport& r) {
  const std::string level = tables::dataText(r.data);
  if (r.level != tables::kShareFinished) return log_.user("未知 code : " + r.level + " level : " + level);
  log_.user("成功 code : " + r.level + " level : " + level);
  const std::optional<int64_t> code = tables::umResponseCode(level);
  if (!code) return;
  const tables::ShareAnswer answer = tables::umShareAnswer(*code);
  if (answer.kind == tables::ShareAnswer::Kind::Success) succeeded();
  else if (answer.kind == tables::ShareAnswer::Kind::Alert) ANE_RUN::alert(answer.title, answer.text);
}

ANE_AND_Share::ANE_AND_Share(std::shared_ptr<sdk::OneKeyShareSdk> sdk) : ShareAdapter("ANE_AND_Share", "[Share]"), sdk_(std::move(sdk)) {}

void ANE_AND_Share::init(app::Continuation) {
  try {
    log_.user("初始化!");
    sdk_->start();
    registerKeys();
    isSuper_ = true;
  } catch (const std::exception& e) {
    log_.caught("", e);
  }
}

void ANE_AND_Share::share(const std::string& text, const std::string& picture) {
  std::weak_ptr<StoreAdapter> weak = weak_from_this();
  sdk_->share(text, picture, [weak](int64_t status, const std::string&) {
    auto s = weak.lock();
    if (!s) return;
    auto& self = static_cast<ANE_AND_Share&>(*s);
    switch (tables::andShareResult(status)) {
      case tables::AndShareResult::Success:
        self.log_.user("分享成功");
        self.succeeded();
        break;
      case tables::AndShareResult::Cancelled:
        self.log_.user("取消分享");
        break;
      case tables::AndShareResult::Failed:
        self.log_.user("分享失败");
        break;
    }
  });
}

void ANE_AND_Share::saveImgShare(const std::string&) { log_.user("saveImgShare没实现!"); }

}  // namespace ane
