#pragma once
// A main stage on a 640 x 960 headless stage with a manual clock: the settings and player trees published
// as "allSys" and "allInfo", a tween service on the loop, the recording screen services installed
// (`recorder`), screens of the asset list compiled in, and the connection ("Socket.发送") taken for every
// screen test: each request is kept (`sends`) and answered by its type, never by its place in the queue.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/display/Stage.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Object.h"
#include "engine/value/XmlNode.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "ui/language/LanguageManage.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "game/control/ControlKeys.h"
#include "game/control/SocketItem.h"
#include "game/net/mirror/MessageMirror.h"
#include "game/model/system/GuideAnchors.h"
#include "game/view/ViewSprite.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/mainstage/MenuTop.h"
#include "game/view/mainstage/VXStage.h"
#include "lib/data/CustomByteArray.h"
#include "tests/support/FrameTest.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/Widgets.h"

namespace view::testing {

// A screen that counts its module steps; its flags come from the class.
class CountingScreen : public ViewSprite {
  RT_CLASS(CountingScreen, ViewSprite, "test.CountingScreen")
 public:
  static std::shared_ptr<CountingScreen> create() { return std::shared_ptr<CountingScreen>(new CountingScreen()); }
  int inits = 0, activations = 0, departures = 0;
  // Where its last activation found it: on the stage, and its origin's height there.
  bool stagedAtActivation = false;
  double stageYAtActivation = 0;

 protected:
  void moduleInit() override { ++inits; }
  void moduleAddStage() override {
    ++activations;
    stagedAtActivation = stage() != nullptr;
    stageYAtActivation = stagedAtActivation ? localToGlobal({0, 0}).y : 0;
  }
  void moduleDelStage() override { ++departures; }
};

class BareScreen : public CountingScreen {
  RT_CLASS(BareScreen, CountingScreen, "test.BareScreen")
 public:
  static std::shared_ptr<BareScreen> create() {
    auto s = std::shared_ptr<BareScreen>(new BareScreen());
    s->showTop = s->showEnd = false;
    return s;
  }
};

class AlertScreen : public CountingScreen {
  RT_CLASS(AlertScreen, CountingScreen, "test.AlertScreen")
 public:
  static std::shared_ptr<AlertScreen> create() {
    auto s = std::shared_ptr<AlertScreen>(new AlertScreen());
    s->isAlert = true;
    return s;
  }
};

// An alert that puts the bars and the centre away while it stands.
class FullAlertScreen : public CountingScreen {
  RT_CLASS(FullAlertScreen, CountingScreen, "test.FullAlertScreen")
 public:
  static std::shared_ptr<FullAlertScreen> create() {
    auto s = std::shared_ptr<FullAlertScreen>(new FullAlertScreen());
    s->isAlert = true;
    s->showTop = s->showCenter = false;
    return s;
  }
};

class StageFixture : public frame::testing::FrameTest {
 protected:
  StageFixture() : tweens(loop()) {
    view::installServices(recorder);
    // No data pack, tutorial, badge or bar texts here: the screens log each missing one and go on.
    expectErrorLine("GFile 资源获取失败");
    expectErrorLine("getAssetClassObj 并未获取到");
    expectErrorLine("语言包中未获取到ID");
    expectErrorLine("任务数字显示出错");
    auto& registry = rt::ClassRegistry::instance();
    registry.add<CountingScreen>();
    registry.add<BareScreen>();
    registry.add<AlertScreen>();
    registry.add<FullAlertScreen>();
    ui::installLanguage();
    useTexts({{"GGR00001", "Notice: %s"}});
    frame::g::bridge().setObjByName("allSys", rt::Value(sys));
    frame::g::bridge().setObjByName("allInfo", rt::Value(info));
    item("modA", "test.CountingScreen", true);
    item("modB", "test.CountingScreen", true);
    item("full", "test.BareScreen", true);
    item("toast", "test.CountingScreen", true);
    item("winC", "test.CountingScreen", true);
    item("alert", "test.AlertScreen", true);
    item("fullAlert", "test.FullAlertScreen", true);
    item("fresh", "test.CountingScreen", false);
    takeConnection();
    stage = rt::Stage::create(loop(), 640, 960);
    main = VXStage::create();
    stage->addChild(main);
    // The bars as they stand at the start: a hidden bar leaves the stage, not the test.
    topBar = named<MenuTop>(*main, "menuTop");
    endBar = named<MenuEnd>(*main, "menuEnd");
  }
  ~StageFixture() override {
    stage.reset();
    main.reset();
    view::installServices(nullptr);
    rt::resetClassWideState();
    rt::ClassRegistry::instance().resetForTesting();
  }

  // One request the screens sent: the record as the connection was given it.
  struct Sent : ::game::control::SocketPacket {
    explicit Sent(const ::game::control::SocketPacket& record) : SocketPacket(record) {}
    bool ended = false;  // answered or given up
    template <typename Rq>
    std::shared_ptr<Rq> as() const {
      return std::dynamic_pointer_cast<Rq>(request);
    }
  };

