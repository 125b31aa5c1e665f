// Where a request goes: the main server's messages to the main server, the rest to the zone once one is
// known, and the main server's two addresses taking turns after an IO error.

#include <gtest/gtest.h>

#include "engine/value/Object.h"
#include "game/control/SocketRoute.h"

namespace game::control {
namespace {

TEST(SocketRoute, MainServerMessagesGoThereOthersToAKnownZone) {
  auto tree = rt::Object::create();
  model::SystemModel sys{tree, "allSys", ""};
  sys.setServerIp("main");
  sys.setServerPort(1);
  EXPECT_EQ(addressFor(sys, 99), (ServerAddress{"main", 1})) << "no zone yet";
  sys.setPartIp("zone");
  sys.setPartPort(2);
  for (uint32_t id : {1u, 71u, 95u, 120u, 122u, 230u}) EXPECT_EQ(addressFor(sys, id), (ServerAddress{"main", 1})) << id;
  EXPECT_EQ(addressFor(sys, 99), (ServerAddress{"zone", 2}));
  EXPECT_FALSE(ServerAddress{}.usable());
  EXPECT_FALSE((ServerAddress{"main", 0}).usable());
}

TEST(SocketRoute, TheMainServersAddressesTakeTurnsOnlyForItsMessagesWhileAZoneIsKnown) {
  auto tree = rt::Object::create();
  model::SystemModel sys{tree, "allSys", ""};
  sys.setServerIp("a");
  sys.setServerPort(1);
  sys.setServerIp2("b");
  sys.setServerPort2(2);
  const ServerAddress first{"a", 1}, second{"b", 2};
  EXPECT_FALSE(otherMainAddress(sys, 1, first)) << "no zone known";
  sys.setPartIp("zone");
  sys.setPartPort(3);
  EXPECT_EQ(otherMainAddress(sys, 1, first), second);
  EXPECT_EQ(otherMainAddress(sys, 1, second), first);
  EXPECT_FALSE(otherMainAddress(sys, 99, first)) << "a zone message";
  EXPECT_FALSE(otherMainAddress(sys, 1, (ServerAddress{"zone", 3})));
}

}  // namespace
}  // namespace game::control
