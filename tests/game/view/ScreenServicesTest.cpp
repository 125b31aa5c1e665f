// The screen services the view layer reaches: the stand-in before any are installed, and the installed ones
// seen alike from a screen and from code that is no screen.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewSprite.h"
#include "tests/support/FrameTest.h"
#include "tests/support/RecordingServices.h"

namespace view {
namespace {

class ScreenServicesTest : public frame::testing::FrameTest {};

TEST_F(ScreenServicesTest, WithoutInstalledServicesEachCallSaysSoOnce) {
  expectErrorLine("界面服务未接入");
  EXPECT_EQ(view::services().picture("art/a.png"), nullptr);
  EXPECT_EQ(view::services().picture("art/a.png"), nullptr);
  view::services().tips("GGTIP0030");
  int failed = 0;
  view::services().refreshFriends([] { ADD_FAILURE() << "nothing was refreshed"; }, [&failed] { ++failed; });
  EXPECT_EQ(failed, 1);
  std::vector<std::string> unwired;
  for (const auto& line : logInfos())
    if (line.rfind("界面服务未接入", 0) == 0) unwired.push_back(line);
  EXPECT_EQ(unwired, (std::vector<std::string>{"界面服务未接入 : picture art/a.png", "界面服务未接入 : tips GGTIP0030",
                                               "界面服务未接入 : refreshFriends"}));
}

TEST_F(ScreenServicesTest, ScreensAndOtherCodeReachTheInstalledServices) {
  auto recorder = std::make_shared<testing::RecordingServices>();
  view::installServices(recorder);
  EXPECT_EQ(&ViewSprite::services(), recorder.get());
  view::services().tips("GGTIP0030");
  EXPECT_EQ(recorder->toasts, (std::vector<std::string>{"GGTIP0030"}));
  view::installServices(nullptr);
  expectErrorLine("界面服务未接入");
  view::services().tips("GGTIP0030");
  EXPECT_EQ(recorder->toasts.size(), 1u);
}

TEST_F(ScreenServicesTest, AnIntegerClientVariableIsReadAsTheTablesReadIt) {
  auto recorder = std::make_shared<testing::RecordingServices>();
  recorder->clientVars = [](std::string_view key) -> std::optional<std::string> {
    if (key == "missing" || key == model::progression::vars::kWashMax.name) return std::nullopt;
    return std::string(key);
  };
  view::installServices(recorder);
  // A present row always reads as a number; only a missing one reads as the key's default.
  const std::pair<const char*, std::optional<int64_t>> cases[] = {
      {"missing", std::nullopt}, {"", 0}, {"abc", 0}, {"12x", 0}, {"12.5", 12}, {" 15", 15}, {"-3", -3}, {"18", 18}};
  for (const auto& [text, want] : cases) {
    EXPECT_EQ(view::services().clientVarIfSet(text), want) << '"' << text << '"';
    EXPECT_EQ(view::services().clientVarInteger(text), want.value_or(0)) << '"' << text << '"';
  }
  // A known key whose row is missing reads as its default, which stands beside the key and nowhere else.
  EXPECT_EQ(view::services().clientVarIfSet(model::progression::vars::kWashMax), std::nullopt);
  EXPECT_EQ(view::services().clientVarInteger(model::progression::vars::kWashMax), 10);
  view::installServices(nullptr);
}

}  // namespace
}  // namespace view
