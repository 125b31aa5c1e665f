// Decoding a 40-byte reply and encoding a small request, per message.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Status.h"
#include "frame/g.h"
#include "game/net/card.h"
#include "game/net/login.h"
#include "lib/data/CustomByteArray.h"

namespace {

// SC_PACK_GET_ZONE_ENTRY_ADDRESS_RS with a 28-byte tips text: 4 + 4 + 2 + 2 + 28 = 40 bytes.
std::vector<uint8_t> replyBody() {
  // The last two bytes are the text's length, low byte first, so the 28 must change together with
  // the loop's count below.
  std::vector<uint8_t> b = {0, 0, 0, 0, 1, 0, 0, 127, 0x39, 0x30, 28, 0};
  for (int k = 0; k < 28; ++k) b.push_back(static_cast<uint8_t>('0' + k % 10));
  return b;
}

void BM_Decode40ByteReply(benchmark::State& state) {
  frame::g::resetForTesting();
  auto buffer = lib::CustomByteArray::create();
  auto body = replyBody();
  buffer->writeBytes(std::span<const uint8_t>(body));
  for (auto _ : state) {
    // Decoding moves the position forward, so without this rewind the second iteration would begin
    // past the 40 bytes just read.
    buffer->setPosition(0);
    game::net::SC_PACK_GET_ZONE_ENTRY_ADDRESS_RS rs;
    rs.readByte(*buffer);
    benchmark::DoNotOptimize(rs.miEntryPort);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Decode40ByteReply)->Iterations(1000000);

void BM_EncodeSmallRequest(benchmark::State& state) {
  // The request is filled once, outside the loop, so the timed part is only the encoding by
  // getByte and the look at its length.
  game::net::CS_PACK_GET_ZONE_ENTRY_ADDRESS_RQ rq;
  rq.miAccountID = 123456;
  rq.miZoneID = 12;
  rq.mstrVersion = "1.2.36";
  for (auto _ : state) {
    auto body = rq.getByte();
    benchmark::DoNotOptimize(body.value()->length());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeSmallRequest)->Iterations(1000000);

}  // namespace
