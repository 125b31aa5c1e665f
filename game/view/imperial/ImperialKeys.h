/*
 * Gathers the string constants of the exam screens in one place: item names for switching modules,
 * text ids, art paths, sounds and log prefixes. Many are aliases of constants owned by other
 * headers, so their values are changed there and reach the other users too. The quiz panel passes
 * text ids to labels, buttons and lang(), which makes the values placed in them, and their order,
 * part of each id's contract.
 */
#pragma once
// Names of the imperial exam's screens: items, texts, art, log lines.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ComponentKeys.h"

namespace view::imperial::keys {

// Where the quiz goes after the progress reply and when the player confirms leaving.
inline constexpr std::string_view kItemLobby = ::items::kImperialPanel;
inline constexpr std::string_view kItemSelect = items::kImperialSelectPanel;
inline constexpr std::string_view kItemQuiz = items::kImperialExamPanel;
inline constexpr std::string_view kItemTopUp = items::kBuyRmbPanel;
inline constexpr std::string_view kItemIndex = ::items::kIndex;

// Lobby.
inline constexpr std::string_view kTextLobbyTitle = "GGI90001";
inline constexpr std::string_view kTextStartTitle = "GGI00001";
inline constexpr std::string_view kTextPrizeHonour = "GGI00002";
inline constexpr std::string_view kTextPrizeSilver = "GGI00003";
inline constexpr std::string_view kTextPaid = "GGI00004";
// Shared beyond the lobby: the quiz fills it with the price of one sure answer, so its text must
// keep taking a single number.
inline constexpr std::string_view kTextCost = "GGI00005";
inline constexpr std::string_view kTextToday = "GGI00006";
inline constexpr std::string_view kTextFree = "GGI00007";
inline constexpr std::string_view kTextNone = "GGI00008";
inline constexpr std::string_view kTextPaidShort = "GGI00009";
inline constexpr std::string_view kTextCostShort = "GGI00010";
inline constexpr std::string_view kTextShortAlert = "GGI00011";
inline constexpr std::string_view kTextTopUp = "GGI00012";
inline constexpr std::string_view kTextNoTry = "GGI00013";
inline constexpr std::string_view kTextOwnRank = "GGI10001";
inline constexpr std::string_view kTextTodayTitle = "GGI10002";
inline constexpr std::string_view kTextTodayRight = "GGI10003";
inline constexpr std::string_view kTextTodayTime = "GGI10004";
inline constexpr std::string_view kTextClaim = "GGI10005";
inline constexpr std::string_view kTextEntryName = "GGI10006";
inline constexpr std::string_view kTextRight = "GGI10008";
inline constexpr std::string_view kTextTime = "GGI10009";
inline constexpr std::string_view kTextBadgeTop = ::view::texts::kGGI10010;
inline constexpr std::string_view kTextBadgeOther = ::view::texts::kGGI10011;
inline constexpr std::string_view kTextHeader = "GGI10012";
// Titles the quiz's own prompts, both the one for too few ingots and the one asked before leaving.
inline constexpr std::string_view kTextAlertTitle = ::view::texts::kGGI70009;
inline constexpr std::string_view kTextOk = ::view::texts::kGZD00009;
inline constexpr std::string_view kTextCancel = ::view::texts::kGZD00007;
inline constexpr std::string_view kTextFailTitle = ::handle::keys::kAlertTitle;
inline constexpr std::string_view kTextFailButton = ::handle::keys::kAlertExit;
inline constexpr std::string_view kTextStale = "GGI90004";

// Kind choice.
inline constexpr std::string_view kTextSelectTitle = "GGI90002";
// Indexed from 0, so valid indices are 0 to 2.
inline constexpr std::string_view kTextKinds[3] = {"GGI80001", "GGI80002", "GGI80003"};
// The languages whose kind names take no extra letter spacing.
using ::view::keys::kLanguageIndonesian;
using ::view::keys::kLanguageVietnamese;

// Quiz.
inline constexpr std::string_view kTextQuizTitle = "GGI90003";
// Takes two numbers, the question's place counted from 1 and the number of questions played. On
// the third of 10 it gets 3 and 10; the total leaves out ids the question bank didn't have.
inline constexpr std::string_view kTextQuestionNo = "GGI70001";
// This and the next take one number each, the attempt's local counters, drawn again with each
// question.
inline constexpr std::string_view kTextRightCount = "GGI70003";
inline constexpr std::string_view kTextWrongCount = "GGI70004";
// A frame around the question: its one value is text already looked up from the question's own id,
// not the id itself. kTextAnswer wraps each answer in the same way.
inline constexpr std::string_view kTextQuestion = "GGI70005";
inline constexpr std::string_view kTextAnswer = "GGI70006";
inline constexpr std::string_view kTextCommit = "GGI70007";
inline constexpr std::string_view kTextSure = "GGI70008";
inline constexpr std::string_view kTextLeave = "GGI70010";
// Takes the amount from rules::committedIngots, shown when the balance doesn't cover another sure
// answer.
inline constexpr std::string_view kTextSureShort = "GGI00014";

inline constexpr std::string_view kPicRow = ::view::components::looks::kRowBgLit;
inline constexpr std::string_view kPicExam = "art/keju_icon.png";
inline constexpr std::string_view kPicPrizeBand = ::view::components::looks::kRowBandLit;
inline constexpr std::string_view kPicSilver = ::view::components::keys::kPicSilver;
inline constexpr std::string_view kPicIngot = ::view::components::keys::kPicIngots;
inline constexpr std::string_view kPicHeader = ::view::components::keys::kPicRankTitle;
inline constexpr std::string_view kPicBadgeTop = ::view::components::keys::kPicRankTop;
inline constexpr std::string_view kPicBadgeOther = ::view::components::keys::kPicRankOther;
inline constexpr std::string_view kPicKind1 = "art/keju_libu.png";
inline constexpr std::string_view kPicKind2 = "art/keju_bingbu.png";
inline constexpr std::string_view kPicKind3 = "art/keju_gongbu.png";
// Stretched as a nine-slice to 588 by 150, so the art's corners must stay clear of anything meant
// to stretch.
inline constexpr std::string_view kPicBox = "art/keju_c.png";
inline constexpr std::string_view kPicRightIcon = "art/keju_right.png";
inline constexpr std::string_view kPicWrongIcon = "art/keju_worng.png";
// In playing order, which is not the order of the file names: 03, 02, 01 and then 04. The array's
// length sets the number of count-down steps, and at 800 ms each the four fill the panel's 3200
// ms; another entry needs a longer kCountDownMs.
inline constexpr std::string_view kPicCount[4] = {"art/daojishi03.png", "art/daojishi02.png", "art/daojishi01.png",
                                                  "art/daojishi04.png"};
// Feedback art comes in pairs: the first picture appears at once, the second 200 ms later and
// higher up. The panel releases both pairs when it leaves the stage.
inline constexpr std::string_view kPicRight1 = "art/dadui01.png";
inline constexpr std::string_view kPicRight2 = "art/dadui02.png";
inline constexpr std::string_view kPicWrong1 = ::view::components::keys::kPicWrong1;
inline constexpr std::string_view kPicWrong2 = ::view::components::keys::kPicWrong2;

inline constexpr std::string_view kSoundButton = ::view::keys::kSoundTap;
// Played as a picture reaches its largest size, for each step but the last, which has kSoundGo.
inline constexpr std::string_view kSoundCount = "s_err";
inline constexpr std::string_view kSoundGo = "s_err2";
inline constexpr std::string_view kSoundGroup = ::view::keys::kSoundTeamEffects;
// The event bridge run at settlement, with the task type as its argument.
inline constexpr std::string_view kFinishTask = ::game::control::keys::kQuestHandFinish;

inline constexpr std::string_view kFailRanking = "请求科举排名数据失败,请点击确定重试!";
inline constexpr std::string_view kFailData = "请求科举进度数据失败,请点击确定重试!";
inline constexpr std::string_view kLogKind = "选择了答题类型";
// Ends in a colon because the length of the server's whole list is appended, not the number kept.
inline constexpr std::string_view kLogTooMany = "[科举]题目数量超过一次答题的上限,只答前面的题目:";
// Followed by the id that was looked up in vain; that question is skipped and the rest are played.
inline constexpr std::string_view kLogMissing = "[科举]题库中缺少题目:";

}  // namespace view::imperial::keys
