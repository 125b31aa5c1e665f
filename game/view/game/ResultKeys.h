/*
 * Gathers compile-time strings that are passed on as lookup keys, so a changed letter here shows
 * up as a failed lookup and not as a build error. Some constants are aliases of keys owned by
 * other headers and follow them when those change; the rest are spelt out here. kSoundTeam reaches
 * beyond the result screens, since PlayGameSoundItem plays the battle sounds in it too.
 */
#pragma once
// Item names, bridges, text ids, pictures, movies and sounds of the result screens after a fight, spelt as
// the asset list, the data pack and the language pack spell them.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ComponentKeys.h"

namespace view::battle::resultkeys {

// The result screens.
inline constexpr std::string_view kItemWin = items::kGameOverWin;
// An unqualified items is searched from this namespace outwards, so the nearest one wins; the
// aliases written ::items name the global namespace. The two forms are not interchangeable
// wherever a nearer items exists.
inline constexpr std::string_view kItemLose = items::kGameOverLose;
inline constexpr std::string_view kItemPvp = items::kPkover;

// What they open or switch to.
inline constexpr std::string_view kItemMaterialTip = ::items::kMaterialTip;
using view::cards::keys::kItemHeroCard;
using view::cards::keys::kItemPropsCard;
using view::cards::keys::kItemSelfHeroCard;
inline constexpr std::string_view kItemTurnTable = ::items::kShowTurnTable;
inline constexpr std::string_view kItemFriendAdd = ::items::kFriendAddPanel;
using handle::keys::kLevelList;
inline constexpr std::string_view kItemWorldBoss = ::items::kWorldboss;
inline constexpr std::string_view kItemBattle = items::kGame;
inline constexpr std::string_view kItemCompare = ::items::kZhenRongCompare;
inline constexpr std::string_view kItemArena = ::items::kPvpPanel;
// The leading :: matters: view::game is a namespace too, and a plain game:: written inside
// view::battle would find that one first.
inline constexpr std::string_view kItemGuildWar = ::game::control::keys::kBangZhanView;

// Bridges.
using handle::keys::kCardCountChanged;
// Carries the same text as kQuestGoodsChanged under a second name, so senders and listeners meet
// whichever of the two they use.
inline constexpr std::string_view kItemsChanged = ::game::control::keys::kQuestGoodsChanged;

// Asset-list pictures of the result package.
inline constexpr std::string_view kImageExp = "imageXP";
// A bare name without folder or extension, unlike the data-pack pictures, which are given as
// paths.
inline constexpr std::string_view kImageSilver = "imageYBY";

// Data-pack pictures.
inline constexpr std::string_view kPicWinBg = "art/winbg.png";
inline constexpr std::string_view kPicWinWord = "art/winword.png";
inline constexpr std::string_view kPicLoseBg = "art/losebg.png";
inline constexpr std::string_view kPicLoseWord = "art/loseword.png";
inline constexpr std::string_view kPicStarLit = ::view::components::keys::kPicStarLit;
// The lit star is an alias from the component keys while the grey one is spelt here, so moving the
// star pictures touches two headers.
inline constexpr std::string_view kPicStarGrey = "art/stargray.png";
inline constexpr std::string_view kPicLevelUp = "art/gongxishengji.png";
inline constexpr std::string_view kPicDefeat = "art/gameoverfail.png";
inline constexpr std::string_view kPicPvpStar = ::view::components::keys::kPicStar;
// The spelling "perfactwin" has to match the pack's file name; correcting it here alone would
// break the match.
inline constexpr std::string_view kPicPerfectWin = "art/perfactwin.png";

// Data-pack movies.
inline constexpr std::string_view kMovieFlame = "assets/movie/view.gameover.GreenFire.as3Movie";
// A full path, as services().bitmapMovie() is given elsewhere. RoundBoard::movieData() puts
// "assets/movie/" in front by itself and takes only the part after it.
inline constexpr std::string_view kMovieBurst = "assets/movie/view.gameover.GreenFireBar.as3Movie";

// Sounds, in the effects team.
inline constexpr std::string_view kSoundTeam = ::view::keys::kSoundTeamEffects;
inline constexpr std::string_view kSoundWin = "s_shengli";
inline constexpr std::string_view kSoundLevelUp = ::view::keys::kSoundLevelUp;
inline constexpr std::string_view kSoundLose = "s_shibai";

// Victory texts.
inline constexpr std::string_view kTextExit = "GWK000001";
// The ids have gaps (GWK000003 and GWK000007 have no constant here), so they cannot be reached by
// counting up from the first.
inline constexpr std::string_view kTextStage = "GWK000002";
inline constexpr std::string_view kTextDrops = "GWK000004";
inline constexpr std::string_view kTextExp = "GWK000005";
inline constexpr std::string_view kTextSilver = "GWK000006";
inline constexpr std::string_view kTextLevel = "GWK000008";
inline constexpr std::string_view kTextLevelUp = "GWK000011";
inline constexpr std::string_view kTextOldLevel = "GWK000012";
inline constexpr std::string_view kTextOldPower = "GWK000013";
inline constexpr std::string_view kTextOldLeader = "GWK000014";
inline constexpr std::string_view kTextNewLevel = "GWK000015";
inline constexpr std::string_view kTextNewPower = "GWK000016";
inline constexpr std::string_view kTextNewLeader = "GWK000017";
// The bench pair breaks the spacing of the other old and new texts: level, power and leader lie 3
// apart (12 and 15, 13 and 16, 14 and 17), the bench texts 1 apart (18 and 19).
inline constexpr std::string_view kTextOldBench = "GWK000018";
inline constexpr std::string_view kTextNewBench = "GWK000019";

// Defeat texts.
inline constexpr std::string_view kTextChapter = "GWK000102";
inline constexpr std::string_view kTextStageLost = "GWK000103";

// Arena and guild-war texts: victory and defeat columns of each row.
struct PvpText {
  // In each pair below the defeat id is the victory id plus 12, for example PVP00005 and PVP00017,
  // or PVP00111 and PVP00123.
  std::string_view win, lose;
};
inline constexpr PvpText kPvpTitle{"PVP00005", "PVP00017"};
inline constexpr PvpText kPvpOpponent{"PVP00006", "PVP00018"};
inline constexpr PvpText kPvpRounds{"PVP00007", "PVP00019"};
// A single id, not a pair: PVP00020, which the step of 12 would give, has no constant here.
inline constexpr std::string_view kPvpRating = "PVP00008";
// Ingots, silver, honour, prestige, guild coins, guild contribution.
inline constexpr PvpText kPvpRows[] = {{"PVP00009", "PVP00021"}, {"PVP00010", "PVP00022"},
                                       {"PVP00011", "PVP00023"}, {"PVP00012", "PVP00024"},
                                       {"PVP00111", "PVP00123"}, {"PVP00112", "PVP00124"}};
inline constexpr PvpText kPvpAmount{"PVP00013", "PVP00025"};
inline constexpr std::string_view kPvpReplay = "PVP00014";
inline constexpr std::string_view kPvpCompare = "PVP00015";
inline constexpr std::string_view kPvpReturn = "PVP00016";
// The defeat's silver and prestige lines share the arena's labels and format.
inline constexpr std::string_view kTextSilverLine = "PVP00022";
// These three repeat kPvpRows[1].lose, kPvpRows[3].lose and kPvpAmount.lose as literals, so a
// change to the arena ids does not carry over by itself.
inline constexpr std::string_view kTextPrestigeLine = "PVP00024";
inline constexpr std::string_view kTextAmount = "PVP00025";

// Log lines.
inline constexpr std::string_view kLogUnknownKind = "[通知:前台]战斗返回结算获取类型 : ";
// Closes the line that kLogUnknownKind opens, with the kind's value between them. It starts
// without a space, so the value runs straight into this text.
inline constexpr std::string_view kLogUnknownKindEnd = "并没有做处理!";

}  // namespace view::battle::resultkeys
