/*
 * Exercises zlib, raw deflate and LZMA through their own functions and through the common compress
 * and uncompress pair. Known streams and round trips pin down the format, while cut, damaged or
 * oversized input pins down the error. Broken data must give DataLoss, and output beyond the
 * caller's limit must give OutOfRange, so the two stay distinguishable. Under the address
 * sanitizer, allocation hooks also measure how much memory a hostile LZMA header can claim.
 */
#include "engine/codec/Compression.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZED 1
#endif
#endif
#ifdef ADDRESS_SANITIZED
// From the sanitizer's allocator interface (GCC ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*, size_t),
                                                         void (*on_free)(const volatile void*));
#endif

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
namespace {

std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<uint8_t> sampleData() {
  std::vector<uint8_t> data;
  // The shifted term changes every 32 steps, so the byte pattern drifts instead of simply
  // repeating. For i = 40, 280 ^ 1 is 281, which the cast cuts to 25.
  for (int i = 0; i < 20000; ++i) data.push_back(static_cast<uint8_t>((i * 7) ^ (i >> 5)));
  return data;
}

// "The quick brown fox jumps over the lazy dog. " three times, written by Python's lzma module in
// FORMAT_ALONE (with its end marker) and given the byte-array header with the known size 135.
const std::vector<uint8_t> kLzmaFox = {
    0x5d, 0x00, 0x00, 0x80, 0x00, 0x87, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2a, 0x1a, 0x08, 0xa2,
    0x03, 0x25, 0x66, 0xf1, 0x4b, 0x78, 0xc5, 0xa2, 0x05, 0xff, 0x2e, 0xe6, 0xd9, 0xd2, 0x20, 0x1a, 0xad, 0x34,
    0xf8, 0xe2, 0x1d, 0xe8, 0x41, 0x36, 0xfa, 0xdc, 0x06, 0x69, 0xbb, 0x3c, 0xe4, 0x10, 0x34, 0x27, 0x09, 0xeb,
    0xb3, 0x66, 0xe3, 0xed, 0x37, 0x5a, 0xe8, 0x1a, 0xe4, 0x77, 0xff, 0xff, 0xfa, 0xc0, 0xa0, 0x00};

std::vector<uint8_t> foxText() {
  std::string text;
  // Three times 45 characters gives the 135 bytes that the LZMA header states.
  for (int i = 0; i < 3; ++i) text += "The quick brown fox jumps over the lazy dog. ";
  return bytesOf(text);
}

TEST(Compression, DecodesKnownStreams) {
  auto zlib = zlibUncompress(std::vector<uint8_t>{0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c,
                                                  0x02, 0x15});
  ASSERT_TRUE(zlib.ok()) << zlib.status().toString();
  EXPECT_EQ(*zlib, bytesOf("hello"));

  // The same seven bytes as in the zlib stream above, without its two-byte header and four-byte
  // checksum.
  auto raw = inflateRaw(std::vector<uint8_t>{0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00});
  ASSERT_TRUE(raw.ok()) << raw.status().toString();
  EXPECT_EQ(*raw, bytesOf("hello"));

  auto lzma = lzmaUncompress(kLzmaFox);
  ASSERT_TRUE(lzma.ok()) << lzma.status().toString();
  EXPECT_EQ(*lzma, foxText());
}

TEST(Compression, LzmaAcceptsUnknownSizeWithEndMarker) {
  std::vector<uint8_t> unknown = kLzmaFox;
  // Bytes 5 to 12 hold the size, after one property byte and four dictionary bytes. All ones means
  // unknown, so the decoder has to stop at the end marker.
  for (size_t i = 5; i < 13; ++i) unknown[i] = 0xff;
  auto out = lzmaUncompress(unknown);
  ASSERT_TRUE(out.ok()) << out.status().toString();
  EXPECT_EQ(*out, foxText());
}

#ifdef ADDRESS_SANITIZED
// A global, because the hooks are plain function pointers and carry no context.
size_t largestAllocation = 0;
// Runs inside the allocator, so it must not allocate anything itself.
void noteAllocation(const volatile void*, size_t size) { largestAllocation = std::max(largestAllocation, size); }
void noteFree(const volatile void*) {}
#endif

TEST(Compression, LzmaDictionaryIsCappedWhateverTheHeaderSays) {
  std::vector<uint8_t> greedy = kLzmaFox;
  for (size_t i = 1; i < 13; ++i) greedy[i] = 0xff;  // a 4 GiB dictionary, unknown size
#ifdef ADDRESS_SANITIZED
  largestAllocation = 0;
  // The hooks are in place only around the decode, so allocations made by the test or by gtest do
  // not count.
  __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteFree);
#endif
  auto out = lzmaUncompress(greedy, 1 << 20);
#ifdef ADDRESS_SANITIZED
  __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
  // The output limit is 1 MiB, and no single allocation may exceed 2 MiB, far below the dictionary
  // size the header claims.
  EXPECT_LE(largestAllocation, size_t{2} << 20);
#endif
  ASSERT_TRUE(out.ok()) << out.status().toString();
  EXPECT_EQ(*out, foxText());
}

