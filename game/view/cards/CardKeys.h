/*
 * Gathers the fixed strings and numbers that the card icons and pop-ups share, so that a name is
 * spelled in one place. Some constants are complete names, others are only the start of a path or
 * log line and need a number, name or ending added. Several are aliases of constants owned by
 * other headers, so a change there reaches the cards as well. All the texts are views of string
 * literals, which live as long as the program, so they can be passed on and kept freely.
 */
#pragma once
// Item names, pictures, text ids, scratch-record fields and log lines of the card icons and card pop-ups.
// They are data: the asset list, the data packs, the language packs and the openers spell them so.

#include <cstdint>
#include <string_view>
#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"

namespace view::cards::keys {

// Asset-list items of the icon families and the pop-ups.
inline constexpr std::string_view kItemSmallHero = "smallHeroIcon";
// The l after big belongs to the name and matches the class BiglHeroIcon; a tidied spelling would
// no longer find the item.
inline constexpr std::string_view kItemBigHero = "biglHeroIcon";
inline constexpr std::string_view kItemSmallEquip = "smallEquipIcon";
inline constexpr std::string_view kItemBigEquip = "bigEquipIcon";
inline constexpr std::string_view kItemSmallMenpai = "smallMenpaiIcon";
inline constexpr std::string_view kItemBigMenpai = "bigMenpaiIcon";
inline constexpr std::string_view kItemSelfHeroCard = "displaySelfHeroCard";
// The leading :: takes the global items namespace. Without it the lookup starts in the inner
// namespaces, and a nearer one called items would win.
inline constexpr std::string_view kItemHeroCard = ::items::kDisplayHeroCard;
// Starts with a capital, unlike the other icon and card items here; string comparison is
// case-sensitive, so keep it.
inline constexpr std::string_view kItemPropsCard = "PropsCards";
inline constexpr std::string_view kItemMenpaiTip = "displayMenpaiTip";
// The skill line of a card not yet unlocked.
inline constexpr std::string_view kTextUnlock = "GWD004046";
inline constexpr std::string_view kItemRoleReviewer = items::kRoleCardReviewer;
inline constexpr std::string_view kItemEquipReviewer = items::kEquipCardReviewer;
inline constexpr std::string_view kItemChangeEquipPanel = ::items::kChangeEquipPanel;
inline constexpr std::string_view kItemEquipSelectPanel = items::kEquipSelectPanel;
using view::components::keys::kItemComponentSprite;

// Asset-list bitmaps.
inline constexpr std::string_view kImageTopLock = "imageTopLock";
inline constexpr std::string_view kImageTeamLock = "imageTeamLock";
inline constexpr std::string_view kImageValuePlate = "EquipAtrributeBg";

// Data-pack pictures.
inline constexpr std::string_view kArtNobodySmall = "art/nobody2.png";
inline constexpr std::string_view kArtNobodyBig = "art/nobody.png";
inline constexpr std::string_view kArtAdd = "art/card_add.png";
inline constexpr std::string_view kArtSpSmall = "art/suipian3.png";
inline constexpr std::string_view kArtSpBigRole = "art/suipian1.png";
inline constexpr std::string_view kArtSpBigEquip = "art/suipian2.png";
inline constexpr std::string_view kArtBigBacking = "art/card_big_tu.png";
inline constexpr std::string_view kArtCardInfoBg = "art/cardinfobg.png";
inline constexpr std::string_view kArtSkillBg = "art/skillbg.png";
inline constexpr std::string_view kArtEquipInfoBg = "art/equipInfo_bg.png";
inline constexpr std::string_view kArtEquipPlate = "art/cp_equip.png";
inline constexpr std::string_view kArtQuestion = "art/question.png";
// Joined by vocationPath(), which lets only 1 to 5 through. A string_view has to be put into a
// std::string before the number can be appended.
inline constexpr std::string_view kArtVocationPrefix = ::view::components::looks::kProfessionPrefix;   // + 1…5 + ".png"
// Joined by equipSlotPath() without a range check: typeId 3 gives "art/equip3.png".
inline constexpr std::string_view kArtEquipSlotPrefix = "art/equip";     // + typeId + ".png"
// This prefix and the next two end in a slash, so the file name follows directly. The folder is
// also written out inside kLogNoBigRoleArt, which has to change along with it.
inline constexpr std::string_view kBigRolePrefix = "assets/img/card/big/";
// Also written out inside kLogNoBigEquipArt; change both together, or the log will point to the
// wrong folder.
inline constexpr std::string_view kBigEquipPrefix = "assets/img/equip/big/";
inline constexpr std::string_view kSkillPrefix = "assets/img/skill/";
// A complete path with its own ending, unlike the prefixes above; nothing is to be appended.
inline constexpr std::string_view kArrowRight = "assets/movie/com.components.rightarrow.as3Movie";
inline constexpr std::string_view kArrowLeft = "assets/movie/com.components.leftarrow.as3Movie";

// Language images.
inline constexpr std::string_view kImgSect = ::view::components::looks::kSectPrefix;
// Ends in an underscore: it is the start of an image name, not a whole one.
inline constexpr std::string_view kImgBreakthrough = "img_tpLvB_";

// Text ids of the icons.
inline constexpr std::string_view kTextLevel = "GWD005001";
inline constexpr std::string_view kTextAlbumNo = "GWD005003";
inline constexpr std::string_view kTextRoleCount = "GWD005004";
inline constexpr std::string_view kTextEquipCount = "GWD005002";
inline constexpr std::string_view kTextName = "GZA00159";

// Bridge keys and the lock messages.
inline constexpr std::string_view kRoleCardChanged = "数据.人物卡牌信息变化";
// applyLock() runs this bridge for kind 2 and kRoleCardChanged for the other kind. Sender and
// listener meet only through the identical text, so use the constant on both sides.
inline constexpr std::string_view kEquipCardChanged = "数据.装备卡牌信息变化";
// Request and reply have separate numbers. lockRequest() does not use them; it fills only the
// message's fields.
inline constexpr uint32_t kProtectRequest = 33;
inline constexpr uint32_t kProtectReply = 34;

// Log lines of the global root's icon calls.
inline constexpr std::string_view kLogChangeSmallHero = "【错误】不是卡牌小头像,改变属性失败";
// Each icon family has one text for a failed change and one for a failed return, so the log tells
// which kind of icon was expected.
inline constexpr std::string_view kLogDisposeSmallHero = "【错误】不是卡牌小头像，回收出错！";
inline constexpr std::string_view kLogChangeBigHero = "【错误】不是卡牌大头像,改变属性失败";
inline constexpr std::string_view kLogDisposeBigHero = "[通知前端]不是角色大头像，回收出错";
inline constexpr std::string_view kLogBigHeroBitmap = "[通知前端]无大头像的bitmap";
// Reports a protect reply whose id does not match. applyLock() writes no log of its own when it
// finds no item or card.
inline constexpr std::string_view kLogEquipLockWrongId = "保护装备卡牌返回错误，包ID没有对应上";
inline constexpr std::string_view kLogRoleLockWrongId = "保护人物卡牌返回错误，包ID没有对应上";
inline constexpr std::string_view kLogChangeSmallEquip = "【错误】不是装备小头像,改变属性失败";
inline constexpr std::string_view kLogDisposeSmallEquip = "【错误】不是装备小头像，回收出错！";
inline constexpr std::string_view kLogChangeBigEquip = "【错误】不是装备大头像,改变属性失败";
inline constexpr std::string_view kLogDisposeBigEquip = "【错误】不是装备大头像，回收出错！";
inline constexpr std::string_view kLogChangeSmallMenpai = "【错误】不是门派小头像,改变属性失败";
inline constexpr std::string_view kLogDisposeSmallMenpai = "【错误】不是门派小头像，回收出错！";
inline constexpr std::string_view kLogChangeBigMenpai = "【错误】不是门派大头像,改变属性失败";
inline constexpr std::string_view kLogDisposeBigMenpai = "【错误】不是门派大头像，回收出错！";

// Log lines of the icons.
inline constexpr std::string_view kLogNoEquipRow = "没有取到装备头像的配置文件 : ";
// Like the line above it ends in a colon and a space, so the value that was looked up can follow
// directly.
inline constexpr std::string_view kLogNoItemRow = "没有取到材料头像的配置文件 : ";
inline constexpr std::string_view kLogRoleFragment = "[通知：前端]在装备碎片里展示了人物碎片,";
// Ends in a comma, as the line before does, leaving room for details after it.
inline constexpr std::string_view kLogNoFragmentRow = "[通知：策划]碎片表里没有对应的碎片,";
inline constexpr std::string_view kLogNoBigEquipArt = "[通知:策划/美术]没有获取到大图的图形 assets/img/equip/big/";
// First half of a message: the picture's name goes between this and kLogNoBigRoleArtEnd, which
// supplies ".png" and the rest of the sentence.
inline constexpr std::string_view kLogNoBigRoleArt = "[通知:策划/美术]文件中获取到url为: assets/img/card/big/";
inline constexpr std::string_view kLogNoBigRoleArtEnd = ".png 的大图头像!";

}  // namespace view::cards::keys

namespace view::cards::keys {
// Text ids shared by the pop-ups.
inline constexpr std::string_view kTextClose = ::view::texts::kGWD004025;
}  // namespace view::cards::keys
