// Each check of the screen audit against a small stage that plants its fault: the check fires on it, names
// the widget, and a clean stage of the same widgets gives no finding at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "ui/display/BitmapSprite.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Object.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/DisplayIcoButton.h"
#include "game/view/components/Kit.h"
#include "game/view/components/TapArea.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewSprite.h"
#include "game/handle/Request.h"
#include "game/net/card.h"
#include "engine/display/MouseEvent.h"
#include "ui/kit/ScrollPaneContentEvent.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/screens/ScreenAudit.h"
#include "tests/support/Widgets.h"
#include "ui/language/LanguageManage.h"

namespace {

namespace audit = screen_audit;
using view::kit::Skin;

constexpr double kRowHeight = 60;
// The size the planted texts are drawn at where they read well.
constexpr double kReadable = 22;

// A row of a planted list: its ground and one text.
class PlantedRow : public rt::Sprite {
  RT_CLASS(PlantedRow, rt::Sprite, "test.PlantedRow")

 public:
  static std::shared_ptr<PlantedRow> create() { return std::shared_ptr<PlantedRow>(new PlantedRow()); }
  void setInfo(const std::string& text) {
    if (!field_) {
      // The row's ground, as wide as the list.
      graphics().beginFill(0x403020, 1);
      graphics().drawRect(0, 0, 600, kRowHeight - 5);
      graphics().endFill();
      field_ = rt::TextField::create();
      field_->setName("says");
      field_->setAutoSize("left");
      field_->setDefaultTextFormat(rt::TextFormat({}, kReadable));
      addChild(field_);
    }
    field_->setText(text);
  }
  void removeHandler() {}

 private:
  PlantedRow() = default;
  std::shared_ptr<rt::TextField> field_;
};

// A screen whose one button sends a wash: through the screen's send, or, a screen without the rule, past it.
class WashingScreen : public view::ViewSprite {
  RT_CLASS(WashingScreen, view::ViewSprite, "test.WashingScreen")

 public:
  static std::shared_ptr<WashingScreen> create(bool ruled) {
    auto s = std::shared_ptr<WashingScreen>(new WashingScreen());
    s->ruled_ = ruled;
    return s;
  }

 protected:
  WashingScreen() = default;
  void moduleInit() override {
    view::kit::button(*this, {.name = "wash", .x = 200, .y = 200, .text = "BUY", .onTap = tap(&WashingScreen::wash)});
  }

 private:
  void wash() {
    const game::net::CS_PACK_PLAYER_WASH_POINT_RQ rq;
    if (ruled_) send(rq, {.changesState = true}, {});
    else handle::request(rq, {.changesState = true}, nullptr, {}, {});
  }
  bool ruled_ = true;
};

// Public: the cases plant their faults through it.
class ScreenAuditChecks : public view::testing::ComponentFixture {
 public:
  ScreenAuditChecks() {
    // A label at the size the buttons use, and one below it.
    auto str = rt::Object::create();
    auto styled = [&](const char* id, const char* text, double size) {
      auto s = rt::Object::create();
      s->set("str", text);
      s->set("size", size);
      str->set(id, rt::Value(s));
    };
    styled("BUY", "购买", 26);
    styled("TINY", "购买", 9);
    styled("GLT0000031", "返回", 26);  // the back label the audit knows
    styled("PRICE", "%s", 20);
    styled("FLOOR", "等级 3/30", audit::kLeastTextSize);
    styled("GZC00005", "可合成", kReadable);
    auto pack = rt::Object::create();
    pack->set("str", rt::Value(str));
    ui::language().loadConfigByte("audit", rt::Value(pack));
    ui::language().setConfig("audit");
    runUntilIdle();
    screen->setName("planted");
    stage->addChild(screen);
  }

  std::vector<audit::Finding> findings() {
    return audit::treeFindings(*stage, {.item = "planted", .root = screen, .bar = endBar, .hasEntries = hasEntries,
                                         .distinctRows = distinctRows, .art = artOf});
  }
  // The findings of the kind `what` starts with.
  std::vector<audit::Finding> of(const std::string& what) {
    std::vector<audit::Finding> out;
    for (const auto& f : findings())
      if (f.what.rfind(what, 0) == 0) out.push_back(f);
    return out;
  }
  static std::string all(const std::vector<audit::Finding>& findings) {
    std::string out;
    for (const auto& f : findings) out += f.widget + ": " + f.what + ": " + f.detail + "\n";
    return out;
  }

