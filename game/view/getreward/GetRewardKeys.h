/*
 * Gives the lottery screens one place for the names they pass to windows, texts, logs, sounds and
 * pictures. A using line or an alias takes its value from the module that owns it, so a change
 * there reaches these screens as well, while a literal is defined here. The code passes text ids
 * through lang or to the kit's labels and buttons, whereas log lines are written as they stand.
 * Some entries serve more than one screen, whatever heading they stand under, so look for all uses
 * before changing one.
 */
#pragma once
// Item names, bridge keys, prompts, text ids, log lines, movies and picture paths of the lottery screens:
// the draw counter, the draw results, the guild lottery and the prize wheel. They are data: other modules
// and the installed files name them, so they are spelt exactly as those do.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/rules/progression/LotteryRules.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/ViewKeys.h"

namespace view::getreward::keys {

// Asset-list items.
inline constexpr std::string_view kItemGetRewardPanel = ::items::kGetRewardPanel;
using handle::keys::kOneRewardPanel;
using handle::keys::kTenRewardPanel;
inline constexpr std::string_view kItemBangPaiPanel = ::items::kShowBangPaiRewardPanel;
// The draw counter switches to this module when its back button is tapped.
inline constexpr std::string_view kItemShopPanel = ::items::kMyShopPanel;
inline constexpr std::string_view kItemAllianceBuilding = ::items::kMyAllianceBuilding;
using handle::keys::kCardBagFull;
using view::cards::keys::kItemRoleReviewer;
using view::cards::keys::kItemEquipReviewer;
inline constexpr std::string_view kItemMaterialTip = ::items::kMaterialTip;
using view::cards::keys::kItemPropsCard;
using view::cards::keys::kItemSelfHeroCard;
using view::cards::keys::kItemHeroCard;

// Bridges.
using game::control::keys::kCloseGuide;
using game::control::keys::kPlayerRecord;

// Texts of the draw counter.
inline constexpr std::string_view kTextTabCards = "GZF00001";
// Like the cards tab's id, this serves as the tab's object name and as its text id in both the
// normal and the selected state.
inline constexpr std::string_view kTextTabOther = "GZF00017";
// Takes one value, the number of universal fragments held, which is 0 when the player has none.
inline constexpr std::string_view kTextFragments = ::view::texts::kGVD00002;
inline constexpr std::string_view kTextTitle1 = "GZF00006";
// Also the name line of a guild lottery row, where its one value is the resolved name of the kind.
inline constexpr std::string_view kTextTitle = "GZF00010";
inline constexpr std::string_view kTextDescribe = "GZF00007";
inline constexpr std::string_view kTextPrestigeLine = "GZF00009";
inline constexpr std::string_view kTextLevelLine = "GZF00022";
inline constexpr std::string_view kTextOneDraw = "GZF00002";
inline constexpr std::string_view kTextTenDraws = "GZF00003";
// Takes the price as its one value; the currency is not in the text but shown by the icon beside
// it.
inline constexpr std::string_view kTextPrice = "GZF00005";
// Shown as a passing tip, unlike the prestige refusal, which opens an alert with a title and a
// button.
inline constexpr std::string_view kTextLevelToast = "GZF00023";
inline constexpr std::string_view kTextPrestigeTitle = ::view::texts::kGZF00013;
inline constexpr std::string_view kTextPrestigeShort = "GZF00021";
// An alert button's id: it is handed to the alert unresolved, while the title and content ids go
// through lang first.
inline constexpr std::string_view kTextPrestigeOk = "GZF00122";
inline constexpr std::string_view kTextOnceMore = "GZF00019";
inline constexpr std::string_view kTextTenMore = "GZF00020";
inline constexpr std::string_view kTextReturn = "GZF00018";
inline constexpr std::string_view kTextAgainNotice = "GZF00024";
// A currency entry of an award, shown as a line on the result screens.
inline constexpr std::string_view kTextCurrencyLine = "GZF00240";

// Texts of the guild lottery.
inline constexpr std::string_view kTextGuildTitle = "GZF00025";
// Takes the guild level the kind needs, and is shown only while the guild is below it.
inline constexpr std::string_view kTextGuildGate = "GZF00026";
inline constexpr std::string_view kTextGuildDescribe = "GZF00027";
// Its one value is a finished phrase, made from one of the unit texts below and a count, not a
// bare number.
inline constexpr std::string_view kTextGuildCoolDown = "GZF00028";
using ::model::progression::lottery::kTextGuildDays;
using ::model::progression::lottery::kTextGuildHours;
using ::model::progression::lottery::kTextGuildMinutes;
inline constexpr std::string_view kTextGuildDraw = "GZF00029";
// Takes the cost in guild coins as its one value.
inline constexpr std::string_view kTextGuildPrice = ::view::texts::kGHZ00021;
// Shared by the three guild refusals: cool-down, guild level and coins.
inline constexpr std::string_view kTextGuildAlertTitle = "GZF00031";
inline constexpr std::string_view kTextGuildLevelShort = "GZF00032";
inline constexpr std::string_view kTextGuildCoinsShort = "GZF00034";
inline constexpr std::string_view kTextGuildCooling = "GZF00035";
// The button of the same three guild alerts, kept apart from the prestige alert's own id.
inline constexpr std::string_view kTextGuildOk = ::view::texts::kGZD00009;
using ::model::progression::lottery::kTextCoins;
using ::model::progression::lottery::kTextCoinsWan;
using ::model::progression::lottery::kTextCoinsYi;

// Texts of the prize wheel.
inline constexpr std::string_view kTextWheelTip = "GZF00038";
using ::model::progression::lottery::kTextAmount;
using ::model::progression::lottery::kTextAmountWan;
using ::model::progression::lottery::kTextAmountYi;

// Log lines.
inline constexpr std::string_view kLogRefreshSent = "已经发送请求更新玩家基础数据";
// The refresh reply's result number is appended after a separator, so this line is a prefix rather
// than a whole message.
inline constexpr std::string_view kLogRefreshResult = "更新玩家基础数据回应:";
inline constexpr std::string_view kLogRefreshed = "已经更新玩家基础数据";
// Written to the error log only when the request ended without a reply; other failures take the
// common fault path.
inline constexpr std::string_view kLogRefreshFailed = "请求更新玩家基础数据回应失败";
inline constexpr std::string_view kLogTooManyEntries = "抽奖结果超出十个位置, 未显示:";

// Movies and sounds.
inline constexpr std::string_view kMovieRedbox = "assets/movie/view.getreward.RedboxEffect.as3Movie";
inline constexpr std::string_view kMovieYellowFire = "assets/movie/view.getreward.YellowFireEffect.as3Movie";
inline constexpr std::string_view kMovieYellowLight = "assets/movie/view.getreward.YellowLightEffect.as3Movie";
inline constexpr int kMovieFps = 12;
inline constexpr std::string_view kSoundDeal = "s_chouka";
// The second argument of the draw button's click sound, next to the sound's own name.
inline constexpr std::string_view kSoundTeam = ::view::keys::kSoundTeamEffects;

// Pictures.
inline constexpr std::string_view kPicTabUp = ::view::components::looks::kTabUp;
// Set together with kPicTabUp on each tab, as the picture of the selected state.
inline constexpr std::string_view kPicTabOn = ::view::components::looks::kTabOn;
inline constexpr std::string_view kPicDetailBg = ::view::components::keys::kPicDetailBg;
// The guild row stretches this picture to its own 588 by 175, so the art's own size does not set
// the row's.
inline constexpr std::string_view kPicRowBg = ::view::components::keys::kPicPrizeRowBg;
inline constexpr std::string_view kPicCardKind = "art/chongzhizika.png";
inline constexpr std::string_view kPicOtherKind = "art/chongzhizizhuang.png";
// Drawn at twice its size, and the drawn width and height then place the texts and size the hit
// area, so new art of another size moves both.
inline constexpr std::string_view kPicButtonBg = "art/btn_b_3.png";
inline constexpr std::string_view kPicSilver = ::view::components::keys::kPicSilver;
inline constexpr std::string_view kPicRmb = ::view::components::keys::kPicIngots;
// With kPicSilver and kPicRmb, one of the three pictures GetRewardBtn::currencyIcon can return.
inline constexpr std::string_view kPicFriendship = "art/friendpoint.png";
inline constexpr std::string_view kPicCardBack = "art/cardbg.png";
inline constexpr std::string_view kPicGuildCoin = ::view::components::keys::kPicGuildCoin;
inline constexpr std::string_view kPicWheelFrame = "art/choujiang_dikuang.png";
inline constexpr std::string_view kPicWheelTitle = "art/choujiang_zhongjiang.png";
inline constexpr std::string_view kPicWheelPointer = "art/choujiang_zhizhen.png";
inline constexpr std::string_view kPicWheelCanGet = "art/choujiang_txtcanget.png";
inline constexpr std::string_view kPicWheelGot = "art/choujiang_txtget.png";
inline constexpr std::string_view kPicWheelStart = "art/choujiang_kaishi.png";
inline constexpr std::string_view kPicWheelText = "art/zhuanpan_txt.png";
inline constexpr std::string_view kPicSectorBack = "art/choujiangkuang_2.png";
inline constexpr std::string_view kPicSectorFront = "art/choujiangkuang_1.png";

// Tutorial anchors.
inline constexpr std::string_view kAnchorList = "4_3";
// The draw counter registers its second tab under this key and its list under kAnchorList, so the
// keys must match those the tutorial looks up.
inline constexpr std::string_view kAnchorOtherTab = "10_3";

// The universal fragment: the item of plan id 1.
inline constexpr int32_t kUniversalFragment = static_cast<int32_t>(::model::rules::kUniversalFragment);

}  // namespace view::getreward::keys
