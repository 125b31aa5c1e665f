/*
 * Encrypts and decrypts byte buffers with AES or DES in block modes, and with AES-GCM, on top of
 * nettle. The block ciphers meet in one routine driven by a nettle cipher descriptor, which checks
 * sizes, pads, runs the mode and strips the padding again. GCM takes a separate path, where the
 * key length picks a typed context and a tag is appended on sealing and checked on opening.
 * Contexts are built afresh for each call, so calls share no mutable state.
 */
#include "engine/crypto/Cipher.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/gcm.h>
#include <nettle/memops.h>
#include <nettle/nettle-meta.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace rt {
namespace {

// DES wrapped in nettle's cipher descriptor, so one mode routine serves both ciphers.
void desSetKey(void* ctx, const uint8_t* key) {
  // The result only flags weak keys; the schedule is set up either way.
  (void)des_set_key(static_cast<des_ctx*>(ctx), key);
}
// The descriptor's function pointers take an untyped context, so these adapters restore the type.
// `length` must be a multiple of the DES block, which run() checks beforehand.
void desEncryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void desDecryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
// The fields are positional. The same key setup stands in both the encrypt and decrypt places
// because DES uses one schedule for both directions and decryption walks it backwards.
const nettle_cipher kDes = {
    "des", sizeof(des_ctx), DES_BLOCK_SIZE, DES_KEY_SIZE, desSetKey, desSetKey, desEncryptBlocks, desDecryptBlocks,
};

enum class Direction { Encrypt, Decrypt };

Result<std::vector<uint8_t>> run(const nettle_cipher& cipher, Direction direction, std::span<const uint8_t> data,
                                 std::span<const uint8_t> key, const CipherSettings& settings) {
  const size_t block = cipher.block_size;
  // The key setup functions receive a bare pointer and read key_size bytes from it, so the length
  // has to be settled here.
  if (key.size() != cipher.key_size)
    return invalidArgument("{} key of {} bytes; it takes {}", cipher.name, key.size(), cipher.key_size);
  // CBC reads one full block from the IV. In another mode the IV is ignored, whatever its length.
  if (settings.mode == CipherMode::Cbc && settings.iv.size() != block)
    return invalidArgument("{} CBC IV of {} bytes; it takes {}", cipher.name, settings.iv.size(), block);

  std::vector<uint8_t> input(data.begin(), data.end());
  // Padding is added even to input that is already whole blocks, so that removal is unambiguous:
  // with 16-byte blocks, 20 bytes gain 12 bytes of value 12, and 32 bytes gain 16 of value 16.
  if (direction == Direction::Encrypt && settings.padding == CipherPadding::Pkcs7) {
    size_t pad = block - input.size() % block;
    input.insert(input.end(), pad, static_cast<uint8_t>(pad));
  }
  // Padded encryption passes by construction; this stops unpadded plaintext and ciphertext of a
  // partial block before nettle sees them.
  if (input.size() % block != 0)
    return invalidArgument("{} input of {} bytes is not a whole number of {}-byte blocks", cipher.name,
                           input.size(), block);
  // Padded ciphertext holds at least one block. Refusing empty input also keeps out.back() below
  // from reading an empty vector.
  if (direction == Direction::Decrypt && settings.padding == CipherPadding::Pkcs7 && input.empty())
    return dataLoss("{} padded input is empty", cipher.name);

  // The context size differs by cipher and is known only from the descriptor, hence the heap
  // buffer instead of a typed local.
  auto context = std::make_unique<uint8_t[]>(cipher.context_size);
  std::vector<uint8_t> out(input.size());
  if (direction == Direction::Encrypt) {
    cipher.set_encrypt_key(context.get(), key.data());
    if (settings.mode == CipherMode::Cbc) {
      // nettle writes the chaining value back into the IV buffer as it goes, so it gets a copy and
      // the caller's settings stay as they were.
      std::vector<uint8_t> iv(settings.iv.begin(), settings.iv.end());
      cbc_encrypt(context.get(), cipher.encrypt, block, iv.data(), out.size(), out.data(), input.data());
    } else {
      cipher.encrypt(context.get(), out.size(), out.data(), input.data());
    }
    return out;
  }

  // AES needs a different key schedule for decryption, so the encrypt setup cannot be reused here.
  cipher.set_decrypt_key(context.get(), key.data());
  if (settings.mode == CipherMode::Cbc) {
    std::vector<uint8_t> iv(settings.iv.begin(), settings.iv.end());
    cbc_decrypt(context.get(), cipher.decrypt, block, iv.data(), out.size(), out.data(), input.data());
  } else {
    cipher.decrypt(context.get(), out.size(), out.data(), input.data());
  }
  if (settings.padding == CipherPadding::Pkcs7) {
    // The last byte states how many bytes to drop, and that many trailing bytes must all hold the
    // same value: an ending of 03 03 03 loses three bytes. The range test comes first and bounds
    // the loop to the final block.
    size_t pad = out.back();
    bool valid = pad >= 1 && pad <= block;
    for (size_t i = 0; valid && i < pad; ++i) valid = out[out.size() - 1 - i] == pad;
    // The message does not say which byte was wrong: that would help a padding-oracle attack.
    if (!valid) return dataLoss("{} padding is invalid", cipher.name);
    // A full block of padding after no data leaves an empty vector, which is a valid result.
    out.resize(out.size() - pad);
  }
  return out;
}

// Picks the AES variant by key length alone. The pointers refer to nettle's static descriptors, so
// they need no freeing, and the key check in run() then agrees with the choice.
Result<const nettle_cipher*> aesFor(std::span<const uint8_t> key) {
  switch (key.size()) {
    case AES128_KEY_SIZE: return &nettle_aes128;
    case AES192_KEY_SIZE: return &nettle_aes192;
    case AES256_KEY_SIZE: return &nettle_aes256;
    default: return invalidArgument("aes key of {} bytes; it takes 16, 24 or 32", key.size());
  }
}

}  // namespace

