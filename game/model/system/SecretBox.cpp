/*
 * Loads or creates the key, then turns short texts into sealed ones and back. open() is the way to
 * a usable box, since the constructor is private and leaves the key all zero. seal() and unseal()
 * share one layout and must change together.
 */
#include "game/model/system/SecretBox.h"

#include <sys/random.h>

#include <cerrno>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/fs/Files.h"

namespace model {

bool fillRandom(uint8_t* out, size_t size) {
  size_t done = 0;
  while (done < size) {
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on from `done`.
    ssize_t n = getrandom(out + done, size - done, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

rt::Result<rt::SafePath> SecretBox::defaultKeyFile() {
  return rt::SafePath::under(rt::BaseDirectory::Storage, "keys/settings.key");
}

rt::Result<SecretBox> SecretBox::open(const rt::SafePath& keyFile) {
  SecretBox box;
  auto stored = rt::readFile(keyFile);
  if (stored.ok() && stored->size() == kKeySize) {
    std::copy(stored->begin(), stored->end(), box.key_.begin());
    std::fill(stored->begin(), stored->end(), uint8_t{0});
    return box;
  }
  // A read error other than a missing file is returned, so a key that exists but cannot be read
  // now is not replaced. Replacing it would make every value sealed with it unreadable.
  if (!stored.ok() && stored.status().code() != rt::StatusCode::NotFound) return stored.status();
  if (!fillRandom(box.key_.data(), box.key_.size())) return rt::unavailable("no random source for {}", keyFile.display());
  // The key is stored before the box is handed out; otherwise values could be sealed with a key
  // that is gone at the next start.
  RT_RETURN_IF_ERROR(rt::writeFile(keyFile, box.key_, {.mode = rt::WriteMode::Atomic, .permissions = 0600}));
  return box;
}

rt::Result<std::string> SecretBox::seal(std::string_view plain, std::string_view context) const {
  if (plain.empty()) return std::string();
  // GCM needs a new nonce for each text under the same key, so sealing one text twice gives
  // different results.
  std::array<uint8_t, rt::kGcmNonceSize> nonce{};
  if (!fillRandom(nonce.data(), nonce.size())) return rt::unavailable("no random source for a nonce");
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(plain.data()), plain.size());
  const std::span<const uint8_t> aad(reinterpret_cast<const uint8_t*>(context.data()), context.size());
  RT_ASSIGN_OR_RETURN(auto sealed, rt::aesGcmSeal(bytes, key_, nonce, aad));
  std::vector<uint8_t> packed(nonce.begin(), nonce.end());
  packed.insert(packed.end(), sealed.begin(), sealed.end());
  return std::string(kPrefix) + rt::base64Encode(packed);
}

rt::Result<std::string> SecretBox::unseal(std::string_view sealed, std::string_view context) const {
  // The empty text that seal() returns for an empty secret also ends here, so callers must skip
  // it.
  if (!isSealed(sealed)) return rt::dataLoss("secret of {} is not sealed", context);
  auto packed = rt::base64Decode(sealed.substr(kPrefix.size()));
  // The length is checked first because the subspan and first calls below need at least a whole
  // nonce.
  if (!packed.ok() || packed->size() < rt::kGcmNonceSize + rt::kGcmTagSize)
    return rt::dataLoss("sealed secret of {} is damaged", context);
  const std::span<const uint8_t> all(*packed);
  const std::span<const uint8_t> aad(reinterpret_cast<const uint8_t*>(context.data()), context.size());
  auto plain = rt::aesGcmOpen(all.subspan(rt::kGcmNonceSize), key_, all.first(rt::kGcmNonceSize), aad);
  if (!plain.ok()) return rt::dataLoss("sealed secret of {} does not open", context);
  return std::string(plain->begin(), plain->end());
}

}  // namespace model