TEST(Compression, LzmaWritesByteArrayHeader) {
  auto packed = lzmaCompress(foxText());
  ASSERT_TRUE(packed.ok());
  ASSERT_GE(packed->size(), 13u);
  // The property byte packs as (pb * 5 + lp) * 9 + lc, here (2 * 5 + 0) * 9 + 3 = 93, or 0x5d.
  EXPECT_EQ((*packed)[0], 0x5d);  // lc=3 lp=0 pb=2
  // The size is eight bytes, least significant first, so 135 fits in the first of them.
  EXPECT_EQ(std::vector<uint8_t>(packed->begin() + 5, packed->begin() + 13),
            (std::vector<uint8_t>{135, 0, 0, 0, 0, 0, 0, 0}));
}

// Bytes no coder can shrink, then `zeros` zeros: decoded without a stated size, the first part foretells a
// size far below the whole, so the output grows past its first guess.
std::vector<uint8_t> noiseThenZeros(size_t noise, size_t zeros) {
  std::vector<uint8_t> data(noise + zeros, 0);
  // The fixed seed makes every run use the same bytes. It must not be zero, since shifts and xors
  // would then yield zeros forever.
  uint64_t seed = 88172645463325252ull;
  for (size_t i = 0; i < noise; ++i) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    data[i] = static_cast<uint8_t>(seed >> 24);
  }
  return data;
}

TEST(Compression, RoundTripsEveryAlgorithm) {
  // Covers empty input, a single byte, patterned data, one long run, pure noise, and noise
  // followed by ten times as many zeros, where the output must grow while decoding.
  const std::vector<std::vector<uint8_t>> inputs = {{}, {0x42}, sampleData(), std::vector<uint8_t>(300000, 0),
                                                    noiseThenZeros(700000, 0), noiseThenZeros(300000, 3000000)};
  for (auto algorithm : {CompressionAlgorithm::Zlib, CompressionAlgorithm::Deflate, CompressionAlgorithm::Lzma}) {
    for (const auto& input : inputs) {
      SCOPED_TRACE(std::string(compressionAlgorithmName(algorithm)) + " of " + std::to_string(input.size()));
      auto packed = compress(algorithm, input);
      ASSERT_TRUE(packed.ok()) << packed.status().toString();
      auto unpacked = uncompress(algorithm, *packed);
      ASSERT_TRUE(unpacked.ok()) << unpacked.status().toString();
      EXPECT_EQ(*unpacked, input);
    }
  }
}

TEST(Compression, EveryTruncationIsDataLoss) {
  for (auto algorithm : {CompressionAlgorithm::Zlib, CompressionAlgorithm::Deflate, CompressionAlgorithm::Lzma}) {
    SCOPED_TRACE(compressionAlgorithmName(algorithm));
    auto data = sampleData();
    // Every prefix is decoded from its start, so the work grows with the square of the packed
    // size; 4000 bytes keep that short.
    data.resize(4000);
    auto packed = compress(algorithm, data);
    ASSERT_TRUE(packed.ok());
    // Starts with the empty prefix and stops one byte short of the whole stream, which would
    // decode.
    for (size_t length = 0; length < packed->size(); ++length) {
      auto out = uncompress(algorithm, std::span<const uint8_t>(packed->data(), length));
      ASSERT_FALSE(out.ok()) << "prefix of " << length << " of " << packed->size() << " bytes decoded";
      EXPECT_EQ(out.status().code(), StatusCode::DataLoss) << out.status().toString();
    }
  }
}

TEST(Compression, TruncatedLzmaSampleIsDataLoss) {
  // Cutting into the end marker too: the sample's data is complete before it, the stream is not.
  for (size_t length = 0; length < kLzmaFox.size(); ++length) {
    auto out = lzmaUncompress(std::span<const uint8_t>(kLzmaFox.data(), length));
    ASSERT_FALSE(out.ok()) << "prefix of " << length << " bytes decoded";
    EXPECT_EQ(out.status().code(), StatusCode::DataLoss);
  }
}