  // The last request of type Rq sent; null when none was.
  template <typename Rq>
  std::shared_ptr<Rq> sent() const {
    for (auto it = sends.rbegin(); it != sends.rend(); ++it)
      if (auto rq = it->template as<Rq>()) return rq;
    return nullptr;
  }
  template <typename Rq>
  size_t sentCount() const {
    size_t n = 0;
    for (const auto& s : sends) n += s.template as<Rq>() != nullptr;
    return n;
  }
  // The last request of type Rq still waiting; null when none waits.
  template <typename Rq>
  Sent* waiting() {
    for (auto it = sends.rbegin(); it != sends.rend(); ++it)
      if (!it->ended && it->template as<Rq>()) return &*it;
    return nullptr;
  }
  // The request's bytes as they go on the wire.
  template <typename Rq>
  std::vector<uint8_t> sentBytes() const {
    auto rq = sent<Rq>();
    if (!rq) return {};
    auto body = rq->getByte();
    return body.ok() ? body.value()->bytes() : std::vector<uint8_t>{};
  }

  // Hands `rs` to the last waiting request whose reply it is, under its own message id or `id`.
  template <typename Rs>
  void answer(Rs rs, uint32_t id = Rs::ID) {
    answerCut(rs, SIZE_MAX, id);
  }
  // The same with the bytes cut after `keep` of them (4: a refusal that carries only its code).
  template <typename Rs>
  void answerCut(Rs rs, size_t keep, uint32_t id = Rs::ID) {
    Sent* to = waitingForReply(Rs::ID);
    ASSERT_NE(to, nullptr) << "no request waits for reply " << Rs::ID;
    deliver(*to, id, encoded(rs, keep));
  }
  // Answers the last waiting request of type Rq with a reply of another class (its own message id unless
  // `id` is given): what a server's mix-up hands over.
  template <typename Rq, typename Rs>
  void answerWith(Rs rs, uint32_t id = Rs::ID) {
    Sent* to = waiting<Rq>();
    ASSERT_NE(to, nullptr) << "no request of id " << Rq::ID << " waits";
    deliver(*to, id, encoded(rs, SIZE_MAX));
  }
  // Answers the last waiting request of type Rq with raw bytes under message id `id`.
  template <typename Rq>
  void answerRaw(uint32_t id, const std::vector<uint8_t>& bytes) {
    Sent* to = waiting<Rq>();
    ASSERT_NE(to, nullptr) << "no request of id " << Rq::ID << " waits";
    deliver(*to, id, rawBody(bytes));
  }
  // Hands the last request `rs` is the reply of, already answered, that reply once more: a connection that
  // passes one on twice.
  template <typename Rs>
  void answerAgain(Rs rs) {
    Sent* to = nullptr;
    for (auto& s : sends)
      if (s.request && s.replyId() == Rs::ID) to = &s;
    ASSERT_NE(to, nullptr) << "no request for reply " << Rs::ID << " was sent";
    deliver(*to, Rs::ID, encoded(rs, SIZE_MAX));
  }
  // The same with raw bytes under message id `id`, to the last request of type Rq.
  template <typename Rq>
  void answerRawAgain(uint32_t id, const std::vector<uint8_t>& bytes) {
    Sent* to = nullptr;
    for (auto& s : sends)
      if (s.template as<Rq>()) to = &s;
    ASSERT_NE(to, nullptr) << "no request of id " << Rq::ID << " was sent";
    deliver(*to, id, rawBody(bytes));
  }
  // The connection gives up on the last waiting request of type Rq (no connection, time-outs past the
  // repeats, or the player gave up).
  template <typename Rq>
  void giveUp() {
    Sent* to = waiting<Rq>();
    ASSERT_NE(to, nullptr) << "no request of id " << Rq::ID << " waits";
    to->ended = true;
    const auto fail = to->onFail;  // the routine may send again, which moves `sends`
    if (fail) fail(true);
  }
  // From now on every request of type Rq is answered on the next turn of the loop, with the reply `script`
  // fills in from the request.
  template <typename Rq>
  void serve(std::function<void(const Rq&, typename Rq::Reply&)> script) {
    scripts_[Rq::ID] = [script](const Sent& s) {
      typename Rq::Reply rs;
      script(*s.as<Rq>(), rs);
      return encoded(rs, SIZE_MAX);
    };
  }

  // A language pack of plain texts, made current.
  void useTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
    auto str = rt::Object::create();
    for (const auto& [id, text] : texts) str->set(id, text);
    auto pack = rt::Object::create();
    pack->set("str", rt::Value(str));
    ui::language().loadConfigByte("test", rt::Value(pack));
    runUntilIdle();
  }

