#pragma once
// Block ciphers for the client's enciphered transports and stored secrets: AES (128, 192 and 256-bit
// keys, chosen by the key's length) and DES, in ECB or CBC mode, with PKCS#7 padding or none; and AES-GCM
// (128 or 256-bit keys) for secrets kept at rest, which also detects any change to them.
//
// A wrong key or IV size, unpadded input whose length is not a whole number of blocks, and bad padding on
// decryption are errors, never silently mangled output.
//
// EXAMPLE:
//   RT_ASSIGN_OR_RETURN(auto body, rt::desDecrypt(frame, key, {.mode = rt::CipherMode::Ecb}));

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Status.h"

namespace rt {

enum class CipherMode : uint8_t {
  Ecb,  ///< Each block alone; the IV is not used.
  Cbc,  ///< Chained blocks; needs an IV of one block.
};

enum class CipherPadding : uint8_t {
  Pkcs7,  ///< 1 to block-size bytes, each holding the count; always added on encryption.
  None,   ///< The input must be a whole number of blocks.
};

struct CipherSettings {
  CipherMode mode = CipherMode::Ecb;
  CipherPadding padding = CipherPadding::Pkcs7;
  std::span<const uint8_t> iv = {};  ///< Borrowed for the call; one block (16 bytes AES, 8 DES) for CBC.
};

inline constexpr size_t kAesBlockSize = 16;
inline constexpr size_t kDesBlockSize = 8;
inline constexpr size_t kDesKeySize = 8;

// `key` is 16, 24 or 32 bytes.
Result<std::vector<uint8_t>> aesEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                        const CipherSettings& settings = {});
Result<std::vector<uint8_t>> aesDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                        const CipherSettings& settings = {});

// `key` is 8 bytes; parity bits are ignored and weak keys are accepted, as other DES peers do.
Result<std::vector<uint8_t>> desEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                        const CipherSettings& settings = {});
Result<std::vector<uint8_t>> desDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                        const CipherSettings& settings = {});

inline constexpr size_t kGcmNonceSize = 12;
inline constexpr size_t kGcmTagSize = 16;

// AES-GCM with a 16 or 32-byte key and a 12-byte nonce, which must never repeat under one key. The result
// is the ciphertext followed by the 16-byte tag; `aad` is authenticated but not enciphered.
Result<std::vector<uint8_t>> aesGcmSeal(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                        std::span<const uint8_t> nonce, std::span<const uint8_t> aad = {});
// The inverse; a wrong key, nonce, aad or any changed byte is DataLoss, and no plaintext is returned.
Result<std::vector<uint8_t>> aesGcmOpen(std::span<const uint8_t> sealed, std::span<const uint8_t> key,
                                        std::span<const uint8_t> nonce, std::span<const uint8_t> aad = {});

}  // namespace rt