  std::shared_ptr<rt::TextField> text(const std::string& name, double x, double y, const std::string& says, double w = 0,
                                      double size = kReadable) {
    auto f = rt::TextField::create();
    f->setName(name);
    if (size > 0) f->setDefaultTextFormat(rt::TextFormat({}, size));
    f->setX(x);
    f->setY(y);
    if (w > 0) {
      f->setWidth(w);
      f->setHeight(30);
    } else {
      f->setAutoSize("left");
    }
    f->setText(says);
    screen->addChild(f);
    return f;
  }
  // A language text drawn as a picture, in `parent` or on the screen.
  std::shared_ptr<ui::BitmapText> drawn(const std::string& name, const std::string& id, double x, double y,
                                        rt::DisplayObjectContainer* parent = nullptr) {
    auto t = ui::language().getBitmapField(id, {});
    t->setName(name);
    t->setX(x);
    t->setY(y);
    (parent ? *parent : *screen).addChild(t);
    return t;
  }
  // A shared button whose label's letters stand on the middle of its face, as the buttons' design puts them.
  std::shared_ptr<view::components::DisplayButton> button(std::string_view name, double x, double y,
                                                           std::string_view label = "BUY", bool answers = true,
                                                           int32_t skin = Skin::YELLOW_2) {
    auto b = view::kit::button(*screen, {.name = name, .x = x, .y = y, .text = label, .skin = skin,
                                         .onTap = answers ? std::function<void()>([] {}) : std::function<void()>()});
    frames(1);  // the label is drawn again once it stands on the stage
    if (auto l = b->label(); l && l->bitmapData() && b->background()) {
      const rt::Rectangle ink = l->bitmapData()->getColorBoundsRect(0xFF000000, 0, false);
      const rt::Rectangle face = b->background()->getBounds(b.get());
      b->setTextPosition(static_cast<int32_t>(std::round(face.x + face.width / 2 - (ink.x + ink.width / 2))),
                         static_cast<int32_t>(std::round(face.y + face.height / 2 - (ink.y + ink.height / 2))));
    }
    return b;
  }
  // An icon button: its label, a coin and a price in one row on its face.
  std::shared_ptr<view::components::DisplayIcoButton> priced(std::string_view name, double x, double y) {
    auto b = view::components::DisplayIcoButton::create();
    b->setName(std::string(name));
    b->setText("BUY", Skin::YELLOW_4);
    b->setIco("art/coin.png");
    b->setSmallText("PRICE", "4500");
    b->mouseListener(rt::makeFunction([](rt::Args) { return rt::Value(); }));
    b->setX(x);
    b->setY(y);
    screen->addChild(b);
    frames(1);
    return b;
  }
  std::shared_ptr<ui::ScrollPaneContent> list(const std::vector<std::string>& rows, double x = 20, double width = 600) {
    rows_ = rows;
    return view::kit::list<PlantedRow>(*screen, {.name = "rows", .rect = {x, 500, width, 300}, .rowHeight = kRowHeight},
                                       rows_, &PlantedRow::setInfo);
  }
  // A clean stage: a caption, a way back, a button, an icon button, a list of three entries.
  void clean() {
    art["art/btn_a_4.png"] = {80, 30};
    art["art/btn_a_2.png"] = {80, 30, 0xFFD0A030};
    art["art/bare.png"] = {120, 40, 0xFF30A040};
    art["art/worded.png"] = {120, 36, 0xFFC03020};
    art["art/icon.png"] = {120, 40, 0xFF3040C0};
    art["art/coin.png"] = {32, 32, 0xFFE0C040};
    art["art/vocation1.png"] = {40, 40, 0xFF40B040};
    art["art/vocation3.png"] = {40, 40, 0xFFE070A0};
    text("caption", 40, 40, "云中剑");
    drawn("level", "FLOOR", 40, 80);
    button("back", 80, 900, "", true, Skin::RETURN_BUTTON);
    button("buy", 320, 300);
    priced("inherit", 320, 190);
    list({"青铜剑", "精钢甲", "云中剑"});
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) advanceWithFrames(17);
  }

  void useArt(const std::string& path, const Art& picture) { art[path] = picture; }

  // A picture a tap on which does something, in `parent` or on the screen.
  std::shared_ptr<rt::Sprite> tappedPicture(const std::string& name, const std::string& path, double x, double y) {
    auto part = rt::Sprite::create();
    part->setName(name);
    part->setX(x);
    part->setY(y);
    part->addChild(rt::Bitmap::create(view::services().picture(path)));
    part->addEventListener(rt::MouseEvent::CLICK, rt::makeFunction([](rt::Args) { return rt::Value(); }));
    screen->addChild(part);
    return part;
  }

  // A page of the screen that a mask over `view` cuts, as a framed pop-up cuts what it frames.
  std::shared_ptr<rt::Sprite> maskedPage(const rt::Rectangle& view) {
    auto page = rt::Sprite::create();
    page->setName("page");
    screen->addChild(page);
    auto mask = rt::Shape::create();
    mask->setName("pageMask");
    mask->graphics().beginFill(0xFFFFFF, 1);
    mask->graphics().drawRect(view.x, view.y, view.width, view.height);
    mask->graphics().endFill();
    screen->addChild(mask);
    page->setMask(mask);
    return page;
  }

  std::shared_ptr<rt::Sprite> screen = rt::Sprite::create();
  // The pictures as the content's list names them: the buttons' bar and a bare bar carry no word, the formation
  // tab's bar carries its own.
  audit::ArtOf artOf = audit::artOf(audit::artList("pack art/btn_a_2.png 80 30 bar\n"
                                                   "# a comment, and a line of the arrows\n"
                                                   "arrow assets/movie/x.as3Movie 60 40 right 4\n"
                                                   "pack art/bare.png 120 40 bar\n"
                                                   "pack art/worded.png 120 36 bar 当前阵法 24\n"
                                                   "pack art/icon.png 120 40 icon\n"
                                                   "pack art/vocation1.png 40 40 icon\n"
                                                   "pack art/vocation3.png 40 40 icon\n"),
                                    [](std::string_view path) { return view::services().picture(path); });
  std::vector<std::string> rows_;
  bool hasEntries = true, distinctRows = true;
};

TEST_F(ScreenAuditChecks, ACleanStageGivesNoFinding) {
  clean();
  EXPECT_EQ(all(findings()), "");
}

