// The prompt catalogue: every table prompt's texts, values and buttons, what its buttons do, and the four
// purchases against small VIP, guild and price tables, with the connection and the alert window faked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/ControlBuyAlert.h"
#include "game/control/Prompts.h"
#include "game/model/info_guild.h"
#include "game/model/info_user.h"
#include "game/net/mirror/MessageMirror.h"
#include "lib/data/CustomByteArray.h"
#include "tests/game/model/read/ConfigRows.h"
#include "tests/support/FrameTest.h"

namespace game::control {
namespace {

// What a shown alert holds; the test closes it by identity.
class ShownAlert : public rt::NativeObject {
  RT_CLASS(ShownAlert, rt::NativeObject, "test.ShownAlert")

 public:
  AlertLayout layout;
  bool open = true;
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const auto& b : layout.buttons) out.push_back(b.labelId);
    return out;
  }
  // Presses a button as the alert would: its own action, then the tap-to-close.
  void press(size_t i) {
    if (layout.buttons.at(i).handler) layout.buttons[i].handler();
    if (layout.clickClose) open = false;
  }
};

// The reply's bytes, cut after `keep` of them when given (4: a refusal that carries only its code).
template <typename RS>
std::shared_ptr<lib::CustomByteArray> bodyOf(RS reply, size_t keep = SIZE_MAX) {
  lib::CustomByteArray encoded;
  encoded.setEndian(rt::Endian::Little);
  EXPECT_TRUE(net::mirror::writeReply(reply, encoded).ok());
  if (keep < encoded.length()) encoded.setLength(keep);
  encoded.setPosition(0);
  auto body = lib::CustomByteArray::create();
  body->assign(encoded.bytes(), 0);
  return body;
}

class ControlBuyAlertTest : public frame::testing::FrameTest {
 protected:
  ControlBuyAlertTest() {
    frame::g::bridge().setObjByName("allInfo", rt::Value(allInfo));
    frame::g::bridge().setObjByName("allSys", rt::Value(allSys));
    ControlBuyAlert::Hooks hooks;
    hooks.showAlert = [this](const AlertLayout& layout) -> rt::Value {
      if (noWindow) return rt::Value::null();
      auto a = std::make_shared<ShownAlert>();
      a->layout = layout;
      shown.push_back(a);
      return rt::Value(std::static_pointer_cast<rt::NativeObject>(a));
    };
    hooks.read = [this] { return std::make_shared<model::ReadModel>(rows.read()); };
    hooks.guildWarInfo = [this]() -> net::SC_PACK_GUILD_FIGHTING_INFO_RS* { return hasWarInfo ? &war : nullptr; };
    hooks.socketError = [this](uint32_t code) { errors.push_back(code); };
    hooks.socketIdError = [this] { ++idErrors; };
    hooks.outcomeUnknown = [this] { ++outcomesUnknown; };
    hooks.text = [](std::string_view id, const std::vector<rt::Value>& values) {
      std::string out(id);
      if (values.empty()) return out;
      out += "(";
      for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + values[i].toString();
      return out + ")";
    };
    catalogue = ControlBuyAlert::create(info, sys, std::move(hooks));
    auto& events = frame::g::event();
    // The connection: each request kept with its handlers, answered by the test.
    events.addEventBridge(rt::Value(owner), "Socket.发送", rt::makeFunction([this](rt::Args a) {
      auto* packet = a.empty() ? nullptr : a[0].asNative<SocketPacket>();
      sent.push_back(packet ? *packet : SocketPacket(nullptr));
      return rt::Value(true);
    })).release();
    events.addEventBridge(rt::Value(owner), "场景.关闭弹窗", rt::makeFunction([this](rt::Args a) {
      if (auto* s = a.empty() ? nullptr : a[0].asNative<ShownAlert>()) {
        s->open = false;
        closed.push_back(s);
      }
    })).release();
    events.addEventBridge(rt::Value(owner), "场景.切换模块", rt::makeFunction([this](rt::Args a) {
      switched.push_back(a[0].toString());
    })).release();
    events.addEventBridge(rt::Value(owner), "场景.弹出窗口", rt::makeFunction([this](rt::Args a) {
      popped.push_back(a[0].toString());
    })).release();
    events.addEventBridge(rt::Value(owner), "场景.浏览器", rt::makeFunction([this](rt::Args a) {
      browser.push_back(a[0].toString());
    })).release();
  }

  // The bridge call, as screens make it: the alert (element 0) or an empty value.
  rt::Value prompt(std::vector<rt::Value> args) {
    auto results = frame::g::event().runEventBridge("场景.购买提示", rt::Args(args.data(), args.size()));
    return results.empty() ? rt::Value() : results[0];
  }
  rt::Value fn(int& count) {
    return rt::Value(rt::makeFunction([&count](rt::Args) { ++count; }));
  }
  ShownAlert& last() { return *shown.back(); }

  // VIP rows: level, top-up, power and energy purchases per day and their prices, card-bag terms.
  void vip(int level, int money, int powerNum, int powerPrice, int energyNum = 0, int energyPrice = 0,
           int bags = 0, int slots = 0, int bagPrice = 0) {
    rows.add("vipLevel", {{"vip_lv", level}, {"money", money}, {"power_num", powerNum}, {"power_price", powerPrice},
                          {"energy_num", energyNum}, {"energy_price", energyPrice}, {"package_num1", bags},
                          {"package_num2", slots}, {"package_price", bagPrice}});
  }
  model::UserModel user() { return info.user(); }

