// AES-GCM against the published GCM test cases, and its refusal of anything changed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/crypto/Cipher.h"
#include "engine/crypto/Hex.h"

namespace rt {
namespace {

// An empty string gives an empty vector, which is how the cases pass no plaintext or no additional
// data.
std::vector<uint8_t> hex(std::string_view text) { return hexDecode(text).value(); }

TEST(AesGcm, PublishedTestCases) {
  struct Case {
    const char* name;
    const char* key;
    const char* nonce;
    const char* plain;
    const char* aad;
    const char* cipher;
    const char* tag;
  };
  // The three strings own the text that the case table points into through c_str(), so they must
  // outlive the table.
  const std::string k128 = "feffe9928665731c6d6a8f9467308308";
  // 60 bytes is three full 16-byte blocks and 12 more, so this case also covers a partial last
  // block.
  const std::string p60 =
      "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de6"
      "57ba637b39";
  const std::string c60 =
      "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e21d514b25466931c7d8f6a5aac84aa051ba30b396a0aac"
      "973d58e091";
  const Case cases[] = {
      {"128 empty", "00000000000000000000000000000000", "000000000000000000000000", "", "", "",
       "58e2fccefa7e3061367f1d57a4e7455a"},
      {"128 one block", "00000000000000000000000000000000", "000000000000000000000000",
       "00000000000000000000000000000000", "", "0388dace60b6a392f328c2b971b2fe78", "ab6e47d42cec13bdf53a67b21257bddf"},
      {"128 with aad", k128.c_str(), "cafebabefacedbaddecaf888", p60.c_str(), "feedfacedeadbeeffeedfacedeadbeefabaddad2",
       c60.c_str(), "5bc94fbc3221a5db94fae95ae7121a47"},
      {"256 empty", "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "",
       "", "", "530f8afbc74536b9a963b4f1c4cb738b"},
      {"256 one block", "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000",
       "00000000000000000000000000000000", "", "cea7403d4d606b6e074ec5d3baf39d18", "d0d1c8a799996bf0265b98b5d48ab919"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto sealed = aesGcmSeal(hex(c.plain), hex(c.key), hex(c.nonce), hex(c.aad));
    ASSERT_TRUE(sealed.ok()) << sealed.status().toString();
    // The sealed form is the ciphertext followed directly by the 16-byte tag, so 60 bytes of
    // plaintext become 76.
    EXPECT_EQ(hexEncode(*sealed), std::string(c.cipher) + c.tag);
    // Opening takes the joined form as it is, with the same key, nonce and additional data as
    // sealing.
    auto opened = aesGcmOpen(*sealed, hex(c.key), hex(c.nonce), hex(c.aad));
    ASSERT_TRUE(opened.ok()) << opened.status().toString();
    EXPECT_EQ(hexEncode(*opened), c.plain);
  }
}

TEST(AesGcm, RefusesChangedInputAndBadSizes) {
  const auto key = hex("000102030405060708090a0b0c0d0e0f");
  const auto nonce = hex("0a0b0c0d0e0f101112131415");
  const std::vector<uint8_t> plain = {'s', 'e', 'c', 'r', 'e', 't'};
  const std::vector<uint8_t> aad = {'a'};
  auto sealed = aesGcmSeal(plain, key, nonce, aad).value();

  // Six bytes of ciphertext plus the tag make 22, so the loop flips one bit in each byte of both
  // parts.
  for (size_t i = 0; i < sealed.size(); ++i) {
    auto changed = sealed;
    changed[i] ^= 0x01;
    EXPECT_EQ(aesGcmOpen(changed, key, nonce, aad).status().code(), StatusCode::DataLoss) << "byte " << i;
  }
  auto otherKey = key;
  otherKey[0] ^= 1;
  EXPECT_EQ(aesGcmOpen(sealed, otherKey, nonce, aad).status().code(), StatusCode::DataLoss);
  // The additional data is not stored in the sealed bytes but is covered by the tag, so leaving it
  // out fails just as a wrong key does.
  EXPECT_EQ(aesGcmOpen(sealed, key, nonce, {}).status().code(), StatusCode::DataLoss);
  // Fifteen bytes cannot even hold the tag. The length has to be checked before the tag size is
  // subtracted, or the unsigned result would wrap around.
  EXPECT_EQ(aesGcmOpen(std::vector<uint8_t>(15), key, nonce).status().code(), StatusCode::DataLoss);
  // A key or nonce of the wrong length is the caller's mistake and gives InvalidArgument, which
  // keeps it apart from the DataLoss of altered data.
  EXPECT_EQ(aesGcmSeal(plain, hex("0001"), nonce).status().code(), StatusCode::InvalidArgument);
  EXPECT_EQ(aesGcmSeal(plain, key, hex("0001")).status().code(), StatusCode::InvalidArgument);
}

}  // namespace
}  // namespace rt
