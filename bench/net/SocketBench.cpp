// Loopback throughput of rt::Socket polled by the frame loop, and the cost of typed reads.

#include <benchmark/benchmark.h>

#include "engine/app/FrameLoop.h"
#include "engine/net/Socket.h"
#include "tests/engine/net/Loopback.h"

namespace {

struct Connected {
  Connected() : loop(std::make_shared<rt::RealClock>()), socket(loop) {
    socket.connect("127.0.0.1", listener.port());
    rt::testing::pumpUntil(loop, [&] { return socket.connected(); });
    peer = std::make_unique<rt::testing::LoopbackPeer>(listener, loop);
  }
  rt::FrameLoop loop;
  rt::testing::LoopbackListener listener;
  rt::Socket socket;
  std::unique_ptr<rt::testing::LoopbackPeer> peer;
};

// Bytes from the peer to the socket, read out with readBytes as they arrive.
void BM_SocketReceive(benchmark::State& state) {
  Connected c;
  const std::string payload(static_cast<size_t>(state.range(0)), 'x');
  for (auto _ : state) {
    c.peer->send(payload);
    size_t got = 0;
    rt::testing::pumpUntil(c.loop, [&] {
      rt::ByteArray sink;
      if (c.socket.bytesAvailable() > 0) {
        got += c.socket.bytesAvailable();
        c.socket.readBytes(sink);
      }
      return got >= payload.size();
    });
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SocketReceive)->Arg(64 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond);

// Bytes written and flushed by the socket, received by the peer.
void BM_SocketSend(benchmark::State& state) {
  Connected c;
  const std::vector<uint8_t> payload(static_cast<size_t>(state.range(0)), 'y');
  for (auto _ : state) {
    c.socket.writeBytes(payload);
    c.socket.flush();
    benchmark::DoNotOptimize(c.peer->receive(payload.size()));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SocketSend)->Arg(64 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond);

// One 16-byte message header read field by field (u16 u16 u16 u32 u16 u32, little-endian).
void BM_SocketHeaderReads(benchmark::State& state) {
  Connected c;
  c.socket.setEndian(rt::Endian::Little);
  const std::string block(16 * 4096, '\1');
  for (auto _ : state) {
    state.PauseTiming();
    c.peer->send(block);
    rt::testing::pumpUntil(c.loop, [&] { return c.socket.bytesAvailable() == block.size(); });
    state.ResumeTiming();
    uint64_t sum = 0;
    while (c.socket.bytesAvailable() >= 16) {
      sum += c.socket.readUnsignedShort() + c.socket.readUnsignedShort() + c.socket.readUnsignedShort();
      sum += c.socket.readUnsignedInt() + c.socket.readUnsignedShort() + c.socket.readUnsignedInt();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_SocketHeaderReads)->Unit(benchmark::kMicrosecond);

}  // namespace