  std::shared_ptr<rt::Object> allInfo = rt::Object::create();
  std::shared_ptr<rt::Object> allSys = rt::Object::create();
  model::InfoModel info{allInfo, "allInfo", ""};
  model::SystemModel sys{allSys, "allSys", ""};
  model::test::ConfigRows rows;
  net::SC_PACK_GUILD_FIGHTING_INFO_RS war;
  bool hasWarInfo = true;
  bool noWindow = false;
  std::shared_ptr<ControlBuyAlert> catalogue;
  std::shared_ptr<rt::Object> owner = rt::Object::create();
  std::vector<std::shared_ptr<ShownAlert>> shown;
  std::vector<ShownAlert*> closed;
  std::vector<std::string> switched, popped, browser;
  std::vector<SocketPacket> sent;  // the records as they came
  std::vector<uint32_t> errors;
  int idErrors = 0;
  int outcomesUnknown = 0;
  int ignored = 0;
};

// Every prompt of the table with the Part's own values: `f` is a function argument, other arguments are
// numbers or the text "txt"; the content shows the filled values in the text's order.
TEST_F(ControlBuyAlertTest, EveryTablePromptShowsItsTextsValuesAndButtons) {
  struct Case {
    const char* name;
    std::vector<const char*> args;
    const char* title;
    const char* content;
    bool clickClose;
    std::vector<std::string> buttons;
    bool returnsAlert;
  };
  const std::vector<std::string> ok{"GZD00009"}, okCancel{"GZD00009", "GZD00007"};
  const std::vector<Case> cases{
      {"powerFullAlertTip", {}, "GZA00057", "GZA00058", true, ok, false},
      {"energyFullAlertTip", {}, "GZA00062", "GZA00063", true, ok, false},
      {"alertChongZhiTip", {}, "GZA00064", "GZA00065", false, {"GZD00016"}, false},
      {"RmbNotEnoughAlert", {}, "GZF00013", "GZA00065", false, {"GZD00016"}, false},
      {"buyPKCDAlert", {"f"}, "GZF00013", "GZD00022", false, {"GZD00021", "GZD00007"}, false},
      {"friendPointNotEnoughAlert", {}, "GZF00013", "GZF00014", true, ok, false},
      {"silverNotEnoughAlert", {}, "GZF00013", "GZF00015", true, ok, false},
      {"goodsBagFull", {}, "GZD00017", "GZD10113", false, {"GZD00006", "GZD00007"}, false},
      {"notOpen", {}, "GZD00017", "GVB01015", true, ok, false},
      {"pngbizi", {"f"}, "GZD00017", "GVFTIP00008", true, ok, true},
      {"sharePrize", {"txt", "f"}, "GZD00017", "GVPTIP00002(txt)", false, ok, true},
      {"decomposeCard", {"txt", "f", "f"}, "GZD00017", "txt", false, {"GVD00007", "GZD00007"}, true},
      {"strengthenNoSkill", {"f"}, "GZD00017", "GVSTIP00002", false, ok, true},
      {"strengthenHasSuperCards", {"f", "f"}, "GZD00017", "GVSTIP00001", false, okCancel, true},
      {"strengthenNoMaterial", {"f"}, "GZD00017", "GVSTIP00003", false, ok, true},
      {"strengthenForbid", {"f"}, "GZD00017", "GVSTIP00004", false, ok, true},
      {"evolutionOverLead", {"f", "f"}, "GZD00017", "GVSTIP00005", false, {"GVSTIP00006", "GZD00007"}, true},
      {"evolutionProtect", {"f"}, "GZD00017", "GVETIP00007", false, ok, true},
      {"addFriendOk", {"f"}, "GZD00017", "GVFTIP00009", false, ok, true},
      {"swapOkAlert", {"f"}, "GZD00017", "GVFTIP00002", false, {"GVFTIP00001"}, true},
      {"swapNotOkAlert", {"f", "f"}, "GZD00017", "GVFTIP00005", false, {"GVFTIP00001", "BZ000032"}, true},
      {"swapOverAlert", {"f"}, "GZD00017", "GVFTIP00007", false, ok, true},
      // Count 3, prestige 40, points 100: the text reads prestige, points, count.
      {"giftOkAlert", {"f", "3", "40", "100"}, "GZD00017", "GVFTIP00003(40,100,3)", false, {"GVFTIP00001"}, true},
      {"clearCDAlert", {"25", "f", "f"}, "GZD00017", "GVFTIP00004(25)", false, okCancel, true},
      {"clearCDByRmbAlert", {"25", "f", "f"}, "GZD00017", "GVFTIP10004(25)", false, okCancel, true},
      {"cantViewUser", {"f"}, "GZD00017", "GVFTIP00006", false, ok, true},
      {"allianceApplyOk", {"f"}, "GZD00017", "GVATIP00001", false, ok, true},
      {"allianceApplyCancel", {"f", "f"}, "GZD00017", "GVATIP00003", false, okCancel, true},
      {"allianceApplyCancelOk", {"f"}, "GZD00017", "GVATIP00002", false, ok, true},
      {"allianceApplyFull", {"f"}, "GZD00017", "GVATIP00018", false, ok, true},
      {"allianceApplyCD", {"49", "f"}, "GZD00017", "GVATIP00019(49)", false, ok, true},
      {"allianceDismiss", {"f"}, "GZD00017", "GVATIP00017", false, ok, true},
      {"allianceApplyHandle", {"f"}, "GZD00017", "GVATIP00004", false, ok, true},
      {"allianceUpgradeOk", {"f"}, "GZD00017", "GVATIP00014", false, ok, true},
      {"allianceAssignOk", {"f"}, "GZD00017", "GVATIP00015", false, ok, true},
      {"allianceAssignErr", {"f"}, "GZD00017", "GVATIP00016", false, ok, true},
      {"alliancePostChangeOk", {"f"}, "GZD00017", "GVATIP00021", false, ok, true},
      {"allianceLeaderChangeOk", {"f"}, "GZD00017", "GVATIP00022", false, ok, true},
      {"allianceKick", {"f", "f"}, "GZD00017", "GVATIP00006", false, okCancel, true},
      {"allianceQuit", {"72", "f", "f"}, "GZD00017", "GVATIP00007(72)", false, okCancel, true},
      {"allianceFight", {"f"}, "GZD00017", "GVATIP00026", false, {"GVABT0036"}, true},
      {"annChangeOk", {"f"}, "GZD00017", "GVATIP00008", false, ok, true},
      {"createAllianceOk", {"500", "f"}, "GZD00017", "GVATIP00011(500)", false, ok, true},
      {"destroyAllianceOk", {"3", "f"}, "GZD00017", "GVATIP00012(3)", false, ok, true},
      {"cancelDestroyAllianceOk", {"f"}, "GZD00017", "GVATIP00013", false, ok, true},
      {"alliancePowerNotEnough", {}, "GZD00017", "GVATIP00005", false, ok, false},
      {"allianceGoldNotEnough", {}, "GZD00017", "GVATIP00030", false, ok, false},
      {"allianceLvMax", {}, "GZD00017", "GVATIP00029", false, ok, false},
      {"alliancePostFull", {}, "GZD00017", "GVATIP00020", false, ok, false},
      {"alliancePostSame", {}, "GZD00017", "GVATIP00034", false, ok, false},
      {"allianceNameTooLong", {}, "GZD00017", "GVATIP00035", false, ok, false},
      {"allianceLeaderQuit", {}, "GZD00017", "GVATIP00023", false, ok, false},
      {"allianceAppCantOp", {}, "GZD00017", "GVATIP00033", false, ok, false},
      {"allianceDestroy", {}, "GZD00017", "GVATIP00024", false, ok, false},
      {"allianceGoldSendCD", {}, "GZD00017", "GVATIP00025", false, ok, false},
      {"createLvNotEnough", {}, "GZD00017", "GVATIP00009", false, ok, false},
      {"alliacneNameEmpty", {}, "GZD00017", "GVATIP00010", false, ok, false},
      {"firstBlessHint", {}, "GZD00017", "GVATIP00038", false, ok, false},
      {"blessHint", {}, "GZD00017", "GVATIP00039", false, ok, false},
      {"callRobotOk", {}, "GZD00017", "GVATIP00040", false, ok, false},
      {"allianceBeKick", {}, "GZD00017", "GVATIP00027", false, ok, false},
      {"allianceBeAccept", {}, "GZD00017", "GVATIP00028", false, ok, false},
  };
  EXPECT_EQ(cases.size(), promptCatalogue().size());
  int calls = 0;
  for (const auto& c : cases) {
    std::vector<rt::Value> args{rt::Value(c.name)};
    for (const char* a : c.args) {
      const std::string s(a);
      args.push_back(s == "f" ? fn(calls) : s == "txt" ? rt::Value(s) : rt::Value(std::stoi(s)));
    }
    const size_t before = shown.size();
    const rt::Value result = prompt(args);
    ASSERT_EQ(shown.size(), before + 1) << c.name;
    EXPECT_EQ(last().layout.title, c.title) << c.name;
    EXPECT_EQ(last().layout.content, c.content) << c.name;
    EXPECT_EQ(last().layout.clickClose, c.clickClose) << c.name;
    EXPECT_EQ(last().labels(), c.buttons) << c.name;
    EXPECT_EQ(result.asNative<ShownAlert>() == shown.back().get(), c.returnsAlert) << c.name;
  }
  EXPECT_EQ(calls, 0);
  // Each call took the in-game browser off the screen first.
  EXPECT_EQ(browser.size(), cases.size());
}