Result<std::vector<uint8_t>> aesEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                        const CipherSettings& settings) {
  RT_ASSIGN_OR_RETURN(const nettle_cipher* cipher, aesFor(key));
  return run(*cipher, Direction::Encrypt, data, key, settings);
}

Result<std::vector<uint8_t>> aesDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                        const CipherSettings& settings) {
  RT_ASSIGN_OR_RETURN(const nettle_cipher* cipher, aesFor(key));
  return run(*cipher, Direction::Decrypt, data, key, settings);
}

// DES has a single key size, so there is no variant to choose and run() reports a wrong length
// itself.
Result<std::vector<uint8_t>> desEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                        const CipherSettings& settings) {
  return run(kDes, Direction::Encrypt, data, key, settings);
}

Result<std::vector<uint8_t>> desDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                        const CipherSettings& settings) {
  return run(kDes, Direction::Decrypt, data, key, settings);
}

namespace {

// The two key sizes share one code path through small adapters over nettle's typed GCM contexts.
template <typename Ctx>
struct Gcm;
// The primary template is declared but not defined, so using gcm() with a context that has no
// specialization fails to compile.
template <>
struct Gcm<gcm_aes128_ctx> {
  static void setKey(gcm_aes128_ctx* c, const uint8_t* k) { gcm_aes128_set_key(c, k); }
  static void setIv(gcm_aes128_ctx* c, size_t n, const uint8_t* iv) { gcm_aes128_set_iv(c, n, iv); }
  static void update(gcm_aes128_ctx* c, size_t n, const uint8_t* d) { gcm_aes128_update(c, n, d); }
  static void encrypt(gcm_aes128_ctx* c, size_t n, uint8_t* o, const uint8_t* i) { gcm_aes128_encrypt(c, n, o, i); }
  static void decrypt(gcm_aes128_ctx* c, size_t n, uint8_t* o, const uint8_t* i) { gcm_aes128_decrypt(c, n, o, i); }
  static void digest(gcm_aes128_ctx* c, size_t n, uint8_t* o) { gcm_aes128_digest(c, n, o); }
};
template <>
struct Gcm<gcm_aes256_ctx> {
  static void setKey(gcm_aes256_ctx* c, const uint8_t* k) { gcm_aes256_set_key(c, k); }
  static void setIv(gcm_aes256_ctx* c, size_t n, const uint8_t* iv) { gcm_aes256_set_iv(c, n, iv); }
  static void update(gcm_aes256_ctx* c, size_t n, const uint8_t* d) { gcm_aes256_update(c, n, d); }
  static void encrypt(gcm_aes256_ctx* c, size_t n, uint8_t* o, const uint8_t* i) { gcm_aes256_encrypt(c, n, o, i); }
  static void decrypt(gcm_aes256_ctx* c, size_t n, uint8_t* o, const uint8_t* i) { gcm_aes256_decrypt(c, n, o, i); }
  static void digest(gcm_aes256_ctx* c, size_t n, uint8_t* o) { gcm_aes256_digest(c, n, o); }
};

// The order of calls is fixed by GCM: key, nonce, additional data, message, then digest. The
// additional data goes in with one update because nettle allows a partial block only in the last
// such call. Key and nonce lengths are not checked here; gcmFor() does that first.
template <typename Ctx>
Result<std::vector<uint8_t>> gcm(Direction direction, std::span<const uint8_t> data, std::span<const uint8_t> key,
                                 std::span<const uint8_t> nonce, std::span<const uint8_t> aad) {
  using G = Gcm<Ctx>;
  Ctx ctx;
  G::setKey(&ctx, key.data());
  G::setIv(&ctx, nonce.size(), nonce.data());
  if (!aad.empty()) G::update(&ctx, aad.size(), aad.data());
  if (direction == Direction::Encrypt) {
    // The result is the ciphertext, as long as the plaintext, followed by the tag. Empty data
    // yields the tag alone, which still covers the additional data.
    std::vector<uint8_t> out(data.size() + kGcmTagSize);
    if (!data.empty()) G::encrypt(&ctx, data.size(), out.data(), data.data());
    G::digest(&ctx, kGcmTagSize, out.data() + data.size());
    return out;
  }
  // This must precede the subtraction, which would wrap around on shorter input. Input of exactly
  // the tag size is valid and opens to an empty plaintext.
  if (data.size() < kGcmTagSize) return dataLoss("aes-gcm input of {} bytes is shorter than its tag", data.size());
  const size_t length = data.size() - kGcmTagSize;
  std::vector<uint8_t> out(length);
  if (length != 0) G::decrypt(&ctx, length, out.data(), data.data());
  uint8_t tag[kGcmTagSize];
  // GCM authenticates the ciphertext, so decrypting also feeds the hash and the expected tag is
  // ready only afterwards.
  G::digest(&ctx, kGcmTagSize, tag);
  // memeql_sec takes the same time wherever the tags differ, unlike memcmp.
  if (!memeql_sec(tag, data.data() + length, kGcmTagSize)) {
    // Nothing of an unauthenticated plaintext leaves this function.
    std::fill(out.begin(), out.end(), uint8_t{0});
    return dataLoss("aes-gcm tag does not match");
  }
  return out;
}

Result<std::vector<uint8_t>> gcmFor(Direction direction, std::span<const uint8_t> data, std::span<const uint8_t> key,
                                    std::span<const uint8_t> nonce, std::span<const uint8_t> aad) {
  // GCM itself can take other nonce lengths, but one fixed size is accepted here in both
  // directions.
  if (nonce.size() != kGcmNonceSize)
    return invalidArgument("aes-gcm nonce of {} bytes; it takes {}", nonce.size(), kGcmNonceSize);
  // A 24-byte key is refused here, although aesEncrypt and aesDecrypt take one.
  switch (key.size()) {
    case AES128_KEY_SIZE: return gcm<gcm_aes128_ctx>(direction, data, key, nonce, aad);
    case AES256_KEY_SIZE: return gcm<gcm_aes256_ctx>(direction, data, key, nonce, aad);
    default: return invalidArgument("aes-gcm key of {} bytes; it takes 16 or 32", key.size());
  }
}

}  // namespace

// The nonce is not part of the output, so the caller has to keep it for opening, and must not use
// it twice with the same key.
Result<std::vector<uint8_t>> aesGcmSeal(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                        std::span<const uint8_t> nonce, std::span<const uint8_t> aad) {
  return gcmFor(Direction::Encrypt, plain, key, nonce, aad);
}

// Key, nonce and additional data must all equal those used for sealing; a difference in any of
// them shows up as the same tag mismatch as altered data.
Result<std::vector<uint8_t>> aesGcmOpen(std::span<const uint8_t> sealed, std::span<const uint8_t> key,
                                        std::span<const uint8_t> nonce, std::span<const uint8_t> aad) {
  return gcmFor(Direction::Decrypt, sealed, key, nonce, aad);
}

}  // namespace rt
