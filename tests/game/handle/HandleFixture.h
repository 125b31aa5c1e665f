#pragma once
// The handlers on a fresh framework and manual-clock loop: the global root over empty trees, tables given
// as rows, a language pack whose texts are their ids in brackets, and a fake connection controller that
// answers "Socket.发送" with bytes written by the protocol's reply records.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "game/app/AllData.h"
#include "game/app/IGameAlert.h"
#include "game/app/Prompts.h"
#include "game/control/SocketItem.h"
#include "tests/game/app/FakeGameAlert.h"
#include "game/handle/LoginHandlers.h"
#include "game/handle/LoginManager.h"
#include "game/handle/Request.h"
#include "game/handle/UserInfoManager.h"
#include "game/handle/ZoneGroupManager.h"
#include "game/model/read/ReadModel.h"
#include "game/net/mirror/MessageMirror.h"
#include "lib/data/CustomByteArray.h"
#include "tests/support/FrameTest.h"
#include "ui/language/LanguageManage.h"
#include "ui/language/LanguagePack.h"

namespace handle::testing {

using FakeAlert = app::testing::FakeGameAlert;

// Answers the connection's bridges; the test replies to or fails the requests in the order they came.
class FakeSocket : public rt::NativeObject {
 public:
  using Sent = game::control::SocketPacket;  // the record as it came

  static std::shared_ptr<FakeSocket> install() {
    auto self = std::make_shared<FakeSocket>();
    auto* raw = self.get();
    frame::g::event().addEventBridge(rt::Value(self), "Socket.发送", rt::makeFunction([raw](rt::Args a) {
      auto* packet = a.empty() ? nullptr : a[0].asNative<Sent>();
      raw->sent.push_back(packet ? *packet : Sent(nullptr));
      return rt::Value();
    })).release();
    frame::g::event().addEventBridge(rt::Value(self), "Socket.断开", rt::makeFunction([raw](rt::Args) {
      ++raw->closes;
      return rt::Value();
    })).release();
    frame::g::event().addEventBridge(rt::Value(self), "场景.弹出窗口", rt::makeFunction([raw](rt::Args a) {
      raw->windows.push_back(a[0].toString());
      if (a[0].toString() != "view_gameAlert" || !raw->giveAlerts) return rt::Value();
      raw->alerts.push_back(std::make_shared<FakeAlert>());
      return rt::Value(raw->alerts.back());
    })).release();
    return self;
  }

  // The oldest request, as its class.
  template <typename Request>
  Request& front() {
    EXPECT_FALSE(sent.empty());
    auto* r = dynamic_cast<Request*>(sent.front().request.get());
    EXPECT_NE(r, nullptr);
    return *r;
  }
  std::vector<uint8_t> frontBytes() {
    auto body = sent.front().request->getByte();
    EXPECT_TRUE(body.ok());
    return body.ok() ? body.value()->bytes() : std::vector<uint8_t>{};
  }
  // Answers the oldest request with the reply's bytes under its id (or another).
  template <typename Reply>
  void answer(Reply reply, std::optional<uint32_t> id = std::nullopt) {
    answerCut(reply, SIZE_MAX, id);
  }
  // The same with the bytes cut after `keep` of them (4: a refusal that carries only its code).
  template <typename Reply>
  void answerCut(Reply reply, size_t keep, std::optional<uint32_t> id = std::nullopt) {
    ASSERT_FALSE(sent.empty());
    auto out = lib::CustomByteArray::create();
    out->setEndian(rt::Endian::Little);
    ASSERT_TRUE(game::net::mirror::writeReply(reply, *out).ok());
    if (keep < out->length()) out->setLength(keep);
    out->setPosition(0);
    Sent s = sent.front();
    sent.pop_front();
    if (s.onReply) s.onReply(id.value_or(Reply::ID), out);
  }
  // Answers the oldest request with these bytes under `id`: a body no reply record would write.
  void answerBytes(uint32_t id, const std::vector<uint8_t>& bytes) {
    ASSERT_FALSE(sent.empty());
    auto out = lib::CustomByteArray::create();
    out->setEndian(rt::Endian::Little);
    out->writeBytes(std::span<const uint8_t>(bytes));
    out->setPosition(0);
    Sent s = sent.front();
    sent.pop_front();
    if (s.onReply) s.onReply(id, out);
  }
  // The controller's final failure of the oldest request.
  void fail() {
    ASSERT_FALSE(sent.empty());
    Sent s = sent.front();
    sent.pop_front();
    if (s.onFail) s.onFail(true);
  }

  std::deque<Sent> sent;
  int closes = 0;
  std::vector<std::string> windows;
  bool giveAlerts = true;
  std::vector<std::shared_ptr<FakeAlert>> alerts;
};

class HandleTest : public frame::testing::FrameTest {
 protected:
  HandleTest() {
    ui::installLanguage();
    auto pack = std::make_shared<ui::LanguagePack>();
    for (const char* id : {"GLEW0002", "GLEW0003", "GLT000026", "GLT000027", "GLT000028", "GLT000029", "GLT000030",
                           "GWE00001", "GWE00002", "GWE00003", "GGQ39999", "GGQ300016", "GVD00003"})
      pack->str[id] = std::string("[") + id + "]";
    for (int q = 1; q <= 6; ++q) pack->str["GGQ3000" + std::to_string(q)] = "#q" + std::to_string(q);
    pack_ = pack;
    ui::language().loadConfigPack("test", pack);
    runUntilIdle();
    socket = FakeSocket::install();
    // The login road's alerts come here, as the shell hands its own to the login's handlers.
    handlers_ = LoginHandlers::create({}, {.alert = [this](const app::PromptOptions& dialog) { alerts.push_back(dialog); }});
    useTables();
  }
  ~HandleTest() override { rt::resetClassWideState(); }

  app::AllData& all() { return app::AllData::getInstance(); }
  // A language text for a table's id.
  void text(const std::string& id, const std::string& value) {
    pack_->str[id] = value;
    ui::language().loadConfigPack("test", pack_);
    runUntilIdle();
  }
  // Appends a row to a table and gives the root a registry over the tables as they are now.
  std::shared_ptr<rt::Object> row(const std::string& table, std::initializer_list<rt::Object::Entry> columns) {
    auto r = rt::Object::create(columns);
    auto array = tables_->get(table).arrayRef();
    if (!array) {
      array = rt::Array::create();
      tables_->set(table, rt::Value(array));
    }
    array->push(rt::Value(r));
    useTables();
    return r;
  }
  void var(const std::string& name, const std::string& value) { row("clientVarsConfig", {{"name", name}, {"vars", value}}); }
  void useTables() {
    auto copy = rt::Object::create();
    for (const auto& key : tables_->keys()) {
      auto fresh = rt::Array::create();
      for (const auto& v : tables_->get(key).arrayRef()->items()) fresh->push(v);
      copy->set(key, rt::Value(fresh));
    }
    all().setRead(std::make_shared<model::ReadModel>(copy));
  }

  std::shared_ptr<FakeSocket> socket;
  std::vector<app::PromptOptions> alerts;

 private:
  std::shared_ptr<rt::Object> tables_ = rt::Object::create();
  std::shared_ptr<ui::LanguagePack> pack_;
  std::shared_ptr<LoginHandlers> handlers_;
};

}  // namespace handle::testing
