// A large decode's rows and long texts are cut from slabs: they must outlive the input and the table, pin
// about their own size when kept, go on another thread once the decoding one is done, and give every slab
// back once the last of them goes. What they hold is read from the allocator's own count.
#include "engine/value/Slabs.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/value/Amf3.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "tests/support/HeapBytes.h"

namespace rt {
namespace {

using testing::heapBytesInUse;

// Some 150 KiB: rows of a few scalars, a long text each (past the in-place limit) and a nested record.
std::vector<uint8_t> largeTable(int rows, int wideRowAt = -1) {
  auto table = Array::create();
  for (int i = 0; i < rows; ++i) {
    auto row = Object::create();
    row->set("id", i);
    row->set("rate", i / 8.0);
    row->set("story", "the story of card number " + std::to_string(i));
    row->set("extra", Object::create({{"slot", i % 5}}));
    if (i == wideRowAt)  // outgrows the room it was cut with
      for (int m = 0; m < 200; ++m) row->set("m" + std::to_string(m), m);
    table->push(row);
  }
  return amf3Encode(table);
}

void expectRow(const Value& row, int i) {
  ASSERT_NE(row.asObject(), nullptr);
  EXPECT_EQ(row.asObject()->get("id").toString(), std::to_string(i));
  EXPECT_EQ(row.asObject()->get("story").toString(), "the story of card number " + std::to_string(i));
  EXPECT_EQ(row.asObject()->get("extra").asObject()->get("slot").toString(), std::to_string(i % 5));
}

// Runs `body` on a thread of its own: no slab from an earlier read on this thread counts in what it sees.
template <typename Body>
void onItsOwnThread(Body body) {
  std::thread(body).join();
}

// What a row holds when made anew from its own bytes: a small input, every block from the heap.
size_t ownBytes(const Value& row) {
  const auto bytes = amf3Encode(row);
  const size_t before = heapBytesInUse();
  Value copy = *amf3Decode(bytes);
  return heapBytesInUse() - before;
}

TEST(Slabs, RowsKeptFromALargeTableOutliveItAndPinAboutTheirOwnSize) {
  onItsOwnThread([] {
    (void)amf3Decode(largeTable(1500));  // what a thread's first slabbed decode sets up once stays out of the figures
    const size_t before = heapBytesInUse();
    Value kept, wide;
    {
      std::vector<uint8_t> bytes = largeTable(3000, 1234);
      ASSERT_GT(bytes.size(), size_t{64} << 10);
      auto table = amf3Decode(bytes);
      ASSERT_TRUE(table.ok()) << table.status().toString();
      kept = table->asArray()->items()[2999];
      wide = table->asArray()->items()[1234];
      bytes.assign(bytes.size(), 0xFF);  // nothing views the input
    }
    expectRow(kept, 2999);
    expectRow(wide, 1234);
    EXPECT_EQ(wide.asObject()->get("m199").toString(), "199");
    // Within twice what each holds made alone: the wide one outgrew its room into slabs of its own, not
    // its neighbours', and the row after it does not keep its names.
    const size_t keptOwn = ownBytes(kept), wideOwn = ownBytes(wide);
    EXPECT_LE(heapBytesInUse() - before, 2 * (keptOwn + wideOwn));
    wide = Value();
    EXPECT_LE(heapBytesInUse() - before, 2 * keptOwn);
    kept = Value();
    EXPECT_EQ(heapBytesInUse(), before);  // none kept for the next read: the heap's top may go
  });
}

TEST(Slabs, RowsDecodedOnAThreadThatEndedGoOnAnother) {
  const std::vector<uint8_t> bytes = largeTable(3000);
  std::thread([&] { (void)amf3Decode(bytes); }).join();  // what a first decode on a thread sets up once
  const size_t before = heapBytesInUse();
  Value table;
  std::thread([&] { table = *amf3Decode(bytes); }).join();
  const auto& rows = table.asArray()->items();
  ASSERT_EQ(rows.size(), 3000u);
  expectRow(rows[0], 0);
  expectRow(rows[2999], 2999);
  table = Value();
  EXPECT_EQ(heapBytesInUse(), before);
}

TEST(Slabs, SmallInputsAndObjectsMadeOutsideADecodeTakeTheHeap) {
  onItsOwnThread([] {
    // A row kept from a small reply, or an object made by the program, holds its own blocks, well below
    // the smallest slab a decode starts its rows with (4 KiB).
    const size_t before = heapBytesInUse();
    Value kept = amf3Decode(largeTable(20))->asArray()->items()[7];
    auto made = Object::create({{"story", "a text longer than sixteen bytes"}});
    expectRow(kept, 7);
    EXPECT_LT(heapBytesInUse() - before, size_t{2} << 10);
    // Inside a scope even a small object is cut from a slab of its own.
    const size_t beforeCut = heapBytesInUse();
    internal::SlabScope scope;
    auto cut = Object::create({{"story", "a text longer than sixteen bytes"}});
    EXPECT_EQ(cut->get("story").toString(), "a text longer than sixteen bytes");
    EXPECT_GE(heapBytesInUse() - beforeCut, size_t{4} << 10);
  });
}

}  // namespace
}  // namespace rt
