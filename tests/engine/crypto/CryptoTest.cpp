#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Crc32.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/Md5.h"

namespace rt {
namespace {

std::vector<uint8_t> hex(std::string_view text) { return hexDecode(text).value(); }
std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Md5, Rfc1321Vectors) {
  struct Case {
    const char* text;
    const char* digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(md5Hex(std::string_view(c.text)), c.digest);
    auto raw = md5(std::string_view(c.text));
    EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.end()), hex(c.digest));
  }
  // A text is digested as its UTF-8 bytes.
  EXPECT_EQ(md5Hex(std::string_view("\xe5\x9c\xba")), md5Hex(std::vector<uint8_t>{0xe5, 0x9c, 0xba}));
}

TEST(Crc32, CheckValueAndChaining) {
  EXPECT_EQ(crc32(std::string_view("123456789")), 0xcbf43926u);
  EXPECT_EQ(crc32(std::string_view("")), 0u);
  EXPECT_EQ(crc32(std::string_view("56789"), crc32(std::string_view("1234"))), 0xcbf43926u);
}

TEST(Hex, EncodesLowerCaseAndDecodesEitherCase) {
  EXPECT_EQ(hexEncode(std::vector<uint8_t>{0x00, 0x1f, 0xab, 0xff}), "001fabff");
  EXPECT_EQ(hexDecode("001FabfF").value(), (std::vector<uint8_t>{0x00, 0x1f, 0xab, 0xff}));
  EXPECT_TRUE(hexDecode("").value().empty());
  for (const char* bad : {"abc", "0g", "0x12", " 12", "12 "}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(hexDecode(bad).status().code(), StatusCode::InvalidArgument);
  }
}

TEST(Base64, Rfc4648Vectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"f", "Zg=="},       {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    SCOPED_TRACE(encoded);
    EXPECT_EQ(base64Encode(std::string_view(plain)), encoded);
    auto decoded = base64Decode(encoded);
    ASSERT_TRUE(decoded.ok()) << decoded.status().toString();
    EXPECT_EQ(*decoded, bytesOf(plain));
  }
  EXPECT_EQ(base64Encode(std::vector<uint8_t>{0xfb, 0xff}), "+/8=");
}

TEST(Base64, StrictDecodeRejectsMalformedText) {
  const char* bad[] = {
      "Zg",        // missing padding
      "Zg=",       // short group
      "Zm9v\n",    // white space
      "Zm 9v",     // white space inside
      "Z===",      // too much padding
      "====",      // padding only
      "Zg==Zm9v",  // padding before the end
      "Zm9v!A==",  // outside the alphabet
      "Zh==",      // stray bits before the padding
      "Zm9=",      // stray bits before one pad
      "Zm-_",      // the URL alphabet
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    auto out = base64Decode(text);
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.status().code(), StatusCode::InvalidArgument);
  }
}

TEST(Aes, Fips197Vectors) {
  const auto plain = hex("00112233445566778899aabbccddeeff");
  struct Case {
    const char* key;
    const char* cipher;
  };
  const Case cases[] = {
      {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
  };
  const CipherSettings raw{.mode = CipherMode::Ecb, .padding = CipherPadding::None};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    auto encrypted = aesEncrypt(plain, hex(c.key), raw);
    ASSERT_TRUE(encrypted.ok()) << encrypted.status().toString();
    EXPECT_EQ(*encrypted, hex(c.cipher));
    EXPECT_EQ(aesDecrypt(*encrypted, hex(c.key), raw).value(), plain);
  }
}

