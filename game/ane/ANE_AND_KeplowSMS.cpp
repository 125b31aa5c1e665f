#include "game/ane/ANE_AND_KeplowSMS.h"

#include "frame/time/TimeObj.h"
#include "game/ane/ANE_RUN.h"
#include "game/ane/AneKeys.h"

namespace ane {
namespace {

constexpr const char* kNotice = "THÔNG BÁO";
constexpr const char* kPaid = "Giao dịch thành công, cảm ơn bạn";
constexpr const char* kNotPaid = "Giao dịch không thành công, cảm ơn bạn";

std::string yesNo(bool b) { return b ? "true" : "false"; }

}  // namespace

ANE_AND_KeplowSMS::ANE_AND_KeplowSMS(std::shared_ptr<sdk::ISms> sms) : sms_(std::move(sms)) {}

void ANE_AND_KeplowSMS::init(Continuation method) {
  if (method) method();
  log_.user("初始化SDK");
  try {
    if (!sms_) throw std::runtime_error("no SMS service");
    sms_->start();
    log_.user("Version: " + sms_->version());
    log_.user("Supported: " + yesNo(sms_->supported()));
    log_.user("Mail Supported: " + yesNo(sms_->mailSupported()));
    log_.user("SMS Supported: " + yesNo(sms_->smsSupported()));
    std::weak_ptr<ANE_AND_KeplowSMS> weak = weak_from_this();
    sdk::ISms::Listener l;
    l.sent = [weak] {
      if (auto s = weak.lock()) s->sent();
    };
    l.cancelled = [weak](const std::string& details) {
      if (auto s = weak.lock()) s->cancelled(details);
    };
    l.received = [weak](const std::string& sender, const std::string& text) {
      if (auto s = weak.lock()) s->received(sender, text);
    };
    sms_->setListener(std::move(l));
    bridges_.on<ANE_AND_KeplowSMS>(weak, keys::platformKey(keys::store::kSms, keys::verb::kPay),
                                   [](ANE_AND_KeplowSMS& s, rt::Args a) { s.pay(textArg(a, 0), textArg(a, 1)); });
  } catch (const std::exception& e) {
    log_.caught("连接SDK错误 : ", e);
  }
  ANE_RUN::andExitListener();
}

void ANE_AND_KeplowSMS::pay(const std::string& address, const std::string& message) {
  if (!listening_) {
    log_.user("添加短信监听");
    listening_ = true;
    sms_->listenReceived();
  }
  lastAddress_ = address;
  paidAt_ = frame::g::time().getTime();
  frame::g::event().runEventBridge(keys::kOpenWaiting, " ", 0, false);
  sms_->send(address, message);
  log_.user("SMS 支付发送 : " + address + " 内容:" + message);
  frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
}

void ANE_AND_KeplowSMS::sent() {
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  log_.user("短信发送成功");
}

void ANE_AND_KeplowSMS::cancelled(const std::string& details) {
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  log_.user("短信发送失败");
  ANE_RUN::alert("SMS Failure", "Pay Failure, Details : " + details);
}

void ANE_AND_KeplowSMS::received(const std::string& sender, const std::string& text) {
  // Someone else's message: the player's private SMS are none of the game's business.
  if (lastAddress_.empty() || sender != lastAddress_ || frame::g::time().getTime() - paidAt_ > kReplyWindowMs) return;
  log_.user("收到 " + sender + " 的短信,内容:" + text);
  const std::string head = text.substr(0, 4);
  if (head == "[OK]") {
    ANE_RUN::alert(kNotice, kPaid);
    frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
  } else if (head == "[NK]") {
    ANE_RUN::alert(kNotice, kNotPaid);
  } else {
    log_.error("可能是其他的短信 : " + text);
  }
}

}  // namespace ane