// Every typed prompt of the table puts its actions where the row calls them and its values where the row
// reads them; together they cover the whole table.
template <typename... P>
struct TypedPrompts {
  static std::vector<std::string> check() {
    std::vector<std::string> names;
    (checkOne<P>(names), ...);
    return names;
  }
  template <typename Q>
  static void checkOne(std::vector<std::string>& names) {
    const prompts::Action act = [] {};
    Q q{};
    if constexpr (requires { q.onOk; }) q.onOk = act;
    if constexpr (requires { q.onCancel; }) q.onCancel = act;
    if constexpr (requires { q.onConfirm; }) q.onConfirm = act;
    const auto args = q.args();
    const PromptRow* row = findPrompt(Q::kName);
    ASSERT_NE(row, nullptr) << Q::kName;
    names.emplace_back(Q::kName);
    size_t used = 0;
    for (const auto& b : row->buttons) {
      if (b.action != ButtonAction::CallArgument) continue;
      ASSERT_LT(static_cast<size_t>(b.argument), args.size()) << Q::kName;
      EXPECT_TRUE(args[b.argument].asFunction()) << Q::kName << " button " << b.label;
      ++used;
    }
    for (int v : row->values) {
      ASSERT_LT(static_cast<size_t>(v), args.size()) << Q::kName;
      EXPECT_FALSE(args[v].asFunction()) << Q::kName << " value " << v;
      ++used;
    }
    if (row->contentArgument >= 0) {
      ASSERT_LT(static_cast<size_t>(row->contentArgument), args.size()) << Q::kName;
      ++used;
    }
    EXPECT_EQ(used, args.size()) << Q::kName << ": an argument the row never reads";
  }
};

