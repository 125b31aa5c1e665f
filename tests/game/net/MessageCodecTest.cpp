// Message bodies against byte vectors written from the message tables, decoding of short bodies with the
// exact log lines, the encode limits and the safe views of the login request.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Status.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "engine/value/Value.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/net/arena.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "game/net/task.h"
#include "lib/data/CustomByteArray.h"
#include "tests/support/FrameTest.h"

namespace game::net {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(rt::Result<std::shared_ptr<lib::CustomByteArray>> r) {
  EXPECT_TRUE(r.ok()) << r.status().toString();
  return r.ok() ? r.value()->bytes() : Bytes{};
}
std::shared_ptr<lib::CustomByteArray> bufferOf(const Bytes& b) {
  auto buf = lib::CustomByteArray::create();
  buf->writeBytes(std::span<const uint8_t>(b));
  buf->setPosition(0);
  return buf;
}

class MessageCodec : public frame::testing::FrameTest {
 protected:
  std::vector<std::string> errorLines() const {
    std::vector<std::string> out;
    for (const auto& e : frame::g::log().entries())
      if (e->type == "错误") out.push_back(e->info);
    return out;
  }
};

TEST_F(MessageCodec, RequestsWriteTheTablesBytes) {
  CS_PACK_USER_LOGIN_RQ login;
  login.miMac = "0x0A1B2C3D4E5F";
  login.mstrAccountName = "abc";
  login.mstrPwd = "p";
  login.miLoginMode = 1;
  login.miPlatformID = 0x109;  // written as its low byte
  EXPECT_EQ(bytesOf(login.getByte()), (Bytes{0x5F, 0x4E, 0x3D, 0x2C, 0x1B, 0x0A, 0, 0, 3, 0, 'a', 'b', 'c', 1, 0, 'p',
                                             1, 0, 0, 0x09}));
  CS_PACK_USER_LOGIN_RQ empty;
  EXPECT_EQ(bytesOf(empty.getByte()), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  empty.miMac = "";
  EXPECT_EQ(bytesOf(empty.getByte()).size(), 16u);

  CS_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RQ chinese;
  chinese.miReceiverID = 7;
  chinese.mstrMessage = "你好";
  EXPECT_EQ(bytesOf(chinese.getByte()),
            (Bytes{7, 0, 0, 0, 6, 0, 0xE4, 0xBD, 0xA0, 0xE5, 0xA5, 0xBD}));

  // The count stands before another field and is set from its list, whatever the caller put there.
  CS_PACK_PLAYER_UPGRADE_EQUIP_RQ upgrade;
  upgrade.miConsumEquipCount = 7;
  upgrade.miEquipID = 0x01020304;
  *upgrade.miConsumEquips = {5, 6, 0xFFFFFFFF};
  EXPECT_EQ(bytesOf(upgrade.getByte()), (Bytes{3, 4, 3, 2, 1, 5, 0, 0, 0, 6, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(upgrade.miConsumEquipCount, 3u);

  // Two lists, the second of records under a u16 count.
  CS_PACK_PLAYER_COMPLETE_TASK_RQ1 tasks;
  *tasks.miCompleteTaskIDList = {0x0102};
  auto need = std::make_shared<Stru_CL_TASK_NEED_PROPS>();
  need->miPropsType = 3;
  need->miPropsID = 9;
  tasks.miNeedPropsList->push_back(need);
  EXPECT_EQ(bytesOf(tasks.getByte()), (Bytes{1, 2, 1, 1, 0, 3, 0, 9, 0, 0, 0}));

  CS_PACK_PLAYER_COMPLETE_TASK_TYPE_RQ typed;  // the task id starts at -1
  EXPECT_EQ(bytesOf(typed.getByte()), (Bytes{0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}));
  CS_PACK_PLAYER_ASSIST_LIST_RQ none;
  EXPECT_TRUE(bytesOf(none.getByte()).empty());

  Stru_ZONE_CFG zone;
  zone.miZoneID = 12;
  zone.mstrZoneName = "S1";
  zone.miGroupID = 3;
  zone.miStatus = 1;
  EXPECT_EQ(bytesOf(zone.getByte()), (Bytes{0x0C, 0x00, 0x02, 0x00, 0x53, 0x31, 0x03, 0x00, 0x01}));
}

TEST_F(MessageCodec, RepliesReadTheTablesBytes) {
  expectErrorLine("ID:2 SC_PACK_USER_LOGIN_RS 解二进制包readByte出错,前后端包对应不上!");
  SC_PACK_USER_LOGIN_RS login;
  login.readByte(*bufferOf({0, 0, 0, 0, 7, 0, 0, 0, 3, 0, 'a', 'b', 'c', 1}));
  EXPECT_TRUE(login.decodedWhole());
  EXPECT_EQ(login.miResult, 0);
  EXPECT_EQ(login.miAccountID, 7u);
  EXPECT_EQ(login.mstrAccountName, "abc");
  EXPECT_EQ(login.miLoginMode, 1u);

  SC_PACK_USER_LOGIN_RS failed;  // the signed result holds the code's 32 bits
  failed.readByte(*bufferOf({0x22, 0x4E, 0x00, 0x80}));
  EXPECT_LT(failed.miResult, 0);
  EXPECT_EQ(static_cast<uint32_t>(failed.miResult), 0x80004E22u);
  EXPECT_FALSE(failed.decodedWhole());

  // No result field; a signed count of -1 gives an empty list and reading goes on whole.
  SC_PACK_PLAYER_GET_ZONE_LIST_RS flat;
  flat.moZoneList->push_back(std::make_shared<Stru_ZONE_CFG>());
  flat.readByte(*bufferOf({0xFF, 0xFF}));
  EXPECT_EQ(flat.miZoneCount, -1);
  EXPECT_TRUE(flat.moZoneList->empty());
  EXPECT_TRUE(flat.decodedWhole());
  flat.readByte(*bufferOf({1, 0, 0x0C, 0x00, 0x02, 0x00, 0x53, 0x31, 0x03, 0x00, 0x01}));
  ASSERT_EQ(flat.moZoneList->size(), 1u);
  EXPECT_EQ(flat.moZoneList->at(0)->mstrZoneName, "S1");

  SC_PACK_PLAYER_BOSS_INST_INFO_RS boss;  // i8 count, negative
  boss.readByte(*bufferOf({0, 0, 0, 0, 2, 30, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 2, 0, 0, 0, 0x80}));
  EXPECT_TRUE(boss.decodedWhole());
  EXPECT_EQ(boss.miTotalDamage, -2);
  EXPECT_EQ(boss.miRankCount, -128);
  EXPECT_TRUE(boss.moBossInstRankData->empty());

  // Nested lists of records, and a list of u16 held as unsigned 32-bit numbers.
  SC_PACK_ZONE_GROUP_LIST_RS groups;
  groups.readByte(*bufferOf({0, 0, 0, 0, 1, 0, 5, 0, 3, 0, 0xE4, 0xB8, 0x80,  // u16 count; group 5 "一"
                             1, 0x0C, 0x00, 0x02, 0x00, 0x53, 0x31, 0x03, 0x00, 0x01, 0xAA}));  // trailing byte
  EXPECT_TRUE(groups.decodedWhole());
  ASSERT_EQ(groups.moZoneGroupList->size(), 1u);
  EXPECT_EQ(groups.moZoneGroupList->at(0)->mstrGroupName, "一");
  ASSERT_EQ(groups.moRecommendSvrList->size(), 1u);
  EXPECT_EQ(groups.moRecommendSvrList->at(0)->miStatus, 1u);
  EXPECT_EQ(errorLines().size(), 1u);  // only the login reply cut after its result

  SC_PACK_PLAYER_OPEN_TASK_RS open;
  open.readByte(*bufferOf({0, 0, 0, 0, 2, 0xFF, 0xFF, 0x01, 0x00}));
  EXPECT_EQ(*open.miOpenFailTaskList, (std::vector<uint32_t>{0xFFFF, 1}));
}

TEST_F(MessageCodec, ShortBodyKeepsWhatWasReadAndLogsOnceAtEveryFieldBoundary) {
  expectErrorLine("ID:2 SC_PACK_USER_LOGIN_RS 解二进制包readByte出错,前后端包对应不上!");
  const Bytes whole = {0, 0, 0, 0, 7, 0, 0, 0, 3, 0, 'a', 'b', 'c', 1};
  const size_t boundaries[] = {0, 4, 8, 13};  // cuts before each field
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE(cut);
    frame::g::resetForTesting();
    frame::g::log().isTrace = false;
    SC_PACK_USER_LOGIN_RS rs;
    rs.readByte(*bufferOf(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut))));
    EXPECT_FALSE(rs.decodedWhole());
    EXPECT_EQ(errorLines(), std::vector<std::string>{"ID:2 SC_PACK_USER_LOGIN_RS 解二进制包readByte出错,前后端包对应不上!"});
    EXPECT_EQ(rs.miAccountID, cut >= boundaries[2] ? 7u : 0u);
    EXPECT_EQ(rs.mstrAccountName, cut >= boundaries[3] ? "abc" : "");
    EXPECT_EQ(rs.miLoginMode, 0u);
  }
  frame::g::log().isLog = false;  // with logging off a short body leaves no trace
  SC_PACK_USER_LOGIN_RS quiet;
  quiet.readByte(*bufferOf({1}));
  EXPECT_FALSE(quiet.decodedWhole());
  EXPECT_EQ(quiet.miResult, 0);
}

TEST_F(MessageCodec, ShortListOfRecordsStopsAtThePartialRecordAndLogsOnce) {
  // Three zones announced, one present: the list stops at the second, cut short, and the reply logs one
  // line for the whole body.
  expectErrorLine("解二进制包readByte出错,前后端包对应不上!");
  SC_PACK_ZONE__LIST_RS zones;
  zones.readByte(*bufferOf({0, 0, 0, 0, 3, 0, 0x0C, 0x00, 0x02, 0x00, 0x53, 0x31, 0x03, 0x00, 0x01}));
  ASSERT_EQ(zones.moZoneList->size(), 2u);
  EXPECT_EQ(zones.moZoneList->at(0)->miZoneID, 12u);
  EXPECT_FALSE(zones.moZoneList->at(1)->decodedWhole());
  EXPECT_EQ(zones.miZoneCount, 3u);
  EXPECT_FALSE(zones.decodedWhole());
  const std::string reply = "ID:" + std::to_string(SC_PACK_ZONE__LIST_RS::ID) +
                            " SC_PACK_ZONE__LIST_RS 解二进制包readByte出错,前后端包对应不上!";
  EXPECT_EQ(errorLines(), std::vector<std::string>{reply});

  // A six-byte reply announcing 65,535 records decodes one and logs once.
  frame::g::resetForTesting();
  SC_PACK_ZONE__LIST_RS bomb;
  bomb.readByte(*bufferOf({0, 0, 0, 0, 0xFF, 0xFF}));
  EXPECT_EQ(bomb.moZoneList->size(), 1u);
  EXPECT_FALSE(bomb.decodedWhole());
  EXPECT_EQ(errorLines(), std::vector<std::string>{reply});

  // A record read on its own still logs its own line.
  frame::g::resetForTesting();
  Stru_ZONE_CFG alone;
  alone.readByte(*bufferOf({0x0C}));
  EXPECT_FALSE(alone.decodedWhole());
  EXPECT_EQ(errorLines(), std::vector<std::string>{"包结构体 Stru_ZONE_CFG 解二进制包readByte出错,前后端包对应不上!"});

  // A list of plain values cut short keeps what it read, its count holding the wire's count.
  SC_PACK_PLAYER_OPEN_TASK_RS open;
  open.readByte(*bufferOf({0, 0, 0, 0, 3, 9, 0}));
  EXPECT_EQ(open.miOpenFailTaskCount, 3u);
  EXPECT_EQ(*open.miOpenFailTaskList, std::vector<uint32_t>{9});
  EXPECT_EQ(errorLines().back(), "ID:98 SC_PACK_PLAYER_OPEN_TASK_RS 解二进制包readByte出错,前后端包对应不上!");

  SC_PACK_PLAYER_ENTER_GAME_RS enter;  // an empty body reads as success, but not as whole
  enter.readByte(*bufferOf({}));
  EXPECT_EQ(enter.miResult, 0u);
  EXPECT_FALSE(enter.decodedWhole());
}

TEST_F(MessageCodec, EncodingRefusesWhatTheWireCannotCarry) {
  CS_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RQ text;
  text.mstrMessage.assign(65536, 'x');
  auto r = text.getByte();
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.status().code(), rt::StatusCode::OutOfRange);
  EXPECT_NE(r.status().message().find("mstrMessage"), std::string::npos);
  text.mstrMessage.assign(65519 - 6, 'x');  // the largest body a frame carries
  EXPECT_TRUE(text.getByte().ok());
  text.mstrMessage.push_back('x');
  EXPECT_FALSE(text.getByte().ok());

  CS_PACK_PLAYER_SELL_CARD_RQ sell;
  sell.moCards->assign(256, 1);
  sell.miCardCount = 4;
  auto s = sell.getByte();
  ASSERT_FALSE(s.ok());
  EXPECT_NE(s.status().message().find("moCards holds 256 elements"), std::string::npos);
  EXPECT_EQ(sell.miCardCount, 4u);  // left alone when the list does not fit
  sell.moCards->resize(255);
  EXPECT_EQ(bytesOf(sell.getByte()).size(), 1u + 255 * 4);

  // A record nested in a request fails the whole request.
  CS_PACK_PLAYER_COMPLETE_TASK_RQ1 tasks;
  tasks.miNeedPropsList->assign(65536, std::make_shared<Stru_CL_TASK_NEED_PROPS>());
  EXPECT_FALSE(tasks.getByte().ok());
}

TEST_F(MessageCodec, LoginPasswordsNeverShowInThePlainView) {
  CS_PACK_USER_LOGIN_RQ login;
  login.mstrAccountName = "player";
  login.mstrPwd = "5f4dcc3b5aa765d61d8327deb882cf99";
  login.mstrOldPwd = "e10adc3949ba59abbe56e057f20f883e";
  rt::Value view = login.getObj();
  const rt::Object* o = view.asObject();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->get("mstrAccountName").toString(), "player");
  EXPECT_EQ(o->get("mstrPwd").toString(), "******");
  EXPECT_EQ(o->get("mstrOldPwd").toString(), "******");
  EXPECT_EQ(view.toString().find("5f4dcc"), std::string::npos);
  // The game-master command is a record of the protocol that no sender accepts.
  static_assert(!std::is_base_of_v<SocketRequest, CS_PACK_GM_CMD>);
  static_assert(std::is_base_of_v<ISocketAutoCreate, CS_PACK_GM_CMD>);
  EXPECT_EQ(CS_PACK_GM_CMD().bagID(), 105u);
}

