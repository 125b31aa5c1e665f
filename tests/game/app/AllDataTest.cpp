/*
 * Starts the whole application on a small written install and then questions its central data
 * object. One half of the tests sends server result codes and watches the pop-ups and alerts that
 * follow. The other half reads entries through up to three file sets: a downloaded one that is
 * asked first, the shipped one behind it, and a scratch set for saved pictures. A test that needs
 * its own sets must install their controller maker before start(), because the start-up creates
 * the controller.
 */
#include <gtest/gtest.h>

#include "engine/value/Bind.h"
#include "game/app/IGameAlert.h"
#include "tests/game/app/FakeGameAlert.h"
#include "game/app/StartupControllers.h"
#include "engine/display/BitmapData.h"
#include "lib/file/BitmapMovieData.h"
#include "lib/file/GBitmapMovieData.h"
#include "tests/game/app/AppFixture.h"
#include "ui/kit/Alert.h"
#include "ui/language/LanguageManage.h"

namespace app {
namespace {

using testing::AppTest;
using testing::FakeGameAlert;
using testing::InstallFixture;

// The data-pack controller's sets: a downloaded set in the storage folder over the shipped one.
class TwoSets : public DataPackUpdate {
 public:
  // The scratch set may be left out and the downloaded one may be null; the tests below use both
  // forms.
  TwoSets(std::shared_ptr<lib::GFile> downloaded, std::shared_ptr<lib::GFile> shipped,
          std::shared_ptr<lib::GFile> scratch = nullptr)
      : downloaded_(std::move(downloaded)), shipped_(std::move(shipped)), scratch_(std::move(scratch)) {}
  std::shared_ptr<lib::GFile> gfile() const override { return downloaded_; }
  std::shared_ptr<lib::GFile> gBase() const override { return shipped_; }
  std::shared_ptr<lib::GFile> sfile() const override { return scratch_; }
  bool equipimgChange() const override { return false; }
  bool headimgChange() const override { return false; }

 private:
  std::shared_ptr<lib::GFile> downloaded_, shipped_, scratch_;
};

class AllDataTest : public AppTest {
 protected:
  AllDataTest() : owner_(rt::Object::create()) {}
  // Brings the application to the login window and only then listens for pop-ups, so popped_ does
  // not contain the window opened by the start. With withAlert the listener hands back a fake
  // alert, as a real game alert view would be; without it the answer is empty.
  void reachLogin(bool withAlert) {
    install().writeComplete();
    start();
    settle();
    // A failed assertion leaves only this helper, not the test that called it, and the listener
    // below is then never registered.
    ASSERT_EQ(loginWindows_, 1);
    frame::g::event().addEventBridge(rt::Value(owner_), "场景.弹出窗口", rt::makeFunction([this, withAlert](rt::Args args) {
      popped_.push_back(args[0].toString());
      if (withAlert && args[0].toString() == "view_gameAlert") {
        alert_ = std::make_shared<FakeGameAlert>();
        return rt::Value(alert_);
      }
      return rt::Value();
    })).release();
  }
  std::shared_ptr<rt::Object> owner_;
  std::vector<std::string> popped_;
  std::shared_ptr<FakeGameAlert> alert_;
};

TEST_F(AllDataTest, ResultCodesAlertOrAct) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  reachLogin(true);
  auto& all = AllData::getInstance();
  all.socketError(2147543663u);  // card bag full: only the pop-up
  EXPECT_EQ(popped_, (std::vector<std::string>{"view_RoleCardNumOutPanel"}));
  // No alert view was requested, so the fake was not created. This must be checked before the next
  // code, which does create it.
  EXPECT_EQ(alert_, nullptr);

  popped_.clear();
  all.socketError(2147503650u);  // login lost
  ASSERT_NE(alert_, nullptr);
  EXPECT_EQ(alert_->autoClose(), 5000);
  // The follow-up hangs on the close: view_loginview is popped after the alert has been closed,
  // which is why the list below holds both names in this order.
  EXPECT_TRUE(alert_->clickClose());
  EXPECT_EQ(popped_, (std::vector<std::string>{"view_gameAlert", "view_loginview"}));
  EXPECT_TRUE(logged("提示框 : " + ui::language().getString("GLEW0002")));