// Each planted fault, on the clean stage, makes its check fire on the widget that carries it.
TEST_F(ScreenAuditChecks, EachPlantedFaultMakesItsCheckFire) {
  struct Case {
    const char* fault;
    std::function<void(ScreenAuditChecks&)> plant;
    std::string what, widget;
  };
  using T = ScreenAuditChecks;
  const std::vector<Case> cases = {
      {"a cut text", [](T& t) { t.text("cut", 40, 120, "持有银两20000 (已领取)", 60); }, "cut by its field", "planted/cut"},
      {"two texts over each other", [](T& t) { t.text("one", 40, 200, "进攻"); t.text("two", 44, 202, "搜索"); },
       "drawn over planted/two", "planted/one"},
      {"markup", [](T& t) { t.text("name", 40, 120, "<b>路人</b>"); }, "shows markup <b>", "planted/name"},
      {"a format code", [](T& t) { t.text("count", 40, 120, "剩余%d次"); }, "shows markup %d", "planted/count"},
      {"a text off the stage", [](T& t) { t.text("far", 600, 120, "帮派的核心建筑。"); }, "outside the stage", "planted/far"},
      {"a text field at the default size", [](T& t) { t.text("note", 40, 120, "最多可用万能碎片:999", 0, 0); },
       "text too small", "planted/note"},
      {"a language text below the floor", [](T& t) { t.drawn("selectedTab", "TINY", 40, 120); }, "text too small",
       "planted/selectedTab"},
      {"a readable text shrunk by what holds it",
       [](T& t) {
         auto holder = rt::Sprite::create();
         holder->setName("thumb");
         holder->setScaleX(0.5);
         holder->setScaleY(0.5);
         t.screen->addChild(holder);
         t.drawn("name", "BUY", 80, 240, holder.get());
       },
       "text too small", "planted/thumb/name"},
      {"one small run in a field",
       [](T& t) { t.text("cost", 40, 120, "消耗银两: 180")->setTextFormat(rt::TextFormat({}, 12), 5, 9); },
       "text too small", "planted/cost"},
      {"a dead button", [](T& t) { t.button("dead", 320, 420, "BUY", false); }, "a button that answers no taps",
       "planted/dead"},
      {"a back arrow hidden under a picture that takes no touch",
       [](T& t) {
         t.useArt("art/scroll.png", {200, 120, 0xFF806040});
         auto back = t.screen->getChildByName("back");
         auto scroll = view::kit::picture(*t.screen, {.name = "scroll", .x = back->x() - 60, .y = back->y() - 60,
                                                      .art = "art/scroll.png"});
         scroll->setName("scroll");
       },
       "hidden under planted/scroll", "planted/back"},
      {"a button hidden under a text drawn over it",
       [](T& t) {
         auto b = t.button("under", 320, 420);
         const rt::Rectangle face = b->background()->getBounds(nullptr);
         auto banner = t.text("banner", face.x - 4, face.y - 4, "限时特惠", face.width + 8, 0);
         banner->setHeight(face.height + 8);
         banner->setDefaultTextFormat(rt::TextFormat({}, face.height));
         banner->setText("限时特惠");
       },
       "hidden under planted/banner", "planted/under"},
      {"a price under one button reaching into the next, in a layer that takes no touch",
       [](T& t) {
         auto first = t.button("first", 320, 420);
         t.button("next", 320, 480);
         auto layer = rt::Sprite::create();
         layer->setName("prices");
         layer->setMouseEnabled(false);
         layer->setMouseChildren(false);
         t.screen->addChild(layer);
         const rt::Rectangle face = first->background()->getBounds(nullptr);
         t.drawn("price", "BUY", face.x + 20, face.bottom() - 4, layer.get());
       },
       "drawn over planted/next", "planted/prices/price"},
      {"a covered button",
       [](T& t) {
         t.button("under", 320, 420);
         auto cover = rt::Sprite::create();
         cover->setName("pointer");
         cover->graphics().beginFill(0xFFFF00, 1);
         cover->graphics().drawRect(250, 380, 140, 80);
         cover->graphics().endFill();
         t.screen->addChild(cover);
       },
       "covered by pointer", "planted/under"},
      {"a text over a button's top band",
       [](T& t) {
         auto b = t.button("under", 320, 420);
         const rt::Rectangle face = b->background()->getBounds(nullptr);
         t.text("note", face.x - 20, face.y - 22, "今日还可领取3次", 0, kReadable);
       },
       "covered by note", "planted/under"},
      {"a picture over a button's left corners",
       [](T& t) {
         auto b = t.button("under", 320, 420);
         const rt::Rectangle face = b->background()->getBounds(nullptr);
         auto badge = rt::Sprite::create();
         badge->setName("badge");
         badge->graphics().beginFill(0xE03020, 1);
         badge->graphics().drawRect(face.x - 6, face.y - 6, 14, face.height + 12);
         badge->graphics().endFill();
         t.screen->addChild(badge);
       },
       "covered by badge", "planted/under"},
      {"a label off its button's centre",
       [](T& t) { t.button("offCentre", 320, 420)->setTextPosition(-100, -23); }, "label off its button's centre",
       "planted/offCentre"},
      {"an icon button's row off its centre",
       [](T& t) { t.priced("reroll", 320, 440)->setIcoPosition(60, -16); }, "label off its button's centre",
       "planted/reroll"},
      {"a label below the buttons' size", [](T& t) { t.button("tiny", 320, 420, "TINY"); },
       "label smaller than the buttons' size", "planted/tiny"},
      {"a button past the edge", [](T& t) { t.button("attack", 630, 420); }, "past the stage's edge", "planted/attack"},
      {"a button wholly below the stage", [](T& t) { t.button("more", 320, 1010); }, "wholly off the stage",
       "planted/more"},
      {"a row past the edge",
       [](T& t) {
         t.screen->removeChild(t.screen->getChildByName("rows"));
         t.list({"青铜剑", "精钢甲"}, 100, 600);
       },
       "past the stage's edge", "planted/rows"},
      {"a captioned picture past the edge",
       [](T& t) {
         auto plate = rt::Sprite::create();
         plate->setName("plate");
         plate->setX(-40);
         plate->setY(150);
         plate->addChild(rt::Bitmap::create(rt::BitmapData::create(100, 40, true, 0xFF804020)));
         auto caption = rt::TextField::create();
         caption->setAutoSize("left");
         caption->setText("碎片");
         caption->setX(50);
         plate->addChild(caption);
         t.screen->addChild(plate);
       },
       "past the stage's edge", "planted/plate"},
      {"a counter's box past the edge, its counter standing on it",
       [](T& t) {
         t.useArt("art/detailBg.png", {616, 44, 0xFF203020});
         view::kit::picture(*t.screen, {.name = "counterBox", .x = 380, .y = 860, .art = "art/detailBg.png"});
         t.text("counter", 400, 868, "11/52");
       },
       "past the stage's edge", "planted/counterBox"},
      {"a card's picture past the edge",
       [](T& t) {
         auto card = view::cards::createBigRoleIcon({});
         card->setName("portrait");
         card->setX(20);  // drawn around its origin
         card->setY(300);
         t.screen->addChild(card);
       },
       "past the stage's edge", "planted/portrait"},
      {"a doubled row",
       [](T& t) {
         t.screen->removeChild(t.screen->getChildByName("rows"));
         t.list({"系统邮件 领取礼品", "系统邮件 领取礼品", "好友请求"});
       },
       "shows a row twice", "planted/rows"},
      {"an empty main list",
       [](T& t) {
         t.screen->removeChild(t.screen->getChildByName("rows"));
         t.list({});
       },
       "opened with its main list empty", "planted/rows"},
      {"no way back", [](T& t) { t.screen->removeChild(t.screen->getChildByName("back")); }, "no way back", "planted"},
      {"a tappable background for the only way back",
       [](T& t) {
         t.screen->removeChild(t.screen->getChildByName("back"));
         auto ground = rt::Sprite::create();
         ground->setName("background");
         ground->graphics().beginFill(0x202020, 1);
         ground->graphics().drawRect(0, 950, 200, 10);
         ground->graphics().endFill();
         ground->addEventListener(rt::MouseEvent::CLICK, rt::makeFunction([](rt::Args) { return rt::Value(); }));
         t.screen->addChildAt(ground, 0);
       },
       "no way back", "planted"},
      {"escaped markup", [](T& t) { t.text("name", 40, 120, "&lt;font color=\"#33AAFF\"&gt;玉卫士"); }, "shows markup &lt;",
       "planted/name"},
      {"a line break's tag", [](T& t) { t.text("gains", 40, 120, "强化石x2<br>突破符"); }, "shows markup <br", "planted/gains"},
      {"a text id in place of its words", [](T& t) { t.text("state", 40, 120, "状态: GZC00005"); }, "shows a text id",
       "planted/state"},
      {"a shared button with no label on a bare bar", [](T& t) { t.button("claim", 320, 420, ""); },
       "a button with no word on it", "planted/claim"},
      {"a picture a tap on which does something, blank",
       [](T& t) { t.tappedPicture("putOn", "art/bare.png", 300, 420); }, "a button with no word on it", "planted/putOn"},
      {"a blank bar in a row of a list that answers",
       [](T& t) {
         t.screen->removeChild(t.screen->getChildByName("rows"));
         auto rows = t.list({"青铜剑", "精钢甲"});
         rows->addEventListener(ui::ScrollPaneContentEvent::Click, rt::makeFunction([](rt::Args) { return rt::Value(); }));
         auto row = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rows->cellAt(0));
         auto bar = rt::Bitmap::create(view::services().picture("art/bare.png"));
         bar->setName("puton");
         bar->setX(300);
         row->addChild(bar);
         // The row tells the tap on the bar by a part of its own.
         view::kit::tapArea(*row, {.name = "button", .x = 300, .w = 120, .h = kRowHeight});
       },
       "a button with no word on it", "planted/rows"},
      {"a text half outside its mask",
       [](T& t) { t.maskedPage({40, 120, 200, 60})->addChild(t.text("number", 180, 130, "NO.1 云中剑")); },
       "cut by a mask", "planted/page/number"},
      {"a back button that answers no taps",
       [](T& t) {
         t.screen->removeChild(t.screen->getChildByName("back"));
         t.button("back", 80, 900, "GLT0000031", false);
       },
       "no way back", "planted"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    screen->removeChildren();
    clean();
    c.plant(*this);
    frames(2);
    const auto fired = of(c.what);
    // The widget itself or, for a list, one of its rows.
    EXPECT_TRUE(std::any_of(fired.begin(), fired.end(),
                            [&](const audit::Finding& f) { return f.widget.rfind(c.widget, 0) == 0; }))
        << "fired: " << all(fired) << "all: " << all(findings());
  }
}

