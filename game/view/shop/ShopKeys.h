#pragma once
// The item names, bridge keys, named objects, client variables, texts, pictures and log lines of the shop
// hub and the top-up screen. Keys other layers declare are brought in by name.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/model/system/ShopRules.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"
#include "game/ane/AneKeys.h"
#include "game/app/AppKeys.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ComponentKeys.h"

namespace view::shop::keys {

using game::control::keys::kBrowser;
using game::control::keys::kBrowserFailed;
using game::control::keys::kCloseWaiting;
using game::control::keys::kOpenWaiting;
using game::control::keys::kTopUpModule;
using game::control::keys::kTopUpQueryTimer;
// Run by the top-up result query once the game server has credited a top-up.
inline constexpr std::string_view kTopUpCredited = game::control::keys::kTopUpTotalChanged;

using game::control::keys::kBrowserAdd;
using game::control::keys::kBrowserCreate;
using game::control::keys::kBrowserDispose;
using game::control::keys::kBrowserLoadUrl;
using game::control::keys::kBrowserRemove;
// Run by the Android back key's exit confirmation around its alert.
inline constexpr const char* kHideBrowser = ::app::keys::kHideBrowser;
inline constexpr const char* kShowBrowser = ::app::keys::kShowBrowser;
// The display root, whose scale turns design pixels into the browser's.
inline constexpr std::string_view kAllDisplay = ::app::keys::kAllDisplay;

// Items.
inline constexpr std::string_view kItemShop = ::items::kMyShopPanel;
inline constexpr std::string_view kItemLottery = ::items::kGetRewardPanel;
inline constexpr std::string_view kItemTopUp = kTopUpModule;
inline constexpr std::string_view kItemBar = "buyRmbBar";

// Prompts of the shared catalogue.

// Tutorial steps that point at the lottery entry.
inline constexpr std::string_view kGuideLottery = "4_2";
inline constexpr std::string_view kGuideEquipLottery = "10_2";

// The billboard's configuration.
inline constexpr std::string_view kBillboard = ::view::components::keys::kVarBillboardShop;

// Language images of the four entries (with stand-in pictures of the same name under art/).
inline constexpr std::string_view kImgLottery = "img_shop_cj";
inline constexpr std::string_view kImgTopUp = "img_shop_cz";
inline constexpr std::string_view kImgBag = "img_shop_bb";
inline constexpr std::string_view kImgPower = "img_shop_tl";

// Named objects the store adapters hand their purchases to.
inline constexpr std::string_view kAppReceiptHandler = ::ane::keys::kAppReceiptHandler;
inline constexpr std::string_view kGoogleReceiptHandler = ::ane::keys::kGoogleReceiptHandler;

// Store adapters' bridge keys.
inline constexpr std::string_view kAppBuy = "平台.app.购买消耗产品";
inline constexpr std::string_view kAppFinished = "平台.app.购买消耗产品成功";
inline constexpr std::string_view kAppClean = "平台.app.清理订单";
inline constexpr std::string_view kGoogleBuy = ::ane::keys::kBillingPay;
inline constexpr std::string_view kGoogleClean = ::ane::keys::kBillingClean;
inline constexpr std::string_view kTrackerPayment = ::app::keys::kPartyTrackPayment;
inline constexpr std::string_view kCardPay = "平台.ppcard.支付";
inline constexpr std::string_view kTStoreVerify = "平台.TStore.购买验证";

// The development edition's pay point and the store key its orders are handed to.
inline constexpr std::string_view kDevPayPt = "dev";
inline constexpr std::string_view kDevStore = ::model::shop::kHvtaneStore;

// Retry timers of the receipt notices (one per transaction: the key is followed by its id).
inline constexpr std::string_view kAppTimer = "app_get_rmb";
inline constexpr std::string_view kGoogleTimer = "google_get_rmb";

// Client variables.
inline constexpr std::string_view kVarMulPayPt = "mulPayPt";
inline constexpr std::string_view kVarOneGoodsList = "mulPayPtOneGoodsList";
inline constexpr std::string_view kVarSpecialPrefix = "morePayOpen_";
inline constexpr std::string_view kVarMakeOrder = "payMakeOrderUrl";
inline constexpr std::string_view kVarAppCallback = "appPayCallbackUrl";
inline constexpr std::string_view kVarGoogleCallback = "googlePayCallbackUrl";
inline constexpr std::string_view kVarReceiptSalt = "payReceiptSalt";
inline constexpr std::string_view kVarMonthCardIds = "monthCardProductIds";
inline constexpr std::string_view kVarPayHosts = "payHosts";
// The publishers' endpoints of the edition.
inline constexpr std::string_view kVarCardUrl = "payCardUrl";
inline constexpr std::string_view kVarTStoreUrl = "payTStoreUrl";
inline constexpr std::string_view kVarMiddlewareUrl = "payMiddlewareUrl";
inline constexpr std::string_view kVarMiddlewareGame = "payMiddlewareGameId";
inline constexpr std::string_view kVarMiddlewareEmail = "payMiddlewareEmail";
inline constexpr std::string_view kMiddlewareSession = "/api/transaction/session/";
inline constexpr std::string_view kMiddlewarePage = "/transaction/new/";
using ::model::shop::kMiddlewareEdition;

// Sounds.
inline constexpr std::string_view kSoundButton = ::view::keys::kSoundTap;
inline constexpr std::string_view kSoundGroup = ::view::keys::kSoundTeamEffects;

// Texts.
inline constexpr std::string_view kTextTitle = "GGB00001";
inline constexpr std::string_view kTextName = "GGB00002";
inline constexpr std::string_view kTextDetail = "GGB00003";
inline constexpr std::string_view kTextPrice = "GGB00004";
inline constexpr std::string_view kTextDaysLeft = "GGB10002";
inline constexpr std::string_view kTipMonthCardRunning = "GGTIP1001";
inline constexpr std::string_view kTipOrderFailed = "GGTIP0029";
inline constexpr std::string_view kTipReceiptBooked = "GGTIP0009";
inline constexpr std::string_view kTipNoSmsCode = "GGTIP0032";
inline constexpr std::string_view kAlertTitle = ::view::texts::kGGI70009;
inline constexpr std::string_view kAlertMonthOpen = "GGC90001";
inline constexpr std::string_view kAlertBuy = "GGC90002";
inline constexpr std::string_view kAlertClose = ::view::texts::kGZD00007;
inline constexpr std::string_view kSmsConfirm = "Bạn có muốn mua gói sản phẩm này không ?";

// The web panel's and the card entry's texts.
inline constexpr std::string_view kTextLoadFailedTitle = ::view::texts::kGWE00006;
inline constexpr std::string_view kTextLoadFailed = ::view::texts::kGWE00007;
inline constexpr std::string_view kTextRetry = ::view::texts::kSWG00111;
inline constexpr std::string_view kTextExit = ::view::texts::kSWG00112;
inline constexpr std::string_view kCardTitle = ::view::texts::kGLEW0002;
inline constexpr std::string_view kCardText = "GVPT0000";
inline constexpr std::string_view kCardNumber = "GVPT0001";
inline constexpr std::string_view kCardPin = "GVPT0002";
inline constexpr std::string_view kCardType = "GVPT0003";
inline constexpr std::string_view kCardConfirm = "GVPT0004";
inline constexpr std::string_view kCardCancel = "GVPT0005";
inline constexpr std::string_view kCardRefused = "GVPT0011";

// Pictures.
// The price pictures, small to large.
inline constexpr std::string_view kPicPriceSmall = "art/icon_m_bg_yb1.png";
inline constexpr std::string_view kPicPriceMedium = "art/icon_m_bg_yb2.png";
inline constexpr std::string_view kPicPriceLarge = "art/icon_m_bg_yb.png";
inline constexpr std::string_view kPicWebTop = ::view::components::keys::kPicWebTop;
inline constexpr std::string_view kPicWebMiddle = ::view::components::keys::kPicWebMiddle;
inline constexpr std::string_view kPicWebBottom = ::view::components::keys::kPicWebBottom;
inline constexpr std::string_view kPicWebDivider = ::view::components::keys::kPicWebDivider;
inline constexpr std::string_view kPicRowBg = ::view::components::looks::kRowBgLit;
inline constexpr std::string_view kPicRowEnd = ::view::components::looks::kRowEndYellow;
inline constexpr std::string_view kPicDetail = ::view::components::looks::kRowBandLit;

// Log lines.
inline constexpr std::string_view kLogLottery = "点击了抽奖";
inline constexpr std::string_view kLogTopUp = "点击了充值";
inline constexpr std::string_view kLogBag = "点击了购买背包";
inline constexpr std::string_view kLogPower = "点击了购买体力";
inline constexpr std::string_view kLogListFailed = "[通知平台]没有获取到充值订单列表!";
inline constexpr std::string_view kLogListBad = "获取产品列表产生错误 : ";
inline constexpr std::string_view kLogRowEmpty = "购买元宝出错,条上缺少数据";
inline constexpr std::string_view kLogNoGoods = "出错 获取支付订单没有取到条子上的数据";
inline constexpr std::string_view kLogNoOrder = "没有获取到订单号!";
inline constexpr std::string_view kLogNoSmsCode = "没有这个价格的短信代码: ";
inline constexpr std::string_view kLogRefusedAddress = "支付地址不在许可的主机内: ";
inline constexpr std::string_view kLogNoToken = "支付中间件没有返回可用的令牌";
inline constexpr std::string_view kLogCardFailed = "充值卡请求失败";
inline constexpr std::string_view kLogTStoreFailed = "T store 验证请求失败";
inline constexpr std::string_view kLogNoAppCallback = "客户端配置中没有app官方回调地址,无法通知后台支付状态";
inline constexpr std::string_view kLogNoGoogleCallback = "客户端配置中没有google回调地址,无法通知后台支付状态";
inline constexpr std::string_view kLogGoodsUnlisted = "商品列表中没有这个产品,谷歌收据等待下一次列表: ";

}  // namespace view::shop::keys