TEST_F(MessageCodec, PlainViewsSetCountsAndReadObjectReplacesLists) {
  SC_PACK_PLAYER_OPEN_TASK_RS open;
  open.readByte(*bufferOf({0, 0, 0, 0, 2, 1, 0, 2, 0}));
  open.miOpenFailTaskList->pop_back();
  rt::Value view = open.getObj();
  EXPECT_EQ(open.miOpenFailTaskCount, 1u);
  EXPECT_EQ(view.asObject()->get("miOpenFailTaskCount").toUint32(), 1u);
  EXPECT_EQ(view.asObject()->keys(), (std::vector<std::string>{"miResult", "miOpenFailTaskCount", "miOpenFailTaskList"}));

  Stru_CARD_DISPLAY_INFO card;
  card.moEquipIDList->push_back(5);
  auto from = rt::Object::create();
  from->set("miCardID", 77u);
  from->set("moSkillCount", 2u);
  from->set("moSkillIDList", rt::Array::create({rt::Value(3u), rt::Value(4u), rt::Value(5u)}));
  auto base = rt::Object::create();
  base->set("miPotential", -3);
  from->set("moCardCambatBaseInfo", base);
  card.readObject(rt::Value(from));
  EXPECT_EQ(card.miCardID, 77u);
  EXPECT_TRUE(card.moEquipIDList->empty());  // no property: still a new, empty list
  EXPECT_EQ(*card.moSkillIDList, (std::vector<uint32_t>{3, 4}));
  EXPECT_EQ(card.moCardCambatBaseInfo->miPotential, -3);

  // Round trip: a record reads back what it wrote.
  auto bytes = bytesOf(card.getByte());
  Stru_CARD_DISPLAY_INFO back;
  back.readByte(*bufferOf(bytes));
  EXPECT_TRUE(back.decodedWhole());
  EXPECT_EQ(back.getObj().toString(), card.getObj().toString());
}

}  // namespace
}  // namespace game::net