// A button says what it does by its label, by a text standing on its face or by the word its picture carries;
// a picture of an icon says it by itself, and a blank picture no tap reaches is no button.
TEST_F(ScreenAuditChecks, AWordOnTheFaceOrOnTheArtMakesAButtonSayWhatItDoes) {
  clean();
  tappedPicture("current", "art/worded.png", 300, 420);
  tappedPicture("icon", "art/icon.png", 300, 480);
  auto captioned = tappedPicture("putOn", "art/bare.png", 300, 540);
  auto word = rt::TextField::create();
  word->setAutoSize("left");
  word->setDefaultTextFormat(rt::TextFormat({}, kReadable));
  word->setText("装备");
  word->setX(40);
  word->setY(8);
  captioned->addChild(word);
  auto ground = rt::Bitmap::create(view::services().picture("art/bare.png"));
  ground->setName("ground");
  ground->setY(600);
  screen->addChild(ground);
  frames(2);
  EXPECT_EQ(all(findings()), "");
  // The same word beside the face, not on it, leaves the button blank.
  word->setX(130);
  EXPECT_EQ(of("a button with no word on it").size(), 1u) << all(findings());
}

// In a row of a list that answers, a blank picture is the row's own look (its end piece) unless the row tells a
// part of its own under it; a part with a word in it says what it does.
TEST_F(ScreenAuditChecks, InARowOnlyAPartOfItsOwnIsAButton) {
  clean();
  screen->removeChild(screen->getChildByName("rows"));
  auto rows = list({"青铜剑", "精钢甲"});
  rows->addEventListener(ui::ScrollPaneContentEvent::Click, rt::makeFunction([](rt::Args) { return rt::Value(); }));
  auto row = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rows->cellAt(0));
  auto end = rt::Bitmap::create(view::services().picture("art/bare.png"));
  end->setX(470);
  row->addChild(end);
  frames(2);
  EXPECT_EQ(all(findings()), "");
  view::kit::tapArea(*row, {.name = "claim", .x = 380, .w = 220, .h = kRowHeight});
  EXPECT_EQ(of("a button with no word on it").size(), 1u) << all(findings());
  auto word = rt::TextField::create();
  word->setAutoSize("left");
  word->setDefaultTextFormat(rt::TextFormat({}, kReadable));
  word->setText("领取");
  word->setX(390);
  word->setY(10);
  row->addChild(word);
  EXPECT_EQ(all(findings()), "");
}

