/*
 * Holds the string constants the battle views share, with no state and no code that runs. They
 * come in three ways: using-declarations that bring names in from the control keys, pointers taken
 * from constants other headers own, and literals spelt here. A borrowed key follows its owner when
 * that changes, while a literal has to be kept in step by hand with the data that spells it.
 */
#pragma once
// The battle screens' item names, texts, art paths, sounds and log lines, spelt as the asset list, the
// language pack and the data packs spell them. Keys the connection declares are brought in by name.

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/app/ControlSound.h"
#include "game/handle/HandleKeys.h"
#include "game/model/rules/LineUpEditor.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/Looks.h"

namespace view::game::keys {

using ::game::control::keys::kBangZhanKey;
using ::game::control::keys::kCloseGuide;
using ::game::control::keys::kHomeModule;
using ::game::control::keys::kPKKey;
using ::game::control::keys::kPlayGameEvent;
using ::game::control::keys::kPlayGameInfo;
using ::game::control::keys::kRoundKey;
using ::game::control::keys::kWorldBossKey;

// Items.
inline constexpr const char* kFormationItem = items::kGameFormation.data();
// data() hands on a bare pointer and drops the length, so a reader runs on to the terminating
// zero. That works only while the source constant views a whole literal; a view cut from the
// middle of a longer text would bring the rest of that text along.
inline constexpr const char* kGameItem = items::kGame.data();
inline constexpr const char* kPKOverItem = items::kPkover.data();
inline constexpr const char* kWinItem = items::kGameOverWin.data();
inline constexpr const char* kLoseItem = items::kGameOverLose.data();
inline constexpr const char* kCardBagFullItem = items::kRoleCardNumOutPanel.data();
inline constexpr const char* kPvpModule = items::kPvpPanel.data();
inline constexpr const char* kBangZhanModule = items::kBangZhan.data();
inline constexpr const char* kWorldBossModule = items::kWorldboss.data();
inline constexpr const char* kLevelListModule = items::kLevelListSprite.data();
inline constexpr const char* kFightingFriendsModule = items::kFightingFriends.data();

// Named objects.
inline constexpr const char* kGameStageObject = "GameStage";

// Texts of the formation screen.
inline constexpr const char* kStartText = "GWF00001";
// These are look-up ids, not wording, so a changed digit picks another text or none, and the
// compiler can't notice.
inline constexpr const char* kLevelText = "GWF00002";
inline constexpr const char* kFormationTitle = "GWF00003";
inline constexpr const char* kLeaderSkillText = "GWF00004";
inline constexpr const char* kAssistSkillText = "GWF00005";
inline constexpr const char* kSkillDescribeText = "GWF00006";
inline constexpr const char* kNoAssistSkillText = "GWF00007";
inline constexpr const char* kNoLeaderSkillText = "GWF00008";
// This key and the next are borrowed from the handler and line-up rule headers instead of carrying
// a GWF id, so the screen and those two use the same key for the same text.
inline constexpr const char* kLeadershipTitle = ::handle::keys::kLeadershipTitle.data();
inline constexpr const char* kLeadershipText = ::model::rules::lineup::kMsgLeadership.data();
inline constexpr const char* kNotOnBenchTip = "GGTIP0031";

// Texts of the battle screen.
inline constexpr const char* kDropOtherText = "GWG00001";
inline constexpr const char* kDropCardText = "GWG00002";
inline constexpr const char* kRoundCaption = "GWG00003";
// The ids are not consecutive: 00003 is followed by 00005, and the wave texts start at 00020.
// Don't renumber them to close the gaps.
inline constexpr const char* kRoundText = "GWG00005";
inline constexpr const char* kSpeedLockedTip = "GGTIP0002";
inline constexpr const char* kWaveFailTitle = "GWG00020";
inline constexpr const char* kWaveFailText = "GWG00021";
inline constexpr const char* kWaveFailHome = "GWG00022";
inline constexpr const char* kWaveFailBack = "GWG00023";
inline constexpr const char* kCountdownText = "GWG00024";

// A string_view, unlike the const char* constants around it, so == compares its characters;
// between two const char* values it would compare addresses.
inline constexpr std::string_view kLanguageIndonesian = ::view::keys::kLanguageIndonesian;

// Art.
inline constexpr const char* kLeaderEmblem = ::view::components::looks::kLineUpLeader.data();
inline constexpr const char* kAssistEmblem = "art/icon_duiyou.png";
inline constexpr const char* kRingArt = "art/game_formation_quan.png";
inline constexpr const char* kFloorArt = "art/game_formation_bg.png";
inline constexpr const char* kDropCardIcon = "art/game_icon_card.png";
inline constexpr const char* kBoxIcon = "art/game_icon_box.png";
inline constexpr const char* kOpeningLight = "art/beginfightlight.png";
inline constexpr const char* kSpeedAutoArt = "art/game_xauto.png";
// Has no extension, so it is the start of a path and not a file by itself. kSpeedAutoArt begins
// with the same characters but is complete.
inline constexpr const char* kSpeedArtPrefix = "art/game_x";
inline constexpr const char* kSlotMarkerArt = "art/game_other_no4.png";
inline constexpr const char* kCardOpenArt = "art/game_warcard_open.png";
inline constexpr const char* kStageArtPrefix = "assets/img/gameStage/";
// The movie paths have no file extension, yet their last part contains dots. Code that cut an
// extension off at the last dot would lose "biground" here.
inline constexpr const char* kBigRoundMovie = "assets/movie/view.game.biground";
inline constexpr const char* kSmallRoundMovie = "assets/movie/view.game.smallround";
inline constexpr const char* kEntryMovie = "assets/movie/view.game.effect.Other_No1";

// Sounds.
inline constexpr const char* kMusicGroup = ::app::kMusicGroup;
inline constexpr const char* kEffectGroup = ::app::kEffectGroup;
// The two music names are bare, while the two effect names below carry .mp3.
inline constexpr const char* kWarMusic = "m_war";
inline constexpr const char* kHomeMusic = "m_bg";
inline constexpr const char* kRushSound = "fightrush.mp3";
inline constexpr const char* kDownSound = "fightdown.mp3";

// Log lines.
inline constexpr const char* kEnterBattleLog = "准备进入战斗view_game";
inline constexpr const char* kBadPositionLog = "位置错误啦!teamWar.size";
inline constexpr const char* kStrangerCardLog =
    "严重BUG,为什么没有陌生人的卡牌信息了!?这里强制生成个不是很对的!";
inline constexpr const char* kNoStageRowLog = "[通知:策划]关卡数据没有获取到或者地图没有获取到!";
inline constexpr const char* kStoryErrorLog = "播放剧情出错 : ";
inline constexpr const char* kStartLog = "[战斗]开始";
// Left open on purpose of the bracket: the writer adds the number and the closing bracket, so
// round 3 reads "[战斗][回合:3]". kEffectsLeftLog is open in the same way, and kNoWaveRowLog ends in a
// colon that awaits a length.
inline constexpr const char* kRoundLog = "[战斗][回合:";
inline constexpr const char* kAllPlayedLog = "[战斗][全部播放完毕]";
inline constexpr const char* kEffectsLeftLog = "[战斗][不能结束战斗][还有PlayEffect播放队列在执行,数量:";
inline constexpr const char* kCanEndLog = "[战斗][可以结束战斗]";
inline constexpr const char* kNoWaveRowLog = "奇怪了,为什么队列里没有了!这是不可能的!长度:";
inline constexpr const char* kCountdownLog = "直接触发倒计时";
inline constexpr const char* kCountdownAgainLog = "错误触发倒计时";
inline constexpr const char* kStoryLog = "[战斗]开始播放剧情";
inline constexpr const char* kBuffInfoMissingLog = "[通知:策划/美术] effectBuffInfo 表中缺乏 buff 的ID : ";
inline constexpr const char* kBuffDisplayMissingLog = "[通知:策划/美术] effectBuffDisplay 特效展示表缺乏 buff 的 ID : ";
// Differs from kBuffInfoMissingLog only in the spaces around "buff", and the next line differs
// from kBuffDisplayMissingLog likewise. A log search for one spelling won't find the other.
inline constexpr const char* kBuffInfoMissingDelLog = "[通知:策划/美术] effectBuffInfo 表中缺乏buff的ID : ";
inline constexpr const char* kBuffDisplayMissingDelLog = "[通知:策划/美术] effectBuffDisplay 特效展示表缺乏buff的ID : ";

}  // namespace view::game::keys