TEST(Aes, CbcVectorAndPkcs7Padding) {
  // NIST SP 800-38A, F.2.1 CBC-AES128, first two blocks.
  const auto key = hex("2b7e151628aed2a6abf7158809cf4f3c");
  const auto iv = hex("000102030405060708090a0b0c0d0e0f");
  const auto plain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  const CipherSettings cbc{.mode = CipherMode::Cbc, .padding = CipherPadding::None, .iv = iv};
  EXPECT_EQ(aesEncrypt(plain, key, cbc).value(),
            hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"));

  // Padding adds 1 to 16 bytes and comes off again; a whole block of padding follows block-sized input.
  const CipherSettings padded{.mode = CipherMode::Cbc, .padding = CipherPadding::Pkcs7, .iv = iv};
  for (size_t length : {0u, 1u, 15u, 16u, 17u, 32u}) {
    SCOPED_TRACE(length);
    std::vector<uint8_t> data(plain.begin(), plain.begin() + std::min<size_t>(length, plain.size()));
    data.resize(length, 0x5a);
    auto encrypted = aesEncrypt(data, key, padded).value();
    EXPECT_EQ(encrypted.size(), (length / 16 + 1) * 16);
    EXPECT_EQ(aesDecrypt(encrypted, key, padded).value(), data);
  }
  // The first block of padded block-sized input equals the unpadded ciphertext.
  auto block = std::vector<uint8_t>(plain.begin(), plain.begin() + 16);
  auto paddedBlock = aesEncrypt(block, key, padded).value();
  EXPECT_EQ(std::vector<uint8_t>(paddedBlock.begin(), paddedBlock.begin() + 16),
            hex("7649abac8119b246cee98e9b12e9197d"));
}

TEST(Des, KnownAnswerAndModes) {
  const auto key = hex("133457799bbcdff1");
  const CipherSettings raw{.mode = CipherMode::Ecb, .padding = CipherPadding::None};
  EXPECT_EQ(desEncrypt(hex("0123456789abcdef"), key, raw).value(), hex("85e813540f0ab405"));
  EXPECT_EQ(desDecrypt(hex("85e813540f0ab405"), key, raw).value(), hex("0123456789abcdef"));

  // ECB with PKCS#7: 8 bytes of input give one block of data and one of padding, each enciphered alone.
  auto padded = desEncrypt(hex("0123456789abcdef"), key).value();
  ASSERT_EQ(padded.size(), 16u);
  EXPECT_EQ(std::vector<uint8_t>(padded.begin(), padded.begin() + 8), hex("85e813540f0ab405"));
  EXPECT_EQ(std::vector<uint8_t>(padded.begin() + 8, padded.end()),
            desEncrypt(hex("0808080808080808"), key, raw).value());

  const auto iv = hex("0011223344556677");
  const CipherSettings cbc{.mode = CipherMode::Cbc, .iv = iv};
  auto text = bytesOf("a DES message longer than one block");
  auto chained = desEncrypt(text, key, cbc).value();
  EXPECT_EQ(desDecrypt(chained, key, cbc).value(), text);
  EXPECT_NE(chained, desEncrypt(text, key).value());
}

TEST(Cipher, RejectsBadSizesAndPadding) {
  const auto aesKey = hex("000102030405060708090a0b0c0d0e0f");
  const auto desKey = hex("133457799bbcdff1");
  const auto block16 = std::vector<uint8_t>(16, 0x11);
  // A block whose last byte, once deciphered, is 0x00: not valid PKCS#7.
  const auto zeroPad = aesEncrypt(std::vector<uint8_t>(16, 0), aesKey, {.padding = CipherPadding::None}).value();
  // Last byte 0x02 but the one before is not.
  std::vector<uint8_t> mixed(16, 0x07);
  mixed[15] = 0x02;
  const auto mixedPad = aesEncrypt(mixed, aesKey, {.padding = CipherPadding::None}).value();
  const auto iv8 = std::vector<uint8_t>(8, 0);

  struct Case {
    const char* name;
    Result<std::vector<uint8_t>> result;
    StatusCode want;
  };
  const Case cases[] = {
      {"aes key of 15", aesEncrypt(block16, std::vector<uint8_t>(15, 1)), StatusCode::InvalidArgument},
      {"aes key of 0", aesDecrypt(block16, {}), StatusCode::InvalidArgument},
      {"des key of 16", desEncrypt(block16, aesKey), StatusCode::InvalidArgument},
      {"aes cbc without iv", aesEncrypt(block16, aesKey, {.mode = CipherMode::Cbc}), StatusCode::InvalidArgument},
      {"aes cbc iv of 8", aesEncrypt(block16, aesKey, {.mode = CipherMode::Cbc, .iv = iv8}),
       StatusCode::InvalidArgument},
      {"unpadded partial block", aesEncrypt(std::vector<uint8_t>(15, 0), aesKey, {.padding = CipherPadding::None}),
       StatusCode::InvalidArgument},
      {"ciphertext partial block", aesDecrypt(std::vector<uint8_t>(20, 0), aesKey), StatusCode::InvalidArgument},
      {"des ciphertext partial block", desDecrypt(std::vector<uint8_t>(12, 0), desKey), StatusCode::InvalidArgument},
      {"empty padded ciphertext", aesDecrypt({}, aesKey), StatusCode::DataLoss},
      {"zero padding byte", aesDecrypt(zeroPad, aesKey), StatusCode::DataLoss},
      {"inconsistent padding", aesDecrypt(mixedPad, aesKey), StatusCode::DataLoss},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.result.ok());
    EXPECT_EQ(c.result.status().code(), c.want) << c.result.status().toString();
  }
}

}  // namespace
}  // namespace rt