// A mask cuts what a player reads only where it shows part of it: a text or a value box wholly inside its
// mask, or wholly hidden by it, is none, nor a row a list's pane cuts as it scrolls; the same list on a page whose
// mask cuts its rows is.
TEST_F(ScreenAuditChecks, AMaskCutsWhatAPlayerReadsOnlyWhereNoListScrollsIt) {
  clean();
  art["art/valueBox.png"] = {160, 40, 0xFF203020};
  auto page = maskedPage({20, 100, 600, 240});
  page->addChild(text("inside", 40, 120, "攻击 1200"));
  page->addChild(text("hidden", 40, 400, "防御 800"));
  page->addChild(view::kit::picture(*page, {.name = "valueBox", .x = 300, .y = 120, .art = "art/valueBox.png"}));
  page->addChild(text("value", 320, 126, "生命 5400"));
  // Eight rows in a pane that shows four and a quarter: the fifth row's words are half scrolled out.
  screen->removeChild(screen->getChildByName("rows"));
  rows_ = {"青铜剑", "精钢甲", "云中剑", "玄铁盾", "碧玉簪", "金缕衣", "龙泉剑", "凤翎扇"};
  auto rows = view::kit::list<PlantedRow>(*screen, {.name = "rows", .rect = {20, 500, 600, 4.25 * kRowHeight},
                                                    .rowHeight = kRowHeight},
                                          rows_, &PlantedRow::setInfo);
  frames(2);
  ASSERT_GE(view::kit::shownCells<PlantedRow>(rows).size(), 5u);
  EXPECT_EQ(all(findings()), "");
  // The value box runs past the page's right edge, its value inside it.
  page->getChildByName("valueBox")->setX(500);
  page->getChildByName("value")->setX(520);
  EXPECT_EQ(all(of("cut by a mask")).rfind("planted/page/valueBox: cut by a mask", 0), 0u) << all(findings());
  page->getChildByName("valueBox")->setX(300);
  page->getChildByName("value")->setX(320);
  // The list moved onto a page whose mask cuts its rows' words.
  page->addChild(rows);
  page->setMask(nullptr);
  auto narrow = maskedPage({20, 500, 60, 600});
  narrow->addChild(rows);
  frames(2);
  EXPECT_NE(all(of("cut by a mask")).find("planted/page/rows/"), std::string::npos) << all(findings());
}

// Words with capitals and digits that are no text id of the pack (a level, a VIP grade) are words.
TEST_F(ScreenAuditChecks, OnlyTheIdsOfThePackReadAsTextIds) {
  clean();
  text("level", 40, 130, "Lv.35 VIP3 GZC99999");
  frames(2);
  EXPECT_EQ(all(findings()), "");
}

// A reward the reply carried must stand on its panel as its amount: a line showing 0 for it, or none at all,
// is a finding; a larger number that holds its digits is not its amount.
TEST_F(ScreenAuditChecks, ARewardTheReplyCarriedShowsAsItsAmount) {
  auto shown = [](std::vector<std::string> lines) {
    std::vector<audit::ShownText> out;
    double y = 0;
    for (auto& l : lines) out.push_back({.path = "planted/line" + std::to_string(out.size()), .text = l,
                                         .drawn = {10, y += 30, 100, 20}, .clip = {0, 0, 640, 960}});
    return out;
  };
  const std::vector<audit::Carried> carried = {{"银两", 1500}, {"经验", 120}, {"声望", 0}};
  const auto zeros = audit::rewardFindings(shown({"银两 +0", "经验值 15000", "声望 +0"}), carried, "planted");
  ASSERT_EQ(zeros.size(), 2u) << all(zeros);
  EXPECT_EQ(zeros[0].what, "a reward shown as 0");
  EXPECT_EQ(zeros[0].widget, "planted/line0");
  EXPECT_EQ(zeros[1].what, "a reward not shown");
  EXPECT_EQ(zeros[1].widget, "planted");
  EXPECT_EQ(all(audit::rewardFindings(shown({"银两 +1500", "经验 +120", "声望 +0"}), carried, "planted")), "");
}