TEST_F(ControlBuyAlertTest, TypedPromptsPutTheirArgumentsWhereTheirRowsReadThem) {
  namespace p = prompts;
  const auto names = TypedPrompts<
      p::PowerFull, p::EnergyFull, p::TopUp, p::IngotsShort, p::PaidDuel, p::FriendPointsShort, p::SilverShort,
      p::GoodsBagFull, p::NotOpen, p::BannedWord, p::SharePrize, p::Decompose, p::StrengthenNoSkill,
      p::StrengthenHasSuperCards, p::StrengthenNoMaterial, p::StrengthenForbid, p::EvolutionOverLead,
      p::EvolutionProtect, p::FriendAdded, p::SwapOk, p::SwapNotFriend, p::SwapsUsedUp, p::GiftOk, p::ClearCooldown,
      p::ClearCooldownByIngots, p::CantViewUser, p::GuildApplied, p::GuildWithdraw, p::GuildWithdrawn,
      p::GuildApplyFull, p::GuildApplyCooldown, p::GuildDismissed, p::GuildApplyHandled, p::GuildUpgraded,
      p::GuildAssigned, p::GuildAssignFailed, p::GuildPostChanged, p::GuildLeaderChanged, p::GuildKick, p::GuildQuit,
      p::GuildWarNotice, p::GuildNoticeChanged, p::GuildCreated, p::GuildDestroyStarted, p::GuildDestroyCancelled,
      p::GuildNoRight, p::GuildGoldShort, p::GuildLevelMax, p::GuildPostFull, p::GuildPostSame, p::GuildNameTooLong,
      p::GuildLeaderQuit, p::GuildApplicantGone, p::GuildDestroyRefused, p::GuildGoldSendCooldown,
      p::GuildCreateLevelLow, p::GuildNameEmpty, p::FirstBlessHint, p::BlessHint, p::RobotCalled, p::GuildKicked,
      p::GuildAccepted>::check();
  for (const auto& row : promptCatalogue())
    EXPECT_NE(std::find(names.begin(), names.end(), row.name), names.end()) << row.name << " has no typed record";

  // End to end: the named values land in the text's order and the action runs from its button.
  int ok = 0;
  const rt::Value alert = game::control::prompt(p::GiftOk{.left = 3, .prestige = 40, .points = 100, .onOk = [&ok] { ++ok; }});
  EXPECT_FALSE(alert.isNullish());
  EXPECT_EQ(last().layout.content, "GVFTIP00003(40,100,3)");
  last().press(0);
  EXPECT_EQ(ok, 1);
  closePrompt(alert);
  EXPECT_FALSE(last().open);
}

TEST_F(ControlBuyAlertTest, CallerButtonsCallTheirFunctionAndLeaveThePromptOpen) {
  int ok = 0, cancel = 0;
  const rt::Value alert = prompt({rt::Value("evolutionOverLead"), fn(ok), fn(cancel)});
  last().press(0);
  last().press(1);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 1);
  EXPECT_TRUE(last().open);
  // The caller closes it with the returned alert.
  prompt({rt::Value("onCancel"), alert});
  EXPECT_FALSE(last().open);
  // A tap-to-close prompt runs the caller's function before it closes.
  int blocked = 0;
  prompt({rt::Value("pngbizi"), fn(blocked)});
  last().press(0);
  EXPECT_EQ(blocked, 1);
  EXPECT_FALSE(last().open);
}

TEST_F(ControlBuyAlertTest, ClosingButtonsActOnTheNewestAlertOfTheirPrompt) {
  prompt({rt::Value("buyPKCDAlert"), fn(ignored)});
  auto older = shown.back();
  prompt({rt::Value("buyPKCDAlert"), fn(ignored)});
  older->press(1);  // "close and forget" of the older alert closes the newer
  EXPECT_TRUE(older->open);
  EXPECT_FALSE(last().open);
  EXPECT_TRUE(catalogue->remembered("buyPKCDAlert").isUndefined());

  prompt({rt::Value("alertChongZhiTip")});
  last().press(0);
  EXPECT_FALSE(last().open);
  EXPECT_EQ(switched, std::vector<std::string>{"view_buyRmbPanel"});
  EXPECT_FALSE(catalogue->remembered("alertChongZhiTip").isUndefined());  // closed, still remembered
  prompt({rt::Value("RmbNotEnoughAlert")});
  last().press(0);
  EXPECT_TRUE(catalogue->remembered("RmbNotEnoughAlert").isUndefined());

  // The equipment bag's sell button opens the sale window on the equipment tab.
  prompt({rt::Value("goodsBagFull")});
  last().press(0);
  EXPECT_FALSE(last().open);
  EXPECT_EQ(info.sessionVars().SaleCardSelectType(), 2u);
  EXPECT_EQ(popped, std::vector<std::string>{"view_saleRoleCard"});

  // "notOpen" remembers its alert where "powerFullAlertTip" does.
  prompt({rt::Value("notOpen")});
  EXPECT_EQ(catalogue->remembered("powerFullAlertTip").asNative<ShownAlert>(), shown.back().get());
}

TEST_F(ControlBuyAlertTest, OneTapClosesEveryOpenGuildRefusalInTheGroupsOrder) {
  prompt({rt::Value("alliancePowerNotEnough")});
  auto first = shown.back();
  prompt({rt::Value("allianceLvMax")});
  auto second = shown.back();
  prompt({rt::Value("createLvNotEnough")});
  auto third = shown.back();
  second->press(0);
  EXPECT_EQ(closed, (std::vector<ShownAlert*>{first.get(), third.get(), second.get()}));
  EXPECT_FALSE(first->open || second->open || third->open);
  // The fields stay: the next tap closes them again, which the stage ignores.
  EXPECT_FALSE(catalogue->remembered("allianceLvMax").isUndefined());
}

