// Story scenes opened as the battle opens them: the side rule, the name revealed 20 pixels a tick before
// the line, the taps (whole line, next line, close), the completion exactly once, an empty story and a row
// with head_id 0; the mark inviting the next tap, shown only once a line stands whole.

#include "game/view/copy/StoryPanel.h"

#include <gtest/gtest.h>

#include "engine/display/MouseEvent.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "lib/file/BitmapMovieData.h"
#include "tests/game/view/copy/CampaignFixture.h"
#include "tests/support/Widgets.h"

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
                    {{"gate_id", 102}, {"battle_order", 1}, {"order_number", 1}, {"head_id", 0}, {"head_name", 5}, {"story", 95}, {"dub", "0"}},
                    {{"gate_id", 104}, {"battle_order", 2}, {"order_number", 1}, {"head_id", 11}, {"head_name", 1}, {"story", 96}, {"dub", "0"}}});
    useTexts({{"GVYTI0001", "%s"}, {"GVYTI0002", "%s"}, {"1", "Abbot"}, {"2", "Bandit"}, {"3", "Captain"},
              {"91", "Halt."}, {"92", "Never."}, {"93", "Then fight."}, {"94", "Stop!"},
              {"96", "One\nTwo two\nThree three three"}});
    recorder->movies = [this](std::string_view path) -> std::shared_ptr<lib::BitmapMovieData> {
      movieAsks.push_back(std::string(path));
      auto movie = lib::BitmapMovieData::instance();
      for (int i = 0; i < 4; ++i) {
        auto frame = lib::BitmapMovieDataFrameItem::instance();
        frame->data = lib::BitmapDataItem::instance();
        frame->data->setBitmapData(rt::BitmapData::create(40, 40, true, 0xFF30D060));
        movie->data.push_back(frame);
      }
      return movie;
    };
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
  void press() { panel()->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK)); }
  // One step of the reveal's 24-a-second clock.
  void tick() {
    advance(1000.0 / 24);
    stepFrames(1);
  }
  // The mark that invites the next tap, when it stands on the scene.
  std::shared_ptr<ui::BitmapMovie> mark() {
    auto m = view::testing::named<ui::BitmapMovie>(*panel(), "nextEff");
    return m && m->parent() == panel() ? m : nullptr;
  }

  rt::Function done;
  std::vector<std::string> movieAsks;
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

TEST_F(StoryPanelTest, ThreeLinesRevealInTurnAndOnlyThenTheNextLineMarkPlays) {
  open(104, 2);
  auto p = panel();
  ASSERT_EQ(p->lineMaskWidths().size(), 3u);
  EXPECT_EQ(mark(), nullptr);
  int ticks = 0;
  while (p->revealing() && ticks < 200) {
    const auto before = p->lineMaskWidths();
    const double name = p->nameMaskWidth();
    tick();
    ++ticks;
    const auto after = p->lineMaskWidths();
    // One thing grows per tick, by 20: the name while it is not whole, then the first line not yet whole.
    int grown = name != p->nameMaskWidth() ? 1 : 0;
    for (size_t i = 0; i < after.size(); ++i) {
      if (after[i] == before[i]) continue;
      ++grown;
      EXPECT_EQ(after[i] - before[i], StoryPanel::kRevealStep);
      EXPECT_GE(p->nameMaskWidth(), view::testing::named(*p, "_nameText")->width()) << "line " << i << " before the name is whole";
      for (size_t j = 0; j < i; ++j) EXPECT_GT(after[j], 1) << "line " << i << " before line " << j;
      for (size_t j = i + 1; j < after.size(); ++j) EXPECT_EQ(after[j], 1) << "line " << j << " with line " << i;
    }
    EXPECT_LE(grown, 1);
    if (p->revealing()) {
      EXPECT_EQ(mark(), nullptr) << "the mark before the last line is whole, tick " << ticks;
    }
  }
  ASSERT_FALSE(p->revealing());
  for (double w : p->lineMaskWidths()) EXPECT_GT(w, 1);
  auto m = mark();
  ASSERT_NE(m, nullptr) << "the mark once the third line is whole";
  EXPECT_EQ(movieAsks, std::vector<std::string>{"assets/movie/view.story.nextEff.as3Movie"});
  EXPECT_TRUE(m->isPlaying());
  EXPECT_EQ(m->FPS(), 12);
  EXPECT_EQ(m->x(), 640 - 50 - 40);
  EXPECT_EQ(m->y(), 960 - 120 - 40 - 40);  // the background's bottom stands 120 above the stage's
  // It loops: many frames later it still plays.
  for (int i = 0; i < 30; ++i) tick();
  EXPECT_TRUE(m->isPlaying());
  // Closing the scene stops it and takes it off.
  press();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(m->isPlaying());
  EXPECT_EQ(m->parent(), nullptr);
  EXPECT_EQ(view::testing::named(*p, "nextEff"), nullptr);
}

TEST_F(StoryPanelTest, ATapShowsTheLineWholeWithTheMarkAndTheNextLineHidesIt) {
  open(101, 1);
  EXPECT_EQ(mark(), nullptr);
  press();  // while revealing
  EXPECT_NE(mark(), nullptr);
  press();  // the next line starts its reveal without the mark
  EXPECT_EQ(panel()->stepIndex(), 1u);
  EXPECT_TRUE(panel()->revealing());
  EXPECT_EQ(mark(), nullptr);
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
  // The next-line mark in the background's lower right corner, the background around it.
  const rt::Point next = p->localToGlobal({640 - 50 - 20, 960 - 120 - 40 - 20});
  EXPECT_EQ(at(next.x, next.y), 0x30D060u);
  EXPECT_EQ(at(next.x + 35, next.y), 0x806040u);
  EXPECT_EQ(at(next.x, next.y + 35), 0x806040u);
}

}  // namespace
}  // namespace view::testing
