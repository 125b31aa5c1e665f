// A large decode's rows and long texts are cut from slabs: they must outlive the input and the table, pin
// about their own size when kept, go on another thread once the decoding one is done, and give every slab
// back once the last of them goes.
#include "engine/value/Slabs.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/value/Amf3.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"

namespace rt {
namespace {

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

TEST(Slabs, RowsKeptFromALargeTableOutliveItAndPinAboutTheirOwnSize) {
  onItsOwnThread([] {
    const size_t before = internal::slabBytesHeld();
    Value kept, wide;
    {
      std::vector<uint8_t> bytes = largeTable(3000, 1234);
      ASSERT_GT(bytes.size(), size_t{64} << 10);
      auto table = amf3Decode(bytes);
      ASSERT_TRUE(table.ok()) << table.status().toString();
      EXPECT_GT(internal::slabBytesHeld(), before + (size_t{64} << 10));  // cut from slabs, not the heap
      kept = table->asArray()->items()[2999];
      wide = table->asArray()->items()[1234];
      bytes.assign(bytes.size(), 0xFF);  // nothing views the input
    }
    expectRow(kept, 2999);
    expectRow(wide, 1234);
    EXPECT_EQ(wide.asObject()->get("m199").toString(), "199");
    // A row of some 200 bytes holds a slab of about that; the wide one outgrew its room into slabs of its
    // own, not into its neighbours'.
    const size_t pinned = internal::slabBytesHeld() - before;
    EXPECT_LE(pinned, size_t{16} << 10);
    wide = Value();
    EXPECT_LE(internal::slabBytesHeld() - before, size_t{1} << 10);
    kept = Value();
    EXPECT_EQ(internal::slabBytesHeld(), before);  // none kept for the next read: the heap's top may go
  });
}

TEST(Slabs, RowsDecodedOnAThreadThatEndedGoOnAnother) {
  const std::vector<uint8_t> bytes = largeTable(3000);
  const size_t before = internal::slabBytesHeld();
  Value table;
  std::thread([&] { table = *amf3Decode(bytes); }).join();
  const auto& rows = table.asArray()->items();
  ASSERT_EQ(rows.size(), 3000u);
  expectRow(rows[0], 0);
  expectRow(rows[2999], 2999);
  table = Value();
  EXPECT_EQ(internal::slabBytesHeld(), before);
}

TEST(Slabs, SmallInputsAndObjectsMadeOutsideADecodeTakeTheHeap) {
  onItsOwnThread([] {
    const size_t before = internal::slabBytesHeld();
    auto small = amf3Decode(largeTable(20));
    ASSERT_TRUE(small.ok());
    auto made = Object::create({{"story", "a text longer than sixteen bytes"}});
    EXPECT_EQ(internal::slabBytesHeld(), before);
    internal::SlabScope scope;
    auto cut = Object::create({{"story", "a text longer than sixteen bytes"}});
    EXPECT_EQ(cut->get("story").toString(), "a text longer than sixteen bytes");
    EXPECT_GT(internal::slabBytesHeld(), before);
  });
}

}  // namespace
}  // namespace rt