TEST_F(ControlBuyAlertTest, JumpToIndexClosesTheMembershipNoticesThenGoesHome) {
  prompt({rt::Value("jumpToIndex")});
  EXPECT_TRUE(closed.empty());
  EXPECT_EQ(switched, std::vector<std::string>{"view_index"});
  prompt({rt::Value("allianceBeKick")});
  auto kick = shown.back();
  prompt({rt::Value("allianceBeAccept")});
  auto accept = shown.back();
  kick->press(0);
  EXPECT_EQ(closed, (std::vector<ShownAlert*>{kick.get(), accept.get()}));
  EXPECT_EQ(switched.back(), "view_index");
  // "friendClose" closes only a shown "addFriendOk".
  prompt({rt::Value("friendClose")});
  EXPECT_EQ(closed.size(), 2u);
  prompt({rt::Value("addFriendOk"), fn(ignored)});
  prompt({rt::Value("friendClose")});
  EXPECT_EQ(closed.back(), shown.back().get());
}

TEST_F(ControlBuyAlertTest, UnknownNamesNoArgumentsAndAMissingWindowShowNothing) {
  expectErrorLine("没有这个提示");
  expectErrorLine("没有获取到 view_gameAlert");
  EXPECT_TRUE(frame::g::event().runEventBridge("场景.购买提示", rt::Args{}).at(0).isNull());
  EXPECT_TRUE(prompt({rt::Value("toString")}).isNull());
  EXPECT_TRUE(shown.empty());
  noWindow = true;
  EXPECT_TRUE(prompt({rt::Value("strengthenForbid"), fn(ignored)}).isNull());
  EXPECT_TRUE(catalogue->remembered("strengthenForbid").isUndefined());
}

TEST_F(ControlBuyAlertTest, PayPointsGetOneButtonEachAndNoCloseBox) {
  int first = 0, second = 0;
  auto points = rt::Array::create();
  points->push(rt::Value("alipay"));
  points->push(rt::Value("card"));
  auto functions = rt::Array::create();
  functions->push(fn(first));
  functions->push(fn(second));
  const rt::Value alert = prompt({rt::Value("buyRmbPt"), rt::Value(points), rt::Value(functions)});
  EXPECT_EQ(alert.asNative<ShownAlert>(), shown.back().get());
  EXPECT_EQ(last().labels(), (std::vector<std::string>{"GVCZ_alipay", "GVCZ_card"}));
  EXPECT_FALSE(last().layout.closeButtonVisible);
  EXPECT_EQ(last().layout.content, "GGB00008");
  last().press(1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
}

// --- Power and energy -------------------------------------------------------------------------------

TEST_F(ControlBuyAlertTest, ThePriceFollowsTodaysPurchasesNotTheOwnVipRow) {
  // Rows allowing 2, 4 and 6 purchases price them 10, 20, 30; an equal allowance later in the table loses.
  vip(0, 0, 2, 10);
  vip(1, 100, 4, 20);
  vip(2, 300, 6, 30);
  vip(3, 600, 6, 99);
  user().setVip(3);
  for (int n = 0; n < 6; ++n) {
    user().setBuyedPowerNum(n);
    prompt({rt::Value("buyPowerAlert"), rt::Value(1)});
    EXPECT_EQ(catalogue->buyPowerYuanBao, static_cast<uint32_t>(10 * (n / 2 + 1))) << n;
    EXPECT_EQ(last().layout.content, "GZA00155(" + std::to_string(10 * (n / 2 + 1)) + "," + std::to_string(6 - n) + ")");
    EXPECT_EQ(last().layout.title, "GZA00154");
  }
  // The last one allowed still shows, with one left; from a fight the offer has its own texts.
  user().setBuyedPowerNum(5);
  prompt({rt::Value("buyPowerAlert")});
  EXPECT_EQ(last().layout.title, "GZA00054");
  EXPECT_EQ(last().layout.content, "GZA00055(30,1)");
  EXPECT_EQ(last().labels(), (std::vector<std::string>{"GZD00021", "GZD00007"}));
  EXPECT_FALSE(last().layout.clickClose);
}

TEST_F(ControlBuyAlertTest, AtTheLimitTheNextVipLevelIsOfferedWithAnUnclampedShortfall) {
  vip(0, 0, 2, 10, 1, 5);
  vip(1, 100, 2, 10, 1, 5);
  vip(2, 300, 5, 20, 3, 5);
  user().setBuyedPowerNum(2);
  user().setBuyedRmb(350.75);  // more than level 2 asks: the text shows the shortfall below zero
  prompt({rt::Value("buyPowerAlert"), rt::Value(1)});
  EXPECT_EQ(last().layout.title, "GZA00154");
  EXPECT_EQ(last().layout.content, "GZA00168(-50,5)");
  EXPECT_EQ(last().labels(), (std::vector<std::string>{"GZD00016", "GZA00166"}));
  last().press(0);
  EXPECT_EQ(switched, std::vector<std::string>{"view_buyRmbPanel"});
  EXPECT_TRUE(catalogue->remembered("buyPowerAlert").isUndefined());

  user().setBuyedRmb(10.5);
  user().setBuyedEnergyNum(1);
  prompt({rt::Value("buyEnergyAlert")});
  EXPECT_EQ(last().layout.title, "GZA00059");
  EXPECT_EQ(last().layout.content, "GZA00170(289,3)");

  user().setVip(2);
  user().setBuyedPowerNum(5);
  prompt({rt::Value("buyPowerAlert")});
  EXPECT_EQ(last().layout.content, "GZA00167");
  EXPECT_EQ(last().labels(), std::vector<std::string>{"GZA00166"});
}

TEST_F(ControlBuyAlertTest, ABuyIsSentWhenTheCurrencyCoversItAndTheReplyAppliesIt) {
  vip(0, 0, 3, 50, 3, 40);
  user().setRmb(49);
  prompt({rt::Value("buyPowerAlert"), rt::Value(1)});
  last().press(0);
  EXPECT_FALSE(shown[0]->open);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(last().layout.title, "GZA00064");  // the top-up offer

  user().setRmb(50);
  user().setPower(15);
  user().setPowerMax(20);
  prompt({rt::Value("buyPowerAlert"), rt::Value(1)});
  last().press(0);
  ASSERT_EQ(sent.size(), 1u);
  auto* rq = dynamic_cast<net::CS_PACK_PLAYER_BOUGHT_RQ*>(sent[0].request.get());
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miBoughtType, 1);
  EXPECT_EQ(sent[0].flags.repeat, 0u);  // a purchase is never sent again on its own
  EXPECT_TRUE(sent[0].flags.closeWhenDone);
  EXPECT_FALSE(sent[0].flags.alertOnFailure);
  EXPECT_TRUE(sent[0].flags.showWaiting);
  net::SC_PACK_PLAYER_BOUGHT_RS rs;
  rs.miBoughtType = 1;
  sent[0].onReply(86, bodyOf(rs));
  EXPECT_EQ(user().power(), 35);  // the maximum is added, past the maximum
  EXPECT_EQ(user().buyedPowerNum(), 1);
  EXPECT_EQ(user().rmb(), 0);
  EXPECT_EQ(last().layout.content, "GZD00018");
  EXPECT_TRUE(last().layout.clickClose);

  // Energy gains its own maximum.
  user().setRmb(40);
  user().setEnergy(1);
  user().setEnergyMax(6);
  prompt({rt::Value("buyEnergyAlert"), rt::Value(1)});
  last().press(0);
  rs.miBoughtType = 2;
  sent.back().onReply(86, bodyOf(rs));
  EXPECT_EQ(user().energy(), 7);
  EXPECT_EQ(user().buyedEnergyNum(), 1);
  EXPECT_EQ(user().power(), 35);
}

