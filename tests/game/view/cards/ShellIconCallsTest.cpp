// The screen services' icon calls, the program's voice line and the nine-slice registry, as screens reach them.

#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "game/view/ProgramScreenServices.h"
#include "game/view/cards/BiglHeroIcon.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/cards/SmallHeroIcon.h"
#include "game/view/components/NineRects.h"
#include "game/view/components/ScaleRect.h"
#include "lib/tool/AdvancedFactory.h"
#include "tests/game/view/cards/CardFixture.h"

namespace view::cards::testing {
namespace {

class ShellIconCallsTest : public CardFixture {};

// A disposed icon waits in a pool kept per class, and the next create call of its family hands
// that same object out again. The reused object must therefore show nothing of its last holder:
// scale, mouse switch and flags all have to return to their starting state.
TEST_F(ShellIconCallsTest, IconsGoBackToTheirPoolsAndComeBackReset) {
  cardType(10, {{"Cquality", 3}});
  auto shelf = rt::Sprite::create();
  auto icon = view::cards::createSmallRoleIcon();
  auto* role = dynamic_cast<SmallHeroIcon*>(icon.get());
  ASSERT_TRUE(role);
  // Made with no arguments every flag is off but the cap mark's switch.
  EXPECT_TRUE(role->values().showJinjie);
  EXPECT_FALSE(role->values().showLv || role->values().showNO || role->values().isSp || role->values().showAdd);
  view::cards::changeSmallRoleIcon(icon, {.planId = 10, .lv = 4, .showLv = true});
  shelf->addChild(icon);
  icon->setScaleX(3);
  role->setMouseEnabled(true);
  // A null result means the pool took the icon; a refused object is handed back instead, as the
  // next test checks. The local pointer still refers to the pooled object, which is how its state
  // can be inspected below.
  EXPECT_EQ(view::cards::disposeSmallRoleIcon(icon), nullptr);
  EXPECT_EQ(icon->parent(), nullptr);
  // The count covers idle objects only: 1 while the icon waits in the pool, 0 once the next create
  // call has taken it out.
  EXPECT_EQ(lib::AdvancedFactory::firmCount<SmallHeroIcon>(), 1u);
  auto again = view::cards::createSmallRoleIcon({.planId = 10});
  EXPECT_EQ(again, icon);
  EXPECT_EQ(again->scaleX(), 1);
  EXPECT_FALSE(role->mouseEnabled());
  // The second call names only planId, so showLv falls back to its default of false. A value left
  // over from the change call above would still read true.
  EXPECT_FALSE(role->values().showLv);
  EXPECT_EQ(lib::AdvancedFactory::firmCount<SmallHeroIcon>(), 0u);

  // The other families pool alike; the asset list's class is used when it names one.
  item("smallEquipIcon", "view.cards.SmallEquipIcon", false);
  auto equip = view::cards::creatSmallEquipIcon({.serverType = 2});
  view::cards::disposeSmallEquipIcon(equip);
  EXPECT_EQ(view::cards::creatSmallEquipIcon({.serverType = 2}), equip);
  auto emblem = view::cards::createBigMenpaiIcon({.menpai = 2, .quality = 3});
  view::cards::disposBigMenpaipIcon(emblem);
  EXPECT_EQ(view::cards::createBigMenpaiIcon(), emblem);
}

// Each family checks the class of what it is given, both when disposing and when changing. A plain
// sprite passes neither check, so it is not pooled or altered, and a line particular to that
// family and operation is logged.
TEST_F(ShellIconCallsTest, ObjectsOfAnotherFamilyAreRefusedWithTheFamilysLine) {
  auto stranger = rt::Sprite::create();
  struct Case {
    std::function<std::shared_ptr<rt::DisplayObject>()> dispose;
    std::function<void()> change;
    const char *disposeLine, *changeLine;
  };
  const Case cases[] = {
      {[&] { return view::cards::disposeSmallRoleIcon(stranger); }, [&] { view::cards::changeSmallRoleIcon(stranger, {}); },
       "【错误】不是卡牌小头像，回收出错！", "【错误】不是卡牌小头像,改变属性失败"},
      {[&] { return view::cards::disposeBigRoleIcon(stranger); }, [&] { view::cards::changeBigRoleIcon(stranger, {}); },
       "[通知前端]不是角色大头像，回收出错", "【错误】不是卡牌大头像,改变属性失败"},
      {[&] { return view::cards::disposeSmallEquipIcon(stranger); }, [&] { view::cards::changeSmallEquipIcon(stranger, {.serverType = 2}); },
       "【错误】不是装备小头像，回收出错！", "【错误】不是装备小头像,改变属性失败"},
      {[&] { return view::cards::disposeBigEquipIcon(stranger); }, [&] { view::cards::changeBigEquipIcon(stranger, {.serverType = 2}); },
       "【错误】不是装备大头像，回收出错！", "【错误】不是装备大头像,改变属性失败"},
      {[&] { return view::cards::disposeSmallMenpaipIcon(stranger); }, [&] { view::cards::changeSmallMenpaiIcon(stranger, {}); },
       "【错误】不是门派小头像，回收出错！", "【错误】不是门派小头像,改变属性失败"},
      {[&] { return view::cards::disposBigMenpaipIcon(stranger); }, [&] { view::cards::changeBigMenpaiIcon(stranger, {}); },
       "【错误】不是门派大头像，回收出错！", "【错误】不是门派大头像,改变属性失败"},
  };
  for (const auto& c : cases) {
    expectErrorLine(c.disposeLine);
    expectErrorLine(c.changeLine);
    // The refused object comes back to the caller, who still holds it and can see from the
    // non-null result that it was not pooled.
    EXPECT_EQ(c.dispose(), stranger);
    c.change();
    EXPECT_TRUE(logged(c.disposeLine)) << c.disposeLine;
    EXPECT_TRUE(logged(c.changeLine)) << c.changeLine;
  }
  // A small role icon is no sect emblem either.
  auto role = view::cards::createSmallRoleIcon();
  // Being a poolable icon is not enough: the dispose call of another family refuses it just as it
  // refuses a plain sprite.
  EXPECT_EQ(view::cards::disposeSmallMenpaipIcon(role), role);
  expectErrorLine("[通知前端]无大头像的bitmap");
  EXPECT_EQ(view::cards::getBigRoleBitmap(role), nullptr);
}

// A sound service that records what it is asked.
class FakeSounds : public app::SoundPort {
 public:
  // A path containing "gone" counts as missing and any other path exists, so a test picks the
  // outcome through the file name alone.
  bool has(const std::string& path) override { return path.find("gone") == std::string::npos; }
  bool play(const std::string& path, std::string_view group, double, double, int loops, double,
            std::function<void()> completion) override {
    // A missing path returns before anything is recorded, so a failed play leaves both the call
    // list and the stored completion as they were.
    if (!has(path)) return false;
    calls.push_back("play " + path + " " + std::string(group) + " " + std::to_string(loops));
    // The completion is kept rather than run, which lets a test decide when the sound ends by
    // calling last().
    last = std::move(completion);
    return true;
  }
  void stop(const std::string& path) override { calls.push_back("stop " + path); }
  // The cast drops the fraction, so a volume of 30.0 is recorded as "duck 30" and not in the long
  // form to_string gives a double.
  void duckMusic(double volume) override { calls.push_back("duck " + std::to_string(static_cast<int>(volume))); }
  void endDuck() override { calls.push_back("end duck"); }
  std::vector<std::string> calls;
  std::function<void()> last;
};

TEST_F(ShellIconCallsTest, AVoiceLineLowersTheMusicUntilItEndsWithoutTouchingTheSettings) {
  auto sounds = std::make_shared<FakeSounds>();
  view::installServices(std::make_shared<view::ProgramScreenServices>(sounds));
  auto settings = view::services().settings();
  // Both settings start above zero because each one gates a part of the sequence: music at 0 is
  // not lowered, and sound at 0 keeps a voice line from playing.
  settings.setSound(100);
  settings.setMusic(100);

  EXPECT_TRUE(view::services().playUrlSound("v1.mp3"));
  // The music is lowered before the line starts. The bare file name gains the assets/sound/
  // folder, and the line plays once in the effects group.
  EXPECT_EQ(sounds->calls, (std::vector<std::string>{"duck 30", "play assets/sound/v1.mp3 音效 1"}));
  EXPECT_EQ(view::services().voiceLine(), "v1.mp3");
  // Only the sound service was told about the lower volume. The stored setting keeps its 100, so
  // the player's choice survives the voice line.
  EXPECT_EQ(settings.music(), 100.0);
  sounds->calls.clear();
  // Running the stored completion stands for the sound reaching its end: the music comes back
  // first, then the path is stopped and the current line is cleared.
  sounds->last();  // the line ends
  EXPECT_EQ(sounds->calls, (std::vector<std::string>{"end duck", "stop assets/sound/v1.mp3"}));
  EXPECT_EQ(view::services().voiceLine(), "");

  // "0" stops the line and plays nothing; the music stays lowered until a stop or a later line's end.
  view::services().playUrlSound("v2.mp3");
  sounds->calls.clear();
  EXPECT_FALSE(view::services().playUrlSound("0"));
  EXPECT_EQ(sounds->calls, (std::vector<std::string>{"stop assets/sound/v2.mp3"}));
  sounds->calls.clear();
  // No line is current after "0", so nothing is stopped here; the call still ends the lowering
  // that the second line began.
  view::services().stopUrlSound();
  EXPECT_EQ(sounds->calls, (std::vector<std::string>{"end duck"}));

  // With the music off nothing is lowered; with effects off nothing plays; a missing line stays current.
  settings.setMusic(0);
  sounds->calls.clear();
  EXPECT_TRUE(view::services().playUrlSound("v3.mp3"));
  // The first recorded call is already the play, which shows that no duck came before it.
  EXPECT_EQ(sounds->calls.front(), "play assets/sound/v3.mp3 音效 1");
  EXPECT_FALSE(view::services().playUrlSound("gone.mp3"));
  EXPECT_EQ(view::services().voiceLine(), "gone.mp3");
  settings.setSound(0);
  EXPECT_FALSE(view::services().playUrlSound("v4.mp3"));
  // The name is emptied even though v4 never played, so neither "gone.mp3" nor "v4.mp3" remains as
  // the current line.
  EXPECT_EQ(view::services().voiceLine(), "");

  // Effects and music by name.
  sounds->calls.clear();
  EXPECT_TRUE(view::services().playSound("s_bt", "音效"));
  EXPECT_FALSE(view::services().playSound("gone"));
  view::services().stopSound("m_bg");
  // Bare names gain both the folder and the .mp3 ending. The missing "gone" leaves no entry, so
  // three calls produce two records.
  EXPECT_EQ(sounds->calls, (std::vector<std::string>{"play assets/sound/s_bt.mp3 音效 1", "stop assets/sound/m_bg.mp3"}));
}

TEST_F(ShellIconCallsTest, TheFirstRegistrationOfANineSliceWins) {
  art["art/tanchu_bg.png"] = {170, 170, 0xFF336699};
  art["art/keju_c.png"] = {570, 90, 0xFF996633};
  // The picture exists in the art table, yet the result is null: a registration is what makes a
  // name known here, not the art.
  EXPECT_EQ(view::components::getNineRect("art/tanchu_bg.png", 300, 300), nullptr);
  view::components::registerDefaultRect();
  // The defaults have already registered this name, so these four numbers must be ignored. The 80
  // and 85 checked below would differ if the later call replaced the entry.
  view::components::registerNineRect("art/tanchu_bg.png", 10, 20, 10, 20);
  auto rect = std::dynamic_pointer_cast<components::ScaleRect>(view::components::getNineRect("art/tanchu_bg.png", 400, 300));
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->data()->a, 80);
  EXPECT_EQ(rect->data()->d, 85);
  // Without a middle column the sprite does not widen beyond its source.
  auto bar = std::dynamic_pointer_cast<components::ScaleRect>(view::components::getNineRect("art/keju_c.png", 900, 90));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->data()->mt, nullptr);
  // Disposing forgets the registration itself, so the name answers null again, as it did before
  // the defaults were registered.
  view::components::disposeRect("art/tanchu_bg.png");
  EXPECT_EQ(view::components::getNineRect("art/tanchu_bg.png", 300, 300), nullptr);
}

}  // namespace
}  // namespace view::cards::testing
