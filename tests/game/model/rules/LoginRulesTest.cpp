// The login window's rules as tables: the login keys, the version line, the three form checks with
// their precedence, the MD5 vectors, the notice address, its line breaks, the plain body and
// the JSON cases, the terms page list, the role-name rules and the icon words.

#include "game/model/rules/LoginRules.h"

#include <gtest/gtest.h>

namespace model::rules::login {
namespace {

TEST(LoginRulesTest, LoginKeysSplitIntoOwnAndOtherLogins) {
  auto plain = sortLoginKeys("");
  EXPECT_EQ(plain.ownKey, "");
  EXPECT_TRUE(plain.otherKeys.empty());
  EXPECT_TRUE(plain.conflicts.empty());
  auto mixed = sortLoginKeys("平台.uc.登录|平台.Facebook.登录");
  EXPECT_EQ(mixed.ownKey, "平台.uc.登录");
  EXPECT_EQ(mixed.otherKeys, (std::vector<std::string>{"平台.Facebook.登录"}));
  auto two = sortLoginKeys("平台.a.登录|平台.ky.支付|平台.b.登录");
  EXPECT_EQ(two.ownKey, "平台.b.登录");  // the later key wins, with the error line
  EXPECT_EQ(two.otherKeys, (std::vector<std::string>{"平台.ky.支付"}));
  EXPECT_EQ(two.conflicts, (std::vector<std::string>{"严重错误,已经有登录模式 平台.a.登录 又发现新模式 : 平台.b.登录"}));
  // The KuaiYong key stands in the strip, in the configuration's order; any other key is the own one,
  // whatever its verb.
  auto ky = sortLoginKeys("平台.ky.支付|平台.Facebook.登录|平台.91.异步购买");
  EXPECT_EQ(ky.ownKey, "平台.91.异步购买");
  EXPECT_EQ(ky.otherKeys, (std::vector<std::string>{"平台.ky.支付", "平台.Facebook.登录"}));
}

TEST(LoginRulesTest, VersionLineByEdition) {
  struct Case {
    EditionFacts facts;
    const char* want;
  } cases[] = {
      {{"and_x", "apple", "", "1.2", "T", false}, "v 1.2"},
      {{"and_x", "", "apple", "1.2", "T", true}, "v 1.2"},
      {{"and_10086", "", "", "1.2", "T", false}, "v 1.2"},
      {{"and_x_new", "", "", "1.2", "T", false}, "v 1.2 and_x_new T"},
      {{"and_x", "", "", "1.2", "T", true}, "v 1.2 and_x T"},
      {{"and_x", "", "", "1.2", "T", false}, "v 1.2 and_x"},
  };
  for (const auto& c : cases) EXPECT_EQ(versionText(c.facts), c.want) << c.facts.edition;
}

TEST(LoginRulesTest, Md5OfTheUtf8Text) {
  EXPECT_EQ(passwordDigest(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(passwordDigest("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(passwordDigest("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  EXPECT_EQ(passwordDigest("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            "57edf4a22be3c955ac49da2e2107b67a");
  EXPECT_EQ(passwordDigest("密码"), "a8105204604a0b11e916f3879aae3b0b");  // over the UTF-8 bytes
}

TEST(LoginRulesTest, AccountFormChecks) {
  struct Case {
    const char *account, *password, *alert, *sent;
  } cases[] = {
      {"", "", "", ""},                       // the guest choice
      {"", "123456", "", ""},                 // a password without an account is ignored
      {"", "123", "GLT000016", ""},           // but must still have a valid length
      {"ab", "", "GLT000016", ""},            // an account needs a password
      {"a b ", "12345", "GLT000016", ""},     // 5
      {" a b ", "123456", "", "ab"},          // 6, blanks removed everywhere
      {"ab", "1234567890123456", "", "ab"},   // 16
      {"ab", "12345678901234567", "GLT000016", ""},  // 17
      {"   ", "", "", ""},                    // blanks only count as empty
      {"ab", "密码密码密码", "", "ab"},        // six characters, not eighteen bytes
  };
  for (const auto& c : cases) {
    const FormResult r = checkAccountForm(c.account, c.password);
    EXPECT_EQ(r.alertId, c.alert) << c.account << "/" << c.password;
    if (r.ok()) {
      EXPECT_EQ(r.account, c.sent);
      EXPECT_EQ(r.passwordDigest, r.account.empty() ? "" : passwordDigest(c.password));
    }
  }
}

TEST(LoginRulesTest, RegisterFormChecksInOrder) {
  struct Case {
    const char *account, *password, *confirm, *alert, *sent;
  } cases[] = {
      {"ab", "123456", "123456", "", "ab"},
      {"a b!#_@.9", "123456", "123456", "", "ab_@.9"},  // only letters, digits, _ @ . stay
      {"名字", "123456", "123456", "GLT000017", ""},    // nothing of it is ASCII
      {"ab", "", "123456", "GLT000017", ""},
      {"ab", "123456", "", "GLT000017", ""},
      {"ab", "12345", "12345", "GLT000016", ""},
      {"ab", "12345", "54321", "GLT000016", ""},        // length before mismatch
      {"ab", "12345678901234567", "1", "GLT000016", ""},
      {"ab", "123456", "654321", "GLT000019", ""},
  };
  for (const auto& c : cases) {
    const FormResult r = checkRegisterForm(c.account, c.password, c.confirm);
    EXPECT_EQ(r.alertId, c.alert) << c.account << "/" << c.password << "/" << c.confirm;
    if (r.ok()) {
      EXPECT_EQ(r.account, c.sent);
    }
  }
}

TEST(LoginRulesTest, PasswordFormChecksInOrder) {
  struct Case {
    const char *account, *current, *fresh, *repeat, *alert;
  } cases[] = {
      {"a b", "oldpass", "newpass", "newpass", ""},
      {"!!", "oldpass", "newpass", "newpass", "GLT000017"},
      {"ab", "", "newpass", "newpass", "GLT000017"},
      {"ab", "old", "newpass", "newpass", "GLT000016"},
      {"ab", "oldpass", "new", "new", "GLT000016"},
      {"ab", "oldpass", "newpass", "12345678901234567", "GLT000016"},
      {"ab", "oldpass", "newpass", "newpast", "GLT000019"},
  };
  for (const auto& c : cases) EXPECT_EQ(checkPasswordForm(c.account, c.current, c.fresh, c.repeat).alertId, c.alert) << c.current;
  const FormResult ok = checkPasswordForm("a b", "old pass", "newpass", "newpass");
  EXPECT_EQ(ok.account, "ab");
  EXPECT_EQ(ok.passwordDigest, passwordDigest("old pass"));  // spaces inside a password stay in it
  EXPECT_EQ(ok.newPasswordDigest, passwordDigest("newpass"));
}

TEST(LoginRulesTest, NoticeAddress) {
  EXPECT_EQ(noticeAddress("http://n/", "and", "gp", 7, "json"), "http://n/os/and/pt/gp/gid/0/gameid/7/type/json/");
  EXPECT_EQ(noticeAddress("http://n/", "", "gp", 7, "html"), "http://n/type/html/");
  EXPECT_EQ(noticeAddress("http://n/", "and", "", 7, "json"), "http://n/type/json/");
}

TEST(LoginRulesTest, NoticePlainBody) {
  EXPECT_EQ(noticePlainText("one<br>two<BR/>three<br />four"), "one\ntwo\nthree\nfour");
  // nothing else is markup: tags and entities reach the player as typed
  EXPECT_EQ(noticePlainText("<b>x</b> &amp; <a href='y'>"), "<b>x</b> &amp; <a href='y'>");
  EXPECT_EQ(noticePlainText("<brx>"), "<brx>");
}

TEST(LoginRulesTest, NoticeJson) {
  EXPECT_FALSE(parseNoticeEntries("not json"));
  EXPECT_FALSE(parseNoticeEntries(R"({"title1":"a"})"));
  auto empty = parseNoticeEntries("[]");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  auto untitled = parseNoticeEntries(R"([{"content1":"x"},{"title1":""}])");
  ASSERT_TRUE(untitled);
  EXPECT_TRUE(untitled->empty());
  // laid out over lines, with breaks as they are inside its texts: it reads, a carriage return and line feed
  // two "<br>", a line feed and carriage return one
  auto laidOut = parseNoticeEntries("[\r\n  {\"title1\": \"A\",\n   \"content1\": \"x\r\ny\n\rz\"}\n]\n");
  ASSERT_TRUE(laidOut);
  ASSERT_EQ(laidOut->size(), 1u);
  EXPECT_EQ((*laidOut)[0].content, "x<br><br>y<br>z");
  auto two = parseNoticeEntries(R"([{"title1":"A","content1":"a<br>b","createTime":"2024"},{"title1":"B","other":1}])");
  ASSERT_TRUE(two);
  ASSERT_EQ(two->size(), 2u);
  EXPECT_EQ((*two)[0].content, "a<br>b");
  EXPECT_EQ((*two)[0].createTime, "2024");
  EXPECT_EQ((*two)[1].title, "B");
  EXPECT_EQ((*two)[1].createTime, "");
}

TEST(LoginRulesTest, TermsPages) {
  EXPECT_TRUE(termsPages(std::nullopt).empty());
  EXPECT_TRUE(termsPages("").empty());
  const std::vector<std::string> two{"http://a/1", "http://a/2"};
  EXPECT_EQ(termsPages("http://a/1,http://a/2"), two);
  EXPECT_EQ(termsPages("\"http://a/1,http://a/2\""), two);
  EXPECT_EQ(termsPages("http://a/1, http://a/2"), (std::vector<std::string>{"http://a/1", " http://a/2"}));  // no trimming
}

TEST(LoginRulesTest, RoleNames) {
  EXPECT_EQ(trimSpaces("  a b  "), "a b");
  struct Case {
    const char* name;
    bool plainOnly;
    const char* want;
  } cases[] = {
      {"", true, "GLEW0004"},
      {"abc123", true, ""},
      {"张三", true, ""},
      {"a b", true, "GLEW0000"},
      {"a_b", true, "GLEW0000"},
      {"한글", true, "GLEW0000"},
      {"a b", false, ""},
      {"한글", false, ""},
      {"123456789", true, ""},
      {"1234567890", true, "GLEW0001"},
      {"xxbadxx", false, "GLEW0001"},
  };
  for (const auto& c : cases) EXPECT_EQ(checkRoleName(c.name, c.plainOnly, {"bad"}), c.want) << c.name << " " << c.plainOnly;
}

TEST(LoginRulesTest, IconWords) {
  EXPECT_EQ(iconWord("平台.Facebook.登录"), "facebook");
  EXPECT_EQ(iconWord("平台.ky.支付"), "ky");
  EXPECT_EQ(iconWord("none"), "");
}

}  // namespace
}  // namespace model::rules::login
