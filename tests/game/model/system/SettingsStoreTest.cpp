// The settings object in the local store: round trips, the first start, and the saved-account secrets
// sealed at rest under the installation's key.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/value/Json.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_purchase.h"
#include "game/model/system_temp.h"
#include "tests/game/model/system/SystemFixture.h"

namespace model {
namespace {

class SettingsStoreTest : public testing::SystemFixture {
 protected:
  // Binary mode and stream buffer iterators keep every byte, whitespace included, so the text
  // searches run on the exact contents of the file.
  std::string fileText(const std::filesystem::path& p) const {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string storeFileText() const { return fileText(temp.path() / "local-store" / "TESK.amf"); }
  static std::string json(const std::shared_ptr<rt::Object>& o) { return rt::jsonStringify(o).value(); }
};

TEST_F(SettingsStoreTest, FirstStartStoresAnEmptyObject) {
  auto settings = openStore();
  EXPECT_TRUE(settings->firstStart());
  EXPECT_TRUE(settings->tree()->empty());
  EXPECT_TRUE(settings->store()->data()->get("sys").isObject());
  // The live tree and the object inside the store are two different objects, so an edit to the
  // tree reaches the store only through save().
  EXPECT_NE(settings->tree(), settings->store()->data()->get("sys").objectRef());
}

TEST_F(SettingsStoreTest, TheWholeTreeReadsBackAsSaved) {
  std::string saved;
  {
    auto settings = openStore();
    SystemModel s(settings->tree(), "allSys", "");
    s.setDefault();
    s.setMusic(0);
    s.setInpotID(12);
    s.platform().setPlatformEvent("平台.Facebook.登录");
    s.asTemp().JuDianPlayerList()->push(uint32_t{5});
    s.lastMessage().asObject()->set("88", rt::Object::create({{"id", 88}, {"msgId", 3}}));
    LanguageItemModel lang;
    lang.setName("zh_cn");
    s.languageList().addItem(lang);
    UserAccount account;
    account.setUserName("ann");
    account.setPassword("0c9669ec677a29edba9daea8a68227df");
    s.userAccountList().addItem(account);
    // Three records of one kind check that a list comes back with all its entries and not just the
    // first or last.
    for (int i = 0; i < 3; ++i) {
      GoogleTransactionInfo g;
      g.setTransactionId("order" + std::to_string(i));
      s.GoogleTransaction().addItem(g);
    }
    ASSERT_TRUE(settings->save().ok());
    // The snapshot is kept as text outside the block because the settings object ends with it.
    saved = json(settings->tree());
  }
  // The first settings object is gone by now, so what is read here comes from the file and not
  // from shared memory.
  auto again = openStore();
  EXPECT_FALSE(again->firstStart());
  EXPECT_EQ(json(again->tree()), saved);
  SystemModel s(again->tree(), "allSys", "");
  // The password takes a different way from the other fields: it is sealed when saved and opened
  // again on loading, so it is also checked by value.
  EXPECT_EQ(s.userAccountList().getAll()[0].password(), "0c9669ec677a29edba9daea8a68227df");
  EXPECT_EQ(s.GoogleTransaction().getAll().size(), 3u);
}

TEST_F(SettingsStoreTest, SecretsAreSealedOnDiskAndInTheStoreObject) {
  // Two secrets in one string, each searched for separately, so that a partly readable token would
  // be noticed.
  const std::string token = R"({"access_token":"tok-123456","pay_token":"pay-987"})";
  {
    auto settings = openStore();
    SystemModel s(settings->tree(), "allSys", "");
    UserAccount account;
    account.setUserName("platform-user");
    account.setPassword(token);
    s.userAccountList().addItem(account);
    ASSERT_TRUE(settings->save().ok());
    // Another flush of the same store (the framework writes its own records) keeps them sealed.
    ASSERT_TRUE(settings->store()->flush().ok());
    // Reads the store's own object rather than the live tree. Sealing must happen in this copy,
    // because any later flush writes it out as it stands; sealing the live tree instead would
    // leave the running game without a usable token.
    const rt::Value stored = settings->store()->data()->get("sys");
    const std::string sealed = stored.asObject()->get("userAccountList").asArray()->get(0).asObject()
                                   ->get("password").toString();
    EXPECT_TRUE(SecretBox::isSealed(sealed));
    EXPECT_EQ(s.userAccountList().getAll()[0].password(), token);  // the live tree keeps the clear text
  }
  const std::string onDisk = storeFileText();
  // The user name is stored in clear text and must be found. This shows that the file was read and
  // that its strings can be searched, which gives the two searches for secrets below their
  // meaning.
  EXPECT_NE(onDisk.find("platform-user"), std::string::npos);
  EXPECT_EQ(onDisk.find("tok-123456"), std::string::npos);
  EXPECT_EQ(onDisk.find("pay-987"), std::string::npos);

  struct stat st {};
  ASSERT_EQ(::stat(keyFile().path().c_str(), &st), 0);
  // The mask removes the file type bits and leaves the permissions: read and write for the owner,
  // nothing for group and others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 32);

  auto again = openStore();
  SystemModel s(again->tree(), "allSys", "");
  EXPECT_EQ(s.userAccountList().getAll()[0].password(), token);
  // The log is searched as well, since an error or debug line could carry the token out of the
  // sealed file.
  for (const auto& e : frame::g::log().entries()) EXPECT_EQ(e->info.find("tok-123456"), std::string::npos);
}

TEST_F(SettingsStoreTest, ASecretThatDoesNotOpenIsDroppedNotSent) {
  // The line is announced before the reopening below that logs it.
  expectErrorLine("保存帐号的登录凭据无法解密,已清空");
  {
    auto settings = openStore();
    SystemModel s(settings->tree(), "allSys", "");
    UserAccount account;
    account.setUserName("ann");
    account.setZoneId(7);
    account.setPassword("digest-of-secret");
    s.userAccountList().addItem(account);
    ASSERT_TRUE(settings->save().ok());
  }
  // The order matters: the password was sealed under the old key, and the key has to vanish
  // between the save and the next opening. The sealed text stays on disk, but the new key cannot
  // open it.
  std::filesystem::remove(keyFile().path());  // a lost key: a new one is made
  auto again = openStore();
  SystemModel s(again->tree(), "allSys", "");
  auto account = s.userAccountList().getAll().at(0);
  // Only the password is emptied. The rest of the entry survives, so the player keeps the name and
  // the zone.
  EXPECT_EQ(account.password(), "");
  EXPECT_EQ(account.userName(), "ann");
  EXPECT_EQ(account.zoneId(), 7u);
  EXPECT_TRUE(logged("保存帐号的登录凭据无法解密,已清空"));
  for (const auto& e : frame::g::log().entries()) EXPECT_EQ(e->info.find("digest-of-secret"), std::string::npos);
}

TEST_F(SettingsStoreTest, AnOlderClearTextSecretIsSealedAtTheNextSave) {
  {
    // Writes through the plain LocalStore and not through the settings object, which would seal
    // the password on saving. The block ends before openStore opens the same store again.
    auto local = rt::LocalStore::open("TESK", temp.path()).value();
    auto entry = rt::Object::create({{"userName", "ann"}, {"password", "old-clear"}});
    auto list = rt::Array::create({entry});
    local->data()->set("sys", rt::Object::create({{"userAccountList", list}}));
    ASSERT_TRUE(local->flush().ok());
  }
  {
    auto settings = openStore();
    SystemModel s(settings->tree(), "allSys", "");
    // A password that is not sealed is taken over as it is on loading; it takes a save to replace
    // the clear text on disk.
    EXPECT_EQ(s.userAccountList().getAll()[0].password(), "old-clear");
    ASSERT_TRUE(settings->save().ok());
  }
  EXPECT_EQ(storeFileText().find("old-clear"), std::string::npos);
}

}  // namespace
}  // namespace model