TEST_F(ControlBuyAlertTest, FailedRepliesChangeNothing) {
  expectErrorLine("购买体力返回的购买类型不对");
  expectErrorLine("购买体力返回错误，包ID没有对应上");
  expectErrorLine("购买体力错误，请重试！");
  expectErrorLine("解二进制包readByte出错");
  vip(0, 0, 5, 10);
  user().setRmb(100);
  user().setPower(3);
  auto buy = [&] {
    prompt({rt::Value("buyPowerAlert"), rt::Value(1)});
    last().press(0);
    return sent.back();
  };
  net::SC_PACK_PLAYER_BOUGHT_RS rs;
  // Accepted for another purchase: a protocol error of its own, not the alert of code 0.
  rs.miBoughtType = 2;
  buy().onReply(86, bodyOf(rs));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(last().layout.content, "GZD00019");
  rs.miResult = 20031;
  rs.miBoughtType = 1;
  buy().onReply(86, bodyOf(rs));
  EXPECT_EQ(errors, std::vector<uint32_t>{20031});
  buy().onReply(84, bodyOf(rs));
  EXPECT_EQ(idErrors, 1);
  // No answer, or one cut off: the sale may have been made, so the player hears that its outcome is
  // unknown, never that it failed; nothing is taken here, the next login's record says what was bought.
  const size_t alertsBefore = shown.size();
  buy().onFail(true);
  EXPECT_EQ(outcomesUnknown, 1);
  EXPECT_TRUE(logged("购买体力错误，请重试！"));
  rs.miResult = 0;
  buy().onReply(86, bodyOf(rs, 4));
  EXPECT_EQ(outcomesUnknown, 2);
  EXPECT_EQ(shown.size(), alertsBefore + 2) << "only the two offers: no failure alert";
  EXPECT_EQ(user().power(), 3);
  EXPECT_EQ(user().buyedPowerNum(), 0);
  EXPECT_EQ(user().rmb(), 100);
}

TEST_F(ControlBuyAlertTest, OfflinePurchasesApplyAtOnceAndEnergyGainsItsOwnMaximum) {
  vip(0, 0, 5, 10, 5, 10, 2, 5, 30);
  sys.setDebugOffNet(true);
  user().setRmb(100);
  user().setPower(1);
  user().setPowerMax(40);
  user().setEnergy(2);
  user().setEnergyMax(6);
  prompt({rt::Value("buyPowerAlert")});
  last().press(0);
  prompt({rt::Value("buyEnergyAlert")});
  last().press(0);
  prompt({rt::Value("buyBag")});
  last().press(0);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(user().power(), 11);
  EXPECT_EQ(user().energy(), 8);
  EXPECT_EQ(user().buyedPowerNum(), 1);
  EXPECT_EQ(user().buyedEnergyNum(), 1);
  EXPECT_EQ(user().buyedRoleCardNum(), 1u);
  EXPECT_EQ(user().rmb(), 100);
  EXPECT_EQ(shown.size(), 3u);  // no success alert
}

TEST_F(ControlBuyAlertTest, AMissingVipRowShowsTheFailureAlert) {
  expectErrorLine("VIP表中没有这个等级");
  user().setVip(4);
  for (const char* name : {"buyPowerAlert", "buyEnergyAlert", "buyBag"}) {
    prompt({rt::Value(name)});
    EXPECT_EQ(last().layout.content, "GZD00019") << name;
  }
}

