#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/game/app/AppFixture.h"

// Fontconfig keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace app {
namespace {

using testing::AppTest;

class MainFrameTest : public AppTest {};

TEST_F(MainFrameTest, ReachesTheLoginWindowThroughEveryStageInOrder) {
  install().writeComplete();
  ASSERT_NE(start(), nullptr);
  settle();
  EXPECT_EQ(stages(), "ABCDEFGHIJKLMN");
  EXPECT_EQ(loginWindows_, 1);
  EXPECT_TRUE(mainFrame_->loginWindowReached());
  EXPECT_EQ(mainFrame_->mainLoader(), nullptr);
  for (const char* line : {"连接监控软件", "Event.ADDED_TO_STAGE 完成", "检查文件!", "下载config/config.xml内容",
                           "平台 : and_test", "播放开场动画", "载入多语言", "载入Asset内容!", "Asset资源载入完毕!",
                           "装备图标准备完毕", "卡牌图标准备完毕"})
    EXPECT_TRUE(logged(line)) << line;
  auto& sys = AllData::getInstance().sys();
  EXPECT_EQ(sys.clientVer(), "1.2.36");
  EXPECT_EQ(sys.channelID(), "channel-9");
  EXPECT_EQ(sys.packageID(), "package-3");
  EXPECT_EQ(sys.webMessage().gameid(), 5);
  EXPECT_EQ(sys.platform().platformID(), 41);
  EXPECT_TRUE(sys.pushBug());
  // The fixture has no sounds and no main stage: those are the only errors.
  const std::set<std::string> expected = {"GFile Error : assets/sound/s_sby01.mp3", "GFile Error : assets/sound/s_sby02.mp3",
                                          "GFile Error : assets/sound/m_bg.mp3", "getAssetClassObj 并未获取到 : view_mainStart"};
  for (const auto& e : frame::g::log().entries())
    if (e->type == "错误" && !expected.count(e->info)) ADD_FAILURE() << e->info;
}

}  // namespace
}  // namespace app