// What stands over a button but is its own, or stands in a layer that takes no touch, leaves every tap on the
// button; the same layer taking touches covers it.
TEST_F(ScreenAuditChecks, AButtonsOwnPartsAndANoTouchLayerCoverNothing) {
  clean();
  auto b = button("under", 320, 420);
  const rt::Rectangle face = b->background()->getBounds(b.get());
  auto field = [](const std::string& name, const std::string& says, double x, double y) {
    auto f = rt::TextField::create();
    f->setName(name);
    f->setAutoSize("left");
    f->setDefaultTextFormat(rt::TextFormat({}, kReadable));
    f->setText(says);
    f->setX(x);
    f->setY(y);
    return f;
  };
  b->addChild(field("free", "免费", face.x, face.y - 10));
  auto layer = rt::Sprite::create();
  layer->setName("prices");
  layer->setMouseEnabled(false);
  layer->setMouseChildren(false);
  const rt::Rectangle onStage = b->background()->getBounds(nullptr);
  layer->addChild(field("price", "消耗银两: 180", onStage.x - 10, onStage.y - 10));
  screen->addChild(layer);
  frames(2);
  EXPECT_EQ(all(of("covered")), "");
  layer->setMouseChildren(true);
  EXPECT_NE(all(of("covered by price")), "");
}

// What is drawn over a button hides it only over most of its face, and only when drawn above it: a badge on
// a corner, a ring around it that draws the eye, a ground drawn before it and the button's own icon and label
// hide nothing.
TEST_F(ScreenAuditChecks, APictureHidesAButtonOnlyOverMostOfItsFaceAndAboveIt) {
  clean();
  art["art/badge.png"] = {40, 40, 0xFFE03020};
  art["art/ground.png"] = {300, 200, 0xFF303030};
  auto b = button("under", 320, 420);
  const rt::Rectangle face = b->background()->getBounds(nullptr);
  auto badge = view::kit::picture(*screen, {.name = "badge", .x = face.right() - 30, .y = face.y - 10, .art = "art/badge.png"});
  auto ground = view::kit::picture(*screen, {.name = "ground", .x = face.x - 50, .y = face.y - 50, .art = "art/ground.png"});
  screen->addChildAt(ground, 0);
  auto rim = rt::BitmapData::create(static_cast<int>(face.width) + 20, static_cast<int>(face.height) + 20, true, 0xFFE0C040);
  rim->fillRect({8, 8, face.width + 4, face.height + 4}, 0);
  auto ring = rt::Bitmap::create(rim);
  ring->setName("ring");
  ring->setX(face.x - 10);
  ring->setY(face.y - 10);
  screen->addChild(ring);
  frames(2);
  EXPECT_EQ(all(of("hidden under")), "");
  // The same ground drawn above the button hides it.
  screen->addChild(ground);
  EXPECT_EQ(of("hidden under planted/ground").size(), 1u) << all(findings());
}

// A face bare at its corners (a round arrow) is not there for a finger: a widget over a bare corner covers
// nothing, the same widget reaching to the face's edge does.
TEST_F(ScreenAuditChecks, ABareCornerOfAFaceIsNoPartOfTheButton) {
  clean();
  auto b = button("under", 320, 420);
  auto face = b->background();
  auto round = face->bitmapData()->clone();
  round->fillRect({0, double(round->height()) - 10, 10, 10}, 0);
  face->setBitmapData(round);
  const rt::Rectangle box = face->getBounds(nullptr);
  auto badge = rt::Sprite::create();
  badge->setName("badge");
  badge->graphics().beginFill(0xE03020, 1);
  badge->graphics().drawRect(box.x - 6, box.bottom() - 9, 14, 14);
  badge->graphics().endFill();
  screen->addChild(badge);
  frames(2);
  EXPECT_EQ(all(of("covered")), "");
  badge->graphics().clear();
  badge->graphics().beginFill(0xE03020, 1);
  badge->graphics().drawRect(box.x - 6, box.bottom() - 9, box.width / 2 + 12, 14);
  badge->graphics().endFill();
  EXPECT_NE(all(of("covered by badge")), "");
}