  // A code without text: the fallback text with the code in it (the pack here has neither).
  all.socketError(2147483649u);
  // The code is passed on as a value for the fallback text, so a player can still report the
  // number.
  EXPECT_EQ(alert_->content(), ui::language().getString("2000000001", "2147483649"));
}

TEST_F(AllDataTest, WithoutTheGameAlertTheFrameworkAlertStandsIn) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  expectErrorLine("socketError");
  // The listener now answers the request for view_gameAlert with an empty value, which drives the
  // code onto its second path.
  reachLogin(false);
  AllData::getInstance().socketError(2147503703u);
  EXPECT_TRUE(logged("socketError : 没有获取到 view_gameAlert"));
  EXPECT_TRUE(logged("提示框 : Server Error"));
  // The code's further action is not run in that case.
  EXPECT_EQ(popped_, (std::vector<std::string>{"view_gameAlert"}));
}

TEST_F(AllDataTest, TheDownloadedSetIsAskedFirst) {
  expectErrorLine("GFile Error");
  expectErrorLine("GFile 资源获取失败");
  expectErrorLine("getAssetClassObj 并未获取到");
  // The language file written below holds the single id x, so asking it for no_font_check logs an
  // error.
  expectErrorLine("语言包中未获取到ID: no_font_check");
  install().writeComplete();
  // The same path in both sets, plus one only in the shipped set.
  InstallFixture downloaded(root() / "storage/dl");
  // Wraps one number in an entry, so the value read back tells which of the two packs it came
  // from.
  auto entryOf = [](int v) {
    auto node = lib::AMFFile::create();
    node->setObj(rt::Value(InstallFixture::row({{"v", v}})));
    return node;
  };
  {
    // The pack needs the tables and a language file beside the two test entries, or the start-up
    // would not reach the login window.
    std::vector<testing::PackEntry> shipped = InstallFixture::tables({});
    shipped.push_back({"config/language/zh_cn.glan", InstallFixture::languageNode({{"x", "y"}})});
    shipped.push_back({"both.amf", entryOf(1)});
    // Exists only in the shipped pack, so reading it proves that a miss in the downloaded set goes
    // on to the next one.
    shipped.push_back({"shipped.amf", entryOf(2)});
    install().writePack(shipped);
    downloaded.writePack({{"both.amf", entryOf(3)}});
  }
  // The maker replaces the controller that would open the real sets. done() reports to the
  // start-up that this controller is ready.
  setControllerMaker("controlGFile", [this](MainFrame&, ControllerStart& start) -> std::shared_ptr<Controller> {
    auto sets = std::make_shared<TwoSets>(
        lib::GFile::create((root() / "storage/dl/assets/head.gf").string(), (root() / "storage/dl/assets/body.gf").string(), false, "", 0),
        lib::GFile::create("assets/head.gf", "assets/body.gf", false, "", 2));
    start.done();
    return sets;
  });
  start();
  settle();
  ASSERT_EQ(loginWindows_, 1);
  auto& all = AllData::getInstance();
  // Both packs hold this path, with 1 in the shipped and 3 in the downloaded one; reading 3 shows
  // which is asked first.
  EXPECT_EQ(all.file_pathobj("both.amf").asObject()->get("v").toInt32(), 3);
  EXPECT_EQ(all.file_pathobj("shipped.amf").asObject()->get("v").toInt32(), 2);
  // A path found in neither set gives a null value here and a null pointer from file_path below,
  // and the two calls log different lines.
  EXPECT_TRUE(all.file_pathobj("nowhere.amf").isNull());
  EXPECT_TRUE(logged("GFile 资源获取失败 : nowhere.amf"));
  EXPECT_EQ(all.file_path("nowhere.amf"), nullptr);
  EXPECT_TRUE(logged("GFile Error : nowhere.amf"));
}