TEST(Compression, DamagedInputIsDataLoss) {
  struct Case {
    const char* name;
    CompressionAlgorithm algorithm;
    std::vector<uint8_t> bytes;
  };
  auto zlibFlipped = zlibCompress(sampleData()).value();
  // The compressed body stays intact, so only the comparison of checksums can detect this damage.
  zlibFlipped[zlibFlipped.size() - 2] ^= 0x01;  // inside the Adler-32
  auto lzmaBadProperties = kLzmaFox;
  // The largest valid property byte is (4 * 5 + 4) * 9 + 8 = 224, and 0xff is 255.
  lzmaBadProperties[0] = 0xff;  // lc/lp/pb out of range
  const Case cases[] = {
      {"zlib header", CompressionAlgorithm::Zlib, {0x12, 0x34, 0x56, 0x78}},
      {"zlib checksum", CompressionAlgorithm::Zlib, zlibFlipped},
      {"deflate reserved block type", CompressionAlgorithm::Deflate, {0x07, 0x00}},
      {"lzma properties", CompressionAlgorithm::Lzma, lzmaBadProperties},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto out = uncompress(c.algorithm, c.bytes);
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.status().code(), StatusCode::DataLoss) << out.status().toString();
  }
}

TEST(Compression, OutputBeyondLimitIsRefused) {
  const std::vector<uint8_t> zeros(1 << 20, 0);
  for (auto algorithm : {CompressionAlgorithm::Zlib, CompressionAlgorithm::Deflate, CompressionAlgorithm::Lzma}) {
    SCOPED_TRACE(compressionAlgorithmName(algorithm));
    auto bomb = compress(algorithm, zeros);
    ASSERT_TRUE(bomb.ok());
    // The limit is inclusive: one byte less than the output is refused, and exactly its size is
    // accepted.
    auto refused = uncompress(algorithm, *bomb, zeros.size() - 1);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.status().code(), StatusCode::OutOfRange) << refused.status().toString();
    auto exact = uncompress(algorithm, *bomb, zeros.size());
    ASSERT_TRUE(exact.ok()) << exact.status().toString();
    EXPECT_EQ(exact->size(), zeros.size());
  }
}

// A stated size only sizes the buffer: wrong in either direction, or absurdly large, it changes nothing
// about the result or the limit.
TEST(Compression, StatedSizeIsOnlyAHint) {
  std::vector<uint8_t> text;
  // Yields letters from 'a' to 'i', with the offset shifting every 700 bytes; i = 1406 gives 'a' +
  // 6 + 2, which is 'i'.
  for (int i = 0; i < 20000; ++i) text.push_back(static_cast<uint8_t>('a' + i % 7 + (i / 700) % 3));
  for (auto algorithm : {CompressionAlgorithm::Zlib, CompressionAlgorithm::Deflate}) {
    SCOPED_TRACE(compressionAlgorithmName(algorithm));
    auto packed = compress(algorithm, text);
    ASSERT_TRUE(packed.ok());
    // The last hint is 1 TiB, so a decoder that reserved the stated size unchecked would fail
    // here.
    for (size_t stated : {size_t{0}, size_t{1}, text.size() - 1, text.size(), text.size() + 1, size_t{1} << 40}) {
      SCOPED_TRACE(stated);
      auto out = uncompress(algorithm, *packed, kDefaultMaxDecodedSize, stated);
      ASSERT_TRUE(out.ok()) << out.status().toString();
      EXPECT_EQ(*out, text);
    }
    // The hint is correct this time but lies one byte above the limit, and the limit wins.
    auto refused = uncompress(algorithm, *packed, text.size() - 1, text.size());
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.status().code(), StatusCode::OutOfRange);
  }
}

TEST(Compression, LzmaDeclaredOrUnknownSizeIsCapped) {
  // A tiny input declaring 4 GiB fails before anything is allocated.
  std::vector<uint8_t> claim = kLzmaFox;
  for (size_t i = 5; i < 13; ++i) claim[i] = 0;
  // The size is little-endian, so a 1 in its fifth byte stands for 2^32. The loop above first
  // clears the 135 stored there.
  claim[5 + 4] = 0x01;
  auto out = lzmaUncompress(claim);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.status().code(), StatusCode::OutOfRange);

  // Without a declared size the limit applies while decoding.
  std::vector<uint8_t> unknownSize = kLzmaFox;
  for (size_t i = 5; i < 13; ++i) unknownSize[i] = 0xff;
  // The text is 135 bytes long, so decoding passes the limit of 100 before the end marker is
  // reached.
  auto capped = lzmaUncompress(unknownSize, 100);
  ASSERT_FALSE(capped.ok());
  EXPECT_EQ(capped.status().code(), StatusCode::OutOfRange);
}

TEST(Compression, AlgorithmNames) {
  for (auto algorithm : {CompressionAlgorithm::Zlib, CompressionAlgorithm::Deflate, CompressionAlgorithm::Lzma})
    EXPECT_EQ(compressionAlgorithmFromName(compressionAlgorithmName(algorithm)), algorithm);
  // Names are matched with regard to case.
  EXPECT_FALSE(compressionAlgorithmFromName("ZLIB").has_value());
}

}  // namespace
}  // namespace rt
