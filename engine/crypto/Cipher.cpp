#include "engine/crypto/Cipher.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/nettle-meta.h>

#include <cstring>
#include <memory>

namespace rt {
namespace {

// DES wrapped in nettle's cipher descriptor, so one mode routine serves both ciphers.
void desSetKey(void* ctx, const uint8_t* key) {
  // The result only flags weak keys; the schedule is set up either way.
  (void)des_set_key(static_cast<des_ctx*>(ctx), key);
}
void desEncryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void desDecryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
const nettle_cipher kDes = {
    "des", sizeof(des_ctx), DES_BLOCK_SIZE, DES_KEY_SIZE, desSetKey, desSetKey, desEncryptBlocks, desDecryptBlocks,
};

enum class Direction { Encrypt, Decrypt };

Result<std::vector<uint8_t>> run(const nettle_cipher& cipher, Direction direction, std::span<const uint8_t> data,
                                 std::span<const uint8_t> key, const CipherSettings& settings) {
  const size_t block = cipher.block_size;
  if (key.size() != cipher.key_size)
    return invalidArgument("{} key of {} bytes; it takes {}", cipher.name, key.size(), cipher.key_size);
  if (settings.mode == CipherMode::Cbc && settings.iv.size() != block)
    return invalidArgument("{} CBC IV of {} bytes; it takes {}", cipher.name, settings.iv.size(), block);

  std::vector<uint8_t> input(data.begin(), data.end());
  if (direction == Direction::Encrypt && settings.padding == CipherPadding::Pkcs7) {
    size_t pad = block - input.size() % block;
    input.insert(input.end(), pad, static_cast<uint8_t>(pad));
  }
  if (input.size() % block != 0)
    return invalidArgument("{} input of {} bytes is not a whole number of {}-byte blocks", cipher.name,
                           input.size(), block);
  if (direction == Direction::Decrypt && settings.padding == CipherPadding::Pkcs7 && input.empty())
    return dataLoss("{} padded input is empty", cipher.name);

  auto context = std::make_unique<uint8_t[]>(cipher.context_size);
  std::vector<uint8_t> out(input.size());
  if (direction == Direction::Encrypt) {
    cipher.set_encrypt_key(context.get(), key.data());
    if (settings.mode == CipherMode::Cbc) {
      std::vector<uint8_t> iv(settings.iv.begin(), settings.iv.end());
      cbc_encrypt(context.get(), cipher.encrypt, block, iv.data(), out.size(), out.data(), input.data());
    } else {
      cipher.encrypt(context.get(), out.size(), out.data(), input.data());
    }
    return out;
  }

  cipher.set_decrypt_key(context.get(), key.data());
  if (settings.mode == CipherMode::Cbc) {
    std::vector<uint8_t> iv(settings.iv.begin(), settings.iv.end());
    cbc_decrypt(context.get(), cipher.decrypt, block, iv.data(), out.size(), out.data(), input.data());
  } else {
    cipher.decrypt(context.get(), out.size(), out.data(), input.data());
  }
  if (settings.padding == CipherPadding::Pkcs7) {
    size_t pad = out.back();
    bool valid = pad >= 1 && pad <= block;
    for (size_t i = 0; valid && i < pad; ++i) valid = out[out.size() - 1 - i] == pad;
    // The message does not say which byte was wrong: that would help a padding-oracle attack.
    if (!valid) return dataLoss("{} padding is invalid", cipher.name);
    out.resize(out.size() - pad);
  }
  return out;
}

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

Result<std::vector<uint8_t>> desEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                        const CipherSettings& settings) {
  return run(kDes, Direction::Encrypt, data, key, settings);
}

Result<std::vector<uint8_t>> desDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                        const CipherSettings& settings) {
  return run(kDes, Direction::Decrypt, data, key, settings);
}

}  // namespace rt