TEST_F(ControlBuyAlertTest, APurchaseGoesThroughTheConnectionsBridgeOnce) {
  expectErrorLine("购买请求没有发送通道");
  expectErrorLine("购买体力错误，请重试！");
  vip(0, 0, 5, 10);
  user().setRmb(100);
  user().setPower(0);
  user().setPowerMax(20);
  ControlBuyAlert::Hooks hooks;
  hooks.showAlert = [this](const AlertLayout& layout) -> rt::Value {
    auto a = std::make_shared<ShownAlert>();
    a->layout = layout;
    shown.push_back(a);
    return rt::Value(std::static_pointer_cast<rt::NativeObject>(a));
  };
  hooks.read = [this] { return std::make_shared<model::ReadModel>(rows.read()); };
  hooks.text = [](std::string_view id, const std::vector<rt::Value>&) { return std::string(id); };
  hooks.outcomeUnknown = [this] { ++outcomesUnknown; };
  int connectFailures = 0;
  hooks.connectFailed = [&connectFailures] { ++connectFailures; };
  auto direct = ControlBuyAlert::create(info, sys, std::move(hooks));
  // Nobody answers "Socket.发送" yet: the purchase ends once, as one never sent, whose outcome is known.
  frame::g::event().removeEventBridge(rt::Value(), "Socket.发送");
  direct->show("buyPowerAlert", {});
  last().press(0);
  EXPECT_EQ(connectFailures, 1);
  EXPECT_EQ(outcomesUnknown, 0);

  std::vector<rt::Value> args;
  frame::g::event().addEventBridge(rt::Value(owner), "Socket.发送", rt::makeFunction([&args](rt::Args a) {
    args.assign(a.begin(), a.end());
  })).release();
  direct->show("buyPowerAlert", {});
  last().press(0);
  ASSERT_EQ(args.size(), 1u);  // the one record
  auto* rq = args[0].asNative<SocketPacket>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(dynamic_cast<net::CS_PACK_PLAYER_BOUGHT_RQ&>(*rq->request).miBoughtType, 1);
  EXPECT_EQ(rq->flags.repeat, 0u);
  EXPECT_TRUE(rq->flags.closeWhenDone);
  EXPECT_FALSE(rq->flags.alertOnFailure);
  EXPECT_TRUE(rq->flags.showWaiting);
  net::SC_PACK_PLAYER_BOUGHT_RS rs;
  rs.miBoughtType = 1;
  auto body = bodyOf(rs);
  rq->onReply(86, body);
  EXPECT_EQ(user().power(), 20);
  EXPECT_EQ(last().layout.content, "GZD00018");
}

// --- Card-bag slots -----------------------------------------------------------------------------------

TEST_F(ControlBuyAlertTest, TheCardBagChargesThePriceOfTheVipLevelAtTheReply) {
  expectErrorLine("购买卡牌上限个数失败啦！");
  vip(0, 0, 0, 0, 0, 0, 2, 5, 30);
  vip(1, 100, 0, 0, 0, 0, 4, 5, 20);
  rows.add("official", {{"official_id", 2}, {"prestige", 50}});
  user().setPrestige(60);
  user().setRmb(100);
  prompt({rt::Value("buyBag")});
  EXPECT_EQ(user().officer(), 2u);
  EXPECT_EQ(last().layout.title, "GZS00014");
  EXPECT_EQ(last().layout.content, "GZS00015(5,30)");
  EXPECT_EQ(last().labels(), (std::vector<std::string>{"GZD00009", "GZD00007"}));
  last().press(0);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(sent[0].flags.alertOnFailure) << "a lost purchase says its outcome is unknown, and nothing else";
  user().setVip(1);  // topped up while the request was out
  net::SC_PACK_PLAYER_BOUGHT_RS rs;
  rs.miBoughtType = 3;
  sent[0].onReply(86, bodyOf(rs));
  EXPECT_EQ(user().rmb(), 80);
  EXPECT_EQ(user().buyedRoleCardNum(), 1u);
  EXPECT_EQ(last().layout.content, "GZS00017");

  prompt({rt::Value("buyBag")});
  last().press(0);
  rs.miResult = 60001;
  sent.back().onReply(86, bodyOf(rs));
  EXPECT_EQ(last().layout.content, "GZS00013");
  EXPECT_EQ(errors, std::vector<uint32_t>{60001});
  EXPECT_EQ(user().buyedRoleCardNum(), 1u);

  user().setVip(0);
  user().setBuyedRoleCardNum(2);
  prompt({rt::Value("buyBag")});
  EXPECT_EQ(last().layout.title, "GZS00012");
  EXPECT_TRUE(last().layout.clickClose);
}

// --- Guild-war fights ---------------------------------------------------------------------------------

class GuildWarTest : public ControlBuyAlertTest {
 protected:
  GuildWarTest() {
    vip(3, 1000, 0, 0);
    rows.add("bangpaidengji", {{"lv", 2}, {"bangzhan_max", 5}});
    rows.add("bangpaizhanjiage", {{"num", 1}, {"price", -30}});
    rows.add("bangpaizhanjiage", {{"num", 2}, {"price", -60}});
    rows.add("bangpaizhanjiage", {{"num", 3}, {"price", -90}});
    info.alliance().setLevel(2);
    user().setVip(5);
    user().setRmb(100);
  }
};