  // The items of the program's asset list (content/assets.xml), as the loader reads them: names, classes,
  // isOnly and every other attribute. Nothing is fetched; pictures come from the test's hooks.
  static void loadAssetList() {
    std::ifstream in(ASSET_LIST);
    ASSERT_TRUE(in) << ASSET_LIST;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto xml = rt::parseXml(text);
    ASSERT_TRUE(xml.ok()) << xml.status().toString();
    for (const rt::XmlNode* file : xml.value().child("loader")->childrenNamed("file"))
      for (const rt::XmlNode* entry : file->childrenNamed("item")) {
        auto a = frame::g::loader().asset().asset().newAssetItem(entry->attribute("name"));
        a->config_className = entry->attribute("config_className");
        a->isOnly = entry->attribute("isOnly") == "1";
        for (const auto& [key, value] : entry->attributes()) a->attributes[key] = value;
      }
  }

  static void item(const std::string& name, const std::string& className, bool isOnly) {
    auto a = frame::g::loader().asset().asset().newAssetItem(name);
    a->config_className = className;
    a->isOnly = isOnly;
  }

  std::shared_ptr<CountingScreen> screen(const std::string& name) {
    return frame::g::loader().asset().asset().getAssetClassObj(name).nativeRef<CountingScreen>();
  }
  void switchTo(const std::string& name, bool topMask = false) {
    frame::g::event().runEventBridge("场景.切换模块", name, topMask);
  }
  std::shared_ptr<rt::DisplayObject> push(const std::string& name) {
    for (const auto& r : frame::g::event().runEventBridge("场景.弹出窗口", name))
      if (auto d = r.nativeRef<rt::DisplayObject>()) return d;
    return nullptr;
  }
  void close(const std::shared_ptr<rt::DisplayObject>& window) {
    frame::g::event().runEventBridge("场景.关闭弹窗", rt::Value(window));
  }
  // Runs frames until the tweens of the slides have ended.
  void settle() { advanceWithFrames(500); }

  bool topShown() const { return topBar && topBar->parent() == main; }
  bool endShown() const { return endBar && endBar->parent() == main; }
  std::shared_ptr<rt::DisplayObjectContainer> guideLayer() const {
    return named<rt::DisplayObjectContainer>(*main, "guideLayer");
  }

  std::vector<Sent> sends;
  // Told of each request as it is sent, before any answer: a fixture that records bridges in order.
  std::function<void(const Sent&)> heard;
  std::shared_ptr<RecordingServices> recorder = std::make_shared<RecordingServices>();
  std::shared_ptr<rt::Object> sys = std::make_shared<rt::Object>();
  std::shared_ptr<rt::Object> info = std::make_shared<rt::Object>();
  rt::TweenManager tweens;
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<VXStage> main;
  std::shared_ptr<MenuTop> topBar;
  std::shared_ptr<MenuEnd> endBar;

 private:
  void takeConnection() {
    frame::g::event().addEventBridge(rt::Value(connection_), ::game::control::keys::kSocketSend,
                                     rt::makeFunction([this](rt::Args a) {
      auto* packet = a.empty() ? nullptr : a[0].asNative<::game::control::SocketPacket>();
      Sent s(packet ? *packet : ::game::control::SocketPacket(nullptr));
      auto script = s.request ? scripts_.find(s.request->bagID()) : scripts_.end();
      if (script != scripts_.end()) {
        s.ended = true;
        const auto body = script->second(s);
        const uint32_t id = s.replyId();
        loop().post([reply = s.onReply, id, body] {
          if (reply) reply(id, body);
        });
      }
      sends.push_back(s);
      if (heard) heard(sends.back());
      return rt::Value(true);
    })).release();
  }
  // Every request's reply carries the message id after its own.
  Sent* waitingForReply(uint32_t replyId) {
    for (auto it = sends.rbegin(); it != sends.rend(); ++it)
      if (!it->ended && it->request && it->replyId() == replyId) return &*it;
    return nullptr;
  }
  static std::shared_ptr<lib::CustomByteArray> rawBody(const std::vector<uint8_t>& bytes) {
    auto body = lib::CustomByteArray::create();
    body->setEndian(rt::Endian::Little);
    body->assign(bytes, 0);
    body->setPosition(0);
    return body;
  }
  template <typename Rs>
  static std::shared_ptr<lib::CustomByteArray> encoded(Rs& rs, size_t keep) {
    auto bytes = lib::CustomByteArray::create();
    bytes->setEndian(rt::Endian::Little);
    EXPECT_TRUE(::game::net::mirror::writeReply(rs, *bytes).ok());
    if (keep < bytes->length()) bytes->setLength(keep);
    bytes->setPosition(0);
    return bytes;
  }
  void deliver(Sent& to, uint32_t id, const std::shared_ptr<lib::CustomByteArray>& body) {
    to.ended = true;
    const auto reply = to.onReply;  // the routine may send again, which moves `sends`
    if (reply) reply(id, body);
  }

  std::shared_ptr<rt::Object> connection_ = rt::Object::create();
  std::map<uint32_t, std::function<std::shared_ptr<lib::CustomByteArray>(const Sent&)>> scripts_;
};

}  // namespace view::testing
