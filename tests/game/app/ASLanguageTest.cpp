/*
 * Checks the built-in start-up texts: a lookup by set name and four-digit code, the filling of %s,
 * and the fallback to Simplified Chinese with a log line. The chosen set is class-wide state, so
 * the fixture resets it after a test.
 */
#include <gtest/gtest.h>

#include "engine/base/ClassWideState.h"
#include "game/app/ASLanguage.h"
#include "tests/support/FrameTest.h"

namespace app {
namespace {

class ASLanguageTest : public frame::testing::FrameTest {
 protected:
  // Puts the class-wide state back, so that a set chosen here does not carry over into the next
  // test.
  ~ASLanguageTest() override { rt::resetClassWideState(); }
  size_t missingLines() const {
    size_t n = 0;
    for (const auto& e : frame::g::log().entries())
      if (e->info.rfind("程序多语言缺少配置 : ", 0) == 0) ++n;
    return n;
  }
};

TEST_F(ASLanguageTest, LookupsFallBackToSimplifiedChineseWithOneLinePerLookup) {
  struct Case {
    const char* set;
    const char* code;
    std::vector<rt::Value> values;
    std::string want;
    size_t lines;
  };
  // The last number is the count of "missing" lines. vi_vn lacks 0016, so the Chinese text comes
  // back with one line. 0027 is missing from zh_cn too, and the answer is empty, still with one
  // line. Surplus values are ignored, and a %s without a value stays in the text.
  const std::vector<Case> cases = {
      {"zh_cn", "0001", {}, "初始化中...", 0},
      {"zh_cn", "0001", {"ignored"}, "初始化中...", 0},
      {"zh_cn", "0035", {"1.5 MB"}, "游戏有1.5 MB的更新，请确保设备有足够的存储空间！", 0},
      {"zh_cn", "0035", {}, "游戏有%s的更新，请确保设备有足够的存储空间！", 0},
      {"ko_kr", "0035", {"1.5 MB"}, std::string(ASLanguage::entry("ko_kr", "0035")), 0},
      {"zh_tw", "0002", {}, "加載配置文件", 0},
      {"zh_tw", "0021", {}, "网络错误,请重新连接!", 0},
      {"id_id", "0012", {}, "Harap hubungi customer service", 0},
      {"vi_vn", "0016", {}, "是否退出应用", 1},
      {"th_th", "0010", {}, "确定", 1},
      {"", "0010", {}, "确定", 1},
      {"zh_cn", "0027", {}, "", 1},
      {"dt_zh_cn", "0020", {}, "提\u3000示", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.set) + " " + c.code);
    // Must come before the set is chosen. It also empties the log, so the count of lines starts at
    // zero for each row.
    frame::g::resetForTesting();
    ASLanguage::o().defaultName = c.set;
    EXPECT_EQ(ASLanguage::o().getStrArr(c.code, c.values), c.want);
    EXPECT_EQ(missingLines(), c.lines);
  }
}

TEST_F(ASLanguageTest, EverySetHoldsItsCodes) {
  for (const auto& set : ASLanguage::sets()) {
    size_t held = 0;
    for (int n = 1; n <= 45; ++n) {
      // Four digits and the closing zero fill the five characters, so 7 becomes "0007".
      char code[5];
      std::snprintf(code, sizeof code, "%04d", n);
      if (!ASLanguage::entry(set, code).empty()) ++held;
    }
    SCOPED_TRACE(set);
    // Of the 45 numbers tried, a set holds 42, so three are gaps. vi_vn holds 38, and its four
    // further gaps are served by the fallback.
    EXPECT_EQ(held, set == "vi_vn" ? 38u : 42u);
  }
  // The Korean text has no place for a value, which is why its row above expects the entry
  // unchanged although a value is passed.
  EXPECT_TRUE(ASLanguage::entry("ko_kr", "0035").find("%s") == std::string_view::npos);
  EXPECT_EQ(ASLanguage::o().defaultGfile, "assets");
}

}  // namespace
}  // namespace app
