/*
 * Sorts an address by its lower-cased scheme into a web URL, kept unchanged, or a file path built
 * from decoded text. Both file routes cut the query and fragment before decoding, so an escaped
 * "?" or "#" stays part of the file name. The checks work on the text alone and do not ask whether
 * the file exists.
 */
#include "engine/http/internal/Address.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/http/HttpRequest.h"

namespace rt::internal {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The scheme without its colon, or empty when the address has none.
std::string_view schemeOf(std::string_view address) {
  // A scheme starts with a letter and runs to the first colon. "img/a:b.png" has none because the
  // slash comes first, while "C:/x" has the scheme "C".
  if (address.empty() || !std::isalpha(static_cast<unsigned char>(address[0]))) return {};
  for (size_t i = 1; i < address.size(); ++i) {
    const char c = address[i];
    if (c == ':') return address.substr(0, i);
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
  }
  return {};
}

std::string_view withoutQuery(std::string_view text) { return text.substr(0, text.find_first_of("?#")); }

Result<ResolvedAddress> relativeFile(std::string_view address, std::string_view original,
                                     const std::filesystem::path& baseDirectory) {
  // Decoding comes before splitting, so escaped dots and slashes count: "%2e%2e%2fx" is read as
  // "../x" and refused. The views in parts point into this string, which must outlive them.
  const std::string decoded = percentDecode(withoutQuery(address));
  if (decoded.find('\0') != std::string::npos) return invalidArgument("address {} holds a NUL byte", original);
  // Resolve "." and ".." by hand, on the text: the result must stay below the base directory.
  std::vector<std::string_view> parts;
  std::string_view rest = decoded;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // "a/../b" resolves to "b", but "a/../../b" stops here at its second "..", when no part is
      // left to drop.
      if (parts.empty()) return failedPrecondition("address {} leaves the application directory", original);
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  if (parts.empty()) return invalidArgument("address {} names no file", original);
  ResolvedAddress out;
  out.kind = ResolvedAddress::Kind::File;
  out.path = baseDirectory;
  for (const auto part : parts) out.path /= std::string(part);
  return out;
}

}  // namespace

Result<ResolvedAddress> resolveAddress(std::string_view address, const std::filesystem::path& baseDirectory) {
  const std::string scheme = lower(schemeOf(address));
  if (scheme.empty()) return relativeFile(address, address, baseDirectory);
  if (scheme == "http" || scheme == "https") {
    // The URL is passed on as given, so raw CR, LF and NUL bytes have to be refused here.
    if (address.find_first_of("\r\n") != std::string_view::npos || address.find('\0') != std::string_view::npos)
      return invalidArgument("address {} holds a line break", address);
    ResolvedAddress out;
    out.url = std::string(address);
    return out;
  }
  std::string_view rest = address.substr(scheme.size() + 1);
  if (scheme == "app") return relativeFile(rest, address, baseDirectory);
  if (scheme != "file") return failedPrecondition("scheme {} may not be loaded ({})", scheme, address);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    const std::string host = lower(rest.substr(0, slash));
    if (!host.empty() && host != "localhost") return failedPrecondition("file address {} names host {}", address, host);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  }
  const std::string path = percentDecode(withoutQuery(rest));
  if (path.empty() || path[0] != '/') return invalidArgument("file address {} is not absolute", address);
  if (path.find('\0') != std::string::npos) return invalidArgument("address {} holds a NUL byte", address);
  ResolvedAddress out;
  out.kind = ResolvedAddress::Kind::File;
  out.path = std::filesystem::path(path).lexically_normal();
  return out;
}

}  // namespace rt::internal
