// Story scenes opened as the battle opens them: the side rule, the name revealed 20 pixels a tick before
// the line, the taps (whole line, next line, close), the completion exactly once, an empty story and a row
// with head_id 0.

#include "game/view/copy/StoryPanel.h"

#include <gtest/gtest.h>

#include "engine/display/MouseEvent.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "tests/game/view/copy/CampaignFixture.h"

namespace view::testing {
namespace {

using copy::StoryPanel;

class StoryPanelTest : public CampaignFixture {
 protected:
  StoryPanelTest() {
    expectErrorLine("的大图头像");  // the stand-in portraits are not in this test's pack
    table("story", {{{"gate_id", 101}, {"battle_order", 1}, {"order_number", 1}, {"head_id", 11}, {"head_name", 1}, {"story", 91}, {"dub", "a.mp3"}},
                    {{"gate_id", 101}, {"battle_order", 1}, {"order_number", 2}, {"head_id", 12}, {"head_name", 2}, {"story", 92}, {"dub", "0"}},
                    {{"gate_id", 101}, {"battle_order", 1}, {"order_number", 3}, {"head_id", 11}, {"head_name", 1}, {"story", 93}, {"dub", "0"}},
                    {{"gate_id", 101}, {"battle_order", 1}, {"order_number", 4}, {"head_id", 13}, {"head_name", 3}, {"story", 94}, {"dub", "0"}},
                    {{"gate_id", 102}, {"battle_order", 1}, {"order_number", 1}, {"head_id", 0}, {"head_name", 5}, {"story", 95}, {"dub", "0"}}});
    useTexts({{"GVYTI0001", "%s"}, {"GVYTI0002", "%s"}, {"1", "Abbot"}, {"2", "Bandit"}, {"3", "Captain"},
              {"91", "Halt."}, {"92", "Never."}, {"93", "Then fight."}, {"94", "Stop!"}});
    done = rt::makeFunction([this](rt::Args a) {
      ++completions;
      if (!a.empty()) arg = a[0].toInt32();
    });
  }
  std::shared_ptr<StoryPanel> panel() {
    return frame::g::loader().asset().asset().getAssetClassObj("view_storyPanel").nativeRef<StoryPanel>();
  }
  void open(int gate, int wave) {
    auto args = rt::Array::create();
    args->push(rt::Value(7));
    app::AllData::getInstance().openStory(gate, wave, rt::Value(done), rt::Value(args));
  }
  void press() { panel()->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN)); }

  rt::Function done;
  int completions = 0;
  int arg = 0;
};

TEST_F(StoryPanelTest, SidesRevealTapsAndOneCompletion) {
  open(101, 1);
  auto p = panel();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->parent(), nullptr);
  EXPECT_EQ(p->leftSpeaker(), 1);
  EXPECT_TRUE(p->leftSpeaks());
  EXPECT_EQ(recorder->voiceLines, std::vector<std::string>{"a.mp3"});
  EXPECT_TRUE(p->revealing());
  EXPECT_EQ(p->nameMaskWidth(), 1);
  stepFrames(1);
  advance(1000.0 / 24);
  stepFrames(1);
  EXPECT_GE(p->nameMaskWidth(), 21);
  // A tap while revealing shows the line whole and stops the voice; the next moves on.
  press();
  EXPECT_FALSE(p->revealing());
  press();
  EXPECT_EQ(p->stepIndex(), 1u);
  EXPECT_EQ(p->rightSpeaker(), 2);
  EXPECT_FALSE(p->leftSpeaks());
  EXPECT_EQ(recorder->voiceLines.size(), 1u);  // "0" plays nothing
  press();
  press();
  EXPECT_TRUE(p->leftSpeaks());  // A again, on the left
  press();
  press();
  // C replaces B, who did not speak last.
  EXPECT_EQ(p->leftSpeaker(), 1);
  EXPECT_EQ(p->rightSpeaker(), 3);
  EXPECT_EQ(completions, 0);
  press();
  press();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(arg, 7);
  EXPECT_TRUE(p->finished());
  EXPECT_EQ(p->parent(), nullptr);
  press();
  EXPECT_EQ(completions, 1);
}

TEST_F(StoryPanelTest, AnEmptyStoryCompletesAtOnce) {
  expectErrorLine("的对话数为0");
  open(103, 2);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(logged("【错误】剧情[gate_id]=103 [battle_order]=2 的对话数为0！"));
}

TEST_F(StoryPanelTest, ARowWithoutPortraitIsLoggedAndSkippedByTheNextTap) {
  expectErrorLine("策划配置错误");
  open(102, 1);
  EXPECT_TRUE(logged("【错误】策划配置错误！！剧情[gate_id]=102 [battle_order]=1 [step]=0 [head_name]=5"));
  EXPECT_FALSE(panel()->revealing());
  press();
  EXPECT_EQ(completions, 1);
}

TEST_F(StoryPanelTest, Snapshot) {
  art["art/story_bg.png"] = {640, 300, 0xFF806040};
  art["assets/img/card/big/11.png"] = {200, 300, 0xFF40A0E0};
  open(101, 1);
  auto p = panel();
  for (int i = 0; i < 60; ++i) {
    advance(1000.0 / 24);
    stepFrames(1);
  }
  auto& r = snap("copy_story_scene.png");
  auto at = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  EXPECT_EQ(at(320, 960 - 130), 0x806040u);  // the background, 120 above the bottom
  const uint32_t veiled = at(320, 100);  // the veil darkens what is behind to at most 40 %
  EXPECT_LE((veiled >> 16) & 0xFF, 0x66u);
  EXPECT_LE((veiled >> 8) & 0xFF, 0x66u);
  EXPECT_LE(veiled & 0xFF, 0x66u);
  const rt::Point portrait = p->localToGlobal({10, 960 - 120 - 300 - 150});
  EXPECT_EQ(at(portrait.x, portrait.y), 0x40A0E0u);  // the speaking portrait on the left, unshaded
}

}  // namespace
}  // namespace view::testing
