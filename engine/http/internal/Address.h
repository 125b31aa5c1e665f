#pragma once
// Address parsing for HttpClient: which scheme an address uses and, for files, which path it names.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Status.h"

namespace rt::internal {

struct ResolvedAddress {
  enum class Kind { Http, File } kind = Kind::Http;
  std::string url;              ///< For Http: the address as given.
  std::filesystem::path path;   ///< For File: the file to read.
};

// "http:"/"https:" pass through; "file:" names an absolute path (percent-decoded, host empty or
// localhost); "app:" and addresses without a scheme are relative to `baseDirectory` and may not leave it.
// Refusals for safety (another scheme, a remote file host, leaving the base) are FailedPrecondition;
// malformed addresses are InvalidArgument.
Result<ResolvedAddress> resolveAddress(std::string_view address, const std::filesystem::path& baseDirectory);

}  // namespace rt::internal