TEST_F(AllDataTest, TheScratchSetKeepsOnePictureAPath) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  install().writeComplete();
  setControllerMaker("controlGFile", [](MainFrame&, ControllerStart& start) -> std::shared_ptr<Controller> {
    // The downloaded set is null in this test, so the start-up has to manage with the shipped one
    // alone.
    auto sets = std::make_shared<TwoSets>(nullptr, lib::GFile::create("assets/head.gf", "assets/body.gf", false, "", 2),
                                          lib::GFile::create("assets/shead.gf", "assets/sbody.gf", true, "assets/sblank.gf", 1));
    start.done();
    return sets;
  });
  start();
  settle();
  auto& all = AllData::getInstance();
  auto picture = [](uint32_t colour) {
    auto b = rt::BitmapData::create(4, 3, true, colour);
    return b;
  };
  all.fileTemp_save_bitmap("head/7.png", picture(0xFF112233));
  // Saving to a path already in use replaces the picture: three saves leave two entries, and the
  // pixel read below is the 0xFF445566 of this second save.
  all.fileTemp_save_bitmap("head/7.png", picture(0xFF445566));
  all.fileTemp_save_bitmap("head/8.png", picture(0xFF000000));
  // The lookup takes the beginning of a path, so "head/" finds both pictures.
  EXPECT_EQ(all.fileTemp_PathFuzzy("head/").size(), 2u);
  auto kept = all.fileTemp_get_bitmap("head/7.png");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->getPixel32(0, 0), 0xFF445566u);
  all.fileTemp_del("head/8.png");
  EXPECT_EQ(all.fileTemp_get_bitmap("head/8.png"), nullptr);
  EXPECT_EQ(all.fileTemp_PathFuzzy("head/").size(), 1u);
  // Written through: a new store over the same files finds the picture.
  auto reopened = lib::GFile::create("assets/shead.gf", "assets/sbody.gf", false, "assets/sblank.gf", 1);
  EXPECT_NE(reopened->getPath("head/7.png"), nullptr);
  // The deletion reached the files too, not just the open store.
  EXPECT_EQ(reopened->getPath("head/8.png"), nullptr);
}

TEST_F(AllDataTest, SwitchedOffBattleEffectsGiveAnEmptyMovieWithoutALookUp) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  install().writeComplete();
  start();
  settle();
  auto& all = AllData::getInstance();
  // Switched off only after the start, so just the lookups below are affected.
  all.sys().setPlayMovie(false);
  auto movie = all.file_bitmapMovie("assets/movie/view.game.effect.No1.as3Movie");
  ASSERT_NE(movie, nullptr);
  // The caller gets a real movie with a single unlabelled frame, not null, so code that plays it
  // needs no special case.
  ASSERT_EQ(movie->data.size(), 1u);
  EXPECT_EQ(movie->data[0]->label, "");
  // No error line for this path shows that the file sets were not asked for it.
  EXPECT_FALSE(loggedPrefix("GFile Error : assets/movie/view.game.effect.No1"));
  // The switch does not cover this name: it is looked up as usual, found nowhere and answered with
  // null and an error line.
  EXPECT_EQ(all.file_bitmapMovie("assets/movie/view.game.effect.Other_No2.as3Movie"), nullptr);
  EXPECT_TRUE(logged("GFile Error : assets/movie/view.game.effect.Other_No2.as3Movie"));
}

TEST_F(AllDataTest, ADownloadedMovieThatCannotBeReadFallsBackToTheShippedOne) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  expectErrorLine("语言包中未获取到ID: no_font_check");
  install().writeComplete();
  InstallFixture downloaded(root() / "storage/dl");
  const std::string path = "assets/movie/view.game.m.as3Movie";
  {
    auto package = lib::GListBase::create();
    package->setIsRecover(false);
    // The shipped movie needs no frames; the test only asks whether an object comes back.
    auto movie = lib::GBitmapMovieData::create();
    movie->name = "view.game.m";
    movie->path = movie->md5 = "m";
    movie->setIsRecover(false);
    package->push(movie);
    std::vector<testing::PackEntry> shipped = InstallFixture::tables({});
    shipped.push_back({"config/language/zh_cn.glan", InstallFixture::languageNode({{"x", "y"}})});
    shipped.push_back({path, package});
    install().writePack(shipped);
    auto junk = lib::GFileBase::create();
    // Three bytes that do not form a movie. The path does exist in the downloaded set, so the
    // first lookup finds an entry and the failure comes only when it is read.
    junk->setObj(rt::Value(rt::ByteArray::create(std::vector<uint8_t>{1, 2, 3})));
    downloaded.writePack({{path, junk}});
  }
  setControllerMaker("controlGFile", [this](MainFrame&, ControllerStart& start) -> std::shared_ptr<Controller> {
    auto sets = std::make_shared<TwoSets>(
        lib::GFile::create((root() / "storage/dl/assets/head.gf").string(), (root() / "storage/dl/assets/body.gf").string(), false, "", 0),
        lib::GFile::create("assets/head.gf", "assets/body.gf", false, "", 2));
    start.done();
    return sets;
  });
  start();
  settle();
  ASSERT_EQ(loginWindows_, 1);
  // Finding the entry is not enough: since the downloaded bytes give no movie, the shipped package
  // under the same path has to supply it.
  EXPECT_NE(AllData::getInstance().file_bitmapMovie(path), nullptr);
  // A successful fallback stays quiet; the error line is kept for a path that no set can serve.
  EXPECT_FALSE(logged("GFile Error : " + path));
}

}  // namespace
}  // namespace app