// A widget whose hit area is larger than what it shows (a glow's frame, empty but for its core) takes the taps
// aimed at the card whose face shows under that frame; the same widget apart, its picture drawn over the card,
// the card standing over it, or a veil over the whole stage takes nothing the player sees elsewhere, and the
// back arrow's touch rectangle, which its kind of button has by design, leaves a card just under its face the
// card's own taps.
TEST_F(ScreenAuditChecks, AHitAreaOverAnothersShownFaceIsFound) {
  struct Case {
    const char* where;
    double x, y;
    bool opaque = false, beneath = false, veil = false;
    const char* fires = nullptr;  // the widget whose hit area is over the card
    bool underArrow = false;
  };
  const Case cases[] = {
      {"its empty frame over the card's lower half", 20, 400, false, false, false, "planted/boss"},
      {"apart", 420, 400},
      {"its picture opaque over the card", 20, 400, true},
      {"beneath the card", 20, 400, false, true},
      {"a veil over the whole stage", 0, 0, false, false, true},
      {"the card under the back arrow's touch rectangle", 420, 400, false, false, false, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    screen->removeChildren();
    clean();
    double cardY = 380;
    auto back = std::dynamic_pointer_cast<view::components::DisplayButton>(screen->getChildByName("back"));
    ASSERT_TRUE(back && back->background());
    if (c.underArrow) {  // just under the arrow's face, within its touch rectangle
      cardY = back->background()->getBounds(nullptr).bottom() + 2;
      ASSERT_LT(cardY, back->getBounds(nullptr).bottom() - 10);
    }
    tappedPicture("card", c.underArrow ? "art/coin.png" : "art/icon.png", 60, cardY);
    screen->addChild(back);  // a screen adds its way back last, over what it stands by
    auto glow = rt::Sprite::create();
    glow->setName(c.veil ? "veil" : "boss");
    const double w = c.veil ? 640 : 200, h = c.veil ? 1136 : 80;
    auto frame = rt::BitmapData::create(int(w), int(h), true, c.opaque ? 0xFF804060 : (c.veil ? 0x30000000 : 0));
    if (!c.veil) frame->fillRect({150, 30, 40, 40}, 0xFFE0A020);  // the core
    glow->addChild(rt::Bitmap::create(frame));
    glow->setX(c.x);
    glow->setY(c.y);
    glow->addEventListener(rt::MouseEvent::CLICK, rt::makeFunction([](rt::Args) { return rt::Value(); }));
    if (c.beneath) screen->addChildAt(glow, 0);
    else screen->addChild(glow);
    frames(2);
    if (c.fires) {
      const auto fired = of("hit area over the face of planted/card");
      ASSERT_EQ(fired.size(), 1u) << all(findings());
      EXPECT_EQ(fired[0].widget, c.fires);
      if (!c.underArrow) {
        EXPECT_EQ(fired[0].detail, "120 x 20 px from 60, 400");
      }
    } else {
      EXPECT_EQ(all(of("hit area")), "");
    }
    if (c.x == 420 && !c.fires) {
      EXPECT_EQ(all(findings()), "");
    }
  }
}

// A picture past the edge with no text on it is a decoration running off the stage; the same picture a text
// stands on is a widget the player reads, and it is judged whole.
TEST_F(ScreenAuditChecks, APictureIsJudgedAtTheEdgeOnlyWithATextOnIt) {
  clean();
  art["art/cloud.png"] = {300, 60, 0xFF606080};
  view::kit::picture(*screen, {.name = "cloud", .x = 450, .y = 860, .art = "art/cloud.png"});
  frames(2);
  EXPECT_EQ(all(findings()), "");
  text("note", 470, 868, "云");
  EXPECT_EQ(all(of("past the stage's edge")).rfind("planted/cloud", 0), 0u) << all(findings());
}

TEST_F(ScreenAuditChecks, AListThePlayerHasNoEntriesForMayStandEmpty) {
  clean();
  screen->removeChild(screen->getChildByName("rows"));
  list({});
  frames(2);
  hasEntries = false;
  EXPECT_EQ(all(findings()), "");
}

// Two cards of one kind and level read the same: a list of such entries may show rows alike.
TEST_F(ScreenAuditChecks, RowsAlikeAreNoFindingWhereEntriesMayReadTheSame) {
  clean();
  screen->removeChild(screen->getChildByName("rows"));
  list({"云剑客 Lv1", "云剑客 Lv1"});
  frames(2);
  EXPECT_EQ(of("shows a row twice").size(), 1u);
  distinctRows = false;
  EXPECT_EQ(all(findings()), "");
}

// A name is a way back only as a whole, a button's "bt" before it or not; a back or close label or skin is one too.
TEST_F(ScreenAuditChecks, TheWayBackIsFoundByWholeNamesLabelsAndSkins) {
  struct Case {
    std::string name, label;
    int32_t skin;
    bool wayBack;
  };
  const std::vector<Case> cases = {
      {"back", "BUY", Skin::YELLOW_2, true},          {"btClose", "BUY", Skin::YELLOW_2, true},
      {"return", "BUY", Skin::YELLOW_2, true},        {"background", "BUY", Skin::YELLOW_2, false},
      {"cardBack", "BUY", Skin::YELLOW_2, false},     {"closed", "BUY", Skin::YELLOW_2, false},
      {"leave", "GLT0000031", Skin::YELLOW_2, true},       {"leave", "BUY", Skin::BTN_CLOSE_RED, true},
      {"leave", "BUY", Skin::YELLOW_2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " " + c.label);
    screen->removeChildren();
    button(c.name, 320, 420, c.label, true, c.skin);
    frames(1);
    EXPECT_EQ(of("no way back").empty(), c.wayBack);
  }
}

TEST_F(ScreenAuditChecks, ACoveredTabOfTheShownBarIsFound) {
  ASSERT_TRUE(endBar && endBar->stage());
  // The top bar of this short stage stands over the bottom one; only the screen's own cover is planted here.
  if (topBar) topBar->setVisible(false);
  auto cover = rt::Sprite::create();
  cover->setName("veil");
  cover->graphics().beginFill(0, 0.5);
  cover->graphics().drawRect(0, 0, 640, 960);
  cover->graphics().endFill();
  screen->addChild(cover);
  button("back", 80, 400, "", true, Skin::RETURN_BUTTON);
  auto shown = audit::treeFindings(*stage, {.item = "planted", .root = screen, .barShown = true, .bar = endBar});
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const audit::Finding& f) {
    return f.widget == "MenuEnd/tab0" && f.what == "covered by veil";
  })) << all(shown);
  screen->removeChild(cover);
  shown = audit::treeFindings(*stage, {.item = "planted", .root = screen, .barShown = true, .bar = endBar});
  EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](const audit::Finding& f) { return f.what == "covered by veil"; }))
      << all(shown);
}

