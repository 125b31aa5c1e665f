#pragma once
// The rules of the login window and role creation: the edition's login keys, the version line, the checks
// of the account, register and password forms, password digests, the start-up notice's address and reply,
// the terms page list and the role-name check. No display, no requests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model::rules::login {

// Login keys that are other logins, not the edition's own: each stands as an icon of the other-login strip.
// The KuaiYong edition has no login of its own; its strip runs the pay key bare, which opens no payment.
inline constexpr std::string_view kKeyFacebook = "平台.Facebook.登录";
inline constexpr std::string_view kKeyFacebookLogout = "平台.Facebook.注销";
inline constexpr std::string_view kKeyKy = "平台.ky.支付";
// The error line of a second own key: kLogTwoOwnKeys, the first key, kLogTwoOwnKeysNew, the second.
inline constexpr std::string_view kLogTwoOwnKeys = "严重错误,已经有登录模式 ";
inline constexpr std::string_view kLogTwoOwnKeysNew = " 又发现新模式 : ";

// Editions and languages.
inline constexpr std::string_view kEditionIosChannel = "ios_pp";  // the iOS channel treated like the Apple ones
inline constexpr std::string_view kEdition10086 = "and_10086";
inline constexpr std::string_view kApple = "apple";
inline constexpr std::string_view kEditionNewMark = "_new";
inline constexpr std::string_view kLanguageKo = "ko_kr";

// The language ids the checks answer with.
inline constexpr std::string_view kNameBadChars = "GLEW0000";
inline constexpr std::string_view kNameTooLong = "GLEW0001";
inline constexpr std::string_view kNameEmpty = "GLEW0004";
inline constexpr std::string_view kPasswordLength = "GLT000016";
inline constexpr std::string_view kFieldsEmpty = "GLT000017";
inline constexpr std::string_view kPasswordMismatch = "GLT000019";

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

// The start-up notice's address.
std::string noticeAddress(std::string_view noticeUrl, std::string_view os, std::string_view pt, int32_t gameId,
                          std::string_view mode);
// The body as plain text: every "<br>" (any case, with or without a slash) becomes a line feed; nothing else
// in it is markup.
std::string noticePlainText(std::string_view content);
struct NoticeEntry {
  std::string title, content, createTime;
};
// The entries of a JSON reply with a non-empty title1, in order, their line breaks as "<br>"
// (model::rules::parseWithBreaks); none when the text is not a JSON array.
std::optional<std::vector<NoticeEntry>> parseNoticeEntries(std::string_view text);

// The terms pages of the client variable: one leading and one trailing double quote dropped, split at ",".
std::vector<std::string> termsPages(std::optional<std::string> value);

// Role names: U+0020 trimmed at both ends, one at a time.
std::string trimSpaces(std::string_view name);
// The language id of the refusal of a (trimmed) name, or "" when it passes. `plainOnly` (the Chinese
// language) takes ASCII letters and digits and the CJK ideographs only.
std::string checkRoleName(std::string_view trimmed, bool plainOnly, const std::vector<std::string>& bannedWords);

// The icon word of a login key: its second part split at ".", in lower case.
std::string iconWord(std::string_view key);

}  // namespace model::rules::login
