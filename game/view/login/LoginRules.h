#pragma once
// The pure rules of the login window and role creation: the edition's login keys, the version line, the
// checks of the account, register and password forms, password digests, the zone grids, the start-up
// notice's address and reply, the terms page list and the role-name check. No display, no requests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace view::login {

// The edition's login keys split into the own key and the other-login keys; `conflicts` holds the error
// line of each own key that replaced an earlier one.
struct LoginKeys {
  std::string ownKey;
  std::vector<std::string> otherKeys;
  std::vector<std::string> conflicts;
};
LoginKeys sortLoginKeys(std::string_view platformEvent);

// The edition facts the version line and the guest notice read.
struct EditionFacts {
  std::string edition;  // platformType
  std::string pt, paypt;
  std::string clientVer, clientTime;
  bool debug = false;
};
bool appleLike(const EditionFacts& e);
std::string versionText(const EditionFacts& e);

// The outcome of a form check: the language id of the alert to show ("" when the check passes), and
// what the form hands on.
struct FormResult {
  std::string alertId;
  std::string account;
  std::string passwordDigest;
  std::string newPasswordDigest;
  bool ok() const { return alertId.empty(); }
};

// MD5 of the text's UTF-8 bytes, 32 lower-case hexadecimal digits.
std::string passwordDigest(std::string_view password);
// Length in characters (code points) of UTF-8 text.
size_t characterCount(std::string_view text);
bool passwordLengthOk(std::string_view password);
// The account with every blank (" ") removed.
std::string withoutBlanks(std::string_view account);
// The account with everything removed but ASCII letters, digits, "_", "@" and ".".
std::string accountCharactersOnly(std::string_view account);

// The account form: both empty pass (the guest choice); an account or a password typed needs a password
// of 6 to 16 characters.
FormResult checkAccountForm(std::string_view account, std::string_view password);
// The register and bind form.
FormResult checkRegisterForm(std::string_view account, std::string_view password, std::string_view confirm);
// The password form: account, current, new and repeated password.
FormResult checkPasswordForm(std::string_view account, std::string_view current, std::string_view fresh,
                             std::string_view repeat);

// Grid positions of the zone panels.
struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
// Group buttons (y0 24) and the server view's zone buttons (y0 50): three a row, 210 apart, 80 a row.
Point zoneGridPosition(size_t i, double top);
// Recent zones: two a row, 304 apart.
Point recentZonePosition(size_t k);
inline constexpr size_t kRecentZonesShown = 2;

// The start-up notice's address.
std::string noticeAddress(std::string_view noticeUrl, std::string_view os, std::string_view pt, int32_t gameId,
                          std::string_view mode);
// "\n\r", then "\n", then "\r" become "<br>".
std::string noticeLineBreaks(std::string_view text);
// The body as plain text: every "<br>" (any case, with or without a slash) becomes a line feed; nothing else
// in it is markup.
std::string noticePlainText(std::string_view content);
struct NoticeEntry {
  std::string title, content, createTime;
};
// The entries of a JSON reply with a non-empty title1, in order; none when the text is not a JSON array.
std::optional<std::vector<NoticeEntry>> parseNoticeEntries(std::string_view text);

// The terms pages of the client variable: one leading and one trailing double quote dropped, split at ",".
std::vector<std::string> termsPages(std::optional<std::string> value);

// Role names: U+0020 trimmed at both ends, one at a time.
std::string trimSpaces(std::string_view name);
// The language id of the refusal of a (trimmed) name, or "" when it passes.
std::string checkRoleName(std::string_view trimmed, std::string_view language,
                          const std::vector<std::string>& bannedWords);

// The icon word of a login key: its second part split at ".", in lower case.
std::string iconWord(std::string_view key);

}  // namespace view::login
