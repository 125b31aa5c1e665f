/*
 * Checks and reshapes the text behind login and role creation, working on the strings passed in
 * and keeping no state between calls. The form checks clean the account first, then report the
 * first rule that fails as a language id, and make digests only once the checks pass. Password
 * length and role names go through one UTF-8 decoder, so neither is measured in bytes. The rest
 * splits key and page lists, builds the version line and notice address, and turns a notice reply
 * into entries and plain text.
 */
#include "game/model/rules/LoginRules.h"

#include <cctype>

#include "engine/crypto/Md5.h"
#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "game/model/rules/WebReplies.h"

namespace model::rules::login {

namespace {

// Decodes one UTF-8 sequence at `at`; a broken byte counts as one character of its own value.
uint32_t nextCodePoint(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte tells how many bytes follow: 0xE5 announces two, and its low four bits begin the
  // value. A stray continuation byte such as 0x80 announces none.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  uint32_t cp = extra == 3 ? lead & 0x07u : extra == 2 ? lead & 0x0Fu : extra == 1 ? lead & 0x1Fu : lead;
  // Moving on by at least one byte is what lets the callers' loops end on broken input.
  ++at;
  for (; extra > 0 && at < text.size(); --extra, ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    // The byte that breaks the sequence is not consumed; it is read as the start of the next
    // character.
    if ((c & 0xC0) != 0x80) break;
    cp = (cp << 6) | (c & 0x3Fu);
  }
  return cp;
}

// The range test comes first because isalnum is only defined for unsigned char values and EOF.
bool asciiAlnum(uint32_t c) { return c < 0x80 && std::isalnum(static_cast<int>(c)) != 0; }

}  // namespace

LoginKeys sortLoginKeys(std::string_view platformEvent) {
  LoginKeys out;
  size_t start = 0;
  for (;;) {
    const size_t bar = platformEvent.find('|', start);
    const std::string key(platformEvent.substr(start, bar == std::string_view::npos ? platformEvent.npos : bar - start));
    if (key == kKeyFacebook || key == kKeyKy) {
      out.otherKeys.push_back(key);
    } else {
      // The last own key wins: "a|b" leaves b as ownKey and one conflict line that names a, then
      // b.
      if (!out.ownKey.empty())
        out.conflicts.push_back(std::string(kLogTwoOwnKeys) + out.ownKey + std::string(kLogTwoOwnKeysNew) + key);
      out.ownKey = key;
    }
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return out;
}

bool appleLike(const EditionFacts& e) {
  return e.paypt == kApple || e.pt == kApple || e.edition == kEditionIosChannel;
}

std::string versionText(const EditionFacts& e) {
  // Tested before debug, so these editions show the bare version even when debug is set.
  if (appleLike(e) || e.edition == kEdition10086) return "v " + e.clientVer;
  if (e.debug || e.edition.find(kEditionNewMark) != std::string::npos)
    return "v " + e.clientVer + " " + e.edition + " " + e.clientTime;
  return "v " + e.clientVer + " " + e.edition;
}

std::string passwordDigest(std::string_view password) { return rt::md5Hex(password); }

size_t characterCount(std::string_view text) {
  size_t n = 0;
  for (size_t at = 0; at < text.size(); ++n) nextCodePoint(text, at);
  return n;
}

bool passwordLengthOk(std::string_view password) {
  const size_t n = characterCount(password);
  // Both ends are included and characters count, so six Chinese characters pass though they take
  // 18 bytes.
  return n >= 6 && n <= 16;
}

std::string withoutBlanks(std::string_view account) {
  std::string out;
  for (char c : account)
    if (c != ' ') out.push_back(c);
  return out;
}

std::string accountCharactersOnly(std::string_view account) {
  std::string out;
  for (char c : account) {
    // The bytes of a multi-byte character are 0x80 or above and fail the test, so such characters
    // vanish whole.
    const auto u = static_cast<unsigned char>(c);
    if (asciiAlnum(u) || c == '_' || c == '@' || c == '.') out.push_back(c);
  }
  return out;
}

FormResult checkAccountForm(std::string_view account, std::string_view password) {
  FormResult r;
  r.account = withoutBlanks(account);
  // An account of blanks alone is empty by now. With an empty password as well it passes with no
  // digest; any other mix must meet the length rule.
  if ((!r.account.empty() || !password.empty()) && !passwordLengthOk(password)) {
    r.alertId = kPasswordLength;
    return r;
  }
  if (!r.account.empty()) r.passwordDigest = passwordDigest(password);
  return r;
}

FormResult checkRegisterForm(std::string_view account, std::string_view password, std::string_view confirm) {
  FormResult r;
  r.account = accountCharactersOnly(account);
  // Emptiness is judged on the cleaned account, so one typed wholly in dropped characters counts
  // as missing.
  if (r.account.empty() || password.empty() || confirm.empty()) r.alertId = kFieldsEmpty;
  else if (!passwordLengthOk(password)) r.alertId = kPasswordLength;
  else if (password != confirm) r.alertId = kPasswordMismatch;
  else r.passwordDigest = passwordDigest(password);
  return r;
}

FormResult checkPasswordForm(std::string_view account, std::string_view current, std::string_view fresh,
                             std::string_view repeat) {
  FormResult r;
  r.account = accountCharactersOnly(account);
  if (r.account.empty() || current.empty() || fresh.empty() || repeat.empty()) {
    r.alertId = kFieldsEmpty;
  } else if (!passwordLengthOk(current) || !passwordLengthOk(fresh) || !passwordLengthOk(repeat)) {
    r.alertId = kPasswordLength;
  } else if (fresh != repeat) {
    r.alertId = kPasswordMismatch;
  } else {
    r.passwordDigest = passwordDigest(current);
    r.newPasswordDigest = passwordDigest(fresh);
  }
  return r;
}

std::string noticeAddress(std::string_view noticeUrl, std::string_view os, std::string_view pt, int32_t gameId,
                          std::string_view mode) {
  std::string out(noticeUrl);
  // One empty part drops the whole block, gid and gameid included. noticeUrl has to end in a slash
  // itself, since none is added.
  if (!os.empty() && !pt.empty())
    out += "os/" + std::string(os) + "/pt/" + std::string(pt) + "/gid/0/gameid/" + std::to_string(gameId) + "/";
  return out + "type/" + std::string(mode) + "/";
}

std::string noticePlainText(std::string_view content) {
  std::string out;
  for (size_t at = 0; at < content.size();) {
    if (content[at] == '<') {
      // <br>, <br/>, <br /> in any case
      size_t p = at + 1;
      // Gives 0 past the end, so a text that stops at "<b" fails the match and is copied as it
      // stands.
      auto lower = [&](size_t i) { return i < content.size() ? std::tolower(static_cast<unsigned char>(content[i])) : 0; };
      if (lower(p) == 'b' && lower(p + 1) == 'r') {
        p += 2;
        while (p < content.size() && content[p] == ' ') ++p;
        if (p < content.size() && content[p] == '/') ++p;
        if (p < content.size() && content[p] == '>') {
          out.push_back('\n');
          at = p + 1;
          continue;
        }
      }
    }
    out.push_back(content[at++]);
  }
  return out;
}

std::optional<std::vector<NoticeEntry>> parseNoticeEntries(std::string_view text) {
  auto parsed = parseWithBreaks(text);
  if (!parsed) return std::nullopt;
  auto array = parsed->arrayRef();
  if (!array) return std::nullopt;
  std::vector<NoticeEntry> out;
  for (const auto& v : array->items()) {
    const rt::Object* o = v.asObject();
    if (!o) continue;
    auto textOf = [o](const char* key) {
      const rt::Value f = o->get(key);
      return f.isNullish() ? std::string() : f.toString();
    };
    NoticeEntry e{textOf("title1"), textOf("content1"), textOf("createTime")};
    // An entry without a title is left out, so a valid array can still yield an empty list, which
    // differs from the nullopt of unreadable text.
    if (!e.title.empty()) out.push_back(std::move(e));
  }
  return out;
}

std::vector<std::string> termsPages(std::optional<std::string> value) {
  std::vector<std::string> out;
  if (!value || value->empty()) return out;
  std::string text = *value;
  if (!text.empty() && text.front() == '"') text.erase(0, 1);
  // Emptiness is tested again because a lone quote was just erased above.
  if (!text.empty() && text.back() == '"') text.pop_back();
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

std::string trimSpaces(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return std::string(name);
}

std::string checkRoleName(std::string_view trimmed, bool plainOnly, const std::vector<std::string>& bannedWords) {
  if (trimmed.empty()) return std::string(kNameEmpty);
  size_t utf16Units = 0;
  bool plain = true;
  for (size_t at = 0; at < trimmed.size();) {
    const uint32_t c = nextCodePoint(trimmed, at);
    // Characters above 0xFFFF take two UTF-16 units, so nine ideographs pass the limit below while
    // five such characters make 10 and are refused.
    utf16Units += c > 0xFFFF ? 2 : 1;
    if (!asciiAlnum(c) && !(c >= 0x4E00 && c <= 0x9FA5)) plain = false;
  }
  if (plainOnly && !plain) return std::string(kNameBadChars);
  if (utf16Units >= 10) return std::string(kNameTooLong);
  // An empty word is skipped because find would report it in every name.
  for (const auto& word : bannedWords)
    if (!word.empty() && trimmed.find(word) != std::string_view::npos) return std::string(kNameTooLong);
  return "";
}

std::string iconWord(std::string_view key) {
  // 平台.Facebook.登录 gives facebook; a key without a dot gives an empty word, and one with a single
  // dot gives all that follows it.
  const size_t dot = key.find('.');
  if (dot == std::string_view::npos) return "";
  const size_t end = key.find('.', dot + 1);
  std::string word(key.substr(dot + 1, end == std::string_view::npos ? key.npos : end - dot - 1));
  for (auto& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

}  // namespace model::rules::login
