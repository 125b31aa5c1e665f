#pragma once
// Seals the secrets the settings object keeps at rest (saved-account passwords and platform tokens) with
// AES-256-GCM under a per-installation random key. The key lives in its own file, readable by the user
// only, beside the other persistent data; it is made on first use. A sealed text reads "gcm1:" followed by
// the Base64 of nonce, ciphertext and tag; `context` names what the secret is, so a sealed value moved to
// another place in the tree does not open.
//
// Secrets never appear in a Status message or a log line.
//
// EXAMPLE:
//   RT_ASSIGN_OR_RETURN(auto box, model::SecretBox::open(keyFile));
//   std::string stored = box.seal(password, "userAccountList.password");

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Status.h"
#include "engine/fs/SafePath.h"

namespace model {

class SecretBox {
 public:
  static constexpr std::string_view kPrefix = "gcm1:";
  static constexpr size_t kKeySize = 32;

  // Reads the key file, or makes a new random key there (mode 0600) when it is missing or damaged.
  static rt::Result<SecretBox> open(const rt::SafePath& keyFile);
  // The key file of this installation: "keys/settings.key" below the storage directory.
  static rt::Result<rt::SafePath> defaultKeyFile();

  // "" stays "": an empty secret (a quick login) has nothing to hide.
  rt::Result<std::string> seal(std::string_view plain, std::string_view context) const;
  // DataLoss when the text is not sealed by this key for this context.
  rt::Result<std::string> unseal(std::string_view sealed, std::string_view context) const;
  static bool isSealed(std::string_view text) { return text.substr(0, kPrefix.size()) == kPrefix; }

 private:
  SecretBox() = default;
  std::array<uint8_t, kKeySize> key_{};
};

// Fills `out` from the system's random source; false when it is unavailable.
bool fillRandom(uint8_t* out, size_t size);

}  // namespace model