// Letters that differ little from the ground behind them read badly; the same letters in a strong colour read.
TEST_F(ScreenAuditChecks, LowContrastIsFoundFromThePixels) {
  constexpr int kW = 40, kH = 20;
  const uint32_t ground = 0xFF3A2A1A;
  std::vector<uint32_t> bare(kW * kH, ground);
  auto drawn = [&](uint32_t ink) {
    std::vector<uint32_t> out = bare;
    for (int y = 5; y < 15; ++y)
      for (int x = 5; x < 35; x += 2) out[size_t(y) * kW + x] = ink;
    return out;
  };
  const std::vector<audit::ShownText> texts = {
      {.path = "planted/answer", .text = "第1/12题", .drawn = {4, 4, 32, 12}, .clip = {0, 0, kW, kH}}};
  const auto dark = audit::contrastFindings(texts, drawn(0xFF1A1410), bare, kW, kH);
  ASSERT_EQ(dark.size(), 1u);
  EXPECT_EQ(dark[0].widget, "planted/answer");
  EXPECT_EQ(dark[0].what, "low contrast against what is behind it");
  EXPECT_TRUE(audit::contrastFindings(texts, drawn(0xFFF4E8C8), bare, kW, kH).empty());
}

// A screen opened again shows what it showed: a text changed, a badge changed (also one whose picture differs
// from the first only by its number, as one profession's from another's, and one flattened into a card's picture)
// and a label whose picture was given back (the button stands blank) are found by their paths; the same screen read twice, or with only a number the clock
// moved, gives nothing.
TEST_F(ScreenAuditChecks, ASecondOpeningShowingOtherwiseIsFound) {
  clean();
  auto badge = tappedPicture("badge", "art/icon.png", 300, 40);
  auto vocation = rt::Bitmap::create(view::services().picture("art/vocation1.png"));
  vocation->setName("vocation");
  vocation->setX(300);
  vocation->setY(100);
  screen->addChild(vocation);
  // A card's big picture flattened with its badges into one copy: its pixels are what it shows.
  auto flattened = ui::BitmapSprite::instance();
  flattened->setName("card");
  flattened->setBitmapData(rt::BitmapData::create(80, 100, true, 0xFF806040));
  flattened->setX(400);
  flattened->setY(100);
  screen->addChild(flattened);
  frames(1);
  const audit::Screen shown{.item = "planted", .root = screen, .art = artOf};
  const auto first = audit::looksOf(*stage, shown);
  EXPECT_EQ(all(audit::secondOpeningFindings(first, audit::looksOf(*stage, shown))), "");
  // A number the clock moved is no change.
  auto clock = text("clock", 40, 160, "00:04:51");
  const auto timed = audit::looksOf(*stage, shown);
  clock->setText("00:04:47");
  EXPECT_EQ(all(audit::secondOpeningFindings(timed, audit::looksOf(*stage, shown))), "");
  screen->removeChild(clock);

  auto caption = view::testing::named<rt::TextField>(*screen, "caption");
  ASSERT_TRUE(caption);
  caption->setText("云中剑·改");
  auto other = std::dynamic_pointer_cast<rt::Bitmap>(badge->getChildAt(0));
  other->setBitmapData(view::services().picture("art/worded.png"));
  auto buy = view::testing::named<view::components::DisplayButton>(*screen, "buy");
  ASSERT_TRUE(buy && buy->label());
  buy->label()->setBitmapData(rt::BitmapData::create(60, 26, true, 0));
  vocation->setBitmapData(view::services().picture("art/vocation3.png"));
  auto badged = rt::BitmapData::create(80, 100, true, 0xFF806040);
  badged->fillRect({50, 60, 30, 30}, 0xFFE070A0);
  flattened->setBitmapData(badged);
  frames(1);
  const auto changed = audit::secondOpeningFindings(first, audit::looksOf(*stage, shown));
  std::vector<std::string> widgets;
  for (const auto& f : changed) {
    EXPECT_EQ(f.what, "changes on a second opening");
    widgets.push_back(f.widget);
  }
  EXPECT_EQ(widgets, (std::vector<std::string>{"planted/caption", "planted/buy", "planted/badge/Bitmap", "planted/vocation",
                                              "planted/card"})) << all(changed);
}

// A main action played as a double tap on a stage whose server answers at once: a screen that sends past the
// rule sends twice; one through its send, once.
TEST_F(ScreenAuditChecks, ADoubleTapThatActsTwiceIsFound) {
  auto play = [this](bool ruled, bool twice) {
    auto screen = WashingScreen::create(ruled);
    stage->addChild(screen);
    settle();
    sends.clear();
    auto button = view::testing::named(*screen, "wash");
    audit::Played played;
    if (!button) return played;
    tapOn(*button);
    answer(game::net::SC_PACK_PLAYER_WASH_POINT_RS{});
    if (twice) {
      advanceWithFrames(100);
      tapOn(*button);
    }
    for (const auto& sent : sends) played.changes.push_back(sent.request->className());
    stage->removeChild(screen);
    advanceWithFrames(1000);
    return played;
  };
  const auto once = play(false, false);
  ASSERT_EQ(once.changes.size(), 1u);
  const auto twice = audit::doubleTapFindings("planted", once, play(false, true));
  ASSERT_EQ(twice.size(), 1u) << all(twice);
  EXPECT_EQ(twice[0].what, "a double tap sends a state change again");
  EXPECT_EQ(twice[0].widget, "planted");
  EXPECT_EQ(all(audit::doubleTapFindings("planted", once, play(true, true))), "");
  // The gains panels count alike: one more is the second tap's.
  const auto shown = audit::doubleTapFindings("planted", {.changes = {"A"}, .gains = 1}, {.changes = {"A"}, .gains = 2});
  ASSERT_EQ(shown.size(), 1u) << all(shown);
  EXPECT_EQ(shown[0].what, "a double tap shows gains again");
}

}  // namespace
