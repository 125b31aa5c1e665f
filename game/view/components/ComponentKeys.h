/*
 * Gathers compile-time names so that the controls reach items, texts and pictures through
 * constants instead of scattered literals. Some constants hold their string here; others are
 * aliases of constants owned by the included headers, either through using under the same name or
 * through a local name, so such a spelling has one source. Nothing runs here: the strings go into
 * lookups at run time, so the compiler catches a misspelt constant but not a misspelt string.
 * Being inline, a constant has one definition however many source files include it.
 */
#pragma once
// Item names, bridge keys, text ids and picture paths of the shared controls and pop-ups. They are data:
// other modules and the installed files name them, so they are spelt exactly as those do.

#include <string_view>
#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/ViewKeys.h"
#include "game/view/TextIds.h"
#include "game/app/ASLanguage.h"

namespace view::components::keys {

// The builder kit's panel frame (nine-slice), the background of its input fields, and the language whose
// inputs draw in the system font.
inline constexpr std::string_view kPicFrame = "art/xuanqu_waikuang.png";
inline constexpr std::string_view kPicInput = "art/logininputbg.png";
// The leading :: starts the lookup at the global namespace; without it a namespace called app
// nested in view would be found first.
inline constexpr std::string_view kLanguageZh = ::app::kLanguageZh;

// Asset-list items.
inline constexpr std::string_view kItemChangeServer = items::kChangeServer;
using game::control::keys::kGameAlert;
inline constexpr std::string_view kItemDisplayButton = "displayButton";
inline constexpr std::string_view kItemDisplayIcoButton = "displayIcoButton";
inline constexpr std::string_view kItemTabButton = "tabButton";
inline constexpr std::string_view kItemSelectGroup = "selectGroup";
using view::keys::kItemTipNumber;
// ComponentSprite and CopyContentBg go by these two item names, which begin in lower case unlike
// the class names.
inline constexpr std::string_view kItemComponentSprite = "componentSprite";
inline constexpr std::string_view kItemCopyContentBg = "copyContentBg";
using game::control::keys::kDefaultTips;
using game::control::keys::kTipsSprite;
using handle::keys::kCardBagFull;
// These five take their value from a constant in items, so a new spelling there arrives here on
// the next build. They also rename it to this header's kItem form, which a using declaration could
// not do.
inline constexpr std::string_view kItemBuyRoleCardBag = items::kBuyRoleCardBag;
inline constexpr std::string_view kItemGoldNotEnough = items::kGoldNotEnoughPanel;
inline constexpr std::string_view kItemRoleCardExpandFailed = items::kRoleCardExpandFailed;
inline constexpr std::string_view kItemAddFriends = items::kAddFriends;
inline constexpr std::string_view kItemStrengthen = ::items::kStrengthenPanel;
using game::control::keys::kSaleWindow;

// Named objects of the start-up's controllers: the nine-slice registry and the tips layer.
inline constexpr std::string_view kNineRects = "controlRectUtils";
// DefaultTips looks for its controller under this name when a toast ends. If the lookup yields no
// controller holding that toast, the toast closes itself, so a wrong name here shows up as changed
// behaviour, not as an error.
inline constexpr std::string_view kControlTips = "controlTips";

// Bridges.
inline constexpr std::string_view kServerChosen = "选择完毕服务器";
using game::control::keys::kPromptBuyBag;
// Written out in full, not built from the item names above, so changing an item's spelling leaves
// its event key as it was.
inline constexpr std::string_view kBuyRoleCardBagEvent = "BuyRoleCardBag_event";
inline constexpr std::string_view kAddFriendsEvent = "AddFriends_event";

// Client variables of the billboard.
inline constexpr std::string_view kVarBillboardPrize = "changeWindowGetPrize";
// ChangeWindow::create() takes a variable's name such as this one, not the list of pictures stored
// under it.
inline constexpr std::string_view kVarBillboardShop = "changeWindowShop";

// Settings of the server chooser's presets.
inline constexpr std::string_view kSetServerPresets[] = {"serverPreset1", "serverPreset2", "serverPreset3",
                                                         "serverPreset4"};
// The words of its six buttons (the dialog's artwork carries none of its own): the four presets, connect and
// go on offline.
inline constexpr std::string_view kTextServerButtons[] = {"GCS00001", "GCS00002", "GCS00003",
                                                          "GCS00004", "GCS00005", "GCS00006"};

// Text formats and ids.
inline constexpr std::string_view kTextAlertTitle = "GZD10001";
using handle::keys::kSweepDontAsk;
inline constexpr std::string_view kTextTabSelected = "GZA11111";
inline constexpr std::string_view kTextTabUp = "GZA11112";
inline constexpr std::string_view kTextIconTip = ::view::texts::kGVD004070;
inline constexpr std::string_view kTextBadge = "GVB01014";
// The ids of this group follow neither the order of the lines nor a single prefix, so none can be
// worked out from its neighbour.
inline constexpr std::string_view kTextFriendsTitle = "GZE00003";
inline constexpr std::string_view kTextFriendsHint = "GZE00004";
inline constexpr std::string_view kTextFriendsFull = "GZE00025";
inline constexpr std::string_view kTextFriendsRefused = "GZE00005";
inline constexpr std::string_view kTextFriendsInput = "GZE01000";
inline constexpr std::string_view kTextFriendsAdd = "GZE00002";
inline constexpr std::string_view kTextFriendsClose = "GZE00006";
inline constexpr std::string_view kTextFriendAdded = "GVFTIP00009";
// Log text, not an id: it says that adding a friend returned an error because the packet ID did
// not match.
inline constexpr std::string_view kLogAddFriendWrongId = "添加好友返回错误，包ID没有对应上";

// Pictures.
inline constexpr std::string_view kPicAlertTitle = "art/tanchu_tt.png";
inline constexpr std::string_view kPicTabSelected = "art/tab_on2.png";
inline constexpr std::string_view kPicTabUp = "art/tab_up2.png";
// CheckBox starts on this picture and swaps between it and the next one, looking the path up again
// at each change of state.
inline constexpr std::string_view kPicSelectFalse = "art/select_false.png";
inline constexpr std::string_view kPicSelectTrue = "art/select_true.png";
// CopyContentBg stands this picture at y = -40, outside the height passed to its setHeight().
inline constexpr std::string_view kPicListTop = "art/ban_top.png";
// ComponentSprite stacks these three by their own bitmap heights, so art of another height moves
// the joins by itself; the mask takes the centre's width less fixed margins.
inline constexpr std::string_view kPicFrameTop = "art/TopComponent.png";
inline constexpr std::string_view kPicFrameCenter = "art/CenterComponent.png";
inline constexpr std::string_view kPicFrameEnd = "art/EndComponent.png";

// Pictures and movies several features draw; each feature's keys name their use after them.
inline constexpr std::string_view kPicAlertBg = "art/tanchu_bg.png";
inline constexpr std::string_view kPicDetailBg = "art/detailBg.png";
inline constexpr std::string_view kPicSilver = "art/icon_s_gold.png";
inline constexpr std::string_view kPicIngots = "art/icon_s_rmb.png";
inline constexpr std::string_view kPicFriendship = "art/icon_s_friendship.png";
inline constexpr std::string_view kPicPower = "art/icon_s_fightpower.png";
inline constexpr std::string_view kPicItems = "art/icon_s_lb.png";
inline constexpr std::string_view kPicGuildCoin = "art/icon_bangbi.png";
inline constexpr std::string_view kPicLock = "art/icon_lock.png";
inline constexpr std::string_view kPicFormation = "art/zhenfa.png";
inline constexpr std::string_view kPicFriendButtonUp = "art/addpointfriendbtn.png";
inline constexpr std::string_view kPicFriendButtonOn = "art/addpointfriendbtnsel.png";
inline constexpr std::string_view kPicRmbButtonUp = "art/addpointrmbbtn.png";
inline constexpr std::string_view kPicRmbButtonOn = "art/addpointrmbbtnsel.png";
inline constexpr std::string_view kPicRankTop = "art/keju_num_1.png";
inline constexpr std::string_view kPicRankOther = "art/keju_num_2.png";
inline constexpr std::string_view kPicRankTitle = "art/keju_title_bg.png";
inline constexpr std::string_view kPicPlayerMessageBadge = "art/xiaoxi_hy_01.png";
inline constexpr std::string_view kPicPlayerMessageBg = "art/xiaoxi_hy_02.png";
inline constexpr std::string_view kPicSystemMessageBadge = "art/xiaoxi_xitong_01.png";
inline constexpr std::string_view kPicSystemMessageBg = "art/xiaoxi_xitong_02.png";
inline constexpr std::string_view kPicEvolutionBg = "art/evolutionBg.png";
inline constexpr std::string_view kPicColorFrame = "art/colorFrameBg.png";
inline constexpr std::string_view kPicPlus = "art/plusIcon.png";
inline constexpr std::string_view kPicBlueArrow = "art/blueArrow.png";
inline constexpr std::string_view kPicStarLit = "art/starlight.png";
inline constexpr std::string_view kPicStar = "art/star.png";
inline constexpr std::string_view kPicFollowBadge = "art/zz_guanzhu.png";
inline constexpr std::string_view kPicCloseBadge = "art/zz_miyou.png";
inline constexpr std::string_view kPicPrizeRowBg = "art/choujiangbarbg.png";
inline constexpr std::string_view kPicGuide = "art/guanyin.png";
inline constexpr std::string_view kPicPlaza = "art/main_quanbg.png";
inline constexpr std::string_view kPicWrong1 = "art/dacuo01.png";
inline constexpr std::string_view kPicWrong2 = "art/dacuo02.png";
inline constexpr std::string_view kPicWebTop = "art/gonggao_top2_new.png";
inline constexpr std::string_view kPicWebMiddle = "art/gonggao_bg_new.png";
inline constexpr std::string_view kPicWebBottom = "art/gonggao_bot_new.png";
inline constexpr std::string_view kPicWebDivider = "art/line.png";
// The movie lives under assets/movie, not art; the dots belong to the file name and do not
// separate folders.
inline constexpr std::string_view kMovieButtonGlow = "assets/movie/view.alliance.btnEff.as3Movie";

// Sound of every tap.
using view::keys::kSoundTap;
using view::keys::kSoundTeamEffects;

}  // namespace view::components::keys
