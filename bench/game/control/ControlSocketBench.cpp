// Small requests through the connection, answered by the scripted server on loopback in the same thread:
// the client's CPU per request (the server's share measured apart and taken out) and requests per second.
// With logging on (start-up, before the role data arrives), on without the log's memory records, and off
// (the rest of the run).

#include <benchmark/benchmark.h>

#include <time.h>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/media/NullAudioDevice.h"
#include "engine/services/Services.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "game/control/ControlSocket.h"
#include "game/net/task.h"
#include "tests/support/GameServer.h"

namespace {

double threadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void BM_ControlSocketSmallRequests(benchmark::State& state) {
  rt::FrameLoop loop(std::make_shared<rt::ManualClock>());
  // The connection reaches the loop and the log through the framework's services.
  rt::Services services(loop, [] { return std::make_unique<rt::NullAudioDevice>(44100); });
  frame::g::resetForTesting();
  frame::g::attach(&services);
  frame::g::log().isTrace = false;
  frame::g::log().isLog = state.range(0) != 0;
  frame::g::log().isAddLogMemory = state.range(0) == 1;
  game::net::testing::GameServer server;
  const uint16_t port = server.listen();
  // A reply 100 with a 13-byte body, the size of the top-up poll's answer.
  const auto reply = server.frameOf(100, std::vector<uint8_t>(13, 0));
  server.onRaw(99, [&reply](const auto&) { return reply; });
  auto allInfo = rt::Object::create();
  auto allSys = rt::Object::create();
  model::InfoModel info(allInfo, "allInfo", "");
  model::SystemModel sys(allSys, "allSys", "");
  sys.setServerIp("127.0.0.1");
  sys.setServerPort(port);
  auto socket = game::control::ControlSocket::create(loop, info, sys);
  auto request = std::make_shared<game::net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ>();

  int64_t answered = 0;
  double serverUs = 0;
  auto pump = [&] {
    loop.runFrame();
    const double t0 = threadCpuUs();
    server.pump(0);
    serverUs += threadCpuUs() - t0;
  };
  // One record, kept open, pushed again for each request; the connection stands before measuring.
  game::control::SocketPacket record(request);
  record.onReply = [&](uint32_t, auto) { ++answered; };
  record.flags.closeWhenDone = false;
  socket->push(record);
  while (answered == 0) pump();

  const double cpu0 = threadCpuUs();
  serverUs = 0;
  int64_t requests = 0;
  for (auto _ : state) {
    const int64_t want = answered + 1;
    socket->push(record);
    while (answered < want) pump();
    ++requests;
  }
  const double clientUs = threadCpuUs() - cpu0 - serverUs;
  state.counters["client_us_per_request"] = clientUs / static_cast<double>(requests);
  state.counters["server_us_per_request"] = serverUs / static_cast<double>(requests);
  state.counters["requests_per_second"] = benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kIsRate);
  socket->destroy();
  socket.reset();
  frame::g::resetForTesting();
  frame::g::attach(nullptr);
}
BENCHMARK(BM_ControlSocketSmallRequests)->Arg(1)->Arg(2)->Arg(0)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