TEST_F(GuildWarTest, TheGatesComeInTheirOrder) {
  struct Case {
    int bought, held, vipLevel;
    double topUp;
    std::string content;
  } cases[] = {{5, 3, 0, 0, "BZ000030"},  // the cap first
               {2, 3, 2, 10.5, "BZ000230(989.5)"},
               {2, 3, 3, 0, "BZ000033"},
               {1, 2, 0, 0, "BZ000029(60,4)"},
               {1, 4, 5, 0, "BZ000029(60,4)"},  // held past the three the gate names: offered
               {0, 0, 5, 0, "BZ000029(30,5)"}};
  for (const auto& c : cases) {
    war.miBuyFightingCount = static_cast<uint8_t>(c.bought);
    war.miFightingCount = static_cast<uint8_t>(c.held);
    user().setVip(static_cast<uint32_t>(c.vipLevel));
    user().setBuyedRmb(c.topUp);
    prompt({rt::Value("buyBangPaiZhan"), rt::Value::null()});
    EXPECT_EQ(last().layout.title, "BZ000028");
    EXPECT_EQ(last().layout.content, c.content) << c.bought << " " << c.held;
    EXPECT_FALSE(last().layout.clickClose);
  }
  EXPECT_EQ(last().labels(), (std::vector<std::string>{"BZ000031", "BZ000032"}));
  EXPECT_EQ(catalogue->buyBangPaiZhanCost, 30);
}

TEST_F(GuildWarTest, ASuccessfulFightPurchaseAppliesInOrderAndHandsTheAwardOn) {
  war.miBuyFightingCount = 1;
  war.miFightingCount = 1;
  info.alliance().setFightCount(1);
  std::vector<std::string> seen;
  auto done = rt::makeFunction([&](rt::Args a) {
    seen.push_back(std::to_string(war.miFightingCount) + "/" + std::to_string(war.miBuyFightingCount) + "/" +
                   std::to_string(static_cast<int>(user().rmb())) + "/" + (a.empty() ? "none" : a[0].isObject() ? "award" : "?"));
  });
  prompt({rt::Value("buyBangPaiZhan"), rt::Value(done)});
  last().press(0);
  EXPECT_FALSE(catalogue->remembered("buyBangPaiZhan").isUndefined());  // closed, still remembered
  ASSERT_EQ(sent.size(), 1u);
  auto* rq = dynamic_cast<net::CS_PACK_GUILD_BUY_TASK_RQ*>(sent[0].request.get());
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miType, 4);
  EXPECT_EQ(rq->miBuyCount, 1);
  net::SC_PACK_GUILD_BUY_TASK_RS rs;
  rs.miBuyCount = 2;
  sent[0].onReply(183, bodyOf(rs));
  EXPECT_EQ(seen, std::vector<std::string>{"2/2/100/award"});  // charged after the completion
  EXPECT_EQ(user().rmb(), 40);
  EXPECT_EQ(info.alliance().fightCount(), 2u);

  // A refusal still takes the server's bought count.
  prompt({rt::Value("buyBangPaiZhan"), rt::Value::null()});
  last().press(0);
  rs.miResult = 20100;
  rs.miBuyCount = 4;
  sent.back().onReply(183, bodyOf(rs));
  EXPECT_EQ(war.miBuyFightingCount, 4);
  EXPECT_EQ(war.miFightingCount, 2);
  EXPECT_EQ(errors, std::vector<uint32_t>{20100});
}

// Ingots spent elsewhere while the purchase was under way: the local charge stops at none left.
TEST_F(GuildWarTest, TheChargeNeverTakesTheIngotsBelowNone) {
  war.miBuyFightingCount = 1;
  prompt({rt::Value("buyBangPaiZhan"), rt::Value::null()});
  last().press(0);
  ASSERT_EQ(sent.size(), 1u);
  user().setRmb(20);
  net::SC_PACK_GUILD_BUY_TASK_RS rs;
  rs.miBuyCount = 2;
  sent[0].onReply(183, bodyOf(rs));
  EXPECT_EQ(user().rmb(), 0);
}

TEST_F(GuildWarTest, ARefusalCutAfterItsCodeKeepsTheBoughtCount) {
  expectErrorLine("解二进制包readByte出错");
  war.miBuyFightingCount = 2;
  prompt({rt::Value("buyBangPaiZhan"), rt::Value::null()});
  last().press(0);
  ASSERT_EQ(sent.size(), 1u);
  net::SC_PACK_GUILD_BUY_TASK_RS rs;
  rs.miResult = 20100;
  rs.miBuyCount = 4;
  sent[0].onReply(183, bodyOf(rs, 4));
  EXPECT_EQ(war.miBuyFightingCount, 2);  // not the 0 of a count that never came
  EXPECT_EQ(errors, std::vector<uint32_t>{20100});
}

TEST_F(GuildWarTest, WithoutTheWarStateOrItsRowsTheFailureAlertShows) {
  expectErrorLine("帮战信息还没有获取");
  expectErrorLine("帮派等级表中没有这个等级");
  expectErrorLine("帮战价格表中没有这一次");
  hasWarInfo = false;
  prompt({rt::Value("buyBangPaiZhan"), rt::Value::null()});
  EXPECT_EQ(last().layout.content, "GZD00019");
  hasWarInfo = true;
  info.alliance().setLevel(9);
  prompt({rt::Value("buyBangPaiZhan"), rt::Value::null()});
  EXPECT_EQ(last().layout.content, "GZD00019");
  info.alliance().setLevel(2);
  war.miBuyFightingCount = 3;
  war.miFightingCount = 0;
  prompt({rt::Value("buyBangPaiZhan"), rt::Value::null()});
  EXPECT_EQ(last().layout.content, "GZD00019");
  EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace game::control
